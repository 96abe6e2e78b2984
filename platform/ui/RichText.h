#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/DrawList.h"

namespace platform {

// Splits a text into runs by its <color=...> and <size=N> tags (colours as #RRGGBB, #RRGGBBAA or a
// name; <b> and <i> are accepted and dropped). A tag that is malformed or closes nothing open stays
// as written. Texts that show other players' words switch the tags off and keep every character.
class RichText {
public:
    static std::vector<TextRun> parse(std::string_view text, Color base, bool tagsEnabled);
    // The characters a player sees.
    static std::string visibleText(std::string_view text, bool tagsEnabled);
};

}  // namespace platform
