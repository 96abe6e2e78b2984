/*
 * Builds the battle screen from saved data and passes hero presses on to the hero manager. Awake
 * does the setup in order: old slot children are dropped, buttons are made for the owned deck
 * heroes, the deck is sent to the manager, and the automatic switches are locked or opened by
 * progress. From then on btnClick turns a clicked object into a hero kind through _myHeroButtons,
 * which makeHeroButtons fills. The loot texts and the storage notice are drawn from counts and
 * flags that must be set beforehand.
 */
#include "battle_ui/UIRootGame.h"

#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "battle_ui/UIAutoSkill.h"
#include "battle_ui/UIEtcAutoSkillButton.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEExtraValueData.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::size_t kAutoBattleWave = 6;
constexpr std::size_t kAutoSkillWave = 7;
constexpr float kNoticeY = 190;
constexpr float kNoticeTime = 0.6f;

// Null is skipped in both overloads, so a template that lacks the part does not stop the setup.
void setShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void setShown(const platform::Ref<platform::Button>& button, bool shown) {
    if (platform::Button* b = button.get()) b->gameObject().SetActive(shown);
}

// The switch stays covered, and is forced off, until the best wave reaches the milestone or the
// player has made a Return.
void lockUntilWave(platform::GameObject* cover, const platform::Ref<platform::Button>& button, int milestone,
                   int32_t& saved, const char* key) {
    setShown(cover, true);
    setShown(button, false);
    // With a milestone of 50, a best wave of 49 and no Return keep the cover on; wave 50 or a
    // first Return takes it off. Once open, the saved flag is left as the player set it.
    if (UserData::_myWaveData._myBestWaveIdx < milestone && UserData::_FirstReturn < 1) {
        saved = 0;
        PlayerPrefEx::setInt(key, saved);
        return;
    }
    setShown(cover, false);
    setShown(button, true);
}

MGHero* heroManager() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    return game ? game->_gHeroManager.get() : nullptr;
}

}  // namespace

void UIRootGame::describe(platform::TypeBuilder<UIRootGame>& t) {
    t.field("_heroSlotObj", &UIRootGame::_heroSlotObj)
        .field("_resultObj", &UIRootGame::_resultObj)
        .field("_waveBarObj", &UIRootGame::_waveBarObj)
        .field("_autoSkillLockObj", &UIRootGame::_autoSkillLockObj)
        .field("_autoBattleLockObj", &UIRootGame::_autoBattleLockObj)
        .field("_speedLockObj", &UIRootGame::_speedLockObj)
        .field("_autoSkillBtnObj", &UIRootGame::_autoSkillBtnObj)
        .field("_autoBattleBtnObj", &UIRootGame::_autoBattleBtnObj)
        .field("_autoSkillBtn", &UIRootGame::_autoSkillBtn)
        .field("_autoBattleBtn", &UIRootGame::_autoBattleBtn)
        .field("_speedBtn", &UIRootGame::_speedBtn)
        .field("_winText", &UIRootGame::_winText)
        .field("_pauseTrm", &UIRootGame::_pauseTrm)
        .field("tempVal", &UIRootGame::tempVal)
        .field("_txtBoxCnt", &UIRootGame::_txtBoxCnt)
        .field("_txtGemCnt", &UIRootGame::_txtGemCnt)
        .field("_txtMaxPopup", &UIRootGame::_txtMaxPopup)
        .field("_txtAutoSkill", &UIRootGame::_txtAutoSkill)
        .field("_txtAutoWave", &UIRootGame::_txtAutoWave)
        .field("_maxPopup", &UIRootGame::_maxPopup)
        .field("_txtLockAutoWave", &UIRootGame::_txtLockAutoWave)
        .field("_txtLockAutoSkill", &UIRootGame::_txtLockAutoSkill)
        .field("_uiAutoSkill", &UIRootGame::_uiAutoSkill)
        .field("_uiEtcAutoSkill", &UIRootGame::_uiEtcAutoSkill)
        .field("_getItemBg", &UIRootGame::_getItemBg)
        .method("btnClick", &UIRootGame::btnClick)
        .method("OffStorageMaxPopup", &UIRootGame::OffStorageMaxPopup);
}

void UIRootGame::Awake() {
    _sb.clear();
    playMusic();
    GameSceneClass::_gGameUiRoot = this;
    // Hidden by zero alpha rather than by switching the object off; setWinUi shows it by restoring
    // the alpha.
    if (platform::Text* text = _winText.get()) text->color = platform::Color{1, 1, 1, 0};
    if (platform::GameObject* slot = _heroSlotObj.get()) {
        // Counting down keeps the remaining indices valid whether or not Destroy takes the child
        // out of the list at once.
        for (int i = slot->transform().childCount() - 1; i >= 0; --i)
            platform::Destroy(slot->transform().GetChild(i)->gameObject());
    }
    makeHeroButtons();
    readyDeckHeroes();
    setShown(_waveBarObj.get(), true);
    // The lock labels read their wave through the same GetCheckWave index that lockAutoButtons
    // tests, so text and lock agree.
    if (platform::Text* text = _txtLockAutoWave.get())
        text->setText(platform::NetFormat::Format("WAVE{0}", DBLoader::GetCheckWave(kAutoBattleWave)));
    if (platform::Text* text = _txtLockAutoSkill.get())
        text->setText(platform::NetFormat::Format("WAVE{0}", DBLoader::GetCheckWave(kAutoSkillWave)));
    lockAutoButtons();
    setShown(_speedLockObj.get(), false);
    setShown(_speedBtn, true);
    Global::_nowGameMode = eNowGameMode::BattleGround;
    Global::_gameStat = eGameStatus::Playing;
    setShown(_getItemBg.get(), !Global::_bDuringChampMode);
}

// Champ mode is tested first and wins even when a stage is selected; BGM_Infinity plays when
// neither applies.
void UIRootGame::playMusic() {
    const char* bgm = "BGM_Infinity";
    if (Global::_bDuringChampMode) {
        bgm = "BGM_Champ";
    } else if (UserStageData::_selectStage) {
        bgm = "BGM_Battle";
    }
    MGSound::instance().playBgm(bgm);
}

// heroButtons follows the deck by position and can hold empty places, while _myHeroButtons holds
// just the buttons that exist. In a deck of 5 whose third hero is not owned, the first has 5
// entries with index 2 empty and the second has 4. Both are cleared before the early returns, so
// without buttons btnClick finds no match.
void UIRootGame::makeHeroButtons() {
    heroButtons.clear();
    _myHeroButtons.clear();
    const int n = UserData::_myHeroDeckList.Count();
    if (n <= 0) return;
    const auto original = Global::_prefabDic.find(ePrefabs::HeroBtnBattle);
    if (original == Global::_prefabDic.end() || !original->second) {
        spdlog::error("no HeroBtnBattle template: the battle screen has no hero buttons");
        return;
    }
    platform::GameObject* slot = _heroSlotObj.get();
    heroButtons.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const ePrefabs kind = UserData::_myHeroDeckList[i];
        if (!UserData::_myHeroData.ContainsKey(kind)) continue;
        platform::GameObject& made =
            platform::Instantiate(*original->second, slot ? &slot->transform() : nullptr, false);
        made.setName(EnumName(kind));
        const HeroUIData* ui = UserData::_myHeroUiData.Find(kind);
        platform::Transform* face = made.transform().Find("Frame/Hero");
        platform::Image* faceImg = face ? face->gameObject().GetComponent<platform::Image>() : nullptr;
        // The face comes from index 1, so the list needs at least two sprites.
        if (ui != nullptr && ui->_faceSpr.size() > 1) {
            if (faceImg) faceImg->sprite = platform::Sprite(ui->_faceSpr[1]);
        } else {
            spdlog::warn("{}: no face sprites in the lobby's hero list; the button keeps its template face",
                         made.name());
        }
        heroButtons[static_cast<std::size_t>(i)] = made.GetComponent<platform::Button>();
    }
    for (const platform::Ref<platform::Button>& ref : heroButtons) {
        platform::Button* button = ref.get();
        if (button == nullptr) continue;
        platform::Ref<platform::GameObject> object = &button->gameObject();
        // The listener holds references instead of raw pointers: a click that arrives after the
        // screen is gone finds self empty and does nothing.
        const platform::Ref<UIRootGame> self = this;
        // Earlier listeners go first, so that one click leads to one btnClick.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, object] {
            if (UIRootGame* root = self.get()) root->btnClick(object.get());
        });
    }
    for (int i = 0; i < n; ++i) {
        platform::Button* button = heroButtons[static_cast<std::size_t>(i)].get();
        if (button == nullptr) continue;
        const ePrefabs kind = UserData::_myHeroDeckList[i];
        UIHeroBtnBattle* battle = button->gameObject().GetComponent<UIHeroBtnBattle>();
        // The kind has to be in place before the button's NoneState looks up its summon cost,
        // which it does a frame after it begins.
        if (battle) battle->_myKind = kind;
        _myHeroButtons.push_back({&button->gameObject(), kind, battle});
    }
}

// Walks the deck list, not the buttons, so the heroes are readied even when the button template is
// missing.
void UIRootGame::readyDeckHeroes() {
    MGHero* heroes = heroManager();
    if (heroes == nullptr) return;
    for (int i = 0; i < UserData::_myHeroDeckList.Count(); ++i) {
        const ePrefabs kind = UserData::_myHeroDeckList[i];
        heroes->sendPushed(kind);
        // The hero is fetched after sendPushed, and a kind with no hero on Team1 is passed over.
        if (CONHero* hero = heroes->getHero(kind, eTeam::Team1)) hero->setStatus(eCharacterStatus::Idle);
    }
}

// The order counts: both switch objects are shown, each lock is then decided, and champ mode hides
// the automatic-battle one last. Done earlier, that hiding would be undone by the line that shows
// it.
void UIRootGame::lockAutoButtons() {
    setShown(_autoSkillBtnObj.get(), true);
    setShown(_autoBattleBtnObj.get(), true);
    lockUntilWave(_autoSkillLockObj.get(), _autoSkillBtn, DBLoader::GetCheckWave(kAutoSkillWave),
                  UserData::_autoSkillOnOff, "_autoSkillOnOff");
    lockUntilWave(_autoBattleLockObj.get(), _autoBattleBtn, DBLoader::GetCheckWave(kAutoBattleWave),
                  UserData::_autoBattleOnOff, "_autoBattleOnOff");
    setShown(_autoBattleBtnObj.get(), !Global::_bDuringChampMode);
}

// The button's state is not checked here: a press goes to the manager whatever the button shows,
// and this method leaves the button unchanged. An object that is not in _myHeroButtons is ignored.
void UIRootGame::btnClick(platform::GameObject* inGo) {
    if (inGo == nullptr) return;
    MGHero* heroes = heroManager();
    if (heroes == nullptr) return;
    for (const UIHeroSlotButton& slot : _myHeroButtons) {
        if (slot._btnObj.get() != inGo) continue;
        heroes->pushedHero(slot._myKind, eTeam::Team1);
        return;
    }
}

// The team passed is the loser, so Team2 gives "VICTORY" and another team "YOU LOSE". With bVal
// false the label just turns transparent, and _bWinLose keeps the last result.
void UIRootGame::setWinUi(eTeam inLoseTeam, bool bVal) {
    platform::Text* text = _winText.get();
    if (!bVal) {
        if (text) text->color = platform::Color{1, 1, 1, 0};
        return;
    }
    if (text) text->color = platform::Color{1, 1, 1, 1};
    _bWinLose = inLoseTeam == eTeam::Team2;
    if (text) text->setText(_bWinLose ? "VICTORY" : "YOU LOSE");
}

// The labels do not follow the counts by themselves, so call this after changing either. Chests
// are counted from the items in _waveGetItem and gems from _gemCnt; with 3 gems the second label
// ends in "x3".
void UIRootGame::UpdateText() {
    if (platform::Text* box = _txtBoxCnt.get())
        box->setText(platform::NetFormat::Format("{0} x{1}", Global::getText("UI_CHEST"),
                                                 UserItemData::_waveGetItem.Count()));
    if (platform::Text* gem = _txtGemCnt.get())
        gem->setText(platform::NetFormat::Format("{0} x{1}", Global::getText("UI_Item_15"), _gemCnt));
}

// _maxGem and _maxBox must be set before the call, as they choose the words. The gem name fills
// the first place of the notice text and the chest name the second; a flag that is off puts an
// empty string there.
void UIRootGame::OnStorageMaxPopup() {
    if (platform::Transform* notice = _maxPopup.get())
        platform::Tweens::localMoveY(*notice, kNoticeY, kNoticeTime);
    if (platform::Text* text = _txtMaxPopup.get())
        text->setText(platform::NetFormat::Format(Global::getText("UI_Battle_Notice"),
                                                  _maxGem ? Global::getText("UI_Item_15") : std::string(),
                                                  _maxBox ? Global::getText("UI_CHEST") : std::string()));
}

// Slides the notice back to y 0, the same height ResetStorageMaxPopup sets without a tween.
void UIRootGame::OffStorageMaxPopup() {
    if (platform::Transform* notice = _maxPopup.get()) platform::Tweens::localMoveY(*notice, 0, kNoticeTime);
}

// Clears the loot list, flags and counts in one go. UpdateText comes last because it reads the
// list and _gemCnt; both labels then end in "x0".
void UIRootGame::ResetStorageMaxPopup() {
    UserItemData::_waveGetItem.Clear();
    if (platform::Transform* notice = _maxPopup.get()) notice->setLocalPosition({0, 0, 0});
    _maxGem = false;
    _maxBox = false;
    _gemCnt = 0;
    _stoneCnt = 0;
    UpdateText();
}
