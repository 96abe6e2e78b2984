#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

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
    // Slides the main frame out (true) or in (false); the detail sub popup closes either way.
    void setAniMainFrmUi(bool bInOut);
    // Tab ids: base 1, heroes 2, towers 3, shop 4, items 5. The tab in use slides the frame in or out;
    // another tab slides a hidden frame in and only records itself while the frame is shown.
    void moveMainFrameUi(int tabId);

    platform::Ref<platform::Text> _gateHpText;
    platform::Ref<platform::GameObject> _notifyPopupObj;
    platform::Ref<platform::GameObject> _heroGetPopupObj;
    float MAINFRM_INIT_POS = 0;
    float MAINFRM_OPEN_POS = -500;
    // The catcher behind the open main frame.
    platform::Ref<platform::GameObject> popupCloseScreenObj;
    platform::Ref<platform::GameObject> mainFrameObj;
    platform::Ref<platform::RectTransform> mainFrmTrm;
    bool bMainFrameHide = true;
    // The host of the hero and tower detail sub popups.
    platform::Ref<platform::GameObject> subPopupObj;
    platform::Ref<platform::Toggle> tglShop;
    int beforeTabId = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};
