// The data-table reader and the game's tables over it: any resource text either loads every
// table or raises TableLoadError, leaving the tables as they were.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include <spdlog/spdlog.h>

#include "core/tables/DBLoader.h"
#include "core/tables/GDETableList.h"
#include "platform/tables/TableLoadError.h"
#include "platform/tables/TableReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::TableReader reader(std::filesystem::path("/nonexistent"));
    DBLoader::Init();
    try {
        reader.LoadText("gde_data", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::TableLoadError&) {
        if (reader.RowCount() != 0) __builtin_trap();  // a failed load holds nothing
        return 0;
    }
    try {
        DBLoader::Load(reader);
    } catch (const platform::TableLoadError&) {
#define KORVANE_FUZZ_EMPTY(Schema, field, property) \
    if (!DBLoader::property().empty()) __builtin_trap();
        GDE_TABLES(KORVANE_FUZZ_EMPTY)
#undef KORVANE_FUZZ_EMPTY
    }
    return 0;
}
