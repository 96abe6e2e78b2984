"""The monster kinds 1100-1147: class, attack form, size and pace of each, and the monster bases."""

from content import HEAVY, STANDARD, Kind, area, area_override, base, point, sprite_object

CATEGORY = "monsters"

# Boxes of an ordinary monster; "large" kinds (attack range 1.6 in the data) reach further.
BE_HIT = ((0, 0.5), (0.8, 1))
ATTACK = ((0.6, 0.5), (1, 1))
LARGE_BE_HIT = ((0, 0.75), (1.2, 1.5))
LARGE_ATTACK = ((0.8, 0.75), (1.4, 1.5))
SHOOT_POS = (0.5, 0.9)

BASES = {
    "_MonsterMelee": base("_MonsterMelee", [area("BeHitCollider", *BE_HIT),
                                            area("AttackCollider", *ATTACK, active=False),
                                            sprite_object()]),
    # Flyers are lifted by their spawn; their boxes sit where the body is drawn.
    "_MonsterFly": base("_MonsterFly", [area("BeHitCollider", (0, 0.6), (0.8, 0.8)),
                                        area("AttackCollider", (0.6, 0.6), (1, 0.8), active=False),
                                        sprite_object()]),
    "_MonsterRanged": base("_MonsterRanged", [area("BeHitCollider", *BE_HIT),
                                              point("ShootPosAtk", SHOOT_POS),
                                              sprite_object()]),
}

MELEE, FLY, RANGED = "_MonsterMelee", "_MonsterFly", "_MonsterRanged"

# (kind, class, base, large, heavy): heavy kinds (golems and catapults) swing and throw slower.
ROSTER = [
    ("SlimeGreen", "CONSlimeGreen", MELEE, False, False),
    ("SlimeThief", "CONSlimeThief", MELEE, False, False),
    ("SlimeBlue", "CONSlimeBlue", MELEE, False, False),
    ("SlimeWarrior", "CONSlimeWarrior", MELEE, False, False),
    ("SlimeRoyal", "CONSlimeRoyal", MELEE, True, False),
    ("Bat", "CONBat", FLY, False, False),
    ("BatHorned", "CONBat", FLY, False, False),
    ("BatIroned", "CONBat", FLY, False, False),
    ("BatSkull", "CONBat", FLY, False, False),
    ("BatGolden", "CONBatGolden", FLY, True, False),
    ("Goblin", "CONGoblin", MELEE, False, False),
    ("GoblinHammer", "CONGoblin", MELEE, False, False),
    ("GoblinAxe", "CONGoblinRange", RANGED, False, False),
    ("GoblinSword", "CONGoblin", MELEE, False, False),
    ("GoblinBomb", "CONGoblinBomb", RANGED, False, False),
    ("SkeletonBowman", "CONSkeletonBowman", RANGED, False, False),
    ("SkeletonArcher", "CONSkeletonBowman", RANGED, False, False),
    ("SkeletonHunter", "CONSkeletonHunter", RANGED, False, False),
    ("SkeletonSniper", "CONSkeletonSniper", RANGED, False, False),
    ("Skeleton", "CONSkeleton", MELEE, False, False),
    ("SkeletonWarrior", "CONSkeleton", MELEE, False, False),
    ("SkeletonSwordman", "CONSkeleton", MELEE, False, False),
    ("SkeletonChampion", "CONSkeletonChampion", MELEE, True, False),
    ("GrimDeath", "CONGrimDeath", MELEE, False, False),
    ("GrimDeathBlood", "CONGrimDeath", MELEE, False, False),
    ("GrimDeathChained", "CONGrimDeathChained", MELEE, True, False),
    ("CatapuIt", "CONCatapuIt", RANGED, False, True),
    ("Golem", "CONGolem", MELEE, True, True),
    ("DragonGreen", "CONDragon", FLY, False, False),
    ("CatapuItIroned", "CONCatapuIt", RANGED, False, True),
    ("GolemIroned", "CONGolem", MELEE, True, True),
    ("DragonBrown", "CONDragon", FLY, False, False),
    ("CatapultMetaled", "CONCatapultMetaled", RANGED, False, True),
    ("GolemMagic", "CONGolemMagic", MELEE, True, True),
    ("DragonRed", "CONDragonRed", FLY, True, False),
    ("CatapuItFire", "CONCatapuIt", RANGED, False, True),
    ("DragonBlack", "CONDragon", FLY, False, False),
    ("DragonWhite", "CONDragon", FLY, False, False),
    ("GoblinDagger", "CONGoblinRange", RANGED, False, False),
    ("GoblinSpear", "CONGoblinRange", RANGED, False, False),
    ("GolemFire", "CONGolem", MELEE, True, True),
    ("GolemIce", "CONGolem", MELEE, True, True),
    ("GrimDeathDark", "CONGrimDeath", MELEE, False, False),
    ("GrimDeathWhite", "CONGrimDeath", MELEE, False, False),
    ("KnightCursed", "CONKnight", MELEE, False, False),
    ("KnightDark", "CONKnight", MELEE, False, False),
    ("KnightGhost", "CONKnight", MELEE, False, False),
    ("KnightDeath", "CONKnightDeath", MELEE, False, False),
]


def _kind(name, cls, base_name, large, heavy):
    children = {}
    if large:
        children["BeHitCollider"] = area_override("BeHitCollider", *LARGE_BE_HIT)
        if base_name != RANGED:
            children["AttackCollider"] = area_override("AttackCollider", *LARGE_ATTACK)
    return Kind(name, cls, base_name, melee=base_name != RANGED, timing=HEAVY if heavy else STANDARD,
                children=children)


KINDS = [_kind(*row) for row in ROSTER]

# One of each made ahead, so that the wave bringing a kind first does not pay for making it; further
# ones are made when a wave needs them.
POOL = {"_poolCharcterList": [(kind.name, 1) for kind in KINDS]}
