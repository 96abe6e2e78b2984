#pragma once

#include <string>
#include <vector>

#include "tests/game/combatants/heroes/HeroKindFixture.h"

// The hero-kind fixture with opposing heroes and the readers of the skills' hits, ends and areas.
class SkillKindFixture : public HeroKindFixture {
protected:
    // An opposing hero (the plain test kind of the Paladin slot) numbered and joined to Team2 at x,
    // listed among Team2's heroes, with the monsters' base far behind it.
    CONHero* foeHero(float x) {
        if (!foeBase_) foeBase_ = &placeBase(eTeam::Team2, 20);
        addHero(ePrefabs::Paladin);
        auto* foe = dynamic_cast<CONHero*>(teams().createTeamCharacter(ePrefabs::Paladin, eTeam::Team2));
        if (!foe) return nullptr;
        place(*foe, x);
        heroes()._conHeroList[eTeam::Team2].push_back(*foe);
        return foe;
    }
    // The hit lines from `from` on whose victim is the entity.
    std::vector<std::string> hitsOn(const CONEntity& victim, std::size_t from = 0) const {
        std::vector<std::string> found;
        for (const std::string& hit : texts("hit ", from))
            if (hit.find(">" + victim.logName() + " ") != std::string::npos) found.push_back(hit);
        return found;
    }
    std::vector<long> skillDoneFrames(const CONHero& hero, std::size_t from = 0) const {
        return frames("skill " + hero.logName() + " done", from);
    }
    std::vector<long> areaFrames(const CONHero& hero, std::size_t from = 0) const {
        std::vector<long> found;
        const auto& lines = log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(" shot WideAreaAtk") != std::string::npos &&
                lines[i].find(" by " + hero.logName() + " ") != std::string::npos)
                found.push_back(std::stol(lines[i]));
        }
        return found;
    }

private:
    CONCharacter* foeBase_ = nullptr;
};
