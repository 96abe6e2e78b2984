#pragma once

// Registers the battlefield's component classes with the engine's type registry.
class BattleTypes {
public:
    BattleTypes() = delete;
    static void registerAll();
};
