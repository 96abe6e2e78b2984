#pragma once

// Registers the item screens' component classes with the engine's type registry.
class ItemsTypes {
public:
    ItemsTypes() = delete;
    static void registerAll();
};
