#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace platform {
class Camera;
class TimedRewards;
class Transform;
}  // namespace platform

class MGChampAi;
class MGGame;
class MGAutoSkill;
class MGBg;
class MGPool;
class MGUCCollider2D;
class MGNetwork;
class UIShowCurrency;
class UIRoot;
class UIRootLobby;
class UIRootTopBar;
class UIRootGame;
class UIBuildTower;
class UIItemRemovePopup;
class UIGetItemPopup;
class UIItemInfoPopup;
class UIShopPackagePopup;
class UIRewardPopup;
class UIKeyPopup;
class UIEnergyPopup;
class UIShowShipReward;
class SceneFlow;

// The live scene objects by role. Each object writes itself into its slot when it is created;
// readers take the slot's current content and never create anything through it. Component slots
// are Refs, so a slot whose object has been destroyed reads as empty.
class GameSceneClass {
public:
    GameSceneClass() = delete;

    static inline platform::Ref<MGGame> _gMGGame;
    static inline platform::Ref<MGPool> _gMGPool;
    static inline platform::Ref<UIShowCurrency> _gUiCurrency;
    static inline platform::Ref<UIRoot> _gUiRoot;
    static inline platform::Ref<UIRootLobby> _gLobbyUiRoot;
    static inline platform::Ref<UIRootGame> _gGameUiRoot;
    static inline platform::Ref<UIRootTopBar> _gTopBarUiRoot;
    static inline platform::Ref<MGNetwork> _gNetworkManager;
    // Children of the game root: the automatic skill caster and the battle background.
    static inline platform::Ref<MGAutoSkill> _gMGAutoSkill;
    static inline platform::Ref<MGBg> _mgBg;
    static inline platform::Ref<MGChampAi> _gMGChampAi;

    static inline platform::Ref<platform::Transform> _gMainCamTs;
    static inline platform::Ref<platform::Camera> _mainCam;

    // Owned by the game root (a plain object, not a scene object); empty while no game root lives.
    static inline MGUCCollider2D* _gColManager = nullptr;

    // The timed-rewards clock of the daily-rewards facility, when it is running.
    static inline platform::TimedRewards* _gTimeRewards = nullptr;

    // Which loading art the loading screen shows next: 0 normal, 1 after a Return. Kept here so the
    // screens that choose it need not reach the boot's loading screen.
    static inline int _gLoadingType = 0;

    // Screen width in pixels and width x 9 / 16, set by the boot.
    static inline platform::Vector2 _screenSize{0.0f, 0.0f};

    // The shared popups of the main scene; the scene manager makes the ones whose slot is empty.
    static inline platform::Ref<UIBuildTower> _gUIBuildTower;
    static inline platform::Ref<UIItemRemovePopup> _gUIItemRemovePopup;
    static inline platform::Ref<UIGetItemPopup> _gUIGetItemPopup;
    static inline platform::Ref<UIItemInfoPopup> _gUIItemInfoPopup;
    static inline platform::Ref<UIShopPackagePopup> _gUIShopPackagePopup;
    static inline platform::Ref<UIRewardPopup> _gUIRewardPopup;
    static inline platform::Ref<UIKeyPopup> _gUIKeyPopup;
    static inline platform::Ref<UIEnergyPopup> _gUIEnergyPopup;
    static inline platform::Ref<UIShowShipReward> _gUIShipReward;

    // The scene manager while it lives.
    static inline SceneFlow* _gSceneFlow = nullptr;
};
