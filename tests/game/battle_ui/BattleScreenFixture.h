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
    void SetUp() override;

    // The tables again with the battle screen's columns in the single rows: the automatic battle
    // opens at wave 20 and the automatic skill at 30, and the offer costs 2 × (100 + 10 per wave).
    void reloadTables();

    // The battle as the lobby leaves it, then the battle screen from its template.
    static BattleSetup deck(std::vector<ePrefabs> heroes) {
        BattleSetup setup;
        setup.heroDeck = std::move(heroes);
        return setup;
    }

    UIRootGame& openScreen() { return openScreen(deck({ePrefabs::Paladin, ePrefabs::Archer})); }
    UIRootGame& openScreen(const BattleSetup& setup);

    // The battle screen from its template on a 1280 x 720 canvas named "Canvas".
    UIRootGame& makeScreen();

    UIHeroBtnBattle& button(int slot) const { return *screen->_myHeroButtons.at(slot)._myButtonBattle; }
    CONHero& hero(ePrefabs kind) const { return *heroes().getHero(kind, eTeam::Team1); }
    static void setWp(float wp) { GamePlayData::_wpDic[eTeam::Team1] = wp; }

    static Look look(const UIHeroBtnBattle& b);

    platform::GameObject* canvas = nullptr;
    UIRootGame* screen = nullptr;
    CONCharacter* slime = nullptr;
};
