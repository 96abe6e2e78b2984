#pragma once

#include <string>
#include <vector>

#include "battle/hits/BaseHitData.h"
#include "battle/overlap/UCCollider2D.h"
#include "battle/shots/CONWAatk.h"
#include "boot/GameTypes.h"
#include "core/registry/Environments.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/runtime/PlatformRuntime.h"
#include "tests/game/combatants/heroes/HeroFixture.h"

// Hero kinds on a battlefield with 10 WP. A kind under test is carried by the template of the
// Paladin slot (melee row, Skill row: cool time 8, cost 3, damage 150) or the Archer slot (ranged
// row; 5, 2, 120), with its skill component on the child "Skill", shoot points "ShootPosAtk" and
// "ShootPosAdd" and the skeleton "KindHero". Foes are green slimes of Team2.
class HeroKindFixture : public HeroFixture {
public:
    static void place(CONEntity& entity, float x) {
        const platform::Vector3 at = entity.transform().position();
        entity.setPosition(x, at.y, at.z);
    }
    // Physical and magic attack of the hero's sheet, bonuses aside.
    static void setAttack(CONHero& hero, float physical, float magic) {
        hero._myCharDt._baseAttackDamage = physical;
        hero._myCharDt._baseEnhanceDamage = 0;
        hero._myCharDt._baseMagicDamage = magic;
    }

protected:
    void SetUp() override;

    // The kind's template in the slot, then the hero made for the deck at x.
    CONHero* make(ePrefabs slot, const std::string& heroType, const std::string& skillType,
                  const std::string& skillFields = "", float x = 0);
    CONCharacter* slimeAt(float x) { return spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team2, x); }
    // A character that outlives every strike of a test: its sheet's HP, which its first frame
    // fills it up to.
    static void toughen(CONCharacter& character) {
        character._myCharDt._baseHP = 1e6f;
        character._myCurHP = character._myCharDt.getHP();
    }

    // The texts (frame number cut off) of the log lines from index `from` whose text starts so.
    std::vector<std::string> texts(const std::string& start, std::size_t from = 0) const {
        std::vector<std::string> found;
        const auto& lines = log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string text = lines[i].substr(lines[i].find(' ') + 1);
            if (text.starts_with(start)) found.push_back(text);
        }
        return found;
    }
    // The frames of those lines.
    std::vector<long> frames(const std::string& start, std::size_t from = 0) const {
        std::vector<long> found;
        const auto& lines = log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string text = lines[i].substr(lines[i].find(' ') + 1);
            if (text.starts_with(start)) found.push_back(std::stol(lines[i]));
        }
        return found;
    }
    std::size_t logSize() const { return log().lines().size(); }
    long frame() const { return static_cast<long>(engine.core().time().frameCount()); }

    // The active instances of a pooled kind, in creation order.
    template <class T = CONEntity>
    std::vector<T*> active(ePrefabs kind) const {
        std::vector<T*> found;
        auto it = pool()._poolListDic.find(kind);
        if (it == pool()._poolListDic.end()) return found;
        for (const platform::Ref<CONEntity>& ref : it->second) {
            if (ref && ref->isActive()) found.push_back(dynamic_cast<T*>(ref.get()));
        }
        return found;
    }

    // Presses the hero's button and steps until its skill has fired ("Skill_Shoot" at 0.1 s of the
    // skill); the frame of the press's firing.
    long castUntilShot(CONHero& hero);

    // Where a shot of the kind fired at the point aims (arrows scale their aim by the distance).
    float shotAim(ePrefabs kind, const platform::Vector3& at);

    static platform::SkeletonEvent event(const std::string& name) {
        platform::SkeletonEvent e;
        e.name = name;
        return e;
    }
    static void send(CONHero& hero, const std::string& name) {
        hero.Event(platform::TrackEntry{}, event(name));
    }

    // A skill of 0.5 s with two shoot events, and an add-attack with the events of both add-attack
    // kinds.
    static constexpr const char* kKindSkeleton = R"({"animations": {
        "Idle": {"duration": 1}, "Move": {"duration": 1}, "Delay": {"duration": 1},
        "DelayAfter": {"duration": 1}, "Stun": {"duration": 1}, "Damage": {"duration": 0.5},
        "Attack": {"duration": 0.8, "events": [{"name": "AniEnd_Attack", "time": 0.8}]},
        "AttackAdd": {"duration": 1, "events": [{"name": "Attack_Start", "time": 0.35},
            {"name": "Attack_Shoot", "time": 0.45}, {"name": "Attack_End", "time": 0.6},
            {"name": "AniEnd_Attack", "time": 1}]},
        "SkillReady": {"duration": 0.3, "events": [{"name": "AniEnd_SkillReady", "time": 0.3}]},
        "Skill": {"duration": 0.5, "events": [{"name": "Skill_Direction1", "time": 0.05},
            {"name": "Skill_Shoot", "time": 0.1}, {"name": "Skill_Shoot", "time": 0.2},
            {"name": "AniEnd_Skill", "time": 0.4}]},
        "SkillOut": {"duration": 0.2}, "Death": {"duration": 0.5}}})";
};
