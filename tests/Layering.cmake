# The include order of the layers, app -> boot -> subsystems -> core -> platform: fails, naming each
# line, when a folder includes one above it. Run as the test "Layering":
#   cmake -DKORVANE_SOURCE_DIR=<sources> -P tests/Layering.cmake
set(subsystems battle battle_ui combatants lobby items town online)
set(game boot core ${subsystems})
list(JOIN subsystems "|" subsystemPattern)
list(JOIN game "|" gamePattern)

set(faults "")
function(forbid folder pattern)
  file(GLOB_RECURSE files ${KORVANE_SOURCE_DIR}/${folder}/*.h ${KORVANE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${pattern})/")
    file(RELATIVE_PATH shown ${KORVANE_SOURCE_DIR} ${file})
    foreach(line ${lines})
      string(STRIP "${line}" line)
      list(APPEND faults "${shown}: ${line}")
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

forbid(platform "app|${gamePattern}")
forbid(core "app|boot|${subsystemPattern}")
foreach(folder ${subsystems})
  forbid(${folder} "app|boot")
endforeach()

if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "A layer includes one above it (app -> boot -> subsystems -> core -> platform):\n  ${shown}")
endif()
