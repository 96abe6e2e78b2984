#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class Settings;
class TableReader;
}  // namespace platform

// The game-server client, one for the whole run. Its first creation is the moment the data tables
// load, before any other object reads a table, and the moment the endpoint for the whole run is
// chosen. "MainScene" carries one and is loaded again after every loading screen: a later copy
// destroys itself without touching the tables, since the rows the game holds point into them.
class MGNetwork : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGNetwork>& t);

    // Fills DBLoader: Init, (a test build: load "gde_test_data", Load,) load "gde_data", Load, load
    // "gde_relic_data", Load, so each list holds the resources' rows in that order. A
    // TableLoadError from any resource propagates and leaves the lists empty: the game never runs
    // on half its data.
    void LoadTables(platform::TableReader& reader, bool testBuild = false);

    // ServerURL becomes the development endpoint when BuildType of GameVersion row 0 is
    // "TEST", else the live one. Needs the tables loaded; with no GameVersion row the live
    // endpoint is taken.
    void PickServerURL(std::string_view devServerURL, std::string_view liveServerURL);

    // The login request. Requests go out only over a verified connection, and none is verified
    // before the server client's own connection check exists: the request is dropped.
    void Protocol_check_auth_Req();
    // The advert-view log (typeIdx: the placement's code). Dropped, as every request, while the
    // connection is not verified.
    static void Protocol_log_interstitial_Req(int typeIdx, int count);
    // The retention ping, sent at each lobby creation and each return from the background; dropped
    // while the connection is not verified.
    static void Protocol_check_retention_Req();
    // The best wave for the ranking ("score"); dropped while the connection is not verified.
    static void Protocol_rank_set_wave_Req(int score);

    // A development run: the setting "build.type" (environment KORVANE_BUILD_TYPE) is "TEST".
    static bool IsTestBuild(const platform::Settings& settings);

    // The endpoint in use.
    std::string ServerURL;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline bool _tablesLoaded = false;
};
