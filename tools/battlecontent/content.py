"""The building blocks the category tables share: kinds, bases, areas, shoot points, skeletons and
animation timings. A category table (monsters.py, minions.py, ...) is a module of this folder that
defines KINDS; the generator finds it by that. It defines

    CATEGORY  the category's name, for messages
    BASES     {base name: base document}        the shared bases the category owns (may be empty)
    KINDS     [Kind(...)]                       one per kind: its template and skeleton
    POOL      {pool list field: [(kind, count)]} its entries in PoolManager.json (may be empty)

and nothing here needs changing when a category is added.
"""

from dataclasses import dataclass, field

GAME = "Prefabs/Game/"


# --- timings ----------------------------------------------------------------------------------

@dataclass(frozen=True)
class Timing:
    """Durations of the status animations and of the two attack forms, in seconds."""
    idle: float = 1.0
    move: float = 0.8
    delay: float = 1.0
    delay_after: float = 0.8
    damage: float = 0.5
    death: float = 0.8
    stun: float = 0.6
    attack: float = 0.8
    attack_start: float = 0.30
    attack_end: float = 0.45
    attack_shoot: float = 0.40

    def slower(self, factor):
        """The attack of a heavy kind: every attack time stretched by the factor, same order."""
        return Timing(self.idle, self.move, self.delay, self.delay_after, self.damage, self.death,
                      self.stun, round(self.attack * factor, 4), round(self.attack_start * factor, 4),
                      round(self.attack_end * factor, 4), round(self.attack_shoot * factor, 4))


STANDARD = Timing()
HEAVY = STANDARD.slower(1.5)


def attack_events(timing, melee):
    if melee:
        return [{"name": "Attack_Start", "time": timing.attack_start},
                {"name": "Attack_End", "time": timing.attack_end},
                {"name": "AniEnd_Attack", "time": timing.attack}]
    return [{"name": "Attack_Shoot", "time": timing.attack_shoot},
            {"name": "AniEnd_Attack", "time": timing.attack}]


def skeleton(timing, melee, skins=("default",), extra=None):
    """A skeleton document with the status animations and one attack; `extra` adds or replaces
    animations by name (skills, add-attacks)."""
    animations = {
        "Idle": {"duration": timing.idle},
        "Move": {"duration": timing.move},
        "Attack": {"duration": timing.attack, "events": attack_events(timing, melee)},
        "Delay": {"duration": timing.delay},
        "DelayAfter": {"duration": timing.delay_after},
        "Damage": {"duration": timing.damage},
        "Death": {"duration": timing.death},
        "Stun": {"duration": timing.stun},
    }
    for name, animation in (extra or {}).items():
        animations[name] = animation
    return {"skins": list(skins), "slots": [{"name": "body"}], "animations": animations}


# --- template parts ---------------------------------------------------------------------------

def area(name, pos, size, active=None):
    node = {"name": name}
    if active is not None:
        node["active"] = active
    node["components"] = [{"type": "UCCollider2D",
                           "fields": {"_colName": name, "_colPos": list(pos), "_colSize": list(size)}}]
    return node


def area_override(name, pos, size):
    """A child override that moves and resizes an area a base already has."""
    return {"components": [{"type": "UCCollider2D",
                            "fields": {"_colPos": list(pos), "_colSize": list(size)}}]}


def point(name, pos):
    return {"name": name, "transform": {"position": [pos[0], pos[1], 0]}}


def sprite_object():
    return {"name": "SpriteObject",
            "components": [{"type": "SkeletonAnimation",
                            "fields": {"animationName": "Idle", "loop": True}}]}


def base(name, children):
    return {"name": name, "children": children}


# --- kinds ------------------------------------------------------------------------------------

@dataclass
class Kind:
    """One kind: its template extends `base` and carries `cls`; its skeleton has the timing and skins
    given. `children` overrides or adds children by path; `fields` are further fields of the class;
    `components` are further components of the kind's object, after the class."""
    name: str
    cls: str
    base: str
    melee: bool
    timing: Timing = STANDARD
    skins: tuple = ("default",)
    children: dict = field(default_factory=dict)
    fields: dict = field(default_factory=dict)
    extra_animations: dict = field(default_factory=dict)
    components: list = field(default_factory=list)

    def template(self):
        children = {"SpriteObject": {"components": [{"type": "SkeletonAnimation",
                                                     "fields": {"skeleton": self.name}}]}}
        children.update(self.children)
        fields = {"_myKind": self.name}
        fields.update(self.fields)
        return {"base": GAME + self.base, "name": self.name,
                "components": [{"type": self.cls, "fields": fields}] + list(self.components),
                "children": dict(sorted(children.items()))}

    def skeleton(self):
        return skeleton(self.timing, self.melee, self.skins, self.extra_animations)
