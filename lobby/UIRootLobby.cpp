/*
 * Runs the lobby screen: a sliding main frame with tabs, a list of buttons dispatched by position,
 * milestone unlocks, popups and a test panel. Awake wires the controls and prepares the hero data,
 * Start applies locks, labels and tutorials, and OnEnable sets the game mode and shows the frame
 * at every enabling. Tab changes go through moveMainFrameUi to setAniMainFrmUi, sharing
 * beforeTabId and bMainFrameHide; listed buttons go through btnClick to btnClickType. Progress is
 * read from and written to the static UserData, UserItemData and UserStageData, so changes made
 * here outlive this object.
 */
#include "lobby/UIRootLobby.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <spdlog/spdlog.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "battle_ui/SpriteLookup.h"
#include "battle_ui/UIRootTopBar.h"
#include "battle_ui/UIShowCurrency.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/InterstitialRules.h"
#include "core/saved/Bldg.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDEEtcValuesData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/util/LocalPush.h"
#include "core/util/Util.h"
#include "lobby/BattleHandOver.h"
#include "lobby/UIBoard.h"
#include "lobby/UIRoot.h"
#include "online/AdNetworkManager.h"
#include "online/MGNetwork.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Ease.h"
#include "platform/tween/UiTweens.h"

namespace {

using eLobbyButtons = UIRootLobby::eLobbyButtons;

// A reminder closer than this is not worth one.
constexpr int kMinimumLead = 1779;
constexpr float kMainFrameSlideTime = 0.1f;
// Anchored x of the frame when slid in; slid out it rests at 0.
constexpr float kMainFrameShownX = -500.0f;
constexpr int kDeckFaces = 5;
// Both ends are included, so loops over 1500 to 1507 visit eight hero kinds, and 1500 itself is
// Paladin.
constexpr int kFirstHeroKind = 1500;
constexpr int kLastHeroKind = 1507;

// An unset reference is skipped, which lets the callers below switch optional parts of the
// template without checking each one.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An unset object counts as hidden. For the mode openers this means that a missing lock icon reads
// as unlocked.
bool isShown(const platform::Ref<platform::GameObject>& object) {
    return object && object->activeSelf();
}

void setInteractable(const platform::Ref<platform::Toggle>& toggle, bool on) {
    if (toggle) toggle->setInteractable(on);
}

void setText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void clickSound() {
    MGSound::instance().playEff("fx_click_02", 1.0f, false);
}

// A call into a screen this build does not have does nothing but say so.
void missing(std::string_view what) {
    spdlog::debug("lobby: no {}; skipped", what);
}

int waveIndex() {
    return UserData::_myWaveData.idx;
}

int bestWaveIndex() {
    return UserData::_myWaveData._myBestWaveIdx;
}

std::string waveText(int wave) {
    return platform::NetFormat::Format("WAVE {0}", wave);
}

// The delay is the finish time minus now, in seconds of Unix time; both callers have already
// checked that it exceeds kMinimumLead. The building's name comes from its table row, or from the
// index name in the save when the row is missing.
void scheduleBuildingReminder(const Bldg& b, int now) {
    const GDEBldgData* row = b.GetBldgData();
    const std::string name =
        Global::getText(row != nullptr ? row->IndexName() : b._bldgIndexName.value_or(""));
    LocalPush::Schedule(b._endTime - now,
                        platform::NetFormat::Format(Global::getText("LocalPush_Title"), name),
                        platform::NetFormat::Format(Global::getText("LocalPush_desc"), name));
}

// A template of that kind under the UI canvas at local position 0 and scale 1; nullptr when the
// template or the canvas is missing.
platform::GameObject* makeOnUiCanvas(ePrefabs kind) {
    platform::GameObject* made = UIRoot::MakeOnRoot(kind);
    if (made == nullptr) missing(EnumName(kind));
    return made;
}

void showInterstitial(const INTERSTITIAL_AD_INFO& rule) {
    AdNetworkManager::instance().ShowInterstitialAdByFixedTime(
        InterstitialRules::Number(rule.timing_value, "timing_value"));
}

// When the lookup fails, a sprite carrying just the requested name stands in, so the face slot
// still gets a value.
platform::Sprite spriteNamed(const std::string& name) {
    const platform::Sprite* found = findSprite(name);
    return found != nullptr ? *found : platform::Sprite(name);
}

}  // namespace

// ---- creation, first start, enabling --------------------------------------------------------------

void UIRootLobby::Awake() {
    spdlog::info("UIRootLobby Awake");
    if (platform::EngineServices::current().device().isHandheld()) platform::Time::setTargetFrameRate(60);
    _sb.clear();
    GameSceneClass::_gLobbyUiRoot = this;

    const platform::Ref<UIRootLobby> self(*this);
    // Old listeners are removed first, so binding again cannot make one click act twice. The
    // object or its button may be absent, in which case nothing is bound. The listener checks its
    // reference on each click because the lobby may be gone by then.
    const auto bind = [&](const platform::Ref<platform::GameObject>& object, void (UIRootLobby::*call)()) {
        platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
        if (button == nullptr) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, call] {
            if (UIRootLobby* lobby = self.get()) (lobby->*call)();
        });
    };
    bind(popupCloseScreenObj, &UIRootLobby::btnClickMaintabClose);
    bind(subPopupShadowObj, &UIRootLobby::btnClickSubPopupShadow);

    // A lobby without a main frame counts as one slid out, so the back key goes on to the quit
    // question.
    bMainFrameHide = true;
    if (mainFrameObj) {
        mainFrmTrm = mainFrameObj->GetComponent<platform::RectTransform>();
        if (mainFrmTrm) mainFrmTrm->setAnchoredPosition({MAINFRM_INIT_POS, 0.0f});
        // Base counts as the current tab from the start, so a first press on it takes the same-tab
        // path and toggles the frame.
        beforeTabId = kTabBase;
    }
    bindTabs();
    bindButtons();
    towerConViewObj = _gridTowerObj;
    heroConViewObj = _gridHeroObj;

    setText(_txtNowWave, waveText(waveIndex()));
    // Mirrors ReturnOpen: before the first Return the label names check wave 0, afterwards wave 2,
    // the lowest wave that passes its w > 1 test.
    setText(_txtReturnWave,
            UserData::_FirstReturn <= 0 ? waveText(DBLoader::GetCheckWave(0)) : std::string("WAVE 2"));

    missing("checkTowerSlots");
    missing("refreshUpgradePrice");
    // Needs the buttons and registry entry from above, since it refreshes the face row and the
    // new-item icon of this object.
    InitLobbyData();
    ShopSaleActive();
    if (GameSceneClass::_gNetworkManager) {
        MGNetwork::Protocol_check_retention_Req();
    } else {
        missing("game-server client");
    }
}

void UIRootLobby::bindTabs() {
    const platform::Ref<UIRootLobby> self(*this);
    // One row per tab: where to find the toggle, which member receives it, the id passed to
    // moveMainFrameUi, and an object to hide whenever the toggle changes.
    struct Tab {
        platform::Ref<platform::GameObject> object;
        platform::Ref<platform::Toggle>* toggle;
        int id;
        platform::Ref<platform::GameObject> hiddenFirst;
    };
    const Tab tabs[] = {{tabBtnBaseObj, &tglBase, kTabBase, {}},
                        {tabBtnHeroObj, &tglHero, kTabHero, subPopupObj},
                        {tabBtnTowerObj, &tglTower, kTabTower, subPopupObj},
                        {tabBtnShopObj, &tglShop, kTabShop, {}},
                        {tabBtnItemObj, &tglItem, kTabItem, _goNewItemIcon}};
    for (const Tab& tab : tabs) {
        if (!tab.object) continue;
        *tab.toggle = tab.object->GetComponent<platform::Toggle>();
        platform::Toggle* toggle = tab.toggle->get();
        if (toggle == nullptr) continue;
        toggle->onValueChanged.RemoveAllListeners();
        // The id and the object are copied into the listener because the table dies with this
        // call. A switch between tabs reports off on the old toggle and on on the new one; both
        // hide their object, but just the new one moves the frame.
        toggle->onValueChanged.AddListener([self, id = tab.id, hide = tab.hiddenFirst](bool on) {
            UIRootLobby* lobby = self.get();
            if (lobby == nullptr) return;
            setShown(hide, false);
            if (on) lobby->moveMainFrameUi(id);
        });
    }
}

void UIRootLobby::bindButtons() {
    const platform::Ref<UIRootLobby> self(*this);
    for (const platform::Ref<platform::Button>& entry : _myButtons) {
        platform::Button* button = entry.get();
        if (button == nullptr) continue;
        platform::Ref<platform::GameObject> object(button->gameObject());
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, object] {
            if (UIRootLobby* lobby = self.get()) lobby->btnClick(object.get());
        });
    }
    // Position i in _myButtons means enum value i, so the template's list must keep the order of
    // eLobbyButtons. Null entries get a name too, otherwise everything after a gap would shift by
    // one and trigger the wrong action.
    btnNames.clear();
    for (std::size_t i = 0; i < _myButtons.size(); ++i) btnNames.push_back(static_cast<eLobbyButtons>(i));
}

void UIRootLobby::InitLobbyData() {
    spdlog::info("InitLobbyData");
    missing("hero grid");
    // Must come before InitHerosUiData, which reloads the deck from the store: the grant saves the
    // deck with the new hero in it, so the reload brings him back.
    grantFirstHero();
    missing("stage hero grants");
    InitHerosUiData();
    missing("tower grid");
    // The loading art after a Return is shown once.
    GameSceneClass::_gLoadingType = 0;
    PlaySpeedChanger::Set(1.0f);
    MGSound::instance().playBgm("BGM_Lobby");
    lobbyEntryInterstitials();
    // Runs before Start, whose item tutorial may later switch the same icon on by itself.
    NewItemCheck();
}

// A fresh player's first battle has a hero: Paladin joins once the first wave is reached.
void UIRootLobby::grantFirstHero() {
    constexpr ePrefabs kPaladin = static_cast<ePrefabs>(kFirstHeroKind);
    if (waveIndex() < 1) return;
    HeroData* paladin = UserData::_myHeroData.Find(kPaladin);
    if (paladin == nullptr) {
        spdlog::info("lobby: no Paladin record; no first hero");
        return;
    }
    // Ownership is the guard that makes the grant happen once, however often the lobby is created.
    if (paladin->_bOwned) return;
    paladin->_bOwned = true;
    // Stored with the deck: a deck saved with Paladin beside a map still saying "not owned" would
    // grant him again, and deck him twice, after a restart before the next full save.
    PlayerPrefEx::setDic("_myHeroData", UserData::_myHeroData);
    UserData::_myHeroDeckList.Add(kPaladin);
    PlayerPrefEx::setList("_myHeroDeckList", UserData::_myHeroDeckList);
    // Fills a free slot for now; InitHerosUiData then clears the row and redraws it from the saved
    // deck.
    SetHeroFaceCut("Paladin", true);
}

void UIRootLobby::InitHerosUiData() {
    // Replaces the deck in memory, so a deck change that was not stored before this point is lost.
    UserData::_myHeroDeckList = PlayerPrefEx::getList<ePrefabs>("_myHeroDeckList");
    for (int k = kFirstHeroKind; k <= kLastHeroKind; ++k) {
        const auto kind = static_cast<ePrefabs>(k);
        const HeroData* record = UserData::_myHeroData.Find(kind);
        // Kinds without a saved record are left out, and kinds already present keep their entry,
        // so running this again adds no duplicates.
        if (record == nullptr || UserData::_myHeroUiData.ContainsKey(kind)) continue;
        HeroUIData ui;
        // Copies just the HeroData part of the record; the UI fields are filled separately below.
        static_cast<HeroData&>(ui) = *record;
        const std::string name = EnumName(kind);
        ui._faceSpr = {name, name + "Off"};
        UserData::_myHeroUiData.Add(kind, ui);
    }
    for (const platform::Ref<platform::Image>& face : heroFaceImgObjs)
        if (face) face->gameObject().SetActive(false);
    // The shorter of deck and face row wins: seven heroes with five slots show the first five, two
    // heroes leave three slots hidden.
    const int shown = std::min(UserData::_myHeroDeckList.Count(), static_cast<int>(heroFaceImgObjs.size()));
    for (int i = 0; i < shown; ++i) {
        platform::Image* face = heroFaceImgObjs[static_cast<std::size_t>(i)].get();
        if (face == nullptr) continue;
        const std::string name = "FaceCut_" + EnumName(UserData::_myHeroDeckList[i]);
        face->gameObject().SetActive(true);
        face->sprite = spriteNamed(name);
        // The object's name is how SetHeroFaceCut later recognises which slot to switch off.
        face->gameObject().setName(name);
    }
}

// Switching on takes the first inactive slot, and switching off the first slot named for that
// hero. A full row, or a hero not in it, changes nothing. Switching on does not look for an
// existing face, so calling it twice for one hero uses two slots.
void UIRootLobby::SetHeroFaceCut(const std::string& heroName, bool on) {
    const std::string name = "FaceCut_" + heroName;
    for (const platform::Ref<platform::Image>& entry : heroFaceImgObjs) {
        platform::Image* face = entry.get();
        if (face == nullptr) continue;
        platform::GameObject& object = face->gameObject();
        if (on && !object.activeSelf()) {
            face->sprite = spriteNamed(name);
            object.setName(name);
            object.SetActive(true);
            return;
        }
        if (!on && object.name() == name) {
            object.SetActive(false);
            return;
        }
    }
}

void UIRootLobby::lobbyEntryInterstitials() {
    if (const INTERSTITIAL_AD_INFO* rule = InterstitialRules::Targeted("1")) {
        const int every = InterstitialRules::Number(rule->condition_value, "condition_value");
        if (InterstitialRules::CountToMultiple(UserData::_intstiData._welcomeLobbyCnt, every))
            showInterstitial(*rule);
    }
    if (const INTERSTITIAL_AD_INFO* rule = InterstitialRules::Targeted("4")) {
        // Needs an exact match: with a condition of 3, counts of 1 and 2 show nothing, and 3 shows
        // the ad. The counter goes back to 0 before the ad call, so the next one needs a new run
        // of returns.
        if (InterstitialRules::Number(rule->condition_value, "condition_value") ==
            UserData::_intstiData._returnCnt) {
            UserData::_intstiData._returnCnt = 0;
            showInterstitial(*rule);
        }
    }
}

void UIRootLobby::NewItemCheck() {
    setShown(_goNewItemIcon,
             UserItemData::_newGem == 1 || UserItemData::_newItem == 1 || UserItemData::_newBox == 1);
}

void UIRootLobby::ShopSaleActive() {
    const GDEExtraValueData* extra = DBLoader::GetExtraValueData();
    // Can hide the sale icon but does not switch it on; without a table row the template's own
    // setting stays.
    if (extra != nullptr && extra->ShopActive() == 0) setShown(_goSaleIcon, false);
}

void UIRootLobby::Start() {
    const auto& versions = DBLoader::gameVersionDts();
    // Just the first version row is consulted, and an empty table leaves the test panel as the
    // template has it.
    if (!versions.empty() && versions.front().BuildType() == "TEST") setShown(_waveTestObj, true);
    missing("CheckMinon");
    // Has to precede checkTutorialByWave. This call locks tabs by tutorial progress alone, and the
    // wave check then opens those whose wave was reached; in the opposite order the locks would
    // win.
    checkTabOpen();
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) setShown(bar->_topSubOption, true);
    setShown(_goNewTowerBuild1, false);
    setShown(_goNewTowerBuild2, false);
    checkTutorialByWave();
    setText(_txtIfWave, waveText(UserStageData::_ifIdx));
    if (UserData::_bChampModeOpen == 1) {
        setShown(_btnChampLock, false);
    } else {
        // The badge appears when it has not been seen yet and the lock is hidden. With the mode
        // open, the branch above removes the lock and leaves the badge alone.
        setShown(_btnChampNew, !(UserStageData::_champNewIcon != 0 || isShown(_btnChampLock)));
    }
    setText(_txtChamplock,
            platform::NetFormat::Format(Global::getText("UI_Stage_09"), DBLoader::GetCheckWave(1)));
    setShown(_goNewTalIcon, UserData::_talPoint != 0);
    setShown(_goTabTalNew, UserData::_talPoint != 0);
    if (UIRoot* root = GameSceneClass::_gUiRoot.get()) {
        // The black image belongs to the persistent UI root and is shared between screens; zero
        // alpha makes it fully transparent so that the lobby can be seen.
        if (platform::Image* black = root->_blackPannel.get()) black->color = platform::Color{0, 0, 0, 0};
    }
    StartCoroutine(ShowPolicyNextFrame());
}

platform::Routine UIRootLobby::ShowPolicyNextFrame() {
    co_await platform::NextFrame{};
    missing("UIPolicyPopup");
}

void UIRootLobby::OnEnable() {
    // The town switch disables and enables this root, so the mode is set here, not on creation.
    Global::_nowGameMode = eNowGameMode::GateLobby;
    if (mainFrmTrm) {
        // Placed directly, without a slide. The flag and the close screen change along with it,
        // since the next tab press reads bMainFrameHide to choose a direction.
        mainFrmTrm->setAnchoredPosition({MAINFRM_INIT_POS + MAINFRM_OPEN_POS, 0.0f});
        bMainFrameHide = false;
        setShown(popupCloseScreenObj, true);
    }
    unlockReturn();
    const int plays = UserData::_myAutoBalData.playCount;
    // Shows on plays 2, 4, 6 and so on. The test for more than zero is needed because 0 % 2 is
    // also 0, which would greet a player who has not played yet.
    if (plays > 0 && plays % 2 == 0) setShown(_adsPopupObj, true);
    if (platform::TimedRewards* clock = GameSceneClass::_gTimeRewards) {
        const platform::Ref<UIRootLobby> self(*this);
        // The token keeps the subscription and OnDisable drops it, so claims reach the lobby just
        // while it is enabled and re-enabling does not stack handlers.
        _claimToken = clock->claimed().connect([self](std::size_t index) {
            if (UIRootLobby* lobby = self.get()) lobby->OnClaimPrizeTimedRewards(index);
        });
    }
    Util::CallStopAllCoroutine(this);
}

void UIRootLobby::OnDisable() {
    _claimToken.reset();
}

bool UIRootLobby::ReturnOpen() {
    const int w = waveIndex();
    // With check wave 0 at 30, wave 30 opens Return for a new player, while a player who has
    // returned before gets it from wave 2. Wave 1 and below stay closed for both.
    return w > 1 && (w >= DBLoader::GetCheckWave(0) || UserData::_FirstReturn > 0);
}

// Opens the controls and has no closing path: when the condition fails they are left as they
// stand.
void UIRootLobby::unlockReturn() {
    if (!ReturnOpen()) return;
    setShown(_goReturnLock, false);
    setShown(_returnLockBtn, false);
    setShown(_goReturnParicle, true);
    const auto at = static_cast<std::size_t>(eLobbyButtons::Return);
    // The enum value doubles as the list index; a template with a shorter list or an empty entry
    // is tolerated.
    if (at < _myButtons.size() && _myButtons[at]) _myButtons[at]->setInteractable(true);
}

// ---- milestones -----------------------------------------------------------------------------------

void UIRootLobby::checkTabOpen() {
    // The hero tab opens unconditionally. Shop and item share one condition, the item tutorial
    // having begun, and the tower tab depends on its own tutorial. Each lock object is shown
    // exactly when its toggle is disabled.
    setInteractable(tglHero, true);
    setShown(_tabLockHeroObj, false);
    setShown(_goReturnLock, false);
    const bool itemsOpen = UserItemData::_tutorialStep != 0;
    setInteractable(tglShop, itemsOpen);
    setInteractable(tglItem, itemsOpen);
    setShown(_tabLockShopObj, !itemsOpen);
    setShown(_tabLockItemObj, !itemsOpen);
    const bool towersOpen = UserData::_towerTutorial != 0;
    setInteractable(tglTower, towersOpen);
    setShown(_tabLockTowerObj, !towersOpen);
    if (UserData::_TownOpen == 2) missing("town sub bar");
}

void UIRootLobby::checkTutorialByWave() {
    // Two measures are used below. Tower and item tabs open by best wave, so they stay open when
    // the current wave is low, whereas their tutorials start on an exact current wave. With the
    // tower check at 10, best 25 and current 3, the tab is open and no tutorial starts; at current
    // 10 it starts if _towerTutorial is still 0.
    const int w = waveIndex();
    const int b = bestWaveIndex();
    const std::string opens = Global::getText("UI_Stage_09");
    setText(_txtLockItem, platform::NetFormat::Format(opens, DBLoader::GetCheckWave(3)));
    setText(_txtLockShop, platform::NetFormat::Format(opens, DBLoader::GetCheckWave(4)));
    setText(_txtLockTower, platform::NetFormat::Format(opens, DBLoader::GetCheckWave(2)));
    spdlog::info("lobby wave {}, town from wave {}", w, DBLoader::GetCheckWave(5));

    bool tutorialStarted = false;
    const auto openTowers = [&] {
        setShown(_tabLockTowerObj, false);
        setInteractable(tglTower, true);
    };
    const auto openItems = [&] {
        setShown(_tabLockItemObj, false);
        setInteractable(tglItem, true);
    };
    if (b >= DBLoader::GetCheckWave(2)) openTowers();
    // The flag is read but not advanced here, so the tutorial is made again at the next lobby
    // start on this wave unless something else has moved it on.
    if (w == DBLoader::GetCheckWave(2) && UserData::_towerTutorial == 0) {
        openTowers();
        makeOnUiCanvas(ePrefabs::UITowerTutorial);
        tutorialStarted = true;
    }
    if (b >= DBLoader::GetCheckWave(3)) openItems();
    if (w == DBLoader::GetCheckWave(3) && UserItemData::_tutorialStep == 0) {
        openItems();
        setShown(_goNewItemIcon, true);
        // Stored at once so that the new-box mark survives a restart. The icon is set by hand
        // above because NewItemCheck ran earlier, in Awake.
        UserItemData::_newBox = 1;
        UserItemData::SaveData();
        makeOnUiCanvas(ePrefabs::UIItemTutorial);
        tutorialStarted = true;
    }
    if (w >= DBLoader::GetCheckWave(4)) {
        setInteractable(tglShop, true);
        setShown(_tabLockShopObj, false);
    }
    if (w >= DBLoader::GetCheckWave(5) && UserData::_TownOpen == 0) {
        townTutorial();
        setInteractable(tglTower, true);
    }
    // OnEnable may have shown the ads popup for an even play count; it gives way to a tower or
    // item tutorial so that they do not overlap. The town tutorial does not set this flag.
    if (tutorialStarted) setShown(_adsPopupObj, false);
}

void UIRootLobby::townTutorial() {
    missing("town sub bar");
    if (UserData::_TownOpen <= 1) {
        // A town still at 0 starts from step 0, one at 1 resumes from step 3, and higher values
        // start nothing.
        const int step = UserData::_TownOpen == 1 ? 3 : 0;
        platform::EventLog::record("lobby", "town tutorial from step {}", step);
        missing("UIRootTown.InitTutorial");
    }
}

// ---- buttons --------------------------------------------------------------------------------------

void UIRootLobby::btnClick(platform::GameObject* button) {
    // Translates the pressed object into its list position and from there into an enum value. A
    // null object, or one that is not in the list, is ignored.
    if (button == nullptr) return;
    for (std::size_t i = 0; i < _myButtons.size() && i < btnNames.size(); ++i) {
        const platform::Button* entry = _myButtons[i].get();
        if (entry != nullptr && &entry->gameObject() == button) {
            btnClickType(btnNames[i]);
            return;
        }
    }
}

void UIRootLobby::btnClickType(eLobbyButtons id) {
    // This root is replaced by the battle screen: a second press in the same frame, or the map
    // tutorial's press during the hand-over, would start a second battle.
    if (_handedOver) return;
    switch (id) {
        case eLobbyButtons::Battle:
            // Raised before start() so that a press arriving while it runs is already refused, and
            // lowered again when the battle could not start, since otherwise every lobby button
            // would stay dead.
            _handedOver = true;
            if (!BattleHandOver::start()) _handedOver = false;
            clickSound();
            return;
        case eLobbyButtons::UpgradeGate:
            missing("gate level-up");
            return;
        case eLobbyButtons::UpgradeBowman:
            return;
        case eLobbyButtons::TowerPickClose:
            missing("backToTheMainTab");
            return;
        case eLobbyButtons::PickTop1:
        case eLobbyButtons::PickBottom1:
        case eLobbyButtons::PickTop2:
        case eLobbyButtons::PickBottom2:
        case eLobbyButtons::PickTop3:
        case eLobbyButtons::PickBottom3:
            missing("equipTower");
            return;
        case eLobbyButtons::PickGate:
            // If the toggle was off, switching it on can already slide the frame in through the
            // tab listener. If it was on, no change is reported, so a frame that is still hidden
            // is moved explicitly. The check on bMainFrameHide keeps the two from cancelling each
            // other.
            if (tglBase) tglBase->setIsOn(true);
            if (bMainFrameHide) moveMainFrameUi(kTabBase);
            return;
        case eLobbyButtons::TowerBuild:
            missing("UIBuildTower.Init");
            setShown(heroDetailPopupObj, false);
            setShown(towerDetailPopupObj, false);
            setShown(subPopupObj, false);
            return;
        case eLobbyButtons::TowerSort:
            missing("tower grid sort");
            clickSound();
            return;
        case eLobbyButtons::Return:
            // Tested again at the press, so the popup does not depend on the button's interactable
            // state being up to date.
            if (ReturnOpen()) setShown(_returnPopupObj, true);
            return;
        case eLobbyButtons::GateEnhance:
            missing("gate enhancement");
            return;
        case eLobbyButtons::TowerRemove:
            setShown(_towerRemovePopupObj, true);
            clickSound();
            return;
    }
}

// ---- main frame -----------------------------------------------------------------------------------

void UIRootLobby::moveMainFrameUi(int tabId) {
    clickSound();
    // Pressing the current tab toggles the frame. Another tab while the frame is out just becomes
    // the current one, as the tab group swaps the boards, and the early return leaves the top bar
    // alone. Another tab while the frame is hidden slides it in.
    if (tabId == beforeTabId) {
        setAniMainFrmUi(!bMainFrameHide);
    } else {
        beforeTabId = tabId;
        if (!bMainFrameHide) return;
        setAniMainFrmUi(false);
    }
    if (UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get()) bar->OffMoreBtn();
}

// True slides the frame out to x 0, false brings it in to x -500. The close screen follows the
// frame, so it catches presses just while there is something to close.
void UIRootLobby::setAniMainFrmUi(bool bInOut) {
    RefreshBoardTextColor();
    setShown(subPopupObj, false);
    setShown(popupCloseScreenObj, !bInOut);
    if (mainFrmTrm) {
        platform::UiTweens::anchorPosX(*mainFrmTrm, bInOut ? 0.0f : kMainFrameShownX, kMainFrameSlideTime)
            ->setEase(platform::Ease::OutFlash);
        spdlog::debug("main frame x {}", mainFrmTrm->anchoredPosition().x);
    }
    // Changes at once rather than when the 0.1 s slide ends, so a second press during the slide
    // reverses the direction.
    bMainFrameHide = bInOut;
}

void UIRootLobby::RefreshBoardTextColor() {
    if (!gameObject().activeInHierarchy()) {
        spdlog::info("RefreshBoardTextColor: the lobby is not shown");
        return;
    }
    for (const platform::Ref<UIBoard>& entry : _lobbyBoards) {
        UIBoard* board = entry.get();
        if (board != nullptr && board->gameObject().activeInHierarchy()) {
            // Stops at the first active board, relying on the tabs showing one board at a time.
            board->RefreshTextColor();
            return;
        }
    }
}

void UIRootLobby::btnClickMaintabClose() {
    // Passing the current tab selects the toggle path in moveMainFrameUi, so a shown frame slides
    // out with the usual sound.
    moveMainFrameUi(beforeTabId);
    missing("UIItemBoard.StoragePopupActive");
}

void UIRootLobby::btnClickSubPopupShadow() {
    setShown(heroDetailPopupObj, false);
    setShown(towerDetailPopupObj, false);
    UIRootTopBar* bar = GameSceneClass::_gTopBarUiRoot.get();
    if (bar != nullptr) bar->transform().SetAsLastSibling();
    setShown(subPopupObj, false);
    if (bar != nullptr) bar->OffMoreBtn();
}

void UIRootLobby::btnClickPost() {
    missing("UIPostPopup");
}

// ---- mode openers ---------------------------------------------------------------------------------

void UIRootLobby::OnClickIfStart() {
    // The first opening with the lock hidden retires the badge. While the lock shows, the badge
    // state is kept, so it can still announce the mode later.
    if (!isShown(_btnIfLock) && UserStageData::_newIcon == 0) {
        setShown(_btnIfNew, false);
        UserStageData::_newIcon = 1;
    }
    UserStageData::SaveData();
    MGSound::instance().playEff("NEW_Infinite_Popup", 1.0f, false);
    makeOnUiCanvas(ePrefabs::UIInfinityPopup);
}

void UIRootLobby::OnClickBoss() {
    // The mode flag is tested before the sound and the badge, so a press on the closed mode has no
    // effect at all.
    if (UserData::_bChampModeOpen == 0) return;
    MGSound::instance().playEff("NEW_Champ_Popup", 1.0f, false);
    if (!isShown(_btnChampLock) && UserStageData::_champNewIcon == 0) {
        setShown(_btnChampNew, false);
        UserStageData::_champNewIcon = 1;
    }
    if (platform::GameObject* made = makeOnUiCanvas(ePrefabs::UIBossPopup)) made->SetActive(true);
}

void UIRootLobby::createMapTutorial(int type) {
    spdlog::debug("lobby: map tutorial {}", type);
    makeOnUiCanvas(ePrefabs::UIMapTutorial);
}

void UIRootLobby::heroTabTglOn() {
    // Goes through the toggle rather than moving the frame directly, so the tab group and the tab
    // listener stay in step.
    if (tglHero) tglHero->setIsOn(true);
}

void UIRootLobby::towerTabTglOn() {
    if (tglTower) tglTower->setIsOn(!tglTower->isOn());
}

void UIRootLobby::refreshHeroBtnText() {
    if (!_heroBtnList.empty()) missing("UIShowHeroBtn");
}

// ---- timed rewards and town reminders -------------------------------------------------------------

void UIRootLobby::OnClaimPrizeTimedRewards(std::size_t index) {
    // The lobby grants nothing for the reward; the clock's own screen pays it.
    const platform::TimedRewards* clock = GameSceneClass::_gTimeRewards;
    // Used for the log line alone; without a clock, or with an index past its reward list, it
    // reads 0.
    const int amount =
        clock != nullptr && index < clock->rewards().size() ? clock->rewards()[index].amount : 0;
    spdlog::info("timed reward {} claimed: {}", index, amount);
    LocalPush::Schedule(Environments::LocalPushRewardTime, Global::getText("Alarm_Reward_Title"),
                        Global::getText("Alarm_Reward_Script"));
    MGSound::instance().playEff("effect_tower_build", 1.0f, false);
    missing("CheckMinon");
}

// Schedules at most one reminder for ordinary buildings and one for the town hall. _bldgLocalPush
// stores the number of the building already covered, with 0 meaning none. The hall is building 0,
// so its number could not be told from "none" and it has its own flag. Both values are saved,
// which keeps a restart from scheduling the same reminder again.
void UIRootLobby::TownLocalPushCheck() {
    const int now = Util::GetUnixTime();
    if (UserData::_bldgLocalPush == 0) {
        const Bldg* earliest = nullptr;
        UserData::_myBldgData.ForEach([&](const int32_t& no, const Bldg& b) {
            // Leaves out the hall, buildings with no finish time, and those too close: with now at
            // 10000, an end at 11779 is skipped and 11780 qualifies.
            if (no == 0 || b._endTime <= 0 || b._endTime - now <= kMinimumLead) return;
            // Picks the earliest finish; on a tie the first one visited stays.
            if (earliest == nullptr || b._endTime < earliest->_endTime) earliest = &b;
        });
        if (earliest != nullptr) {
            UserData::_bldgLocalPush = earliest->_bldgNo;
            PlayerPrefEx::setInt("_bldgLocalPush", UserData::_bldgLocalPush);
            scheduleBuildingReminder(*earliest, now);
        }
    }
    if (UserData::_hallLocalPush == 0) {
        const Bldg* hall = UserData::_myBldgData.Find(0);
        if (hall == nullptr) {
            spdlog::warn("TownLocalPushCheck: the player has no town hall");
            return;
        }
        // A hall that is idle or nearly done leaves the flag at 0, so a later check can still
        // schedule it.
        if (hall->_endTime - now > kMinimumLead) {
            scheduleBuildingReminder(*hall, now);
            UserData::_hallLocalPush = 1;
            PlayerPrefEx::setInt("_hallLocalPush", 1);
        }
    }
}

platform::Ref<platform::CanvasGroup> UIRootLobby::canvasGroup() const {
    return GetComponent<platform::CanvasGroup>();
}

// ---- test panel -----------------------------------------------------------------------------------

std::optional<double> UIRootLobby::testNumber(const char* what) const {
    const platform::InputField* field = _testCntInput.get();
    // An empty field counts as no input and is passed over without a log line.
    if (field == nullptr || field->text().empty()) return std::nullopt;
    const std::string& text = field->text();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12abc" stops at the "a" and is refused, as is a leading
    // space. The finite test is needed because from_chars also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        spdlog::info("test panel: {} \"{}\" is not a number; nothing changed", what, text);
        return std::nullopt;
    }
    return value;
}

std::optional<int> UIRootLobby::testWholeNumber(const char* what) const {
    const std::optional<double> value = testNumber(what);
    if (!value) return std::nullopt;
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. "12.5" and "3000000000" are refused, while "1e3" gives 1000.
    if (*value != std::trunc(*value) || *value < INT_MIN || *value > INT_MAX) {
        spdlog::info("test panel: {} {} is not a whole number; nothing changed", what, *value);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

void UIRootLobby::btnClickGold() {
    const std::optional<double> gold = testNumber("gold");
    if (!gold) return;
    // Replaces the balance instead of adding to it; bad input has returned already, so nothing is
    // saved then. The currency display is updated after the new value is in place.
    UserData::_myRealGold = *gold;
    if (UIShowCurrency* currency = GameSceneClass::_gUiCurrency.get()) currency->UpdateGold(0, true);
    UserData::SaveAllData();
}

void UIRootLobby::btnClickRes() {
    const std::optional<int> amount = testWholeNumber("wood and jewels");
    if (!amount) return;
    // One typed number sets both currencies.
    UserData::_myWood = *amount;
    UserData::_myJewel = *amount;
    if (UIShowCurrency* currency = GameSceneClass::_gUiCurrency.get()) {
        currency->UpdateWood(0, true, true);
        currency->UpdateJewel(0, true, true);
    }
    UserData::SaveAllData();
}

void UIRootLobby::btnClickStone() {
    const std::optional<double> stones = testNumber("stones");
    if (!stones) return;
    UserData::_myRealEnhanceStone = *stones;
    if (UIShowCurrency* currency = GameSceneClass::_gUiCurrency.get()) currency->UpdateEnhanceStone(0, true);
    UserData::SaveAllData();
}

void UIRootLobby::btnClickKey() {
    const std::optional<int> keys = testWholeNumber("keys");
    if (!keys) return;
    UserItemData::_keyCnt = *keys;
    // Below the maximum the refill timer restarts from now, and without a table row it ends
    // immediately. At or above the maximum the old end time is left as it was.
    if (UserItemData::_keyCnt < UserItemData::GetKeyMaxCnt()) {
        const auto& etc = DBLoader::itemEtcDts();
        UserItemData::_keyEndTime = Util::GetUnixTime() + (etc.empty() ? 0 : etc.front().KeyCoolTime());
    }
    UserItemData::SaveData();
}

void UIRootLobby::btnClickStamina() {
    const std::optional<int> stamina = testWholeNumber("stamina");
    if (!stamina) return;
    UserStageData::_staminaCnt = *stamina;
    // Same rule as for keys: the reload timer restarts just when the new count leaves room to
    // refill.
    if (UserStageData::_staminaCnt < UserStageData::_staminaMax)
        UserStageData::_staminaEndTime = Util::GetUnixTime() + UserStageData::_staminaReloadTime;
    UserStageData::SaveData();
}

void UIRootLobby::DeleteSaveData() {
    // Clears the stored preferences alone; the player data already loaded in memory is not reset
    // here.
    platform::store::PlayerPrefs::DeleteAll();
}

void UIRootLobby::PlayClickSound() {
    clickSound();
}
