/*
 * Runs hero buttons on a battle screen and checks their states, look and log, and then the cost
 * badges. The tests change WP, cool-downs or a hero's status, step frames, and compare the
 * button's state with what it draws. A state can be set from outside, by a press, a cast or a
 * dying hero, or by the routine of the current state. The log tells these apart: "enters" marks a
 * routine that started, "pushed" a state handed in by a cast. WP is held per team; presses spend
 * it and the states compare it with the cost.
 */
#include "battle_ui/UIHeroBtnBattle.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIHeroBtnEx.h"
#include "tests/game/LogCapture.h"
#include "tests/game/battle_ui/BattleScreenFixture.h"

namespace {

using State = eHeroBtnState;
using Look = BattleScreenFixture::Look;

constexpr platform::Color kEditorCost = platform::Color::fromBytes(255, 224, 96);
constexpr platform::Color kWhite = platform::Color::white();
constexpr platform::Color kGrey = platform::Color::fromBytes(182, 182, 182);
constexpr platform::Color kBlue = platform::Color::fromBytes(63, 215, 255);

class UIHeroBtnBattleTest : public BattleScreenFixture {
protected:
    // Calls the screen's click handler with the slot's button object, so a press takes effect at
    // once, without pointer input or a frame.
    void press(int slot) { screen->btnClick(screen->_myHeroButtons.at(slot)._btnObj.get()); }
    // Resets this kind's entries in the hero manager's cool-down list, so that WP alone decides
    // between the summon states.
    void clearSummonCool(ePrefabs kind) {
        for (HeroCoolDown& slot : heroes()._coolDownList)
            if (slot._heroKind == kind) slot.init();
    }
    // Whether the Paladin could cast but for its skill cool-down.
    bool castableButForCoolDown() {
        CONHero& paladin = hero(ePrefabs::Paladin);
        // The cool-down is zeroed just for the question and then put back, so ableToUseSkill()
        // answers for the remaining conditions and the running cool-down is not disturbed.
        float& coolDown = paladin._myCONSkill->_curSkillCoolDown;
        const float kept = coolDown;
        coolDown = 0;
        const bool able = paladin.ableToUseSkill();
        coolDown = kept;
        return able;
    }
    // Common start: slot 0 has reached SkillAble, and ten more frames let its raised frame settle.
    void toSkillAble() {
        openScreen();
        ASSERT_TRUE(runUntil([&] { return button(0)._myStat == State::SkillAble; }, 1));
        step(10);
    }
    // Counts how often the Paladin's button started the routine of a state, over the log so far. A
    // state that is set and replaced before its routine starts adds nothing.
    int entries(const std::string& state) const { return count("button Paladin enters " + state); }
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log().lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Position and scale move to their targets over several frames, so they are compared with a
    // tolerance; the rest is set outright and must match exactly.
    static void expectLook(const Look& got, const Look& want) {
        EXPECT_EQ(got.face, want.face);
        EXPECT_EQ(got.glow, want.glow);
        EXPECT_EQ(got.unOff, want.unOff);
        EXPECT_NEAR(got.frameY, want.frameY, 1e-4);
        EXPECT_NEAR(got.frameScale, want.frameScale, 1e-4);
        EXPECT_EQ(got.cost, want.cost);
        EXPECT_EQ(got.costColor, want.costColor);
        EXPECT_EQ(got.iconColor, want.iconColor);
    }
};

// The Paladin's button through its skill cycle, a row per step: what is done, how many frames follow
// (-1: until the state is reached), the state and WP after them and what the button shows. No summon
// state runs, so the cost keeps the template's colours throughout.
TEST_F(UIHeroBtnBattleTest, TheSkillCycleMovesTheButtonAndItsLook) {
    openScreen();
    // A reference into the hero's skill, so the rows can end or prolong the cool-down by
    // assignment; it holds while this hero exists.
    float& coolDown = hero(ePrefabs::Paladin)._myCONSkill->_curSkillCoolDown;
    // The looks change in parts: fresh is the button before an entry has written the cost, greyed
    // and casting share the 0.9 frame and differ in the face, and lit has the frame raised by 20
    // at scale 1.1.
    const Look fresh{"PaladinOff", "rect_glow", false, 0, 1, "0", kEditorCost, kWhite};
    const Look greyed{"PaladinOff", "rect_glow", false, 0, 0.9f, "3", kEditorCost, kWhite};
    const Look lit{"Paladin", "rect_glow", true, 20, 1.1f, "3", kEditorCost, kWhite};
    const Look casting{"Paladin", "rect_glow", false, 0, 0.9f, "3", kEditorCost, kWhite};
    // Fills WP and waits until nothing but the cool-down stands in the way of a cast. WP 5 against
    // a cost of 3 means that the press after it leaves 2. ASSERT_TRUE needs a function returning
    // void, which this lambda is.
    const auto waitCastable = [&] {
        setWp(5);
        ASSERT_TRUE(runUntil([&] { return castableButForCoolDown(); }, 2));
    };
    struct Row {
        const char* what;
        std::function<void()> act;
        int frames;
        State state;
        Look look;
        float wp;
    };
    // Each row starts from what the row before left, so the order is part of the test. With a cost
    // of 3, WP 2 closes the gate and WP 5 opens it. The paying press changes the state at once,
    // but the look follows only when frames run, hence lit at 0 frames and casting after 10.
    const Row rows[] = {
        {"first frame: None waits", [] {}, 1, State::None, fresh, 5},
        {"second frame: SkillCooling is set", [] {}, 1, State::SkillCooling, fresh, 5},
        {"its entry, and the open gate at once",
         [] {},
         1,
         State::SkillAble,
         {"PaladinOff", "rect_glow", false, 0, 1, "3", kEditorCost, kWhite},
         5},
        {"SkillAble's entry raises the frame", [] {}, 10, State::SkillAble, lit, 5},
        {"WP below the cost", [] { setWp(2); }, 10, State::SkillUnable, greyed, 2},
        {"WP back", [] { setWp(5); }, 10, State::SkillAble, lit, 5},
        {"a press pays and runs the skill", [&] { press(0); }, 0, State::DuringSkill, lit, 2},
        {"the frame settles during the skill", [] {}, 10, State::DuringSkill, casting, 2},
        {"the skill's end", [] {}, -1, State::SkillCooling, greyed, 2},
        {"a press in SkillCooling casts and leaves the state",
         [&] {
             // The wait comes first, while the cool-down still holds the gate shut. Zeroing it and
             // pressing with no frame in between lets the press arrive before the routine can move
             // the button to SkillAble.
             waitCastable();
             coolDown = 0;
             press(0);
         },
         0, State::SkillCooling, greyed, 2},
        {"the gate opens again",
         [&] {
             waitCastable();
             coolDown = 0;
         },
         -1, State::SkillAble, lit, 5},
        {"closed again: SkillUnable", [] { setWp(0); }, 10, State::SkillUnable, greyed, 0},
        {"a press in SkillUnable casts and leaves the state",
         [&] {
             // A cool-down of 8 keeps the gate shut while WP goes up to 5; without it the button
             // could leave SkillUnable during the wait, before the press.
             coolDown = 8;
             waitCastable();
             coolDown = 0;
             press(0);
         },
         0, State::SkillUnable, greyed, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        // How long the skill and its cool-down last is left open: such a row runs until the state
        // appears and then gives the look ten frames to settle.
        if (row.frames < 0) {
            ASSERT_TRUE(runUntil([&] { return button(0)._myStat == row.state; }, 3));
            step(10);
        } else {
            step(row.frames);
        }
        EXPECT_EQ(button(0)._myStat, row.state);
        EXPECT_FLOAT_EQ(GamePlayData::_wpDic[eTeam::Team1], row.wp);
        expectLook(look(button(0)), row.look);
    }
}

// A hero seen in Death puts its button into SummonCooling in every frame's first step; with no
// summon cool-down running the routine passes the state on by WP at once, so SummonAble's own
// routine never starts while the death plays.
TEST_F(UIHeroBtnBattleTest, ADyingHerosButtonIsSetToSummonCoolingEveryFrame) {
    toSkillAble();
    // Slot 1 need not be ready in the same frame as slot 0, and the Archer's row needs the same
    // starting state.
    ASSERT_TRUE(runUntil([&] { return button(1)._myStat == State::SkillAble; }, 1));
    struct Case {
        int slot;
        ePrefabs kind;
        float wp;
        State passedTo;
        const char* face;
    };
    for (const Case& c : {Case{0, ePrefabs::Paladin, 5, State::SummonAble, "PaladinOff"},
                          Case{1, ePrefabs::Archer, 1, State::SummonUnable, "ArcherOff"}}) {
        SCOPED_TRACE(EnumName(c.kind));
        // With the cost fixed at 4, WP 5 passes on to SummonAble and WP 1 to SummonUnable.
        button(c.slot)._summonCost = 4;
        clearSummonCool(c.kind);
        setWp(c.wp);
        hero(c.kind).setStatus(eCharacterStatus::Death);
        for (int frame = 0; frame < 3; ++frame) {
            step();
            EXPECT_EQ(button(c.slot)._myStat, c.passedTo);
        }
        const std::string name = "button " + EnumName(c.kind) + " enters ";
        // SummonCooling is set in three frames, yet its routine is entered once; the state it
        // passes on to is replaced before that state's routine starts.
        EXPECT_EQ(count(name + "SummonCooling"), 1);
        EXPECT_EQ(count(name + "SummonAble"), 0);
        EXPECT_EQ(count(name + "SummonUnable"), 0);
        const Look got = look(button(c.slot));
        EXPECT_EQ(got.face, c.face);
        EXPECT_EQ(got.cost, "4");
        EXPECT_EQ(got.costColor, kGrey);
        EXPECT_EQ(got.iconColor, kGrey);
    }
}

// Once the hero is gone its cool-down shows; when it has run out, WP decides. At WP equal to the
// cost the first step of every frame turns SummonAble into SummonUnable, whose routine hands it
// back: the state flips each frame and SummonAble's entry never runs.
TEST_F(UIHeroBtnBattleTest, AfterDeathTheSummonCostDecidesAndAtEqualWpTheStatesFlipWithoutReentry) {
    toSkillAble();
    button(0)._summonCost = 4;
    hero(ePrefabs::Paladin).setStatus(eCharacterStatus::Death);
    // Waits until the manager no longer lists the hero, since a dying one would set the state anew
    // in each frame.
    ASSERT_TRUE(runUntil([&] { return heroes().getHero(ePrefabs::Paladin, eTeam::Team1) == nullptr; }, 3));
    step();
    EXPECT_EQ(button(0)._myStat, State::SummonCooling);
    EXPECT_TRUE(button(0)._summonCoolObj->activeSelf());

    struct Case {
        float wp;
        State after;
        int ableEntries;
        Look look;
    };
    // The entry counts add up over the rows: none at WP 4, one at 5, still one at 3. The dashed
    // glow that came with WP 5 also stays in the last row, so the rows cannot be reordered.
    const Case cases[] = {
        {4, State::SummonAble, 0, {"PaladinOff", "rect_glow", false, 0, 0.9f, "4", kGrey, kGrey}},
        {5, State::SummonAble, 1, {"PaladinOff", "roundbox_dashed", true, 20, 1.1f, "4", kWhite, kBlue}},
        {3, State::SummonUnable, 1, {"PaladinOff", "roundbox_dashed", false, 0, 0.9f, "4", kGrey, kGrey}},
    };
    // Cleared only after the running cool-down has been seen on the button; from here on WP alone
    // decides.
    clearSummonCool(ePrefabs::Paladin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wp);
        setWp(c.wp);
        // Twelve frames let the look settle, and checking each one shows that the flipping at WP 4
        // ends every frame in SummonAble.
        for (int frame = 0; frame < 12; ++frame) {
            step();
            EXPECT_EQ(button(0)._myStat, c.after) << frame;
        }
        EXPECT_FALSE(button(0)._summonCoolObj->activeSelf());
        EXPECT_EQ(entries("SummonAble"), c.ableEntries);
        expectLook(look(button(0)), c.look);
    }
    press(0);
    EXPECT_EQ(button(0)._myStat, State::SummonUnable) << "a dead hero is not summoned";
}

TEST_F(UIHeroBtnBattleTest, TheHpBarTurnsRedAtAThirdAndAHalfAndBelow) {
    toSkillAble();
    CONHero& paladin = hero(ePrefabs::Paladin);
    const float maxHp = paladin._myCharDt.getHP();
    struct Case {
        float hp;
        platform::Color bar;
    };
    // The limit of 35% itself is still red: with a maximum of 100, 35 HP is red and 35.1 is green.
    for (const Case& c : {Case{0.35f * maxHp, platform::Color::fromBytes(189, 29, 29)},
                          Case{0.351f * maxHp, platform::Color::fromBytes(79, 255, 27)},
                          Case{maxHp, platform::Color::fromBytes(79, 255, 27)}}) {
        paladin._myCurHP = c.hp;
        step();
        const float rate = heroes().getHeroHpRate(ePrefabs::Paladin, eTeam::Team1);
        SCOPED_TRACE(rate);
        EXPECT_FLOAT_EQ(button(0)._mySlider->value(), rate);
        EXPECT_EQ(button(0)._hpBarImg->color, c.bar);
    }
}

// The automatic caster casts through the hero manager, which tells the button as a press does.
TEST_F(UIHeroBtnBattleTest, AnAutomaticCastMovesTheButtonFromSkillAbleToDuringSkill) {
    UserData::_FirstReturn = 1;
    UserData::_autoSkillOnOff = 1;
    openScreen();
    ASSERT_TRUE(runUntil([&] { return count("pushed DuringSkill") > 0; }, 3));
    const std::vector<std::string>& lines = log().lines();
    // The wait above has proved that such a line exists, so the search needs no end check. Either
    // hero may cast first, and the line found tells which slot to look at.
    std::size_t pushed = 0;
    while (lines[pushed].find("pushed DuringSkill") == std::string::npos) ++pushed;
    const int slot = lines[pushed].find("button Paladin") != std::string::npos ? 0 : 1;
    EXPECT_EQ(button(slot)._myStat, State::DuringSkill);
    const std::string kind = EnumName(screen->_myHeroButtons[slot]._myKind);
    // Walks back to the nearest earlier line about the same button, skipping those of the other.
    // The index is lowered before the comparison, so the pushed line does not match itself.
    std::size_t before = pushed;
    while (before > 0 && lines[--before].find("button " + kind) == std::string::npos) {
    }
    EXPECT_NE(lines[before].find("enters SkillAble"), std::string::npos) << lines[before];
}

class UIHeroBtnExTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        appendTablesFromText(R"({
            "CG_Warrior": {"_gdeSchema": "CharacterGrowth", "Index": 1501, "IndexName": "Warrior", "SummonCost": 12},
            "CG_Monk": {"_gdeSchema": "CharacterGrowth", "Index": 1502, "IndexName": "Monk", "SummonCost": 9}
        })");
        // Rows whose name is no known kind are passed over, and try_emplace leaves kinds already
        // registered as they were. The map holds the address of a row, so the table must stay in
        // place while the map is used.
        for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts()) {
            if (auto kind = EnumFromName<ePrefabs>(row.IndexName()))
                Global::_charGrowthDtDic.try_emplace(*kind, &row);
        }
    }
};

TEST_F(UIHeroBtnExTest, TheBadgeShowsTheSummonCostOfTheKindItIsNamedAfter) {
    struct Case {
        const char* name;
        const char* cost;
        float iconX;
        int warnings;
    };
    // A two-digit cost keeps the icon at x 0, a single digit puts it at 14. The last two names
    // find no cost: they read "0", sit like a single digit and log one warning.
    for (const Case& c : {Case{"Warrior", "12", 0, 0}, Case{"Monk", "9", 14, 0}, Case{"Priest", "0", 14, 1},
                          Case{"NoSuchHero", "0", 14, 1}}) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the count covers this badge alone.
        LogCapture warnings;
        platform::GameObject& badge = platform::Instantiate(*Global::_prefabDic.at(ePrefabs::HeroBtnEx));
        // The name selects the kind whose cost is shown, so it is set before the badge gets its
        // first frame.
        badge.setName(c.name);
        step();
        const UIHeroBtnEx& ex = *badge.GetComponent<UIHeroBtnEx>();
        EXPECT_EQ(ex._wpCostText->text(), c.cost);
        EXPECT_EQ(ex._wpIcon->transform().localPosition(), (platform::Vector3{c.iconX, -38, 0}));
        EXPECT_EQ(warnings.count("its cost reads 0"), c.warnings);
    }
}

}  // namespace
