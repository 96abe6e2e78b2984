#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {
class SkeletonGraphic;
}
class UIBoard;

// The lobby's screen root, the hub between battles, registered in GameSceneClass::_gLobbyUiRoot
// while it exists. One root lives per lobby visit: the battle hand-over replaces it with the battle
// screen. The town toggle fades it through its canvas group and disables and enables it.
//
// Fields typed to the screens of the boards, cards, grids and lobby popups hold the host objects of
// those screens.
class UIRootLobby : public platform::Component {
public:
    // A button's id is its index in _myButtons.
    enum class eLobbyButtons : int {
        Battle = 0,
        UpgradeGate = 1,
        UpgradeBowman = 2,
        TowerPickClose = 3,
        PickTop1 = 4,
        PickBottom1 = 5,
        PickTop2 = 6,
        PickBottom2 = 7,
        PickTop3 = 8,
        PickBottom3 = 9,
        PickGate = 10,
        TowerBuild = 11,
        TowerSort = 12,
        Return = 13,
        GateEnhance = 14,
        TowerRemove = 15,
    };
    enum class eLobbyBoard : int {
        CastleBoard = 0,
        HeroBoard = 1,
        TowerBoard = 2,
        ShopBoard = 3,
    };
    // Tab ids of moveMainFrameUi.
    static constexpr int kTabBase = 1;
    static constexpr int kTabHero = 2;
    static constexpr int kTabTower = 3;
    static constexpr int kTabShop = 4;
    static constexpr int kTabItem = 5;

    static void describe(platform::TypeBuilder<UIRootLobby>& t);

    // The lobby set-up on arrival: deck faces, loading art, play speed and music, the lobby-entry
    // interstitial rules, the new-item mark.
    void InitLobbyData();
    // Reloads the hero deck from the store and shows its faces.
    void InitHerosUiData();
    // The deck face of that hero on (the first hidden face) or off (the face that carries it).
    void SetHeroFaceCut(const std::string& heroName, bool on);
    // Schedules the town's building reminders: the earliest running building other than the town
    // hall, once, and the town hall, once.
    void TownLocalPushCheck();

    platform::Ref<platform::CanvasGroup> canvasGroup() const;

    // The pressed lobby button's dispatch.
    void btnClick(platform::GameObject* button);
    void btnClickType(eLobbyButtons id);

    // Tab ids: base 1, heroes 2, towers 3, shop 4, items 5. The tab in use slides the frame in or out;
    // another tab slides a hidden frame in and only records itself while the frame is shown.
    void moveMainFrameUi(int tabId);
    // Slides the main frame out (true) or in (false); the detail sub popup closes either way.
    void setAniMainFrmUi(bool bInOut);
    // Recolours the prices of the first board in view; an inactive lobby only logs.
    void RefreshBoardTextColor();
    // The catcher behind the open frame: slides the frame out.
    void btnClickMaintabClose();
    // The shadow behind a detail popup: closes the hero and tower details.
    void btnClickSubPopupShadow();
    void btnClickPost();
    // Openers of the endless and champion screens and of the map tutorial.
    void OnClickIfStart();
    void OnClickBoss();
    void createMapTutorial(int type);
    void heroTabTglOn();
    void towerTabTglOn();
    void refreshHeroBtnText();
    // The timed-rewards clock's claim while the lobby is enabled: the next reward's reminder.
    void OnClaimPrizeTimedRewards(std::size_t index);

    // Wave milestones.
    void checkTabOpen();
    void checkTutorialByWave();
    void townTutorial();
    // The Return button's test: w > 1 and (w >= CheckWave[0] or a Return was done before).
    static bool ReturnOpen();

    // The test panel's buttons; each reads the number in _testCntInput.
    void btnClickGold();
    void btnClickRes();
    void btnClickStone();
    void btnClickKey();
    void btnClickStamina();
    void DeleteSaveData();
    void PlayClickSound();

    std::string _sb;
    float MAINFRM_INIT_POS = 0;
    float MAINFRM_OPEN_POS = -500;
    std::vector<platform::Ref<platform::GameObject>> _heroBtnList;
    std::vector<platform::Ref<platform::GameObject>> _minionCellList;
    std::vector<platform::Ref<platform::Button>> _myButtons;
    std::vector<platform::Ref<UIBoard>> _lobbyBoards;
    std::vector<eLobbyButtons> btnNames;
    platform::Ref<platform::RectTransform> _heroTrm;
    platform::Ref<platform::RectTransform> _deckTrm;
    platform::Ref<platform::Text> _upgradeGateText;
    platform::Ref<platform::Text> _upgradeBowmanText;
    platform::Ref<platform::Text> _gateLevelText;
    platform::Ref<platform::Text> _bowmanLevelText;
    platform::Ref<platform::Text> _gateHpText;
    platform::Ref<platform::Text> _bowmanDamageText;
    int _gateUpgradeGold = 0;
    int _bowmanUpgradeGold = 0;
    int _bombUpgradeGold = 0;
    int _towerBuildJewel = 0;
    platform::Ref<platform::Text> _baseEnhanceLvText;
    platform::Ref<platform::Text> _baseEnhanceNeedNumText;
    int needOldNum = 0;
    int enhanceNeedNum = 0;
    // The catcher behind the open main frame.
    platform::Ref<platform::GameObject> popupCloseScreenObj;
    platform::Ref<platform::GameObject> subPopupShadowObj;
    platform::Ref<platform::GameObject> mainFrameObj;
    platform::Ref<platform::RectTransform> mainFrmTrm;
    bool bMainFrameHide = true;
    platform::Ref<platform::GameObject> tabBtnBaseObj;
    platform::Ref<platform::GameObject> tabBtnHeroObj;
    platform::Ref<platform::GameObject> tabBtnTowerObj;
    platform::Ref<platform::GameObject> tabBtnShopObj;
    platform::Ref<platform::GameObject> tabBtnItemObj;
    platform::Ref<platform::GameObject> _returnLockBtn;
    platform::Ref<platform::GameObject> _tabLockHeroObj;
    platform::Ref<platform::GameObject> _tabLockTowerObj;
    platform::Ref<platform::GameObject> _tabLockShopObj;
    platform::Ref<platform::GameObject> _tabLockItemObj;
    platform::Ref<platform::Toggle> tglBase;
    platform::Ref<platform::Toggle> tglHero;
    platform::Ref<platform::Toggle> tglTower;
    platform::Ref<platform::Toggle> tglShop;
    platform::Ref<platform::Toggle> tglItem;
    int beforeTabId = 1;
    // The host of the hero and tower detail sub popups.
    platform::Ref<platform::GameObject> subPopupObj;
    platform::Ref<platform::ToggleGroup> heroTglGrpObj;
    std::vector<platform::Ref<platform::Transform>> heroCards;
    std::vector<platform::Ref<platform::Toggle>> tglHeros;
    platform::Ref<platform::GameObject> heroDetailPopupObj;
    platform::Ref<platform::GameObject> towerDetailPopupObj;
    // The deck face row.
    std::vector<platform::Ref<platform::Image>> heroFaceImgObjs;
    platform::Ref<platform::GameObject> _gridTowerObj;
    platform::Ref<platform::GameObject> _gridHeroObj;
    platform::Ref<platform::GameObject> towerConViewObj;
    platform::Ref<platform::GameObject> heroConViewObj;
    platform::Ref<platform::GameObject> _towerEquipShadowObj;
    platform::Ref<platform::GameObject> _clickBtnGroup1;
    platform::Ref<platform::GameObject> _clickBtnGroup2;
    platform::Ref<platform::SkeletonGraphic> _pickTowerImg;
    platform::Ref<platform::GameObject> _towerBuildPopupObj;
    platform::Ref<platform::GameObject> _heroGetPopupObj;
    platform::Ref<platform::GameObject> _adsPopupObj;
    platform::Ref<platform::GameObject> _notifyPopupObj;
    platform::Ref<platform::GameObject> _firstRewardPopupObj;
    platform::Ref<platform::GameObject> _returnPopupObj;
    platform::Ref<platform::GameObject> _towerRemovePopupObj;
    platform::Ref<platform::GameObject> _shopPopupObj;
    platform::Ref<platform::GameObject> _purchasedPopupObj;
    platform::Ref<platform::GameObject> _nickEditPopupObj;
    platform::Ref<platform::GameObject> _waveTestObj;
    platform::Ref<platform::InputField> _testCntInput;
    platform::Vector3 _baseLocalPosition;
    platform::Ref<platform::GameObject> _goSaleIcon;
    platform::Ref<platform::GameObject> _goNewItemIcon;
    platform::Ref<platform::GameObject> _goNewTalIcon;
    platform::Ref<platform::GameObject> _goTabTalNew;
    platform::Ref<platform::GameObject> _goNewTowerBuild1;
    platform::Ref<platform::GameObject> _goNewTowerBuild2;
    platform::Ref<platform::GameObject> _goReturnLock;
    platform::Ref<platform::GameObject> _goReturnParicle;
    int _castleBtnCnt = 0;
    platform::Ref<platform::Text> _txtNowWave;
    platform::Ref<platform::Text> _txtReturnWave;
    platform::Ref<platform::Text> saveDataText;
    platform::Ref<platform::Text> _txtLockTower;
    platform::Ref<platform::Text> _txtLockShop;
    platform::Ref<platform::Text> _txtLockItem;
    platform::Ref<platform::Text> _txtIfWave;
    platform::Ref<platform::Text> _txtIflock;
    platform::Ref<platform::Text> _txtChamplock;
    platform::Ref<platform::GameObject> _btnBoss;
    platform::Ref<platform::GameObject> _btnIf;
    platform::Ref<platform::GameObject> _btnIfLock;
    platform::Ref<platform::GameObject> _btnIfNew;
    platform::Ref<platform::GameObject> _btnChampLock;
    platform::Ref<platform::GameObject> _btnChampNew;
    platform::Ref<platform::GameObject> _tabContent;
    platform::Ref<platform::GameObject> _crossPromo;
    platform::Ref<platform::GameObject> _leftSide;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void bindTabs();
    void bindButtons();
    void grantFirstHero();
    void lobbyEntryInterstitials();
    void NewItemCheck();
    void ShopSaleActive();
    void unlockReturn();
    platform::Routine ShowPolicyNextFrame();
    // The test panel's number; nothing for an empty field, a log line for one that is no number.
    std::optional<double> testNumber(const char* what) const;
    std::optional<int> testWholeNumber(const char* what) const;

    // Set before the battle hand-over: the root is on its way out and ignores its buttons.
    bool _handedOver = false;
    platform::HookToken _claimToken;
};
