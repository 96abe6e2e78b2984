"""The fighting kinds: castle, monsters, champions, minions, heroes and towers.

Each entry names its role; the stat rows are computed from the role and the curves.
"""

import curves

# Monster kinds by era (waves 1-20, 21-40, ...) and wave-group slot (1-7 regular, 8 boss).
# Each of the 48 kinds appears exactly once, so every kind is met in the wave ladder.
MONSTER_ERAS = [
    ["SlimeGreen", "SlimeBlue", "GoblinAxe", "Bat", "SlimeWarrior", "GoblinBomb", "SlimeThief", "SlimeRoyal"],
    ["Goblin", "GoblinHammer", "GoblinDagger", "BatHorned", "GoblinSword", "GoblinSpear", "SkeletonBowman",
     "BatGolden"],
    ["Skeleton", "SkeletonWarrior", "SkeletonArcher", "BatIroned", "SkeletonSwordman", "SkeletonHunter",
     "GrimDeath", "SkeletonChampion"],
    ["GrimDeathBlood", "GrimDeathDark", "CatapuIt", "BatSkull", "Golem", "SkeletonSniper", "GrimDeathWhite",
     "GrimDeathChained"],
    ["KnightCursed", "GolemIroned", "CatapuItIroned", "DragonGreen", "GolemFire", "CatapuItFire", "GolemIce",
     "GolemMagic"],
    ["KnightDark", "KnightGhost", "CatapultMetaled", "DragonBrown", "DragonBlack", "DragonWhite", "KnightDeath",
     "DragonRed"],
]

RANGED_MONSTERS = {
    "GoblinAxe", "GoblinDagger", "GoblinSpear", "GoblinBomb", "SkeletonBowman", "SkeletonArcher",
    "SkeletonHunter", "SkeletonSniper", "CatapuIt", "CatapuItIroned", "CatapuItFire", "CatapultMetaled",
}

# The five champions, one per champion stage.
CHAMPIONS = ["SlimeBlood", "SkeletonSniperDark", "DeathKnightGold", "GolemBlood", "DragonKingBrown"]
RANGED_CHAMPIONS = {"SkeletonSniperDark"}


def monster_race(name):
    for race in ("Slime", "Bat", "Goblin", "Skeleton", "GrimDeath", "Golem", "Dragon", "Knight"):
        if name.startswith(race) or name.startswith("Death" + race):
            return race
    if name.startswith("Catapu"):
        return "Catapult"
    if name.startswith("DeathKnight"):
        return "Knight"
    raise ValueError(name)


def monster_role(name, slot):
    race = monster_race(name)
    if slot == 8:
        return "boss"
    if race == "Bat":
        return "bat"
    if race == "Golem":
        return "golem"
    if race == "Dragon":
        return "dragon"
    if race == "Catapult":
        return "siege"
    if name in RANGED_MONSTERS:
        return "ranged"
    if slot == 5:
        return "tank"
    return "melee"


# Heroes: (name, melee?, summon WP cost, summon cool-down s, HP, attack, attack range)
HEROES = [
    ("Paladin", True, 4.0, 18.0, 900.0, 38.0, 1.6),
    ("Warrior", True, 3.0, 14.0, 650.0, 52.0, 1.5),
    ("Monk", True, 3.0, 12.0, 520.0, 46.0, 1.4),
    ("Priest", True, 4.0, 20.0, 600.0, 26.0, 1.5),
    ("Archer", False, 3.0, 12.0, 340.0, 40.0, 9.0),
    ("Hunter", False, 4.0, 16.0, 380.0, 58.0, 8.0),
    ("FrostMage", False, 5.0, 20.0, 320.0, 50.0, 7.5),
    ("FireMage", False, 5.0, 22.0, 300.0, 72.0, 7.5),
]

# Hero skills: (cool-down s, WP cost, damage % of attack)
HERO_SKILLS = {
    "Paladin": (14.0, 3.0, 180.0),
    "Warrior": (12.0, 3.0, 260.0),
    "Monk": (10.0, 2.0, 220.0),
    "Priest": (16.0, 4.0, 30.0),
    "Archer": (12.0, 3.0, 240.0),
    "Hunter": (14.0, 3.0, 320.0),
    "FrostMage": (16.0, 4.0, 200.0),
    "FireMage": (18.0, 5.0, 380.0),
}

# Minions: (name, melee?, HP, attack, attack range, move speed)
MINIONS = [
    ("MinionHumanSword", True, 160.0, 12.0, 1.3, 1.4),
    ("MinionHumanBow", False, 90.0, 12.0, 10.0, 0.0),
    ("MinionHumanBomb", False, 120.0, 20.0, 9.0, 0.0),
    ("MinionCatapult", False, 200.0, 34.0, 13.0, 0.0),
]

# Tower lines by colour: (line name, attack factor, max hits, attack delay, range, reinforcements).
# The towers' hit records carry fixed effect values, so their reinforcements are the two tracks the
# battle reads: hit count and ranges. The boomerang line has no behaviour and is not in the data.
TOWER_LINES = [
    ("RedCannon", 1.0, 3, 2.2, 15.0, ("AttackMaxCount", "AttackRange")),
    ("RedMeteor", 1.5, 5, 3.4, 16.0, ("AttackRange", "AttackMaxCount")),
    ("BlueFrost", 0.6, 4, 2.4, 14.0, ("AttackMaxCount", "AttackRange")),
    ("BlueBalista", 1.3, 1, 1.6, 17.0, ("AttackMaxCount", "AttackRange")),
    ("YellowStorm", 0.8, 4, 2.0, 14.0, ("AttackMaxCount", "AttackRange")),
    ("YellowLightning", 1.1, 3, 1.8, 15.0, ("AttackMaxCount", "AttackRange")),
    ("GreenWind", 0.5, 4, 2.6, 13.0, ("AttackMaxCount", "AttackRange")),
    ("PurplePoison", 0.5, 5, 2.8, 14.0, ("AttackMaxCount", "AttackRange")),
    ("PurpleGuard", 0.7, 4, 2.5, 13.0, ("AttackMaxCount", "AttackRange")),
]
