#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "battle/eTeam.h"
#include "combatants/heroes/HeroCoolDown.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

class CONEntity;
class CONHero;

// The hero manager, owned by the game root: WP regeneration, summon cool-downs, the hero registry
// and the one entry through which a hero skill is cast. The game root ticks it every frame, third.
// Every hero is registered under Team1; the list of Team2 exists and stays empty.
class MGHero {
public:
    static constexpr int kCoolDownSlots = 10;

    // Ten free slots, then the summon cool-down of every owned hero, in the saved map's order.
    MGHero();
    virtual ~MGHero() = default;

    // WP regeneration and summon cool-downs, only while a stage or a champion fight runs.
    virtual void update();
    // Team1's WP rises by the base rate raised by the town's mana-speed upgrades and the item bonus,
    // held within 0 .. _maxWP.
    void generateWP();
    // A running slot counts down (it may go below 0); a slot that has run out is freed one tick later.
    void summonCoolDown();
    // The first free slot takes the cool-down; with all ten taken it is dropped.
    void addCoolDown(eTeam inTeam, ePrefabs heroKind, float inCoolTime);

    // A deck hero for the battlefield: its deck place saved, the actor made for Team1 at its saved
    // level and registered. nullptr (logged) when the kind has no saved record or cannot be made.
    CONEntity* createHeroInLobby(ePrefabs inHero, int deckNum);
    // Registers the hero under (kind, Team1) unless that key is taken.
    void addHeroDicList(ePrefabs inHero, CONHero& heroEn);
    // A hero whose death has run out leaves the registry and starts its summon cool-down.
    void heroDead(CONHero& inCONHero, eTeam inTeam);

    // Casts the hero's skill when its gate opens: WP paid, SkillReady, the button told.
    void pushedHero(ePrefabs inHero, eTeam inTeam);
    // The first hero button of that kind on the battle screen is told of the press.
    void sendPushed(ePrefabs inHero);

    CONHero* getHero(ePrefabs inHero, eTeam inTeam) const;
    int getHeroCount(eTeam inTeam) const;
    const std::vector<platform::Ref<CONHero>>& getHeroList(eTeam inTeam) const;

    // Whether the target has not passed the base of inOppoTeam (Team1: x at or right of the castle;
    // Team2: x at or left of the monsters' base). False without that base or for another team.
    static bool bInsideOfBaseWithOppoTeam(eTeam inOppoTeam, const CONEntity& target);
    // Fills inList with the heroes of inOppoTeam in range that are neither casting a catch skill
    // nor caught nor dead; no base fallback.
    int findAllHeroInRange(eTeam inOppoTeam, float detectRange, const platform::Vector3& myPosition,
                           std::vector<platform::Ref<CONHero>>& inList) const;
    // The first hero in range in list order, else the base of inOppoTeam when it is in range and
    // alive, else nullptr.
    CONEntity* findOneHero(eTeam inOppoTeam, float detectRange, const platform::Vector3& myPosition) const;
    // As findOneHero: hit points play no part in the choice.
    CONEntity* findSingleTargetNearHeroLowHP(eTeam inOppoTeam, float detectRange,
                                             const platform::Vector3& myPosition) const;

    // Seconds left in the first slot of that hero; 0 when none runs.
    float getHeroSummonCoolTime(ePrefabs inHero, eTeam inTeam) const;
    // Skill cool-down left over the cool time: 1 after a cast, 0 and below once ready; 0 when the
    // hero is not registered or its cool time is 0 or less.
    float getHeroSkillCoolRate(ePrefabs inHero, eTeam inTeam) const;
    float getHeroHpRate(ePrefabs inHero, eTeam inTeam) const;
    // Whether an active hero of the player's side is preparing its skill; only one may at a time.
    bool isSkillReadyHero(eTeam inTeam) const;
    // Every hero of the team drops its target and stands 3.5 right of the team's base.
    void setHerosToBase(eTeam inTeam);

    std::map<eTeam, std::vector<platform::Ref<CONHero>>> _conHeroList;
    std::map<std::pair<ePrefabs, eTeam>, platform::Ref<CONHero>> _conHeroDic;
    std::array<HeroCoolDown, kCoolDownSlots> _coolDownList{};

private:
    bool qualifies(eTeam inOppoTeam, const CONHero& hero, float detectRange,
                   const platform::Vector3& myPosition) const;
    CONEntity* firstHeroElseBase(eTeam inOppoTeam, float detectRange,
                                 const platform::Vector3& myPosition) const;
};
