#pragma once

#include <string>

// Connection values of the game-server client that other parts of the game read.
class NetworkEntityData {
public:
    NetworkEntityData() = delete;

    // The platform's advertising identifier, empty until the attribution service answers.
    static inline std::string AdvertisingID;
};
