#pragma once

#include <utility>

#include "core/enums/EnumText.h"

// The scenes the game switches between; a scene's screen root template is "UIRoot" + the member name.
enum class eSceneName : int {
    None = -1,
    Loading = 0,
    Title = 1,
    MainMenu = 2,
    Lobby = 3,
    Game = 4,
    Town = 5,
};

template <>
struct platform::EnumNames<eSceneName> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", -1}, {"Loading", 0}, {"Title", 1}, {"MainMenu", 2}, {"Lobby", 3}, {"Game", 4}, {"Town", 5}};
};
