#pragma once

// Registers the monster classes (and their shared base) with the engine's type registry.
class MonsterTypes {
public:
    MonsterTypes() = delete;
    static void registerAll();
};
