"""The hero kinds 1500-1507: the hero class and skill class each kind carries, the skill's tuning, the
hero bases and the skill and add-attack animations of the hero skeletons."""

from content import Kind, Timing, area, base, point, sprite_object

CATEGORY = "heroes"

BE_HIT = ((0, 0.5), (0.8, 1))
# A melee hero stops 1.5 x its attack range (up to 2.4) from its target's centre: its blow reaches
# that far into a foe of the ordinary width. Its target is chosen by x alone, on any of the depth
# lanes, whose heights span 3: the blow reaches a ground foe on every lane.
ATTACK = ((1.1, 0.5), (2.2, 6))
SHOOT_POS_ATK = (0.5, 0.9)
SHOOT_POS_ADD = (0.3, 1.3)

BASES = {
    "_HeroMelee": base("_HeroMelee", [area("BeHitCollider", *BE_HIT),
                                      area("AttackCollider", *ATTACK, active=False),
                                      sprite_object()]),
    "_HeroRanged": base("_HeroRanged", [area("BeHitCollider", *BE_HIT),
                                        point("ShootPosAtk", SHOOT_POS_ATK),
                                        point("ShootPosAdd", SHOOT_POS_ADD),
                                        sprite_object()]),
}

MELEE, RANGED = "_HeroMelee", "_HeroRanged"

# A hero falls slower than a monster flies off.
TIMING = Timing(death=1.2)

# Every skill: 10 % more per skill level, the add-attack after three attacks, 10 % more add-attack
# per level, areas centred on the hero.
COMMON = {"_attackRatePerSkillLv": 10, "_atkTwoCount": 3}
ADD_ATTACK = {"_addAtckAddRate": 10}
CENTRE = [0, 0]

# (kind, hero class, skill class, base, add-attack form, skill fields)
ROSTER = [
    ("Paladin", "CONHeroPaladin", "CONSkillPaladin", MELEE, "area",
     {"_skillDetectRange": 6, "_hitMaxCount": 8, "_stunTime": 1.5, "_exploRange": 5, "_exploCenter": CENTRE,
      "_addAtkDmgRate": 120, **ADD_ATTACK, "_addAtkExploRange": 2}),
    ("Warrior", "CONHeroWarrior", "CONSkillIonmask", MELEE, "area",
     {"_skillDetectRange": 5, "_hitMaxCount": 8, "_slowTime": 3, "_slowRate": -40, "_exploRange": 5,
      "_exploCenter": CENTRE, "_addAtkDmgRate": 130, **ADD_ATTACK, "_addAtkExploRange": 2.5}),
    ("Monk", "CONHeroMonk", "CONSkillJamega", MELEE, "area",
     {"_skillDetectRange": 5, "_hitMaxCount": 20, "_colCenter": CENTRE, "_colWidth": 16,
      "_attackDotRatePerSkillLv": 10, "_addAtkDmgRate": 110, **ADD_ATTACK, "_addAtkExploRange": 1.5}),
    ("Priest", "CONHeroDrock", "CONSkillDrock", MELEE, "shot",
     {"_skillDetectRange": 3, "_hitMaxCount": 6, "_healRange": 6, "_healRate": 8, "_healRatePerLv": 1}),
    ("Archer", "CONHeroArcher", "CONSkillNewbury", RANGED, "shot",
     {"_skillDetectRange": 12, "_hitMaxCount": 10, "_exploCenter": CENTRE, "_arrowCnt": 3,
      "_addAtkDmgRate": 80, **ADD_ATTACK}),
    ("Hunter", "CONHeroHunter", "CONSkillRangus", RANGED, "shot",
     {"_skillDetectRange": 12, "_hitMaxCount": 15, "_atkTwoCount": 4, "_kbDist": 3, "_slowTime": 2,
      "_slowRate": -50, "_exploRange": 16.5, "_exploCenter": CENTRE, "_addAtkDmgRate": 150, **ADD_ATTACK}),
    ("FrostMage", "CONHeroFrostMage", "CONSkillFrostMage", RANGED, "shot",
     {"_skillDetectRange": 11, "_hitMaxCount": 12, "_exploCenter": CENTRE, "_addAtkDmgRate": 120, **ADD_ATTACK}),
    ("FireMage", "CONHeroJamega", "CONSkillJamega", RANGED, "shot",
     {"_skillDetectRange": 11, "_hitMaxCount": 20, "_colCenter": CENTRE, "_colWidth": 16,
      "_attackDotRatePerSkillLv": 10, "_addAtkDmgRate": 140, **ADD_ATTACK, "_addAtkExploRange": 3}),
]


def _add_attack(form):
    """The add-attack: an area kind swings its box open and shut, the others shoot (or heal) once."""
    if form == "area":
        events = [{"name": "Attack_Start", "time": 0.35}, {"name": "Attack_End", "time": 0.60}]
    else:
        events = [{"name": "Attack_Shoot", "time": 0.45}]
    return {"duration": 1.0, "events": events + [{"name": "AniEnd_Attack", "time": 1.0}]}


def _skill(kind):
    """The skill: it strikes on the shot and hands over to SkillOut at its end; the Priest's cross
    slash shows on its direction event first."""
    events = [{"name": "Skill_Shoot", "time": 0.4}, {"name": "AniEnd_Skill", "time": 1.0}]
    if kind == "Priest":
        events.insert(0, {"name": "Skill_Direction1", "time": 0.2})
    return {"duration": 1.0, "events": events}


def _animations(kind, form):
    return {
        "AttackAdd": _add_attack(form),
        "SkillReady": {"duration": 0.6, "events": [{"name": "AniEnd_SkillReady", "time": 0.6}]},
        "Skill": _skill(kind),
        "SkillOut": {"duration": 0.2},
    }


def _kind(name, cls, skill, base_name, form, tuning):
    fields = dict(COMMON)
    fields.update(tuning)
    return Kind(name, cls, base_name, melee=base_name == MELEE, timing=TIMING,
                extra_animations=_animations(name, form),
                components=[{"type": skill, "fields": fields}])


KINDS = [_kind(*row) for row in ROSTER]

# Listed, made on first use: a hero is made once for its deck slot when the lobby is entered, so one
# made ahead would buy nothing.
POOL = {"_poolCharcterList": [(kind.name, 0) for kind in KINDS]}
