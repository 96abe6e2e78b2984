#pragma once

#include <string>
#include <string_view>

namespace platform {
class TableReader;
}

// The game-server client. Its creation is the moment the data tables load, before any
// other object reads a table, and the moment the endpoint for the whole run is chosen.
class MGNetwork {
public:
    // Fills DBLoader: Init, load "gde_data", Load, load "gde_relic_data", Load, so each list
    // holds the first resource's rows followed by the second's. A TableLoadError from either
    // resource propagates and leaves the lists empty: the game never runs on half its data.
    void LoadTables(platform::TableReader& reader);

    // ServerURL becomes the development endpoint when BuildType of GameVersion row 0 is
    // "TEST", else the live one. Needs the tables loaded; with no GameVersion row the live
    // endpoint is taken.
    void PickServerURL(std::string_view devServerURL, std::string_view liveServerURL);

    // The endpoint in use.
    std::string ServerURL;
};
