/*
 * Builds the tables of what character classes must find in their template, skeleton and data row,
 * for the content tests to compare with pooled instances. Small helpers turn a class name and a
 * few flags into a row, so classes that fight alike share children, events and attack type. The
 * category tables are built on first call and returned by reference, while characterNeeds joins
 * them into a new vector. Event order within a row matters: instanceProblems reports an event
 * found earlier in its animation than the one listed before it.
 */
#include "tests/game/content/ClassNeedsRows.h"

namespace content {

namespace {

// Bare names are looked up in "Attack". Both vectors are filled during static initialisation, so
// the table functions must not be called from another source file's static initialiser, which may
// run first.
const std::vector<std::string> kSwing = {"Attack_Start", "Attack_End", "AniEnd_Attack"};
const std::vector<std::string> kShot = {"Attack_Shoot", "AniEnd_Attack"};

ClassNeeds melee(const char* name) {
    return {name, {"BeHitCollider", "AttackCollider", "SpriteObject"}, kSwing, "Melee"};
}
ClassNeeds ranged(const char* name) {
    return {name, {"BeHitCollider", "ShootPosAtk", "SpriteObject"}, kShot, "Range"};
}

// A hero's normal attack, its add-attack (an area swung open and shut, or one shot or heal) and the
// skill cycle.
ClassNeeds hero(const char* name, bool melee, bool areaAddAttack, bool crossSlash = false) {
    // Here melee is the flag, which hides the row helper of the same name.
    std::vector<std::string> events = melee ? kSwing : kShot;
    if (areaAddAttack) {
        events.insert(events.end(), {"AttackAdd/Attack_Start", "AttackAdd/Attack_End"});
    } else {
        events.push_back("AttackAdd/Attack_Shoot");
    }
    events.push_back("AttackAdd/AniEnd_Attack");
    // Added ahead of Skill_Shoot because both belong to "Skill": the direction event may not come
    // after the shot. SkillReady in between is another animation and is ordered separately.
    if (crossSlash) events.push_back("Skill/Skill_Direction1");
    events.insert(events.end(), {"SkillReady/AniEnd_SkillReady", "Skill/Skill_Shoot", "Skill/AniEnd_Skill"});
    // ShootPosAdd follows the ranged flag, not areaAddAttack, so CONHeroDrock, a melee hero with a
    // shot as add-attack, is not checked for it.
    std::vector<std::string> children =
        melee ? std::vector<std::string>{"BeHitCollider", "AttackCollider", "SpriteObject"}
              : std::vector<std::string>{"BeHitCollider", "ShootPosAtk", "ShootPosAdd", "SpriteObject"};
    return {name, children, events, melee ? "Melee" : "Range"};
}

// The skill cycle every champion's skeleton steps.
ClassNeeds champ(const char* name, bool melee) {
    std::vector<std::string> events = melee ? kSwing : kShot;
    // Nine events on top of the attack's own: a melee champion has 3 + 9 = 12, a ranged one 2 + 9
    // = 11.
    events.insert(events.end(), {"SkillReady/AniEnd_SkillReady", "Skill/Skill_Shoot", "Skill/AniEnd_Skill",
                                 "Invincible/Skill_Shoot", "Invincible/AniEnd_Skill", "Summon/Skill_Shoot",
                                 "Summon/AniEnd_Skill", "Cure/Skill_Shoot", "Cure/AniEnd_Skill"});
    return {name,
            {"BeHitCollider", melee ? "AttackCollider" : "ShootPosAtk", "SpriteObject", "ChampSkill"},
            events,
            melee ? "Melee" : "Range"};
}

}  // namespace

const std::vector<ClassNeeds>& monsterNeeds() {
    // Names must equal the registered type names letter for letter; classNeedsProblems reports a
    // row that no pooled kind matches.
    static const std::vector<ClassNeeds> rows = {
        melee("CONSlimeGreen"),      melee("CONSlimeThief"),       melee("CONSlimeBlue"),
        melee("CONSlimeWarrior"),    melee("CONSlimeRoyal"),       melee("CONBat"),
        melee("CONBatGolden"),       melee("CONGoblin"),           ranged("CONGoblinBomb"),
        ranged("CONGoblinRange"),    ranged("CONSkeletonBowman"),  ranged("CONSkeletonHunter"),
        ranged("CONSkeletonSniper"), melee("CONSkeleton"),         melee("CONSkeletonChampion"),
        melee("CONGrimDeath"),       melee("CONGrimDeathChained"), ranged("CONCatapuIt"),
        melee("CONGolem"),           melee("CONDragon"),           ranged("CONCatapultMetaled"),
        melee("CONGolemMagic"),      melee("CONDragonRed"),        melee("CONKnight"),
        melee("CONKnightDeath"),
    };
    return rows;
}

const std::vector<ClassNeeds>& heroNeeds() {
    static const std::vector<ClassNeeds> rows = {
        hero("CONHeroPaladin", true, true),     hero("CONHeroWarrior", true, true),
        hero("CONHeroMonk", true, true),        hero("CONHeroDrock", true, false, true),
        hero("CONHeroArcher", false, false),    hero("CONHeroHunter", false, false),
        hero("CONHeroFrostMage", false, false), hero("CONHeroJamega", false, false),
    };
    return rows;
}

const std::vector<ClassNeeds>& champNeeds() {
    static const std::vector<ClassNeeds> rows = {
        champ("CONChampSlimeBlood", true),      champ("CONChampSkeletonSniperDark", false),
        champ("CONChampDeathKnightGold", true), champ("CONChampGolemBlood", true),
        champ("CONChampDragonKingBrown", true),
    };
    return rows;
}

// The goblin and spear minion classes have no kind of their own: no pooled kind carries them.
const std::vector<ClassNeeds>& castleUnitNeeds() {
    static const std::vector<ClassNeeds> rows = {
        melee("CONMinionHumanSword"), ranged("CONMinionHumanBow"), ranged("CONMinionHumanBomb"),
        ranged("CONMinionCatapuIt"),  ranged("CONRedCannon"),      ranged("CONRedMeteor"),
        ranged("CONBlueFrost"),       ranged("CONBlueBalista"),    ranged("CONYellowStorm"),
        ranged("CONYellowLightning"), ranged("CONGreenWind"),      ranged("CONPurplePoison"),
        ranged("CONPurpleGuard"),
    };
    return rows;
}

// The castle is struck and falls, never attacks; its decoration only shows the skin's base.
const std::vector<ClassNeeds>& baseNeeds() {
    // An empty event list and attack type skip those checks, so only the children are verified.
    static const std::vector<ClassNeeds> rows = {
        {"CONBoss", {"BeHitCollider", "CastleBack", "CastleGate", "CastleTower"}, {}, ""},
        {"CONBaseDeco", {"BaseSprite"}, {}, ""},
    };
    return rows;
}

std::vector<ClassNeeds> characterNeeds() {
    std::vector<ClassNeeds> rows;
    // The pointers stay valid because each table is a function-local static. needsOf takes the
    // first match, so a class listed twice would be judged by its earlier row.
    for (const auto* table : {&monsterNeeds(), &heroNeeds(), &champNeeds(), &castleUnitNeeds(), &baseNeeds()})
        rows.insert(rows.end(), table->begin(), table->end());
    return rows;
}

}  // namespace content
