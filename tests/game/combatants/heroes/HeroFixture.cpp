/*
 * Sets up heroes for tests without game assets: types are registered, a skeleton and table rows
 * are read from text, and templates are assembled as JSON strings. HeroFixture prepares the
 * Paladin and Archer kinds with saved data, and HeroFieldFixture builds on it with a running
 * battle, a screen with buttons, one hero and one foe. Registration and the skeleton come before
 * the heroes that name them are made.
 */
#include "tests/game/combatants/heroes/HeroFixture.h"

#include "core/tables/GDECharacterGrowthData.h"
#include "tests/support/TestJson.h"

void TestSkill::describe(platform::TypeBuilder<TestSkill>& t) {
    t.base<CONSkill>().routine("skill00", &TestSkill::skill00);
}

// The routine is started by name, so describe must register it under the name that
// skillRoutineName gives for the index; skill00 is the one registered here.
void TestSkill::activeSkill(int idx, bool) {
    StartCoroutine(skillRoutineName(idx));
}

// The base handles the event first, then the same event goes on to shootSkill.
void TestSkill::EventToSkill(const platform::TrackEntry& entry, const platform::SkeletonEvent& e) {
    CONSkill::EventToSkill(entry, e);
    shootSkill(e, "");
}

// Nothing is awaited, so the strike runs to its end in one go; co_return is what makes the
// function a coroutine.
platform::Routine TestSkill::skill00() {
    ++_strikes;
    platform::EventLog::record("strike", "{}", _strikes);
    skillDone();
    co_return;
}

void TestHero::describe(platform::TypeBuilder<TestHero>& t) {
    t.base<CONHero>();
}

// When no target is in range, _mySkillTarget becomes null but _skillTargetPos keeps its last
// value.
void TestHero::findSkillTarget() {
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    _mySkillTarget = teams.findSingleTargetNear(_myOppoTeam, _mySkillDetectRange, getCenter(), _attackType);
    if (_mySkillTarget) _skillTargetPos = _mySkillTarget->getCenter();
}

// Registers patrolMoveState under the name "MoveState", in place of a move routine of its own.
void TestPatrolHero::describe(platform::TypeBuilder<TestPatrolHero>& t) {
    t.base<TestHero>().routine("MoveState", &TestPatrolHero::patrolMoveState);
}

// The direction is set after the base call so that nothing done there can override it, and it
// returns to Right on each enable.
void TestPatrolHero::OnEnable() {
    TestHero::OnEnable();
    _moveDir = eMoveDir::Right;
}

void HeroFixture::SetUp() {
    BattleFixture::SetUp();
    CombatantsTypes::registerAll();
    platform::TypeRegistry::add<TestSkill>();
    platform::TypeRegistry::add<TestHero>();
    platform::TypeRegistry::add<TestPatrolHero>();
    platform::registerAnimationTypes();
    platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(testjson::parse(kSkeleton), "TestHero"));
    appendTablesFromText(kSkillRows);
    // The dictionary keeps pointers to the rows, so the table must outlive it. Rows whose name is
    // no ePrefabs value are skipped, and an entry already filed for a kind stays.
    for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts()) {
        if (auto kind = EnumFromName<ePrefabs>(row.IndexName()))
            Global::_charGrowthDtDic.try_emplace(*kind, &row);
    }
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer}) addHero(kind);
    UserData::_myHeroData.Clear();
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer}) {
        HeroData hero(kind);
        hero._bOwned = true;
        hero._myLv = 3;
        UserData::_myHeroData.Add(kind, hero);
    }
    Environments::_WP_RATE_TIME = 0.5f;
    Environments::_maxWP = 10;
}

void HeroFixture::addHero(ePrefabs kind, const std::string& heroType, bool skillOnChild) {
    const std::string name = EnumName(kind);
    const std::string skill = R"({"type": "TestSkill", "fields": {"_atkTwoCount": 3}})";
    std::string children = kCharacterAreas;
    std::string extra = R"(, {"name": "SpriteObject", "components": [{"type": "SkeletonAnimation",
        "fields": {"skeleton": "TestHero"}}]})";
    if (skillOnChild) extra += R"(, {"name": "Skill", "components": [)" + skill + "]}";
    // The extra children go in before the last bracket: [{A}] becomes [{A}, {SpriteObject},
    // {Skill}]. They start with a comma, so kCharacterAreas must hold at least one child.
    children.insert(children.rfind(']'), extra);
    addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + heroType +
                          R"(", "fields": {"_myKind": ")" + name + R"("}})" +
                          (skillOnChild ? "" : ", " + skill) + R"(], "children": )" + children + "}");
}

CONCharacter& HeroFixture::placeBase(eTeam team, float x) {
    const ePrefabs kind = team == eTeam::Team1 ? ePrefabs::BaseTest1 : ePrefabs::BaseTest2;
    // The template is added once per kind, so a base can be placed repeatedly.
    if (!Global::_prefabDic.contains(kind)) addCharacter(kind);
    auto* base = dynamic_cast<CONCharacter*>(pool().createObj(kind, {x, -1, 0}));
    // The stage's array is indexed by the team's numeric value.
    GameSceneClass::_gMGGame->_gStageManager->_baseEn[static_cast<int>(team)] = base;
    return *base;
}

void HeroFieldFixture::SetUp() {
    HeroFixture::SetUp();
    addCharacter(ePrefabs::SlimeGreen);
    // The base SetUp has already added Paladin as a TestHero; this adds it with the type a derived
    // fixture chooses, before the hero is made.
    addHero(ePrefabs::Paladin, paladinType());
    startBattle();
    platform::GameObject& screen = engine.object("UIRootGame");
    root = &screen.AddComponent<UIRootGame>();
    // The order fixes the slot numbers that button() takes: 0 and 1 are Paladin, 2 is Archer.
    for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Paladin, ePrefabs::Archer}) {
        platform::GameObject& button = engine.object("HeroButton", &screen.transform());
        auto& battle = button.AddComponent<UIHeroBtnBattle>();
        battle._myKind = kind;
        battle._myStat = eHeroBtnState::SkillAble;
        root->_myHeroButtons.push_back({button, kind, battle});
    }
    paladin = makeHero(ePrefabs::Paladin, 0);
    ASSERT_NE(paladin, nullptr);
    slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 3);
    step();
    // A button starts in None on its first frame; these stand ready to be pressed.
    for (UIHeroSlotButton& slot : root->_myHeroButtons)
        slot._myButtonBattle->_myStat = eHeroBtnState::SkillAble;
    // Set after the step, so the frame run above cannot alter the 5 WP a test starts with.
    GamePlayData::_wpDic[eTeam::Team1] = 5;
}

CONHero* HeroFieldFixture::makeHero(ePrefabs kind, float x) {
    auto* hero = dynamic_cast<CONHero*>(heroes().createHeroInLobby(kind, 0));
    if (!hero) return nullptr;
    const platform::Vector3 at = hero->transform().position();
    // Only x is moved; y and z stay as the lobby placed them. The range of 10 set next covers the
    // slime at x 3.
    hero->setPosition(x, at.y, at.z);
    hero->_mySkillDetectRange = 10;
    return hero;
}
