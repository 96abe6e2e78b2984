"""The champion kinds 1148-1152 of the champion fights: class and attack form of each, the champion
bases with the skill child, and the skill animations every champion skeleton carries."""

from content import HEAVY, Kind, area, base, point, sprite_object

CATEGORY = "champions"

# A champion is drawn large: boxes as the large monsters have them.
BE_HIT = ((0, 0.75), (1.2, 1.5))
ATTACK = ((0.8, 0.75), (1.4, 1.5))
SHOOT_POS = (0.5, 1.2)

# Of the bases only the castle has a BeHit area, so one hit of the power attack is enough.
SKILL = {"name": "ChampSkill",
         "components": [{"type": "CONSkillCommonChamp",
                         "fields": {"_attackRatePerSkillLv": 0, "_skillDetectRange": 14, "_hitMaxCount": 1}}]}

BASES = {
    "_ChampMelee": base("_ChampMelee", [area("BeHitCollider", *BE_HIT),
                                        area("AttackCollider", *ATTACK, active=False),
                                        sprite_object(), SKILL]),
    "_ChampRanged": base("_ChampRanged", [area("BeHitCollider", *BE_HIT), point("ShootPosAtk", SHOOT_POS),
                                          sprite_object(), SKILL]),
}

MELEE, RANGED = "_ChampMelee", "_ChampRanged"


def _skill_status():
    """A skill status: its routine starts on the shot, its end hands over to SkillOut."""
    return {"duration": 1.0, "events": [{"name": "Skill_Shoot", "time": 0.4},
                                        {"name": "AniEnd_Skill", "time": 1.0}]}


SKILL_ANIMATIONS = {
    "SkillReady": {"duration": 0.6, "events": [{"name": "AniEnd_SkillReady", "time": 0.6}]},
    "Skill": _skill_status(),
    "Invincible": _skill_status(),
    "Summon": _skill_status(),
    "Cure": _skill_status(),
    "SkillOut": {"duration": 0.2},
}

ROSTER = [
    ("SlimeBlood", "CONChampSlimeBlood", MELEE),
    ("SkeletonSniperDark", "CONChampSkeletonSniperDark", RANGED),
    ("DeathKnightGold", "CONChampDeathKnightGold", MELEE),
    ("GolemBlood", "CONChampGolemBlood", MELEE),
    ("DragonKingBrown", "CONChampDragonKingBrown", MELEE),
]

KINDS = [Kind(name, cls, base_name, melee=base_name == MELEE, timing=HEAVY, extra_animations=SKILL_ANIMATIONS)
         for name, cls, base_name in ROSTER]

# Listed, made on first use, as the monsters are.
POOL = {"_poolCharcterList": [(kind.name, 0) for kind in KINDS]}
