"""The few curves the balance is built from. Tune here, then re-run gen_gamedata.py.

Every number the generator writes is either one of these constants or comes out of one of these
functions, so a change of difficulty is a change of a handful of values, not of hundreds of rows.
"""

# --- Monsters -------------------------------------------------------------------------------------
# A monster kind belongs to one of six "eras" of 20 waves (1-20, 21-40, ... 101-120). Eras 0-3 are
# met once; from wave 81 on eras 4 and 5 alternate every 20 waves while the monster level keeps
# rising, so the late game never drops back to slimes. Base HP and attack grow geometrically per era.
MON_BASE_HP = 30.0
MON_BASE_ATK = 4.0
MON_ERA_HP_GROWTH = 1.45
MON_ERA_ATK_GROWTH = 1.35
# Per monster level: HP and attack added, as a fraction of the kind's base.
MON_PER_LEVEL_HP = 0.06
MON_PER_LEVEL_ATK = 0.05

# Monster level of a wave (ExtraValue MonLvFreeSet / MonLvRate): level = F + rate * (F + ... + m),
# m = wave - 1. Quadratic in the wave index, so the late endless game keeps pressing.
MON_LV_FREE_SET = 1
MON_LV_RATE = 0.01

# Armour per era (damage taken is scaled by 200 / (200 + armour)); heavy roles get more.
MON_ERA_ARMOR = 1.0
MON_HEAVY_ARMOR = 4.0

# Role multipliers (HP, attack, move speed).
ERA_WAVES = 20
CYCLING_ERAS = 2  # the last eras, which alternate for ever

ROLE = {
    "melee": (1.0, 1.0, 1.2),
    "tank": (2.4, 0.8, 0.9),
    "ranged": (0.7, 1.1, 1.1),
    "bat": (0.35, 0.5, 1.8),   # eight to a group
    "golem": (6.0, 2.2, 0.7),  # one to a group
    "dragon": (1.6, 1.4, 1.0),
    "siege": (1.1, 1.6, 0.8),
    "boss": (8.0, 2.5, 0.8),
}

# --- Champions ------------------------------------------------------------------------------------
# Champion HP and attack by stage (1-5) and difficulty (0-5).
CHAMP_BASE_HP = 6000.0
CHAMP_BASE_ATK = 60.0
CHAMP_STAGE_GROWTH = 2.2
CHAMP_DIFF_GROWTH = 1.8


def champ_hp(stage, diff):
    return round(CHAMP_BASE_HP * CHAMP_STAGE_GROWTH ** (stage - 1) * CHAMP_DIFF_GROWTH ** diff, 0)


def champ_atk(stage, diff):
    return round(CHAMP_BASE_ATK * CHAMP_STAGE_GROWTH ** (stage - 1) * CHAMP_DIFF_GROWTH ** diff, 0)


def champ_level(stage, diff):
    return 10 + 20 * (stage - 1) + 12 * diff


# --- Player units ---------------------------------------------------------------------------------
# Towers: base attack by star grade, and the per-level gain as a fraction of it.
TOWER_STAR_ATK = {1: 14.0, 2: 30.0, 3: 64.0}
TOWER_PER_LEVEL_ATK = 0.10
HERO_PER_LEVEL_HP = 0.10
HERO_PER_LEVEL_ATK = 0.10
MINION_PER_LEVEL_HP = 0.10
MINION_PER_LEVEL_ATK = 0.09
GATE_BASE_HP = 500.0
GATE_PER_LEVEL_HP = 60.0

# Enhancement factors per enhancement level (ExtraValue).
MON_ENHANCE_ATK = 0.05
MON_ENHANCE_HP = 0.08
UNIT_ENHANCE = 0.05
MINION_ENHANCE = 0.04
GATE_ENHANCE = 0.05

# --- Prices ---------------------------------------------------------------------------------------
# Level-up prices are linear (CostFirst + CostIncrease * (level - 1)); gold income per wave is
# WinGold * wave, so the reachable level grows about linearly with the wave.
WIN_GOLD = 12
DEFEAT_GOLD = 4

# Return (prestige reset): enhance stones = wave * RETURN_BASIC * (wave / RETURN_DIVIDE + 1), in
# integers, so a Return at wave 30 pays 360 stones and one at wave 100 pays 3300.
RETURN_BASIC = 3
RETURN_DIVIDE = 10

# Town: cost growth per level of buildings and lines.
BLDG_MAGNIFY_GOLD = 1.45
BLDG_MAGNIFY_RES = 1.35
BLDG_MAGNIFY_TIME = 1.3

# Talent experience needed per talent level: a + b * lv^2.
TAL_EXP_A = 80
TAL_EXP_B = 12


def tal_exp(lv):
    return TAL_EXP_A + TAL_EXP_B * lv * lv


# Stage map: each set of 50 stages is one step harder; inside a set the enhancement level rises.
def stage_enhance(stage):
    return (stage - 1) // 10 + 5 * ((stage - 1) // 50)
