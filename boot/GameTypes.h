#pragma once

// Registers every component class of the game that templates and scenes name; once, before the
// first scene loads. The app and the end-to-end tests start the game the same way.
class GameTypes {
public:
    GameTypes() = delete;
    static void registerAll();
};
