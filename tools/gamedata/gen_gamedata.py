#!/usr/bin/env python3
"""Writes the game's data resources assets/gde_data.json and assets/gde_relic_data.json, the test
override assets/gde_test_data.json, and tools/gamedata/schema.json (the column lists and row
counts that the loader and the content check share).

Deterministic: the same sources give byte-identical files. Run from anywhere:
    python3 tools/gamedata/gen_gamedata.py
"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import curves  # noqa: E402
import names  # noqa: E402
import texts  # noqa: E402
import units  # noqa: E402
from columns import COLUMNS  # noqa: E402

GAME_VERSION = "1.8.0"


def read_eprefabs():
    """The kinds and values of core/registry/ePrefabsList.h, so the data cannot drift from the enum."""
    with open(os.path.join(ROOT, "core", "registry", "ePrefabsList.h"), encoding="utf-8") as f:
        src = f.read()
    pairs = re.findall(r"X\((\w+),\s*(-?\d+)\)", src)
    return {name: int(value) for name, value in pairs}


EPREFABS = read_eprefabs()


# --- rows -----------------------------------------------------------------------------------------

class Table:
    def __init__(self, schema, resource):
        self.schema = schema
        self.resource = resource
        self.rows = []  # (key, values)

    def add(self, key, **values):
        cols = COLUMNS[self.schema]
        names_ = [c for c, _ in cols]
        missing = [c for c in names_ if c not in values]
        extra = [c for c in values if c not in names_]
        if missing or extra:
            raise ValueError(f"{self.schema} {key}: missing {missing} extra {extra}")
        row = {"_gdeSchema": self.schema}
        for c, t in cols:
            row[c] = convert(values[c], t, f"{self.schema}.{key}.{c}")
        self.rows.append((key, row))


def convert(v, t, where):
    if t == "int":
        if isinstance(v, bool) or not isinstance(v, int):
            if isinstance(v, float) and v.is_integer():
                return int(v)
            raise TypeError(f"{where}: int expected, got {v!r}")
        if not -2**31 <= v < 2**31:
            raise ValueError(f"{where}: out of int range")
        return v
    if t == "float":
        if not isinstance(v, (int, float)) or isinstance(v, bool):
            raise TypeError(f"{where}: float expected, got {v!r}")
        return float(round(float(v), 4))
    if t == "string":
        if not isinstance(v, str):
            raise TypeError(f"{where}: string expected, got {v!r}")
        return v
    inner = t[:-2]
    if not isinstance(v, (list, tuple)):
        raise TypeError(f"{where}: list expected, got {v!r}")
    return [convert(x, inner, where) for x in v]


TABLES = {}


def table(schema, resource="gde_data"):
    t = Table(schema, resource)
    TABLES[schema] = t
    return t


# Tables of the item system ("relics") live in the second resource; everything else in the first.
RELIC_TABLES = {"Item", "Equipment", "Gem", "Prefix", "Suffix", "Options", "Abilties", "ItemBox", "BossBox",
                "GemBox", "EtcValues", "MonDropRate"}


def new_table(schema):
    return table(schema, "gde_relic_data" if schema in RELIC_TABLES else "gde_data")


# --- single-row tables ----------------------------------------------------------------------------

def gen_game_version():
    new_table("GameVersion").add("VERSION", BuildType="LIVE", GameVer=GAME_VERSION)


CHECK_WAVE = [30, 20, 3, 6, 5, 8, 10, 12]  # Return, champion text, towers, items, shop, town, auto x2


def gen_extra_value():
    new_table("ExtraValue").add(
        "GlobalVal_1",
        IFPlusIdx=0, MonGroupStart=3, MonGroupMax=12, MonLvFreeSet=curves.MON_LV_FREE_SET, BossIdNum=8,
        ReturnWave=CHECK_WAVE[0], WorkerTime=600, WorkerGetCnt=12, StorageCnt=500, ShopActive=1,
        TalResetStone=100, AutoWave=CHECK_WAVE[6], ShopOpenWave=CHECK_WAVE[4], ItemOpenWave=CHECK_WAVE[3],
        AutoSkillGold=50, StoneUpWave=50, IFSpawnDelay=3.0, MonGroupBasic=0.1, MonLvRate=curves.MON_LV_RATE,
        WaveSpawnDelay=3.0, WpRateTime=0.5, MonEnhanceAtkVal=curves.MON_ENHANCE_ATK,
        MonEnhanceHpVal=curves.MON_ENHANCE_HP, UnitEnhanceVal=curves.UNIT_ENHANCE,
        MinionEnhanceVal=curves.MINION_ENHANCE, GateEnhanceVal=curves.GATE_ENHANCE, WorkerGoldVal=1.0,
        LangCode="ENG", TalExpRange=[1, 50], SkinAdsMax=[5, 10], CheckWave=CHECK_WAVE)


def gen_reward():
    new_table("Reward").add(
        "Reward_1",
        GoldFirst=100, GoldIncrease=20, ReturnGold=0, Jewel=0, WinGold=curves.WIN_GOLD,
        DefeatGold=curves.DEFEAT_GOLD, AdsVal=3, ReturnBasic=curves.RETURN_BASIC, ReturnDivide=curves.RETURN_DIVIDE, ReturnAdsCnt=3,
        StorageAdsCnt=5, ChampOpenVal=CHECK_WAVE[1],
        ReturnIncrese=0.1, TowerEhncIncrese=0.1, HeroEhncIncrese=0.1, GateEhncIncrese=0.1,
        MinionEhncIncrese=0.1,
        # [0] wood and jewels of a win, [1] unused, [2] wood and [3] jewels of a loss
        WoodOre=[5, 0, 2, 2],
        # enhancement price: base A and step B; 0 gate, 1-4 minions, 5 heroes, 6-8 towers of 1-3 stars
        EhnValA=[10, 8, 8, 10, 12, 15, 10, 20, 40],
        EhnValB=[5, 4, 4, 5, 6, 8, 5, 10, 20],
        # talent experience of a win: w*w*a - b*w + c
        ExpVal=[2, 1, 20],
        HerosVal=[2000, 1000],
        FirstRewards=[3000, 100, 100],
        GetBossStone=[10, 20],
        # [0] every n-th wave pays [1] times the gold of a win, [2] times that of a loss
        BattleValue=[10.0, 2.0, 1.0],
        # [0],[1] level-up price curve, [2],[3] enhancement chance curve
        UpgradeVal=[1.0, 2.0, 1.0, 2.0])


def gen_etc_stage():
    new_table("EtcStage").add(
        "StageETC_1",
        Index=0, BaseStamina=30, TimeStamina=300, EnergyAddCnt=10, NeedBossStamina=5, NeedIFStamina=3,
        IfStoneReward=0, NeedStageStamina=[2, 3, 4], NeedStarList=[10, 25, 50],
        StarBoxList=[45, 46, 47], StarBoxList2=[48, 49, 50], StarBoxList3=[51, 52, 53])


EQUIP_TIERS = 4
GEM_TIERS = 13


def gen_etc_values():
    new_table("EtcValues").add(
        "etc0",
        StoneRimit=999999, GoldRimit=999999999, StorageNeedGold=20000, StorageNeedRes=200, KeyBasicCnt=5,
        KeyNeedStone=100, KeyUpMaxCnt=1, KeyMaxCnt=10, KeyCoolTime=1800, KeyAdsMaxCnt=5, KeyAdsPlusCnt=1,
        BoxStorageCnt=20, BoxUpCnt=5, StorageMaxCnt=6, MonGemRate=1.5, UpgradeVal1=0.0, UpgradeVal2=10.0,
        DropValue=0.0, RimitList=[50, 100, 150], IdentityPrice=[500, 2000, 8000, 30000],
        EquipmentWave=[10, 40, 80, 120], GemWave=[10, 30, 60, 90])


# --- battlefield ----------------------------------------------------------------------------------

def gen_layer():
    t = new_table("Layer")
    for i in range(31):
        t.add(f"L_{i + 1}", layerIndex=float(i), zAxis=round(0.1 * i, 2), yAxis=round(-4.0 + 0.1 * i, 2))


def gen_bonus_wp():
    t = new_table("BonusWP")
    for i, (a, b, wp) in enumerate([(3, 4, 1), (5, 7, 2), (8, 11, 3), (12, 9999, 4)]):
        t.add(f"WP_{i + 1}", CountFrom=a, CountTo=b, BounsWP=wp)


def kind_rows():
    """Stat rows of every fighting kind, in table order: bases, monsters, champions, minions,
    heroes, towers. Returns a list of (group, basic values, growth values)."""
    rows = []

    def basic(name, type_, unit, attack, hp, atk, *, reach, detect, speed, delay, after, maxc,
              reinforce=("None", "None"), armor=0.0, magic=0.0):
        return dict(Index=EPREFABS[name], AttackMaxCount=maxc, Range=detect[0], RangeEnd=detect[1],
                    AttackRange=reach, MoveSpeed=speed, AttackDelay=delay, AttackDelayRandom=round(delay * 0.2, 2),
                    AttackAfterDelay=after, HP=hp, AttackDamage=atk, MagicDamage=magic, Armor=armor,
                    MagicResist=0.0, CriticalRate=0.0, CriticalDamage=0.0, HPRegen=0.0, IndexName=name,
                    Type=type_, UnitType=unit, AttackType=attack, Reinforce1=reinforce[0],
                    Reinforce2=reinforce[1])

    def growth(name, per_hp, per_atk, *, cost=0.0, cool=0.0, bar=2.2, per_armor=0.0):
        return dict(Index=EPREFABS[name], SummonCost=cost, SummonCool=cool, HPBarPos=bar, PerHP=per_hp,
                    PerAttackDamage=per_atk, PerMagicDamage=0.0, PerArmor=per_armor, PerMagicResist=0.0,
                    PerCriticalRate=0.0, PerCriticalDamage=0.0, PerHPRegen=0.0, IndexName=name,
                    NameText=names.unit_name(name)[1])

    # Castle gate and its decoration: HP grows with the gate level.
    for name in ("BaseBlank", "BaseDeco"):
        hp = curves.GATE_BASE_HP
        rows.append(("Base", basic(name, "Base", "Ground", "None", hp, 0.0, reach=0.0, detect=(0.0, 0.0), speed=0.0,
                                   delay=1.0, after=0.0, maxc=0),
                     growth(name, curves.GATE_PER_LEVEL_HP, 0.0, bar=4.0)))

    slot_of = {}
    era_of = {}
    for era, kinds in enumerate(units.MONSTER_ERAS):
        for slot, k in enumerate(kinds, start=1):
            slot_of[k] = slot
            era_of[k] = era
    for name in sorted(slot_of, key=lambda k: EPREFABS[k]):
        era, slot = era_of[name], slot_of[name]
        role = units.monster_role(name, slot)
        fh, fa, fs = curves.ROLE[role]
        hp = round(curves.MON_BASE_HP * curves.MON_ERA_HP_GROWTH ** era * fh, 0)
        atk = round(curves.MON_BASE_ATK * curves.MON_ERA_ATK_GROWTH ** era * fa, 1)
        fly = units.monster_race(name) in ("Bat", "Dragon")
        ranged = name in units.RANGED_MONSTERS
        reach = 9.0 if role == "siege" else 6.0 if ranged else 1.2 if role not in ("golem", "boss") else 1.6
        detect = (reach - 0.5, reach + 1.0) if ranged else (reach, reach + 0.4)
        rows.append(("Monster",
                     basic(name, "Boss" if slot == 8 else "Monster", "Fly" if fly else "Ground",
                           "Range" if ranged else "Melee", hp, atk, reach=reach, detect=detect,
                           speed=round(1.1 * fs, 2), delay=2.4 if ranged else 1.6, after=0.4, maxc=1,
                           armor=era * (curves.MON_HEAVY_ARMOR if role in ("tank", "golem", "boss")
                                        else curves.MON_ERA_ARMOR)),
                     growth(name, round(hp * curves.MON_PER_LEVEL_HP, 2), round(atk * curves.MON_PER_LEVEL_ATK, 3),
                            bar=3.6 if role in ("golem", "boss", "dragon") else 2.2)))
    for stage, name in enumerate(units.CHAMPIONS, start=1):
        ranged = name in units.RANGED_CHAMPIONS
        hp = curves.champ_hp(stage, 0)
        atk = curves.champ_atk(stage, 0)
        rows.append(("Monster",
                     basic(name, "Champ", "Ground", "Range" if ranged else "Melee", hp, atk,
                           reach=7.0 if ranged else 1.8, detect=(6.5, 8.0) if ranged else (1.8, 2.4), speed=0.8,
                           delay=2.2, after=0.6, maxc=1, armor=float(stage * 2)),
                     growth(name, round(hp * 0.05, 1), round(atk * 0.05, 2), bar=4.2)))

    for name, melee, hp, atk, reach, speed in units.MINIONS:
        rows.append(("Minion",
                     basic(name, "Minion", "Ground", "Melee" if melee else "Range", hp, atk, reach=reach,
                           detect=(reach, reach + 0.5) if melee else (reach - 1.0, reach + 1.0), speed=speed,
                           delay=1.4 if melee else 2.0, after=0.3, maxc=1 if name != "MinionHumanBomb" else 3),
                     growth(name, round(hp * curves.MINION_PER_LEVEL_HP, 2),
                            round(atk * curves.MINION_PER_LEVEL_ATK, 3))))

    for name, melee, cost, cool, hp, atk, reach in units.HEROES:
        rows.append(("Hero",
                     basic(name, "Hero", "Ground", "Melee" if melee else "Range", hp, atk, reach=reach,
                           detect=(reach, reach + 0.5) if melee else (reach - 1.0, reach + 1.0), speed=1.6,
                           delay=1.2 if melee else 1.6, after=0.3, maxc=2 if melee else 1,
                           armor=3.0 if melee else 1.0),
                     growth(name, round(hp * curves.HERO_PER_LEVEL_HP, 2), round(atk * curves.HERO_PER_LEVEL_ATK, 3),
                            cost=cost, cool=cool, bar=2.8)))

    for line, factor, maxc, delay, reach, reinforce in units.TOWER_LINES:
        for star in (1, 2, 3):
            name = f"{line}{star}"
            atk = round(curves.TOWER_STAR_ATK[star] * factor, 1)
            rows.append(("Tower",
                         basic(name, "Tower", "Ground", "Range", 1000.0, atk, reach=reach + star,
                               detect=(reach - 2.0 + star, reach + star), speed=0.0,
                               delay=round(delay - 0.1 * (star - 1), 2), after=0.2, maxc=maxc + (star - 1),
                               reinforce=reinforce),
                         growth(name, 0.0, round(atk * curves.TOWER_PER_LEVEL_ATK, 3))))
    return rows


def gen_characters():
    basic_t = new_table("CharacterBasic")
    growth_t = new_table("CharacterGrowth")
    counters = {}
    for group, b, g in kind_rows():
        n = counters[group] = counters.get(group, 0) + 1
        basic_t.add(f"{group}_B{n}", **b)
        growth_t.add(f"{group}_G{n}", **g)


def gen_waves():
    aw = new_table("AutoWave")
    n = 0
    era_len = curves.ERA_WAVES
    eras = len(units.MONSTER_ERAS)
    for slot in range(1, 9):
        for era, kinds in enumerate(units.MONSTER_ERAS):
            name = kinds[slot - 1]
            n += 1
            term = era_len * curves.CYCLING_ERAS if era >= eras - curves.CYCLING_ERAS else 0
            aw.add(f"AWD_{n}", GroupNum=slot, StartNum=1 + era * era_len, StreamNum=era_len, Term=term,
                   Kind=name, Race=units.monster_race(name))
    wp = new_table("WavePattern")
    patterns = [
        [1, 2, 3, 1, 5, 6, 7, 4],
        [1, 1, 2, 3, 4, 5],
        [1, 2, 2, 3, 6, 7],
        [1, 3, 4, 2, 5, 3],
        [2, 1, 5, 3, 7, 4, 6],
        [1, 4, 2, 6, 3, 5],
        [3, 1, 2, 7, 1, 4],
        [1, 2, 3, 4, 5, 6, 7],
    ]
    for i, p in enumerate(patterns):
        wp.add(f"Pattern_{i + 1}", PtrnList=p)


DIFFICULTIES = ["NORMAL", "HARD", "EXPERT", "VETERAN", "MASTER", "LEGEND"]


def gen_champ_waves():
    t = new_table("ChampWave")
    n = 0
    for stage, champ in enumerate(units.CHAMPIONS, start=1):
        escorts = units.MONSTER_ERAS[stage - 1][:4]
        for d, diff in enumerate(DIFFICULTIES):
            n += 1
            lv = curves.champ_level(stage, d)
            box = 21 + min(stage - 1 + d // 2, 9)
            t.add(f"BOSS_STAGE{n}", Index=100 * stage + d + 1, StageIndex=stage, MonLv=lv,
                  EnhanceLv=2 * d + stage - 1, DropBoxEa=1 + d // 2, ChampHp=curves.champ_hp(stage, d),
                  ChampAtk=curves.champ_atk(stage, d), GroupTerm=round(9.0 - 0.8 * d, 1), Difficulty=diff,
                  ChampName=champ, ChampSkDt1=[3, 200 + 20 * d, 0], ChampSkDt2=[50, 20 + 5 * d, 1 + d // 2],
                  ChampSkDt3=[4, 1 + d // 2, 0], ChampSkDt4=[40, 20 + 5 * d, 1 + d // 3],
                  MonNums=[4, 3, 5, 3][:len(escorts)], RewardList=[5000 * stage * (d + 1), 50 * stage * (d + 1)],
                  DropBoxList=[box, min(box + 1, 30), 31 + min(stage + d, 13)], DropBoxRate=[0.6, 0.3, 0.1],
                  MonNames=escorts)


def gen_upgrade():
    t = new_table("Upgrade")
    rows = [
        ("Gate", 100, 40), ("BowMan", 80, 30), ("FootMan", 120, 45), ("BombMan", 200, 70),
        ("Catapult", 300, 100), ("HeroLevelUp", 150, 60), ("TowerLevelUp", 100, 40),
        ("TowerStone", 50, 0), ("ReinforceCopy", 1, 0),
    ]
    for line, *_ in units.TOWER_LINES:
        for star in (1, 2, 3):
            rows.append((f"{line}{star}", 50 * star * star, star))  # wood/ore price, gems needed
    rows += [("TowerGem1", 2, 0), ("TowerGem2", 4, 0), ("TowerGem3", 6, 0)]  # gem tiers of the tower tree
    rows += [("TowerReinforce1", 500, 0), ("TowerReinforce2", 1500, 0), ("TowerReinforce3", 4000, 0)]
    for i, (kind, first, inc) in enumerate(rows):
        t.add(f"Upgrade_{i + 1}", CostFirst=first, CostIncrease=inc, CostKind=kind)


def gen_tower_gacha():
    t = new_table("TowerGatcha")
    n = 0
    for star, chance in ((1, 70), (2, 25), (3, 5)):
        for line, *_ in units.TOWER_LINES:
            n += 1
            t.add(f"TowerGatcha_{n}", Chance=chance, Name=f"{line}{star}")


def gen_skills():
    t = new_table("Skill")
    for i, (name, *_) in enumerate(units.HEROES):
        cool, cost, dmg = units.HERO_SKILLS[name]
        t.add(f"SKILL_{i + 1}", CoolTime=cool, Cost=cost, Damage=dmg, IndexName=name)


# --- town -----------------------------------------------------------------------------------------

BUILDINGS = [
    # (IndexName, number, required hall level, max level, time s, gold, wood, jewel, stone)
    ("bldg_townhall", 0, 0, 10, 600, 5000, 100, 100, 0),
    ("bldg_workerhut", 1, 1, 5, 120, 1000, 20, 20, 0),
    ("bldg_barrack", 2, 1, 10, 300, 3000, 50, 50, 0),
    ("bldg_forge", 3, 2, 10, 400, 5000, 80, 80, 0),
    ("bldg_guild", 4, 2, 1, 600, 8000, 120, 120, 100),
    ("bldg_storage", 5, 1, 20, 180, 2000, 40, 40, 0),
    ("bldg_lab", 6, 3, 10, 900, 10000, 150, 150, 200),
    ("bldg_manatree", 7, 3, 10, 600, 8000, 120, 120, 100),
]

# Upgrade lines: (building, count, lines on the first tab, max level, UpgradeVal, base gold). Guild
# lines cost the guild's hero price instead of gold; their UpgradeVal is the level step of a hire.
LINES = [
    ("workerhut", 3, 3, 5, 1.0, 1500),
    ("barrack", 7, 3, 20, 0.05, 2000),
    ("forge", 7, 3, 10, 0.1, 3000),
    ("guild", 7, 7, 1, 1.0, 0),
    ("lab", 5, 5, 10, 5.0, 5000),
    ("manatree", 3, 3, 10, 1.0, 4000),
]
# Line rows whose level limit or value differs from their building's default.
LINE_OVERRIDES = {
    "bldg_barrack_01": (1, 1.0), "bldg_barrack_02": (1, 1.0), "bldg_barrack_03": (1, 1.0),  # unlocks
    "bldg_lab_01": (10, 1.0),
    "bldg_lab_05": (10, -0.03),  # 3 % off enhancement and reinforcement per level
}


def gen_bldg():
    t = new_table("Bldg")
    for name, no, hall, cnt, tm, gold, wood, jewel, stone in BUILDINGS:
        val = 100.0 if name == "bldg_storage" else 0.0
        t.add(name, Index=no, RequiredHallLv=hall, UpgradeCnt=cnt, Time=tm, NeedGold=gold, NeedWood=wood,
              NeedJewel=jewel, NeedStone=stone, UpgradeVal=val, MagnifyTime=curves.BLDG_MAGNIFY_TIME,
              MagnifyGold=curves.BLDG_MAGNIFY_GOLD, MagnifyRes=curves.BLDG_MAGNIFY_RES, IndexName=name,
              BldgType=name[len("bldg_"):], Type="bldg")
    number = {b[0][len("bldg_"):]: b[1] for b in BUILDINGS}
    for bldg, count, first_tab, cnt, val, gold in LINES:
        for i in range(1, count + 1):
            name = f"bldg_{bldg}_{i:02d}"
            row_tab = "upgrade" if i <= first_tab else "upgrade2"
            row_cnt, row_val = LINE_OVERRIDES.get(name, (cnt, val))
            t.add(name, Index=100 * number[bldg] + i, RequiredHallLv=1, UpgradeCnt=row_cnt, Time=120 * i,
                  NeedGold=gold * i, NeedWood=10 * i, NeedJewel=10 * i, NeedStone=0, UpgradeVal=row_val,
                  MagnifyTime=curves.BLDG_MAGNIFY_TIME, MagnifyGold=curves.BLDG_MAGNIFY_GOLD,
                  MagnifyRes=curves.BLDG_MAGNIFY_RES, IndexName=name, BldgType=bldg, Type=row_tab)


def gen_talents():
    t = new_table("Talents")
    for i, (ability, suffix, value, maxc, kor, eng) in enumerate(names.TALENTS):
        t.add(f"TALENTS_{i + 1}", IndexNo=i, MaxCnt=maxc, AbilitiesIndex=ability, IncreaseValue=value,
              IndexName=f"TALENTS_{i + 1}", Type="BASE" if i in (0, 5, 10, 15) else "CHAIN", DescKOR=kor,
              DescENG=eng, SuffixIndex=suffix)
    e = new_table("TalentsExp")
    for lv in range(1, 51):
        e.add(f"TalExp_{lv}", LV=lv, Exp=curves.tal_exp(lv))


def gen_need_stone():
    t = new_table("NeedStone")
    for lv in range(1, 112):
        t.add(f"NeedStone{lv}", Level=lv, NeedStoneCnt=10 * lv, NeedStoneCnt2=20 * lv, NeedStoneCnt3=40 * lv)


SKIN_CATEGORIES = ["BaseBlank", "MinionHumanBow", "MinionHumanSword", "MinionHumanBomb", "MinionCatapult"]


def gen_skins():
    t = new_table("SkinShop")
    n = 0
    # The skin bonus: (ability, suffix) per category; suffix rows name the minion kinds.
    bonus = [(3, 212), (1, 222), (1, 221), (1, 223), (1, 224)]
    for c, cat in enumerate(SKIN_CATEGORIES):
        count = 10 if c < 4 else 9
        for k in range(count):
            n += 1
            index = 1000 * (c + 1) + k
            need_index, need_value, ads = ((-1, 0, 0) if k == 0 else (0, 20000 * k * k, 0) if k % 3 == 1
                                           else (5, 200 * k, 0) if k % 3 == 2 else (3, 0, 3 + k))
            ab, sx = bonus[c]
            kor, eng, chn = names.skin_name(cat, k)
            spine = f"Base_{k + 1}" if c == 0 else cat
            t.add(f"SKIN{n}", Index=index, OpenWave=0, SuffixIndex1=sx if k else -1,
                  AbilitiesIndex1=ab if k else -1, SuffixIndex2=201 if k >= 5 else -1,
                  AbilitiesIndex2=7 if k >= 5 else -1, NeedIndex=need_index, NeedValue=need_value, AdsCnt=ads,
                  AbilitiesValue1=float(2 * k), AbilitiesValue2=float(k - 4) if k >= 5 else 0.0, Type=cat,
                  NameEng=eng, NameKor=kor, NameChn=chn, SkinName="default" if k == 0 else f"skin_{k:02d}",
                  SpineName=spine, desc="", desc2="")


def gen_shop():
    t = new_table("Shop")
    rows = [
        (2, "gold_2", "GOODS", "ADVS", 0.0, 0.0, "0", [5000]),
        (3, "gold_3", "GOODS", "INAPP", 1.99, 0.0, "1", [50000]),
        (4, "gold_4", "GOODS", "INAPP", 9.99, 14.99, "2", [300000]),
        (5, "res_2", "GOODS", "ADVS", 0.0, 0.0, "0", [50]),
        (6, "res_3", "GOODS", "INAPP", 1.99, 0.0, "1", [500]),
        (7, "res_4", "GOODS", "INAPP", 9.99, 0.0, "2", [3000]),
        (8, "work_1", "BATTLE", "ADVS", 0.0, 0.0, "0", [1800]),
        (9, "work_2", "BATTLE", "INAPP", 2.99, 0.0, "0", [86400]),
        (10, "bldg_1", "BATTLE", "INAPP", 9.99, 0.0, "0", [1]),
        (11, "speed_2", "BATTLE", "ADVS", 0.0, 0.0, "0", [1800]),
        (12, "speed_3", "BATTLE", "INAPP", 1.99, 0.0, "0", [86400]),
        (13, "speed_4", "BATTLE", "INAPP", 14.99, 0.0, "0", [-1]),
        (14, "mana_2", "BATTLE", "ADVS", 0.0, 0.0, "0", [1800]),
        (15, "mana_3", "BATTLE", "INAPP", 1.99, 0.0, "0", [86400]),
        (16, "mana_4", "BATTLE", "INAPP", 14.99, 0.0, "0", [-1]),
        (17, "box_1", "BOX", "INAPP", 2.99, 0.0, "Equipment", [14]),
        (18, "box_2", "BOX", "INAPP", 2.99, 0.0, "Gem", [24]),
        (20, "box_5", "BOX", "INAPP", 9.99, 0.0, "Equipment", [18]),
        (22, "key_1", "NONE", "INAPP", 0.99, 0.0, "0", [5]),
        (23, "key_2", "NONE", "INAPP", 3.99, 0.0, "1", [25]),
        (24, "key_3", "NONE", "INAPP", 9.99, 0.0, "2", [70]),
        (25, "energy_1", "NONE", "INAPP", 0.99, 0.0, "0", [30]),
        (26, "energy_2", "NONE", "INAPP", 3.99, 0.0, "1", [150]),
        (27, "energy_3", "NONE", "INAPP", 9.99, 0.0, "2", [400]),
        (31, "set_1", "PACKAGE", "INAPP", 4.99, 9.99, "0", [3, 6, 12, 22]),
    ]
    for index, name, tap, type_, price, sale, icon, basic in rows:
        t.add(f"Goods_{index}", Index=index, Price=price, SalePrice=sale, Name=name, TapKind=tap, Type=type_,
              IconName=icon, BasicVal=[float(v) for v in basic])


# --- stages ---------------------------------------------------------------------------------------

def gen_stages():
    t = new_table("Stage")
    heroes_by_stage = {5: "Warrior", 15: "Archer", 30: "Hunter", 45: "FrostMage", 60: "Monk", 80: "FireMage",
                       100: "Priest"}
    for s in range(1, 151):
        set_ = (s - 1) // 50
        chest = -1
        if s % 10 == 0 and s not in heroes_by_stage:
            chest = 11 + min(s // 10, 19)
        gold = 200 * s * (set_ + 1)
        kor, eng = names.stage_name(s)
        t.add(f"Stage_{s}", StageIndex=s, LoadWave=s, StageLv=curves.MON_LV_FREE_SET + s, EnhanceLv=curves.stage_enhance(s),
              StagePowerStat=int(round(100 * s ** 1.5)), StageGroup=set_, StageRewardChest=chest, StageRewardChestEa=1,
              GetGemRate=0.05, MonDropIndex=f"drop{1 + (s - 1) // 9}", StageIndexENG=eng, StageIndexKOR=kor,
              StageBackground=f"BgStage00{1 + (s - 1) % 4}", StageRewardHero=heroes_by_stage.get(s, ""),
              Tutoial="1" if s == 1 else "", StageRewardMoney1=[gold, 20 + s, 5 + s // 5, 50 + 5 * s],
              StageRewardMoney2=[gold // 4, 5 + s // 4, 1 + s // 10, 10 + s],
              GetGemList=[gem_index(k, 1 + min((s - 1) // 12, GEM_TIERS - 1)) for k in range(5)],
              GetGemRateList=[0.2] * 5)
    r = new_table("InfinityReward")
    for i in range(20):
        wave = 10 * (i + 1) if i < 10 else 100 + 25 * (i - 9)
        r.add(f"IFReward{i + 1}", NeedWave=wave, BoxNo=11 + min(i, 19), BoxCnt=1 + i // 5)


# --- items ----------------------------------------------------------------------------------------

GEM_COLOURS = ["Red", "Blue", "Yellow", "Green", "Purple", "White", "Black"]
# Base number of each gem colour; Green and Purple swap places, as the tower tree reads them.
GEM_BASE = {"Red": 50000, "Blue": 51000, "Yellow": 52000, "Green": 53000, "Purple": 54000, "White": 55000,
            "Black": 56000}
# Ability, target and value per tier of each gem colour.
GEM_EFFECT = {"Red": (1, 201, 1.0), "Blue": (6, 205, 0.02), "Yellow": (21, 203, 2.0), "Green": (2, 204, 0.02),
              "Purple": (3, 201, 1.0), "White": (7, 201, 1.0), "Black": (11, 201, 1.0)}


def gem_index(colour, tier):
    return GEM_BASE[GEM_COLOURS[colour]] + tier


# Main-ability amount per tier, and the targets the main option is drawn from. Abilities that act on a
# unit's own sheet always name targets: an option without a target applies to every sheet built,
# monsters included. Game-wide abilities (gold, mana, workers, spawning) need none.
EQUIP_STAT_STEP = {1: 3.0, 3: 4.0, 2: 0.05, 6: 0.03, 21: 3.0, 7: 2.0, 11: 2.0, 14: 1.0, 9: 2.0, 10: 2.0, 17: 0.5}
EQUIP_TARGETS = {
    ("Weapon", 1): [201, 203, 204, 205],
    ("Armory", 3): [201, 203, 204, 212],
    ("Accessories", 6): [205, 201],
    ("Accessories", 21): [203, 225, 226],
    ("Accessories", 2): [204, 201],
}
EQUIP_KINDS = [("Weapon", 10001, 23, 1), ("Armory", 20001, 20, 3), ("Accessories", 30001, 25, None)]
ACCESSORY_ABILITIES = [7, 11, 6, 21, 2, 14, 9, 10, 17]


def equipment_list():
    out = []
    for kind, first, count, ability in EQUIP_KINDS:
        for i in range(count):
            tier = 1 + i * EQUIP_TIERS // count
            ab = ability if ability is not None else ACCESSORY_ABILITIES[i % len(ACCESSORY_ABILITIES)]
            out.append((first + i, kind, tier, ab, i))
    return out


def gen_items():
    item = new_table("Item")
    n = 0

    def add_item(index, type_, sound, nm):
        nonlocal n
        item.add(f"i{n}", Index=index, NameKor=nm[0], NameEng=nm[1], NameChn=nm[2], Type=type_, SoundName=sound)
        n += 1

    for index, nm in enumerate(names.RESOURCE_ITEMS):
        add_item(index, "Res", "00_kv_sfx_item_key_get" if index == 4 else "effect_etc_coin", nm)
    boxes = list(range(11, 55))
    for b in boxes:
        add_item(b, "ItemBox", "00_kv_sfx_item_box_open", names.box_name(b))
    equipment = equipment_list()
    for index, kind, tier, ab, i in equipment:
        add_item(index, "Equipment", "00_kv_sfx_item_identify", names.equipment_name(kind, i, tier))
    for c, colour in enumerate(GEM_COLOURS):
        for tier in range(1, GEM_TIERS + 1):
            add_item(gem_index(c, tier), "Gem", "00_kv_sfx_item_jewel_eqip", names.gem_name(colour, tier))
    add_item(100, "Package", "effect_etc_coin", names.PACKAGE_ITEM)

    eq = new_table("Equipment")
    for index, kind, tier, ab, i in equipment:
        base = EQUIP_STAT_STEP[ab] * tier
        d = names.equipment_desc(kind, ab)
        suffixes = EQUIP_TARGETS.get((kind, ab), [-1])
        eq.add(f"e{10001 + len(eq.rows)}", Index=index, Tier=tier, AbilitiesIndex=ab, NeedPrice=500 * tier * tier,
               UpgradeMaxCnt=5 + 5 * tier, UpgradeValue=round(base * 0.2, 2), Description=d[0], DescriptionENG=d[1],
               DescriptionCHN=d[2], RankRange=[1, 2, 3, 4], OptionCount=[0, 1, 2, 3], SuffixIdxList=suffixes,
               StatRangeNormal=[base, base * 1.5], StatRangeMagic=[base * 1.5, base * 2.0],
               StatRangeRare=[base * 2.0, base * 3.0], StatRangeUnique=[base * 3.0, base * 4.5])

    gem = new_table("Gem")
    for c, colour in enumerate(GEM_COLOURS):
        ab, sx, step = GEM_EFFECT[colour]
        for tier in range(1, GEM_TIERS + 1):
            d = names.gem_desc(colour)
            gem.add(f"g{50001 + len(gem.rows)}", Index=gem_index(c, tier), Tier=tier, AbilitiesIndex=ab, DescENG=d[1],
                    DescKOR=d[0], DescCHN=d[2], SuffixIndex=[sx], StatRange=[round(step * tier, 3)])

    box = new_table("ItemBox")
    for b in boxes:
        if b <= 30:  # equipment boxes, better tiers as the number rises
            lvl = b - 11
            tiers = [1, 2, 3, 4]
            w = [max(0.0, 0.7 - 0.04 * lvl), 0.2 + 0.01 * lvl, 0.08 + 0.02 * lvl, 0.02 + 0.01 * lvl]
            item_cnt, gem_cnt = 1 + lvl // 7, 1 + lvl // 10
            gem_tiers = [1 + lvl // 3, 2 + lvl // 3]
        elif b <= 44:  # gem boxes
            lvl = b - 31
            tiers, w = [1], [1.0]
            item_cnt, gem_cnt = 0, 3 + lvl // 3
            gem_tiers = [1 + lvl * 11 // 13, 2 + lvl * 11 // 13]
        else:  # star and reward boxes: resources and a little of everything
            lvl = b - 45
            tiers = [1, 2, 3]
            w = [0.6, 0.3, 0.1]
            item_cnt, gem_cnt = 1, 2
            gem_tiers = [1 + lvl, 2 + lvl]
        total = sum(w)
        w = [round(x / total, 3) for x in w]
        w[0] = round(1.0 - sum(w[1:]), 3)
        gem_tiers = [min(t, GEM_TIERS) for t in gem_tiers]
        start = [2000 * (lvl + 1), 30 * (lvl + 1), 5] if b >= 45 else [0, 0, 0]
        box.add(f"b{b}", Index=b, ItemCnt=item_cnt, GemCnt=gem_cnt, NeedKeyCnt=1 + lvl // 5, GetTierList=tiers,
                ItemRank=[1, 2, 3, 4], GemRateRange=gem_tiers, StoneCnt=[0, 0], StartBoxReward=start,
                TierRange=w, RankRange=[0.6, 0.28, 0.1, 0.02], GemRange=[0.7, 0.3])

    boss = new_table("BossBox")
    sections = [(1, 20), (21, 40), (41, 60), (61, 80), (81, 100), (101, 130), (131, 160), (161, 200), (201, -1)]
    for i, (a, e) in enumerate(sections):
        boss.add(f"WaveSection{i + 1}", WaveStart=a, WaveEnd=e, BoxNo1=11 + 2 * i, BoxNo2=31 + i)

    gb = new_table("GemBox")
    for i, (a, e) in enumerate([(1, 20), (21, 50), (51, 100), (101, 200), (201, 99999)]):
        tier_lo = 1 + 3 * i
        nums = [gem_index(c, min(tier_lo + (c % 2), GEM_TIERS)) for c in range(len(GEM_COLOURS))]
        gb.add(f"GemSection{i + 1}", WaveStart=a, WaveEnd=e, GemNo=nums + [nums[0]])  # last entry is never drawn

    gen_item_options()


def gen_item_options():
    ab = new_table("Abilties")
    for i, (kor, eng, chn, desc) in enumerate(names.ABILITIES):
        ab.add(f"a{i + 1}", Index=i + 1, Abilties=kor, AbiltiesENG=eng, AbiltiesCHN=chn, Desc=desc, Desc2="", Desc3="")
    sx = new_table("Suffix")
    for i, (target, kor, eng, chn) in enumerate(names.SUFFIXES):
        index_name, type_, unit_type, attack_type = target
        sx.add(f"s{201 + i}", Index=201 + i, SuffixKor=kor, SuffixEng=eng, SuffixChn=chn, ItemTarget=kor,
               ItemTargetEng=eng, ItemTargetChn=chn, IndexName=index_name, Type=type_, UnitType=unit_type,
               AttackType=attack_type)
    px = new_table("Prefix")
    for i, (ability, suffix, lo, hi, kor, eng, chn) in enumerate(names.PREFIXES):
        px.add(f"p{101 + i}", Index=101 + i, AbilitiesIndex=ability, SuffixTargetIndex=suffix, PrefixKor=kor,
               PrefixEng=eng, PrefixChn=chn, DisplayScript=eng, RequireRank=[2, 3, 4], StatRange=[lo, hi])
    op = new_table("Options")
    for i, (ability, suffix, lo, hi, desc) in enumerate(names.OPTIONS):
        op.add(f"o{301 + i}", Index=301 + i, AbilitiesIndex=ability, SuffixIndex=suffix, Desc=desc,
               RequireRank=[3, 4] if i >= 18 else [2, 3, 4], StatRange=[lo, hi])
    md = new_table("MonDropRate")
    for i in range(17):
        md.add(f"drop{i + 1}", FirstWave=1 + 10 * i, FirstReturnCnt=0, c=0, f=0, e=0.0, g=0.0, GetPercent=0.05,
               IndexName=f"drop{i + 1}", GetItemList=[11 + min(i, 19)], DropPercent=[1.0], ItemCntList=[1.0])


# --- texts ----------------------------------------------------------------------------------------

def gen_strings():
    t = new_table("StringTable")
    items = [(row["Index"], (row["NameKor"], row["NameEng"], row["NameChn"])) for _, row in TABLES["Item"].rows]
    entries = texts.all_texts(BUILDINGS, LINES, items)
    for i, (tid, kor, eng, chn) in enumerate(entries):
        t.add(f"Lang_{i + 1}", index=i + 1, id=tid, Kor=kor, Eng=eng, Chn=chn)


# --- output ---------------------------------------------------------------------------------------

def dump_resource(resource):
    out = {}
    for schema in COLUMNS:
        t = TABLES[schema]
        if t.resource != resource:
            continue
        for key, row in t.rows:
            if key in out:
                raise ValueError(f"duplicate row key {key}")
            out[key] = row
    return out


def write_json(path, obj):
    lines = ["{"]
    items = list(obj.items())
    for i, (k, v) in enumerate(items):
        comma = "," if i < len(items) - 1 else ""
        lines.append(f"  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}{comma}")
    lines.append("}")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def key_pattern(keys):
    """A regex for the table's row keys: the common prefix and a number, or the exact names."""
    m = [re.fullmatch(r"(.*?)(\d+)", k) for k in keys]
    if all(m):
        prefixes = sorted({x.group(1) for x in m})
        return "(" + "|".join(re.escape(p) for p in prefixes) + r")[0-9]+"
    if all(k.startswith("bldg_") for k in keys):
        return r"bldg_[a-z]+(_[0-9]{2})?"
    return "|".join(re.escape(k) for k in keys)


def main():
    gen_game_version()
    gen_extra_value()
    gen_reward()
    gen_etc_stage()
    gen_etc_values()
    gen_layer()
    gen_bonus_wp()
    gen_characters()
    gen_waves()
    gen_champ_waves()
    gen_upgrade()
    gen_tower_gacha()
    gen_skills()
    gen_bldg()
    gen_talents()
    gen_need_stone()
    gen_skins()
    gen_shop()
    gen_stages()
    gen_items()
    gen_strings()  # last: it names the items
    missing = set(COLUMNS) - set(TABLES)
    if missing:
        raise SystemExit(f"tables not generated: {sorted(missing)}")

    assets = os.path.join(ROOT, "assets")
    os.makedirs(assets, exist_ok=True)
    write_json(os.path.join(assets, "gde_data.json"), dump_resource("gde_data"))
    write_json(os.path.join(assets, "gde_relic_data.json"), dump_resource("gde_relic_data"))
    # Development and test runs load this first, so its GameVersion row is row 0.
    write_json(os.path.join(assets, "gde_test_data.json"),
               {"VERSION_TEST": {"_gdeSchema": "GameVersion", "BuildType": "TEST", "GameVer": GAME_VERSION}})

    schema = {"resources": ["gde_data", "gde_relic_data"], "testOverride": "gde_test_data", "tables": {}}
    for name in COLUMNS:
        t = TABLES[name]
        schema["tables"][name] = {
            "resource": t.resource,
            "rows": len(t.rows),
            "keyPattern": key_pattern([k for k, _ in t.rows]),
            "columns": [[c, ty] for c, ty in COLUMNS[name]],
        }
    schema["minListLengths"] = MIN_LIST_LENGTHS
    with open(os.path.join(HERE, "schema.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(schema, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Lists that the game indexes by position: table.column -> the length it needs in every row.
MIN_LIST_LENGTHS = {
    "ExtraValue.CheckWave": 8,
    "Reward.UpgradeVal": 4,
    "Reward.EhnValA": 9,
    "Reward.EhnValB": 9,
    "Reward.FirstRewards": 3,
    "Reward.HerosVal": 2,
    "Reward.BattleValue": 3,
    "Reward.WoodOre": 4,
    "Reward.ExpVal": 3,
    "EtcStage.NeedStageStamina": 3,
    "EtcStage.NeedStarList": 1,
    "EtcValues.RimitList": 3,
    "EtcValues.IdentityPrice": 4,
    "ChampWave.ChampSkDt1": 2,
    "ChampWave.ChampSkDt2": 3,
    "ChampWave.ChampSkDt3": 2,
    "ChampWave.ChampSkDt4": 3,
    "ChampWave.RewardList": 2,
    "ChampWave.MonNames": 1,
    "ItemBox.StartBoxReward": 3,
    "Stage.StageRewardMoney1": 4,
    "Stage.StageRewardMoney2": 4,
    "Shop.BasicVal": 1,
    "Equipment.StatRangeNormal": 2,
    "Equipment.StatRangeMagic": 2,
    "Equipment.StatRangeRare": 2,
    "Equipment.StatRangeUnique": 2,
    "Prefix.StatRange": 2,
    "Options.StatRange": 2,
    "GemBox.GemNo": 1,
    "WavePattern.PtrnList": 1,
}

if __name__ == "__main__":
    main()
