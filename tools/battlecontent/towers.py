"""The wall tower kinds 1302-1331 (the boomerang line has no behaviour and no kind here): the class of
each line and the tower base."""

from content import STANDARD, Kind, area, base, point, sprite_object

CATEGORY = "towers"

BASES = {
    "_Tower": base("_Tower", [area("BeHitCollider", (0, 1), (1.6, 2)),
                              point("ShootPosAtk", (0.3, 1.8)),
                              sprite_object()]),
}

LINES = [
    ("RedCannon", "CONRedCannon"),
    ("RedMeteor", "CONRedMeteor"),
    ("BlueFrost", "CONBlueFrost"),
    ("BlueBalista", "CONBlueBalista"),
    ("YellowStorm", "CONYellowStorm"),
    ("YellowLightning", "CONYellowLightning"),
    ("GreenWind", "CONGreenWind"),
    ("PurplePoison", "CONPurplePoison"),
    ("PurpleGuard", "CONPurpleGuard"),
]

KINDS = [Kind(f"{line}{tier}", cls, "_Tower", False, timing=STANDARD)
         for line, cls in LINES for tier in (1, 2, 3)]

POOL = {"_poolTowerList": [(kind.name, 1) for kind in KINDS]}
