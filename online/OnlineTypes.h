#pragma once

// Registers the online services' component classes with the engine's type registry.
class OnlineTypes {
public:
    OnlineTypes() = delete;
    static void registerAll();
};
