"""The castle side's minion kinds (footman 1300, bowman 1301, bomb man 1333, catapult 1334) and their
bases. Each minion's skeleton carries every skin the SkinShop rows of its kind name, so that the
equipped skin always exists."""

import json
import os

from content import HEAVY, STANDARD, Kind, area, base, point, sprite_object

CATEGORY = "minions"

_DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "gde_data.json")


def shop_skins(kind):
    """The SkinShop skin names of the kind, in row order."""
    with open(_DATA, encoding="utf-8") as f:
        rows = json.load(f).values()
    names = [row["SkinName"] for row in rows if row.get("_gdeSchema") == "SkinShop" and row["Type"] == kind]
    return tuple(dict.fromkeys(names))


BE_HIT = ((0, 0.5), (0.8, 1))
# The footman stops for a target nearer than 1.5 x its attack range: its blow reaches that far. Its
# target is chosen by x alone, on any of the depth lanes, whose heights span 3: the blow reaches a
# ground foe on every lane.
ATTACK = ((0.9, 0.5), (1.8, 6))
SHOOT_POS = (0.5, 0.9)

BASES = {
    "_MinionMelee": base("_MinionMelee", [area("BeHitCollider", *BE_HIT),
                                          area("AttackCollider", *ATTACK, active=False),
                                          sprite_object()]),
    "_MinionRanged": base("_MinionRanged", [area("BeHitCollider", *BE_HIT),
                                            point("ShootPosAtk", SHOOT_POS),
                                            sprite_object()]),
}

# (kind, class, base, melee, timing, pool count)
ROSTER = [
    ("MinionHumanSword", "CONMinionHumanSword", "_MinionMelee", True, STANDARD, 5),
    ("MinionHumanBow", "CONMinionHumanBow", "_MinionRanged", False, STANDARD, 9),
    ("MinionHumanBomb", "CONMinionHumanBomb", "_MinionRanged", False, STANDARD, 2),
    ("MinionCatapult", "CONMinionCatapuIt", "_MinionRanged", False, HEAVY, 2),
]

KINDS = [Kind(name, cls, base_name, melee, timing=timing, skins=shop_skins(name))
         for name, cls, base_name, melee, timing, _ in ROSTER]

POOL = {"_poolMinionList": [(name, count) for name, *_, count in ROSTER]}
