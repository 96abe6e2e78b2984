#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The lobby's screen root, registered in GameSceneClass::_gLobbyUiRoot while it exists. The town
// toggle fades it through its canvas group.
class UIRootLobby : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIRootLobby>& t);

    // The lobby set-up on arrival.
    void InitLobbyData();
    // Schedules the town's building reminders: the earliest running building other than the town
    // hall, once, and the town hall, once.
    void TownLocalPushCheck();

    platform::Ref<platform::CanvasGroup> canvasGroup() const;

    platform::Ref<platform::Text> _gateHpText;
    platform::Ref<platform::GameObject> _notifyPopupObj;
    platform::Ref<platform::GameObject> _heroGetPopupObj;

protected:
    void Awake() override;
    void Start() override;
};
