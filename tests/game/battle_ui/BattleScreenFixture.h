#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIRootGame.h"
#include "core/saved/HeroUIData.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Display.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/combatants/heroes/HeroFixture.h"

// The hero fixture with the battle screen's real templates and the sprites its buttons name: a deck of
// Paladin and Archer standing on the field, a slime at x 3 in their skill range that does not die, the
// lobby's face list for the Paladin only, WP 5 that does not grow, and no wave running.
class BattleScreenFixture : public HeroFixture {
public:
    // What a button shows.
    struct Look {
        std::string face, glow;
        bool unOff = false;
        float frameY = 0, frameScale = 1;
        std::string cost;
        platform::Color costColor, iconColor;
    };

protected:
    void SetUp() override {
        HeroFixture::SetUp();
        reloadTables();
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

    // The tables again with the battle screen's columns in the single rows: the automatic battle
    // opens at wave 20 and the automatic skill at 30, and the offer costs 2 × (100 + 10 per wave).
    void reloadTables() {
        platform::Json player = platform::Json::parse(kPlayerTables);
        player["Extra"]["CheckWave"] = {1, 2, 3, 4, 5, 6, 20, 30};
        player["Extra"]["AutoSkillGold"] = 2;
        player["Extra"]["IFPlusIdx"] = 30;
        player["Reward"]["GoldFirst"] = 100;
        player["Reward"]["GoldIncrease"] = 10;
        loadTablesFromText(player.dump());
        appendTablesFromText(kBattleTables);
        appendTablesFromText(kSkillRows);
        Global::_charGrowthDtDic.clear();
        for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts()) {
            if (auto kind = EnumFromName<ePrefabs>(row.IndexName()))
                Global::_charGrowthDtDic.try_emplace(*kind, &row);
        }
    }

    // The battle as the lobby leaves it, then the battle screen from its template.
    static BattleSetup deck(std::vector<ePrefabs> heroes) {
        BattleSetup setup;
        setup.heroDeck = std::move(heroes);
        return setup;
    }

    UIRootGame& openScreen() { return openScreen(deck({ePrefabs::Paladin, ePrefabs::Archer})); }
    UIRootGame& openScreen(const BattleSetup& setup) {
        startBattle(setup);
        for (const platform::Ref<CONEntity>& made : GameSceneClass::_gMGGame->_gStageManager->_equipHeroEn) {
            if (auto* h = dynamic_cast<CONHero*>(made.get())) h->_mySkillDetectRange = 10;
        }
        slime = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, 3);
        // It stays the skill target for as long as a test runs.
        if (slime) slime->_myCurHP = 1e6f;
        GamePlayData::_wpDic[eTeam::Team1] = 5;
        return makeScreen();
    }

    // The battle screen from its template on a 1280 x 720 canvas named "Canvas".
    UIRootGame& makeScreen() {
        if (!canvas) {
            engine.core().service<platform::Display>().setSize(1280, 720);
            canvas = &platform::Instantiate(*engine.core().resources().compileTemplate(
                platform::Json::parse(R"({"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
                    {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720]}}]})"),
                "test", "Test/Canvas"));
        }
        screen =
            platform::Instantiate(*Global::_prefabDic.at(ePrefabs::UIRootGame), &canvas->transform(), false)
                .GetComponent<UIRootGame>();
        return *screen;
    }

    UIHeroBtnBattle& button(int slot) const { return *screen->_myHeroButtons.at(slot)._myButtonBattle; }
    CONHero& hero(ePrefabs kind) const { return *heroes().getHero(kind, eTeam::Team1); }
    static void setWp(float wp) { GamePlayData::_wpDic[eTeam::Team1] = wp; }

    static Look look(const UIHeroBtnBattle& b) {
        return {b._heroImg->sprite.name(),
                b._glowImg->sprite.name(),
                b._myAni->GetBool("UnOff"),
                b._FrameObj->transform().localPosition().y,
                b._FrameObj->transform().localScale().x,
                b._wpCostText->text(),
                b._wpCostText->color,
                b._wpIcon->color};
    }

    platform::GameObject* canvas = nullptr;
    UIRootGame* screen = nullptr;
    CONCharacter* slime = nullptr;
};
