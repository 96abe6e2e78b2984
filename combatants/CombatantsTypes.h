#pragma once

// Registers the combatants' component classes with the engine's type registry.
class CombatantsTypes {
public:
    CombatantsTypes() = delete;
    static void registerAll();
};
