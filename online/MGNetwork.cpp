#include "online/MGNetwork.h"

#include <spdlog/spdlog.h>

#include "core/DBLoader.h"
#include "platform/tables/TableReader.h"

void MGNetwork::LoadTables(platform::TableReader& reader) {
    DBLoader::Init();
    try {
        reader.Load("gde_data");
        DBLoader::Load(reader);
        reader.Load("gde_relic_data");
        DBLoader::Load(reader);
    } catch (...) {
        DBLoader::Init();
        throw;
    }
}

void MGNetwork::PickServerURL(std::string_view devServerURL, std::string_view liveServerURL) {
    const auto& versions = DBLoader::gameVersionDts();
    if (versions.empty()) spdlog::error("MGNetwork: no GameVersion row; using the live endpoint");
    const bool test = !versions.empty() && versions[0].BuildType() == "TEST";
    ServerURL = test ? devServerURL : liveServerURL;
}
