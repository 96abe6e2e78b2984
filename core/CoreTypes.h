#pragma once

// Registers the component classes of core/ that templates name; once, before the first scene loads.
class CoreTypes {
public:
    static void registerAll();
};
