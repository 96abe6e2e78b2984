#pragma once

#include <string>

#include "lobby/UIRootLobby.h"
#include "tests/game/lobby/LobbyFixture.h"

// The lobby root from its shipped template, with the paths of its frame, tabs and boards.
using eLobbyButtons = UIRootLobby::eLobbyButtons;
inline const std::string kLobby = "UIRoot/UIRootLobby/";
inline const std::string kTabs = kLobby + "MainFrame/Tab Board/TabGroup/";
inline const std::string kBoards = kLobby + "MainFrame/Tab Contents/";

class UIRootLobbyTest : public LobbyFixture {
protected:
    float frameX() const { return lobby->mainFrmTrm->anchoredPosition().x; }
    // Lets the 0.1 s slide finish.
    void settle() const { engine.stepSeconds(0.3); }
    bool catcherShown() const { return shown(lobby->popupCloseScreenObj); }
};
