#pragma once

// Registers the battle screen's and top bar's component classes with the engine's type registry.
class BattleUiTypes {
public:
    BattleUiTypes() = delete;
    static void registerAll();
};
