/*
 * Sets up champion fights: SetUp registers the types, skeleton, table rows and templates, and
 * startFight then runs a battle up to the champion hand-over. The castle can be placed only once a
 * battle has started, because placing it uses the running game's stage. The champion itself is not
 * handed back; tests reach it through the boss wave.
 */
#include "tests/game/combatants/champions/ChampFixture.h"
#include "tests/support/TestJson.h"

void ChampFixture::SetUp() {
    BattleFixture::SetUp();
    // The champions play their sounds through the sound manager's template.
    platform::PlatformRuntime::install(engine.core());
    GameTypes::registerAll();
    platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(testjson::parse(kSkeleton), "TestChamp"));
    appendTablesFromText(kChampRows);
    addCharacter(ePrefabs::SlimeGreen);
    addCharacter(ePrefabs::MinionHumanSword);
    addCharacter(ePrefabs::BaseTest1);
    addChamp(ePrefabs::SlimeBlood, "CONChampSlimeBlood", true);
    addChamp(ePrefabs::SkeletonSniperDark, "CONChampSkeletonSniperDark", false);
    // Waiting tests count on these values: at 0.5 WP a second, going from 8.5 to the full 10 takes
    // 3 s.
    Environments::_WP_RATE_TIME = 0.5f;
    Environments::_maxWP = 10;
}

void ChampFixture::addChamp(ePrefabs kind, const std::string& type, bool melee) {
    const std::string name = EnumName(kind);
    // Both variants end in a comma because the BeHit area follows in the same array. The melee
    // collider starts inactive.
    const std::string attackArea = melee ? R"({"name": "AttackCollider", "active": false, "components": [
            {"type": "UCCollider2D", "fields": {"_colName": "AttackCollider", "_colPos": [0, 0.5],
            "_colSize": [1, 1]}}]},)"
                                         : R"({"name": "ShootPosAtk"},)";
    addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                          R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": [)" + attackArea +
                          R"(
        {"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
            "fields": {"_colName": "BeHitCollider", "_colPos": [0, 0.5], "_colSize": [1, 1]}}]},
        {"name": "SpriteObject", "components": [{"type": "SkeletonAnimation",
            "fields": {"skeleton": "TestChamp"}}]},
        {"name": "ChampSkill", "components": [{"type": "CONSkillCommonChamp", "fields":
            {"_attackRatePerSkillLv": 0, "_skillDetectRange": 14, "_hitMaxCount": 1}}]}]})");
}

// Returns a pointer into the loaded table, not a copy. An unknown key fails the test but does not
// stop it, and the caller gets null.
const GDEChampWaveData* ChampFixture::row(const std::string& key) {
    for (const GDEChampWaveData& r : DBLoader::champDts())
        if (r.Key() == key) return &r;
    ADD_FAILURE() << "no champion row " << key;
    return nullptr;
}

void ChampFixture::startFight(const std::string& key) {
    BattleSetup setup;
    setup.champion = row(key);
    startBattle(setup);
    castle = &placeCastle(1);
    // Its first frame sets the sheet's HP, which a base kind without a gate has not.
    step();
    // Set after the step, or the castle's first frame would overwrite it.
    castle->_myCurHP = 5000;
    BattleHandOver::Args champion;
    champion.mode = BattleHandOver::Mode::Champion;
    handOver(champion);
}

// Makes the castle a Team1 member and also the stage's first base; the caller keeps the pointer in
// `castle` itself.
CONCharacter& ChampFixture::placeCastle(float x) {
    auto* base = dynamic_cast<CONCharacter*>(pool().createObj(ePrefabs::BaseTest1, {x, -1, 0}));
    teams().addTeam(*base, eTeam::Team1);
    stage()._baseEn[0] = base;
    return *base;
}
