/*
 * Builds a battle and its screen from edited tables, shipped prefabs and named sprites, so that
 * tests can read what the buttons show. Set-up fills the shared Global and UserData registries
 * first, because starting the battle and making the screen both draw on them. Opening the screen
 * starts the battle, places the slime, sets the WP and then makes the screen, which stays
 * reachable through the fixture's pointers.
 */
#include "tests/game/battle_ui/BattleScreenFixture.h"

#include "core/tables/GDECharacterGrowthData.h"
#include "tests/support/TestJson.h"

void BattleScreenFixture::SetUp() {
    HeroFixture::SetUp();
    reloadTables();
    // Each template is looked up by the enum's own name, so the spelling of an ePrefabs value must
    // match its file under Prefabs/UI.
    for (ePrefabs kind : {ePrefabs::HeroBtnBattle, ePrefabs::HeroBtnEx, ePrefabs::UIRootGame})
        Global::_prefabDic[kind] =
            platform::Resources::Load<platform::Template>("Prefabs/UI/" + EnumName(kind));
    for (const char* name : {"Paladin", "PaladinOff", "Archer", "ArcherOff", "Btn_Orange", "Btn_Blue",
                             "Btn_White", "roundbox_dashed", "rect_glow"})
        Global::_sprDic.emplace(name, platform::Sprite(name));
    HeroUIData paladin;
    paladin._faceSpr = {"Paladin", "PaladinOff"};
    UserData::_myHeroUiData.Set(ePrefabs::Paladin, paladin);
    addCharacter(ePrefabs::SlimeGreen);
    Environments::_WP_RATE_TIME = 0;
}

void BattleScreenFixture::reloadTables() {
    platform::Json player = testjson::parse(kPlayerTables);
    // These columns are set before the dump, since the tables are loaded from the text and not
    // from this object.
    player["Extra"]["CheckWave"] = {1, 2, 3, 4, 5, 6, 20, 30};
    player["Extra"]["AutoSkillGold"] = 2;
    player["Extra"]["IFPlusIdx"] = 30;
    player["Reward"]["GoldFirst"] = 100;
    player["Reward"]["GoldIncrease"] = 10;
    loadTablesFromText(player.dump());
    appendTablesFromText(kBattleTables);
    appendTablesFromText(kSkillRows);
    // The map holds pointers to table rows, so it is emptied and refilled once the new tables are
    // in.
    Global::_charGrowthDtDic.clear();
    for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts()) {
        // A row whose name is no ePrefabs value is skipped, and of two rows for one kind the first
        // is kept.
        if (auto kind = EnumFromName<ePrefabs>(row.IndexName()))
            Global::_charGrowthDtDic.try_emplace(*kind, &row);
    }
}

UIRootGame& BattleScreenFixture::openScreen(const BattleSetup& setup) {
    startBattle(setup);
    for (const platform::Ref<CONEntity>& made : GameSceneClass::_gMGGame->_gStageManager->_equipHeroEn) {
        if (auto* h = dynamic_cast<CONHero*>(made.get())) h->_mySkillDetectRange = 10;
    }
    slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 3);
    // It stays the skill target for as long as a test runs.
    if (slime) slime->_myCurHP = 1e6f;
    GamePlayData::_wpDic[eTeam::Team1] = 5;
    makeScreen();
    // The WP gauge sets the start WP on its first frame; these tests set the WP themselves.
    if (platform::Transform* gauge = screen->transform().Find("WPGauge"))
        gauge->gameObject().SetActive(false);
    return *screen;
}

UIRootGame& BattleScreenFixture::makeScreen() {
    // The canvas is made once and reused, so a test can make the screen again, but screen then
    // points to the newest one only.
    if (!canvas) {
        engine.core().service<platform::Display>().setSize(1280, 720);
        canvas = &platform::Instantiate(*engine.core().resources().compileTemplate(
            testjson::parse(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
                {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720]}}]})"),
            "test", "Test/Canvas"));
    }
    screen = platform::Instantiate(*Global::_prefabDic.at(ePrefabs::UIRootGame), &canvas->transform(), false)
                 .GetComponent<UIRootGame>();
    return *screen;
}

// Copies the values out in the field order of Look, so a look taken earlier can be compared after
// the button has changed.
BattleScreenFixture::Look BattleScreenFixture::look(const UIHeroBtnBattle& b) {
    return {b._heroImg->sprite.name(),
            b._glowImg->sprite.name(),
            b._myAni->GetBool("UnOff"),
            b._FrameObj->transform().localPosition().y,
            b._FrameObj->transform().localScale().x,
            b._wpCostText->text(),
            b._wpCostText->color,
            b._wpIcon->color};
}
