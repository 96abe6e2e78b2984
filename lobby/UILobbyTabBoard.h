#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

// Sits on a tab toggle of the lobby's main frame and shows its board while the tab is on; the tab
// group then switches the boards by itself.
class UILobbyTabBoard : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UILobbyTabBoard>& t);

    void ShowBoard(bool on);

    platform::Ref<platform::GameObject> _board;
};
