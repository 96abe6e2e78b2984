/*
 * Builds the battle screen from saved player data and a started battle, then checks what its
 * set-up leaves behind: covered switches, music, mode groups, hero buttons and the notice. A test
 * first writes the static saved data and the deck, starts the battle, makes the screen and reads
 * its fields. That data outlives a screen, so looped cases write their inputs again, then destroy
 * the screen and run a step before the next one. Where a press matters, a UiDriver finds the
 * control by its object path.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIRootGame.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/sound/MGSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiDriver.h"
#include "tests/game/LogCapture.h"
#include "tests/game/UiPressed.h"
#include "tests/game/battle_ui/BattleScreenFixture.h"

namespace {

class UIRootGameSetupTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        // The music test reads the clip on the current source, so the music setting is fixed here
        // before a screen is made.
        Environments::_bgmOn = 1;
    }
    // Looks up the clip on the source at the current music index. A missing source or clip gives
    // an empty name, so the comparison fails with a readable message instead of a null access.
    static std::string music() {
        const MGSound& sound = MGSound::instance();
        const platform::AudioSource* source = sound._bgmSource.at(sound._bgmIdx).get();
        return source && source->clip() ? source->clip()->name : "";
    }
    // Both overloads read the object's own active flag, not that of its parents, and expect the
    // reference to be set.
    static bool shown(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }
    static bool shown(const platform::Ref<platform::Button>& button) {
        return button->gameObject().activeSelf();
    }
};

// The automatic skill opens at best wave 30 and the automatic battle at 20, or for any wave after a
// first Return; a covered switch is forced off and saved so.
TEST_F(UIRootGameSetupTest, EachAutomaticSwitchStaysCoveredAndOffBelowItsMilestoneUntilTheFirstReturn) {
    struct Case {
        int bestWave, firstReturn;
        bool skillCovered, battleCovered;
    };
    // The rows sit on both sides of each milestone. At best wave 20 without a Return the skill is
    // still covered (20 < 30) while the battle is already open; at 19 both are covered. {1, 1}
    // shows that a first Return opens both however low the wave is.
    const Case cases[] = {
        {29, 0, true, false}, {29, 1, false, false}, {20, 0, true, false},
        {19, 0, true, true},  {30, 0, false, false}, {1, 1, false, false},
    };
    startBattle(deck({ePrefabs::Paladin}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "best wave " << c.bestWave << ", first Return " << c.firstReturn);
        UserData::_myWaveData._myBestWaveIdx = c.bestWave;
        UserData::_FirstReturn = c.firstReturn;
        // Both switches start on, so a 0 read afterwards was written by the screen's set-up, and
        // an open switch has to keep its 1.
        UserData::_autoSkillOnOff = 1;
        UserData::_autoBattleOnOff = 1;
        makeScreen();
        EXPECT_EQ(shown(screen->_autoSkillLockObj), c.skillCovered);
        EXPECT_EQ(shown(screen->_autoSkillBtn), !c.skillCovered);
        EXPECT_EQ(UserData::_autoSkillOnOff, c.skillCovered ? 0 : 1);
        EXPECT_EQ(PlayerPrefEx::getInt("_autoSkillOnOff"), c.skillCovered ? 0 : 1);
        EXPECT_EQ(shown(screen->_autoBattleLockObj), c.battleCovered);
        EXPECT_EQ(shown(screen->_autoBattleBtn), !c.battleCovered);
        EXPECT_EQ(UserData::_autoBattleOnOff, c.battleCovered ? 0 : 1);
        // The two labels name their milestone in every row, whether or not the cover is showing.
        EXPECT_EQ(screen->_txtLockAutoWave->text(), "WAVE20");
        EXPECT_EQ(screen->_txtLockAutoSkill->text(), "WAVE30");
        EXPECT_FALSE(shown(screen->_speedLockObj));
        EXPECT_TRUE(shown(screen->_speedBtn));
        // A covered case leaves 0 in the store. Without this the next row, such as {29, 1} after
        // {29, 0}, would start from that 0 although it expects 1.
        PlayerPrefEx::setInt("_autoSkillOnOff", 1);
        platform::Destroy(screen->gameObject());
        step();
    }
}

// Champion mode wins over a selected stage for the music and hides the automatic battle and the loot.
TEST_F(UIRootGameSetupTest, TheMusicAndTheChampionModeGroupsFollowTheKindOfBattle) {
    struct Case {
        bool champion, stage;
        const char* bgm;
    };
    StageData stage;
    stage._idx = 3;
    bool opened = false;
    for (const Case& c : {Case{true, true, "BGM_Champ"}, Case{false, true, "BGM_Battle"},
                          Case{false, false, "BGM_Infinity"}}) {
        SCOPED_TRACE(c.bgm);
        // Wave 40 is past both milestones, 20 and 30, so the wave record gives no reason to cover
        // a switch here.
        UserData::_myWaveData._myBestWaveIdx = 40;
        // One battle serves all three cases. The mode flag and the stage are written after it
        // starts and before each makeScreen, because the screen's set-up is what reads them.
        if (!opened) startBattle(deck({ePrefabs::Paladin}));
        opened = true;
        Global::_bDuringChampMode = c.champion;
        UserStageData::_selectStage = c.stage ? std::optional<StageData>(stage) : std::nullopt;
        makeScreen();
        EXPECT_EQ(music(), c.bgm);
        EXPECT_EQ(shown(screen->_autoBattleBtnObj), !c.champion);
        EXPECT_EQ(shown(screen->_getItemBg), !c.champion);
        EXPECT_TRUE(shown(screen->_autoSkillBtnObj));
        EXPECT_TRUE(shown(screen->_waveBarObj));
        // The result text is present from the start but fully transparent.
        EXPECT_EQ(screen->_winText->color.a, 0);
        EXPECT_EQ(Global::_nowGameMode, eNowGameMode::BattleGround);
        EXPECT_EQ(Global::_gameStat, eGameStatus::Playing);
        EXPECT_EQ(GameSceneClass::_gGameUiRoot.get(), screen);
        platform::Destroy(screen->gameObject());
        step();
    }
}

// A deck entry without a hero record gets no button; a kind the lobby's face list lacks keeps the
// template face with one warning. Each button is named after its kind and presses its own hero.
TEST_F(UIRootGameSetupTest, TheDeckGivesOneNamedButtonPerHeroWithARecord) {
    // Created before the screen so that warnings logged during its set-up are counted.
    LogCapture warnings;
    openScreen(deck({ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Archer}));
    step();
    // heroButtons keeps one entry per deck position, with an empty one for the Warrior at 1, while
    // _myHeroButtons holds just the buttons that were made. The Archer is therefore deck entry 2
    // but record 1, which is the mapping used at the end of the loop.
    ASSERT_EQ(screen->heroButtons.size(), 3u);
    EXPECT_FALSE(screen->heroButtons[1]);
    ASSERT_EQ(screen->_myHeroButtons.size(), 2u);
    const platform::Transform& slot = screen->_heroSlotObj->transform();
    ASSERT_EQ(slot.childCount(), 2) << "the placeholder is gone";
    struct Case {
        int slot;
        ePrefabs kind;
    };
    for (const Case& c : {Case{0, ePrefabs::Paladin}, Case{1, ePrefabs::Archer}}) {
        const UIHeroSlotButton& record = screen->_myHeroButtons[c.slot];
        SCOPED_TRACE(EnumName(c.kind));
        EXPECT_EQ(record._myKind, c.kind);
        EXPECT_EQ(record._btnObj->name(), EnumName(c.kind));
        EXPECT_EQ(record._btnObj.get(), &slot.GetChild(c.slot)->gameObject());
        EXPECT_EQ(record._myButtonBattle->_myKind, c.kind);
        EXPECT_EQ(record._btnObj->GetComponent<platform::Button>(),
                  screen->heroButtons[c.slot == 0 ? 0 : 2].get());
    }
    // The Archer is the kind without a listed face: the single warning is for it, and its sprite
    // is still the unnamed one of the template.
    EXPECT_EQ(warnings.count("keeps its template face"), 1);
    EXPECT_EQ(screen->_myHeroButtons[1]._myButtonBattle->_heroImg->sprite.name(), "");

    platform::UiDriver driver(engine.core());
    // A new button starts in None; these steps let it run and reach SkillAble, without which the
    // press would prove nothing.
    step(3);
    ASSERT_EQ(button(1)._myStat, eHeroBtnState::SkillAble);
    // The path ends in the button's object name, so the press also depends on the naming checked
    // above.
    ASSERT_TRUE(pressed(driver.press("Canvas/UIRootGame/HeroSlot/Archer")));
    EXPECT_EQ(button(1)._myStat, eHeroBtnState::DuringSkill);
    // With 3 left after a cost of 2, the team had 5 when the skill was paid for.
    EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], 3) << "the Archer's skill costs 2";
}

// The deck heroes stand in Idle when the screen is made; the buttons have not run yet, so the
// hero manager's sendPushed changes none of them.
TEST_F(UIRootGameSetupTest, TheDeckHeroesStandInIdleAndTheButtonsStartInNone) {
    startBattle(deck({ePrefabs::Paladin, ePrefabs::Archer}));
    // The Paladin is put in Move first, so that finding it in Idle shows the screen's set-up did
    // it.
    hero(ePrefabs::Paladin).setStatus(eCharacterStatus::Move);
    makeScreen();
    EXPECT_EQ(hero(ePrefabs::Paladin).getStatus(), eCharacterStatus::Idle);
    EXPECT_EQ(hero(ePrefabs::Archer).getStatus(), eCharacterStatus::Idle);
    // No step may come before this check, since a few steps are enough to move a button out of
    // None.
    for (int slot : {0, 1}) EXPECT_EQ(button(slot)._myStat, eHeroBtnState::None);
}

TEST_F(UIRootGameSetupTest, WithoutDeckOrButtonTemplateTheScreenHasNoButtons) {
    startBattle();
    struct Case {
        const char* what;
        std::vector<ePrefabs> deck;
        bool buttonTemplate;
        int errors;
    };
    // The order matters: the second case erases the button template from the shared dictionary and
    // the loop does not put it back, so the case that needs the template goes first.
    for (const Case& c :
         {Case{"an empty deck", {}, true, 0}, Case{"no template", {ePrefabs::Paladin}, false, 1}}) {
        SCOPED_TRACE(c.what);
        UserData::_myHeroDeckList.Clear();
        for (ePrefabs kind : c.deck) UserData::_myHeroDeckList.Add(kind);
        if (!c.buttonTemplate) Global::_prefabDic.erase(ePrefabs::HeroBtnBattle);
        // A new capture for each case starts the error count at zero. It has to exist before the
        // screen is made.
        LogCapture errors(spdlog::level::err);
        makeScreen();
        step();
        EXPECT_TRUE(screen->_myHeroButtons.empty());
        EXPECT_EQ(screen->_heroSlotObj->transform().childCount(), 0);
        EXPECT_EQ(errors.count("no HeroBtnBattle template"), c.errors);
        // With no buttons to change, the call just has to return.
        heroes().sendPushed(ePrefabs::Paladin);
        platform::Destroy(screen->gameObject());
        step();
    }
}

TEST_F(UIRootGameSetupTest, TheNoticesCloseButtonSlidesItBack) {
    openScreen();
    step();
    screen->_maxGem = true;
    screen->OnStorageMaxPopup();
    // Each slide is finished within 0.7 s, out to y 190 and later back to 0. The assert makes sure
    // the close button is pressed on an open notice.
    engine.stepSeconds(0.7);
    ASSERT_FLOAT_EQ(screen->_maxPopup->localPosition().y, 190);
    platform::UiDriver driver(engine.core());
    ASSERT_TRUE(pressed(driver.press("Canvas/UIRootGame/MaxPopup/CloseButton")));
    engine.stepSeconds(0.7);
    EXPECT_FLOAT_EQ(screen->_maxPopup->localPosition().y, 0);
}

}  // namespace
