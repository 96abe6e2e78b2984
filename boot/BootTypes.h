#pragma once

// Registers the start-up and scene-flow component classes with the engine's type registry.
class BootTypes {
public:
    BootTypes() = delete;
    static void registerAll();
};
