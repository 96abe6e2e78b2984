#pragma once

// Registers the component classes of lobby/ that templates name.
class LobbyTypes {
public:
    LobbyTypes() = delete;
    static void registerAll();
};
