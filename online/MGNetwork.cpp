/*
 * Loads the data tables, picks the server address and answers each request by logging and
 * recording it as dropped. Awake sets the order: claim the single instance, publish it, load the
 * tables, then choose the address, which depends on a table row and so comes last. The flag
 * _tablesLoaded is static, so it outlives any one instance.
 */
#include "online/MGNetwork.h"

#include "platform/engine/EventLog.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "core/registry/GameSceneClass.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEGameVersionData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/settings/Settings.h"
#include "platform/tables/TableReader.h"

void MGNetwork::describe(platform::TypeBuilder<MGNetwork>&) {}

bool MGNetwork::IsTestBuild(const platform::Settings& settings) {
    return settings.text("build.type") == "TEST";
}

void MGNetwork::Awake() {
    // Deliberately one instance for the process, loading the tables once: a copy made by a later
    // scene load would read the very same rows, and reloading them would leave every row pointer the
    // game holds dangling. Nothing may count on a creation reloading the tables.
    if (!platform::PersistentInstance<MGNetwork>::claim(*this)) return;
    // Reached only by the instance that won the claim, so a rejected copy does not overwrite this
    // pointer.
    GameSceneClass::_gNetworkManager = this;
    const platform::Settings& settings = engine().settings();
    if (!_tablesLoaded) {
        platform::TableReader reader(engine().assetsRoot());
        try {
            LoadTables(reader, IsTestBuild(settings));
            // Set only after a complete load: an exception leaves it false, and the next instance
            // to win the claim tries again.
            _tablesLoaded = true;
        } catch (const std::exception& e) {
            // Awake carries on after a failed load. The lists are empty by then, so PickServerURL
            // finds no version row and takes the live address.
            spdlog::error("the data tables could not be loaded: {}", e.what());
        }
    }
    PickServerURL(settings.text("server.devUrl"), settings.text("server.liveUrl"));
}

void MGNetwork::OnDestroy() {
    platform::PersistentInstance<MGNetwork>::release(*this);
}

void MGNetwork::LoadTables(platform::TableReader& reader, bool testBuild) {
    DBLoader::Init();
    try {
        // Test rows go in first and so get the lowest indexes: a GameVersion row in the test
        // resource becomes row 0, the one PickServerURL examines.
        if (testBuild) {
            reader.Load("gde_test_data");
            DBLoader::Load(reader);
        }
        reader.Load("gde_data");
        DBLoader::Load(reader);
        reader.Load("gde_relic_data");
        DBLoader::Load(reader);
    } catch (...) {
        // Drops the rows of resources already read, for example when "gde_data" loaded but
        // "gde_relic_data" threw.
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

void MGNetwork::Protocol_check_auth_Req() {
    spdlog::info("check_auth not sent: the connection to the game server is not verified");
    platform::EventLog::record("request", "check_auth dropped");
}

void MGNetwork::Protocol_log_interstitial_Req(int typeIdx, int count) {
    spdlog::info("log_interstitial not sent: the connection to the game server is not verified");
    platform::EventLog::record("request", "log_interstitial index={} count={} dropped", typeIdx, count);
}

void MGNetwork::Protocol_check_retention_Req() {
    spdlog::info("check_retention not sent: the connection to the game server is not verified");
    platform::EventLog::record("request", "check_retention dropped");
}

void MGNetwork::Protocol_rank_set_wave_Req(int score) {
    spdlog::info("Network Off : rank_set_wave not sent");
    platform::EventLog::record("request", "rank_set_wave score={} dropped", score);
}
