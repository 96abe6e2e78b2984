"""Localised names: (Korean, English, Chinese) for units, items, options, skins and stages."""

# --- units ----------------------------------------------------------------------------------------

UNIT_NAMES = {
    "BaseBlank": ("성문", "Castle Gate", "城门"),
    "BaseDeco": ("성벽 장식", "Castle Wall", "城墙装饰"),
    "SlimeGreen": ("초록 슬라임", "Green Slime", "绿色史莱姆"),
    "SlimeThief": ("도둑 슬라임", "Thief Slime", "盗贼史莱姆"),
    "SlimeBlue": ("파랑 슬라임", "Blue Slime", "蓝色史莱姆"),
    "SlimeWarrior": ("전사 슬라임", "Warrior Slime", "战士史莱姆"),
    "SlimeRoyal": ("왕실 슬라임", "Royal Slime", "皇家史莱姆"),
    "Bat": ("박쥐", "Bat", "蝙蝠"),
    "BatHorned": ("뿔박쥐", "Horned Bat", "角蝙蝠"),
    "BatIroned": ("강철 박쥐", "Iron Bat", "钢铁蝙蝠"),
    "BatSkull": ("해골 박쥐", "Skull Bat", "骷髅蝙蝠"),
    "BatGolden": ("황금 박쥐", "Golden Bat", "黄金蝙蝠"),
    "Goblin": ("고블린", "Goblin", "哥布林"),
    "GoblinHammer": ("망치 고블린", "Hammer Goblin", "铁锤哥布林"),
    "GoblinAxe": ("도끼 고블린", "Axe Goblin", "飞斧哥布林"),
    "GoblinSword": ("검 고블린", "Sword Goblin", "剑士哥布林"),
    "GoblinBomb": ("폭탄 고블린", "Bomb Goblin", "炸弹哥布林"),
    "SkeletonBowman": ("해골 궁수", "Skeleton Bowman", "骷髅弓手"),
    "SkeletonArcher": ("해골 명궁", "Skeleton Archer", "骷髅射手"),
    "SkeletonHunter": ("해골 사냥꾼", "Skeleton Hunter", "骷髅猎人"),
    "SkeletonSniper": ("해골 저격수", "Skeleton Sniper", "骷髅狙击手"),
    "Skeleton": ("해골 병사", "Skeleton", "骷髅兵"),
    "SkeletonWarrior": ("해골 전사", "Skeleton Warrior", "骷髅战士"),
    "SkeletonSwordman": ("해골 검사", "Skeleton Swordsman", "骷髅剑士"),
    "SkeletonChampion": ("해골 투사", "Skeleton Champion", "骷髅斗士"),
    "GrimDeath": ("사신", "Grim Reaper", "死神"),
    "GrimDeathBlood": ("피의 사신", "Blood Reaper", "鲜血死神"),
    "GrimDeathChained": ("사슬 사신", "Chained Reaper", "锁链死神"),
    "CatapuIt": ("투석기", "Catapult", "投石车"),
    "Golem": ("골렘", "Golem", "魔像"),
    "DragonGreen": ("초록 드래곤", "Green Dragon", "绿龙"),
    "CatapuItIroned": ("강철 투석기", "Iron Catapult", "钢铁投石车"),
    "GolemIroned": ("강철 골렘", "Iron Golem", "钢铁魔像"),
    "DragonBrown": ("갈색 드래곤", "Brown Dragon", "棕龙"),
    "CatapultMetaled": ("중장 투석기", "Armoured Catapult", "重装投石车"),
    "GolemMagic": ("마법 골렘", "Arcane Golem", "魔法魔像"),
    "DragonRed": ("붉은 드래곤", "Red Dragon", "红龙"),
    "CatapuItFire": ("화염 투석기", "Fire Catapult", "火焰投石车"),
    "DragonBlack": ("검은 드래곤", "Black Dragon", "黑龙"),
    "DragonWhite": ("하얀 드래곤", "White Dragon", "白龙"),
    "GoblinDagger": ("단검 고블린", "Dagger Goblin", "飞刀哥布林"),
    "GoblinSpear": ("창 고블린", "Spear Goblin", "投矛哥布林"),
    "GolemFire": ("화염 골렘", "Fire Golem", "火焰魔像"),
    "GolemIce": ("얼음 골렘", "Ice Golem", "寒冰魔像"),
    "GrimDeathDark": ("어둠의 사신", "Dark Reaper", "黑暗死神"),
    "GrimDeathWhite": ("하얀 사신", "Pale Reaper", "苍白死神"),
    "KnightCursed": ("저주받은 기사", "Cursed Knight", "诅咒骑士"),
    "KnightDark": ("암흑 기사", "Dark Knight", "暗黑骑士"),
    "KnightGhost": ("유령 기사", "Ghost Knight", "幽灵骑士"),
    "KnightDeath": ("죽음의 기사", "Death Knight", "死亡骑士"),
    "SlimeBlood": ("핏빛 슬라임 왕", "Blood Slime King", "血色史莱姆王"),
    "SkeletonSniperDark": ("어둠의 저격수", "Dark Sniper", "暗影狙击手"),
    "DeathKnightGold": ("황금 죽음의 기사", "Golden Death Knight", "黄金死亡骑士"),
    "GolemBlood": ("피의 골렘", "Blood Golem", "鲜血魔像"),
    "DragonKingBrown": ("갈색 용왕", "Brown Dragon King", "棕色龙王"),
    "MinionHumanSword": ("보병", "Footman", "步兵"),
    "MinionHumanBow": ("궁병", "Bowman", "弓兵"),
    "MinionHumanBomb": ("폭탄병", "Bomber", "掷弹兵"),
    "MinionCatapult": ("투석병", "Siege Crew", "投石兵"),
    "Paladin": ("팔라딘", "Paladin", "圣骑士"),
    "Warrior": ("전사", "Warrior", "战士"),
    "Monk": ("수도승", "Monk", "武僧"),
    "Priest": ("사제", "Priest", "牧师"),
    "Archer": ("궁수", "Archer", "弓箭手"),
    "Hunter": ("사냥꾼", "Hunter", "猎人"),
    "FrostMage": ("서리 마법사", "Frost Mage", "冰霜法师"),
    "FireMage": ("화염 마법사", "Fire Mage", "火焰法师"),
}

TOWER_LINE_NAMES = {
    "RedCannon": ("화염 대포", "Fire Cannon", "火焰大炮"),
    "RedMeteor": ("유성 탑", "Meteor Tower", "陨石塔"),
    "BlueFrost": ("서리 탑", "Frost Tower", "冰霜塔"),
    "BlueBalista": ("얼음 노포", "Ice Ballista", "寒冰弩炮"),
    "YellowStorm": ("폭풍 탑", "Storm Tower", "风暴塔"),
    "YellowLightning": ("번개 탑", "Lightning Tower", "闪电塔"),
    "GreenWind": ("바람 탑", "Wind Tower", "狂风塔"),
    "GreenBoomerang": ("부메랑 탑", "Boomerang Tower", "回旋镖塔"),
    "PurplePoison": ("독안개 탑", "Poison Tower", "毒雾塔"),
    "PurpleGuard": ("수호 탑", "Guardian Tower", "守护塔"),
}

STAR_WORDS = {1: ("", "", ""), 2: (" II", " II", " II"), 3: (" III", " III", " III")}


def unit_name(kind):
    if kind in UNIT_NAMES:
        return UNIT_NAMES[kind]
    line, star = kind[:-1], int(kind[-1])
    base = TOWER_LINE_NAMES[line]
    return tuple(b + s for b, s in zip(base, STAR_WORDS[star]))


# --- abilities, targets, prefixes, options ----------------------------------------------------------
# Ability texts are formats: {0} the target's name, {1} the amount.
ABILITIES = [
    ("{0} 공격력 +{1}%", "{0} Attack +{1}%", "{0}攻击力 +{1}%", "attack %"),                       # 1
    ("{0} 이동 속도 +{1}", "{0} Move Speed +{1}", "{0}移动速度 +{1}", "move speed"),                  # 2
    ("{0} 체력 +{1}%", "{0} HP +{1}%", "{0}生命值 +{1}%", "hp %"),                                   # 3
    ("{0} 사거리 +{1}", "{0} Range +{1}", "{0}射程 +{1}", "attack range"),                            # 4
    ("{0} 공격 대상 수 +{1}", "{0} Targets +{1}", "{0}攻击目标数 +{1}", "attack count"),               # 5
    ("{0} 공격 속도 +{1}", "{0} Attack Speed +{1}", "{0}攻击速度 +{1}", "attack speed"),               # 6
    ("승리 골드 +{1}%", "Victory Gold +{1}%", "胜利金币 +{1}%", "victory gold %"),                    # 7
    ("승리 자원 +{1}", "Victory Resources +{1}", "胜利资源 +{1}", "victory resources"),               # 8
    ("일꾼 채집량 +{1}%", "Worker Yield +{1}%", "工人采集量 +{1}%", "worker amount %"),                # 9
    ("일꾼 작업 속도 +{1}%", "Worker Speed +{1}%", "工人工作速度 +{1}%", "worker speed %"),            # 10
    ("마나 회복 속도 +{1}%", "Mana Regeneration +{1}%", "法力恢复速度 +{1}%", "mana speed %"),          # 11
    ("{0} 방어력 +{1}", "{0} Armour +{1}", "{0}护甲 +{1}", "armour (no effect)"),                      # 12
    ("{0} 마법 저항 +{1}", "{0} Magic Resist +{1}", "{0}魔法抗性 +{1}", "magic resist (no effect)"),    # 13
    ("몬스터 출현 속도 +{1}%", "Monster Spawn Rate +{1}%", "怪物出现速度 +{1}%", "wave spawn %"),       # 14
    ("{0} 치명타 확률 +{1}%", "{0} Critical Rate +{1}%", "{0}暴击率 +{1}%", "critical (no effect)"),     # 15
    ("{0} 치명타 피해 +{1}%", "{0} Critical Damage +{1}%", "{0}暴击伤害 +{1}%", "critical (no effect)"), # 16
    ("전투 시작 마나 +{1}", "Starting Mana +{1}", "开局法力 +{1}", "start auto mana"),                  # 17
    ("웨이브 건너뛰기 확률 +{1}%", "Wave Skip Chance +{1}%", "跳过波次概率 +{1}%", "wave jump %"),      # 18
    ("웨이브 건너뛰기 +{1}", "Waves Skipped +{1}", "跳过波次 +{1}", "wave jump count"),                # 19
    ("귀환 강화석 +{1}%", "Return Stones +{1}%", "回归强化石 +{1}%", "return stone %"),                 # 20
    ("{0} 스킬 피해 +{1}%", "{0} Skill Damage +{1}%", "{0}技能伤害 +{1}%", "skill damage"),             # 21
    ("{0} 최대 체력 +{1}%", "{0} Max HP +{1}%", "{0}最大生命值 +{1}%", "hp %"),                         # 22
    ("{0} 스킬 마나 소모 {1}", "{0} Skill Mana Cost {1}", "{0}技能法力消耗 {1}", "skill cost"),          # 23
    ("{0} 체력 재생 +{1}", "{0} HP Regeneration +{1}", "{0}生命恢复 +{1}", "hp regen (no effect)"),      # 24
    ("전투 속도 x{1}", "Battle Speed x{1}", "战斗速度 x{1}", "game speed"),                             # 25
    ("처치 골드 +{1}%", "Gold per Kill +{1}%", "击杀金币 +{1}%", "kill gold (no effect)"),              # 26
    ("보물 상자 확률 +{1}%", "Chest Chance +{1}%", "宝箱概率 +{1}%", "chest chance (no effect)"),         # 27
    ("보석 획득 확률 +{1}%", "Gem Find +{1}%", "宝石获取概率 +{1}%", "gem find (no effect)"),             # 28
    ("{0} 스킬 재사용 대기시간 {1}초", "{0} Skill Cooldown {1}s", "{0}技能冷却 {1}秒", "skill cool time"),  # 29
    ("{0} 넉백 저항 +{1}", "{0} Knock-back Resist +{1}", "{0}击退抗性 +{1}", "knock-back (no effect)"),  # 30
    ("승리 강화석 +{1}", "Victory Stones +{1}", "胜利强化石 +{1}", "victory stones"),                    # 31
    ("경험치 +{1}%", "Experience +{1}%", "经验值 +{1}%", "experience (no effect)"),                      # 32
    ("열쇠 충전 속도 +{1}%", "Key Recharge +{1}%", "钥匙恢复速度 +{1}%", "key recharge (no effect)"),     # 33
]

# (IndexName, Type, UnitType, AttackType), Korean, English, Chinese
SUFFIXES = [
    (("", "Team1", "", ""), "아군", "Allied", "友军"),                             # 201
    (("", "Team2", "", ""), "적군", "Enemy", "敌军"),                              # 202
    (("", "Hero", "", ""), "영웅", "Hero", "英雄"),                                # 203
    (("", "Minion", "", ""), "병사", "Soldier", "士兵"),                           # 204
    (("", "Tower", "", ""), "타워", "Tower", "防御塔"),                            # 205
    (("", "", "", "Melee"), "근접 유닛", "Melee", "近战单位"),                       # 206
    (("", "", "", "Range"), "원거리 유닛", "Ranged", "远程单位"),                    # 207
    (("", "", "Fly", ""), "비행 유닛", "Flying", "飞行单位"),                        # 208
    (("", "", "Ground", ""), "지상 유닛", "Ground", "地面单位"),                     # 209
    (("", "Boss", "", ""), "보스", "Boss", "首领"),                                # 210
    (("", "Champ", "", ""), "챔피언", "Champion", "冠军"),                          # 211
    (("", "Base", "", ""), "성문", "Castle Gate", "城门"),                          # 212
    (("Paladin", "", "", ""), "팔라딘", "Paladin", "圣骑士"),                       # 213
    (("Warrior", "", "", ""), "전사", "Warrior", "战士"),                           # 214
    (("Monk", "", "", ""), "수도승", "Monk", "武僧"),                               # 215
    (("Priest", "", "", ""), "사제", "Priest", "牧师"),                             # 216
    (("Archer", "", "", ""), "궁수", "Archer", "弓箭手"),                           # 217
    (("Hunter", "", "", ""), "사냥꾼", "Hunter", "猎人"),                           # 218
    (("FrostMage", "", "", ""), "서리 마법사", "Frost Mage", "冰霜法师"),            # 219
    (("FireMage", "", "", ""), "화염 마법사", "Fire Mage", "火焰法师"),              # 220
    (("MinionHumanSword", "", "", ""), "보병", "Footman", "步兵"),                  # 221
    (("MinionHumanBow", "", "", ""), "궁병", "Bowman", "弓兵"),                     # 222
    (("MinionHumanBomb", "", "", ""), "폭탄병", "Bomber", "掷弹兵"),                 # 223
    (("MinionCatapult", "", "", ""), "투석병", "Siege Crew", "投石兵"),              # 224
    (("", "Hero", "", "Melee"), "근접 영웅", "Melee Hero", "近战英雄"),              # 225
    (("", "Hero", "", "Range"), "원거리 영웅", "Ranged Hero", "远程英雄"),           # 226
    (("", "Team1", "", "Range"), "아군 원거리", "Allied Ranged", "友军远程"),         # 227
    (("RedCannon3", "", "", ""), "화염 대포 III", "Fire Cannon III", "火焰大炮 III"),          # 228
    (("RedMeteor3", "", "", ""), "유성 탑 III", "Meteor Tower III", "陨石塔 III"),             # 229
    (("BlueFrost3", "", "", ""), "서리 탑 III", "Frost Tower III", "冰霜塔 III"),              # 230
    (("BlueBalista3", "", "", ""), "얼음 노포 III", "Ice Ballista III", "寒冰弩炮 III"),        # 231
    (("YellowStorm3", "", "", ""), "폭풍 탑 III", "Storm Tower III", "风暴塔 III"),            # 232
    (("YellowLightning3", "", "", ""), "번개 탑 III", "Lightning Tower III", "闪电塔 III"),    # 233
    (("GreenWind3", "", "", ""), "바람 탑 III", "Wind Tower III", "狂风塔 III"),               # 234
    (("GreenBoomerang3", "", "", ""), "부메랑 탑 III", "Boomerang Tower III", "回旋镖塔 III"), # 235
    (("PurplePoison3", "", "", ""), "독안개 탑 III", "Poison Tower III", "毒雾塔 III"),        # 236
    (("PurpleGuard3", "", "", ""), "수호 탑 III", "Guardian Tower III", "守护塔 III"),         # 237
]

# (ability, target suffix, low, high, Korean, English, Chinese): the word put before an item's name.
PREFIXES = [
    (1, 201, 2.0, 5.0, "날카로운", "Sharp", "锋利的"),
    (1, 203, 3.0, 8.0, "영웅의", "Heroic", "英雄的"),
    (1, 204, 3.0, 8.0, "병사의", "Soldier's", "士兵的"),
    (1, 205, 3.0, 8.0, "포수의", "Gunner's", "炮手的"),
    (1, 206, 3.0, 7.0, "잔혹한", "Brutal", "残暴的"),
    (1, 207, 3.0, 7.0, "정확한", "Precise", "精准的"),
    (3, 201, 3.0, 6.0, "튼튼한", "Sturdy", "坚固的"),
    (3, 203, 4.0, 9.0, "불굴의", "Stalwart", "不屈的"),
    (3, 204, 4.0, 9.0, "강인한", "Tough", "强韧的"),
    (3, 212, 5.0, 12.0, "요새의", "Fortified", "要塞的"),
    (2, 201, 0.05, 0.15, "민첩한", "Swift", "敏捷的"),
    (4, 205, 0.2, 0.5, "멀리 보는", "Far-sighted", "远见的"),
    (4, 207, 0.2, 0.5, "매의 눈", "Hawk-eyed", "鹰眼的"),
    (5, 205, 1.0, 1.0, "갈래진", "Forked", "分叉的"),
    (6, 201, 0.02, 0.05, "신속한", "Quick", "迅捷的"),
    (6, 205, 0.03, 0.06, "연사의", "Rapid", "连射的"),
    (7, -1, 3.0, 8.0, "부유한", "Wealthy", "富裕的"),
    (9, -1, 3.0, 8.0, "근면한", "Diligent", "勤劳的"),
    (10, -1, 3.0, 8.0, "부지런한", "Busy", "忙碌的"),
    (11, -1, 3.0, 8.0, "신비로운", "Mystic", "神秘的"),
    (14, -1, 2.0, 5.0, "성급한", "Hasty", "急躁的"),
    (17, -1, 1.0, 2.0, "각성한", "Awakened", "觉醒的"),
    (20, -1, 3.0, 8.0, "회귀의", "Returning", "回归的"),
    (21, 203, 5.0, 12.0, "현자의", "Sage's", "贤者的"),
    (21, 225, 5.0, 12.0, "투사의", "Gladiator's", "斗士的"),
    (21, 226, 5.0, 12.0, "사수의", "Marksman's", "射手的"),
    (23, 203, -0.2, -0.1, "절약하는", "Frugal", "节俭的"),
    (29, 203, -0.5, -0.2, "집중하는", "Focused", "专注的"),
    (1, 213, 5.0, 10.0, "성스러운", "Holy", "神圣的"),
    (1, 214, 5.0, 10.0, "용맹한", "Valiant", "英勇的"),
    (1, 215, 5.0, 10.0, "수련한", "Disciplined", "修炼的"),
    (1, 217, 5.0, 10.0, "사냥하는", "Hunting", "狩猎的"),
    (1, 219, 5.0, 10.0, "얼어붙은", "Frozen", "冰封的"),
    (1, 220, 5.0, 10.0, "불타는", "Blazing", "燃烧的"),
    (3, 211, -10.0, -5.0, "챔피언 사냥꾼의", "Champion-slayer's", "屠冠者的"),
]

# (ability, target suffix, low, high, note): the extra options an identified item may roll.
OPTIONS = [
    (1, 201, 1.0, 3.0, "ally attack"), (1, 203, 2.0, 4.0, "hero attack"), (1, 204, 2.0, 4.0, "minion attack"),
    (1, 205, 2.0, 4.0, "tower attack"), (1, 206, 2.0, 4.0, "melee attack"), (1, 207, 2.0, 4.0, "ranged attack"),
    (3, 201, 2.0, 4.0, "ally hp"), (3, 203, 3.0, 5.0, "hero hp"), (3, 204, 3.0, 5.0, "minion hp"),
    (3, 212, 3.0, 6.0, "gate hp"), (2, 201, 0.05, 0.1, "move speed"), (6, 201, 0.01, 0.03, "attack speed"),
    (7, -1, 2.0, 5.0, "victory gold"), (9, -1, 2.0, 5.0, "worker yield"), (10, -1, 2.0, 5.0, "worker speed"),
    (11, -1, 2.0, 5.0, "mana speed"), (21, 203, 3.0, 6.0, "skill damage"), (14, -1, 1.0, 3.0, "spawn rate"),
    (1, 201, 3.0, 6.0, "ally attack+"), (1, 203, 4.0, 8.0, "hero attack+"), (1, 205, 4.0, 8.0, "tower attack+"),
    (3, 201, 4.0, 8.0, "ally hp+"), (3, 212, 6.0, 10.0, "gate hp+"), (4, 205, 0.2, 0.4, "tower range"),
    (4, 207, 0.2, 0.4, "ranged range"), (5, 205, 1.0, 1.0, "tower targets"), (6, 205, 0.02, 0.04, "tower speed"),
    (7, -1, 4.0, 8.0, "victory gold+"), (11, -1, 4.0, 8.0, "mana speed+"), (17, -1, 1.0, 2.0, "start mana"),
    (20, -1, 4.0, 8.0, "return stones"), (21, 225, 5.0, 10.0, "melee skill"), (21, 226, 5.0, 10.0, "ranged skill"),
    (23, 203, -0.2, -0.1, "skill cost"), (29, 203, -0.5, -0.2, "skill cool"), (3, 211, -8.0, -4.0, "champion hp"),
]

# --- talents ---------------------------------------------------------------------------------------
# (ability, targets, value per level, max level, Korean format, English format)
TALENTS = [
    (1, [201], 2.0, 10, "아군 공격력 +{0}%", "Allied attack +{0}%"),
    (3, [212], 5.0, 10, "성문 체력 +{0}%", "Castle gate HP +{0}%"),
    (1, [203], 3.0, 10, "영웅 공격력 +{0}%", "Hero attack +{0}%"),
    (1, [204], 3.0, 10, "병사 공격력 +{0}%", "Soldier attack +{0}%"),
    (1, [205], 3.0, 10, "타워 공격력 +{0}%", "Tower attack +{0}%"),
    (7, [201], 5.0, 10, "승리 골드 +{0}%", "Victory gold +{0}%"),
    (11, [201], 2.0, 10, "마나 회복 속도 +{0}%", "Mana regeneration +{0}%"),
    (21, [203], 5.0, 10, "영웅 스킬 피해 +{0}%", "Hero skill damage +{0}%"),
    (3, [203], 5.0, 10, "영웅 체력 +{0}%", "Hero HP +{0}%"),
    (3, [204], 5.0, 10, "병사 체력 +{0}%", "Soldier HP +{0}%"),
    (9, [201], 5.0, 10, "일꾼 채집량 +{0}%", "Worker yield +{0}%"),
    (10, [201], 5.0, 10, "일꾼 작업 속도 +{0}%", "Worker speed +{0}%"),
    (17, [201], 1.0, 5, "전투 시작 마나 +{0}", "Starting mana +{0}"),
    (14, [201], 2.0, 5, "몬스터 출현 속도 +{0}%", "Monster spawn rate +{0}%"),
    (29, [203], -0.3, 10, "영웅 스킬 재사용 대기시간 -{0}초", "Hero skill cooldown -{0}s"),
    (6, [205], 0.02, 10, "타워 공격 속도 +{0}", "Tower attack speed +{0}"),
    (32, [], 5.0, 10, "특성 경험치 +{0}%", "Talent experience +{0}%"),
    (20, [201], 5.0, 10, "귀환 강화석 +{0}%", "Return stones +{0}%"),
    (4, [205], 0.2, 5, "타워 사거리 +{0}", "Tower range +{0}"),
    (23, [203], -0.1, 5, "영웅 스킬 마나 소모 -{0}", "Hero skill mana cost -{0}"),
]

# --- items -----------------------------------------------------------------------------------------

# Item numbers 0-10. 0 gold, 5 wood and jewels and 6 stamina are the loot entries of resources; the
# skin shop shows its price kind (0 gold, 5 wood and jewels, 3 adverts) with these icons.
RESOURCE_ITEMS = [
    ("골드", "Gold", "金币"),
    ("강화석", "Enhance Stone", "强化石"),
    ("원석", "Jewel", "晶石"),
    ("광고 시청", "Watch an Ad", "观看广告"),
    ("열쇠", "Key", "钥匙"),
    ("목재와 원석", "Wood and Jewels", "木材与晶石"),
    ("스태미나", "Stamina", "体力"),
    ("목재", "Wood", "木材"),
    ("빈 상자", "Empty Box", "空箱子"),
    ("배속 시간", "Speed Boost", "加速时间"),
    ("자동 마나", "Auto Mana", "自动法力"),
]
PACKAGE_ITEM = ("패키지", "Package", "礼包")


def box_name(b):
    if b <= 30:
        grade = (b - 11) // 5
        words = [("나무", "Wooden", "木制"), ("철", "Iron", "铁制"), ("은", "Silver", "银制"), ("황금", "Golden", "黄金")]
        w = words[grade]
        n = (b - 11) % 5 + 1
        return (f"{w[0]} 장비 상자 {n}", f"{w[1]} Equipment Chest {n}", f"{w[2]}装备宝箱 {n}")
    if b <= 44:
        n = b - 30
        return (f"보석 주머니 {n}", f"Gem Pouch {n}", f"宝石袋 {n}")
    n = b - 44
    return (f"별 보상 상자 {n}", f"Star Reward Chest {n}", f"星级奖励宝箱 {n}")


EQUIP_MATERIALS = [("낡은", "Worn", "破旧的"), ("강철", "Steel", "钢铁"), ("미스릴", "Mithril", "秘银"),
                   ("용린", "Dragonscale", "龙鳞")]
EQUIP_TYPES = {
    "Weapon": [("검", "Sword", "剑"), ("도끼", "Axe", "斧"), ("창", "Spear", "枪"), ("활", "Bow", "弓"),
               ("지팡이", "Staff", "法杖"), ("망치", "Hammer", "锤")],
    "Armory": [("갑옷", "Armour", "铠甲"), ("방패", "Shield", "盾牌"), ("투구", "Helm", "头盔"),
               ("장화", "Boots", "战靴"), ("망토", "Cloak", "披风")],
    "Accessories": [("반지", "Ring", "戒指"), ("목걸이", "Amulet", "项链"), ("부적", "Charm", "护符"),
                    ("팔찌", "Bracelet", "手镯"), ("보주", "Orb", "宝珠")],
}


def equipment_name(kind, i, tier):
    m = EQUIP_MATERIALS[tier - 1]
    types = EQUIP_TYPES[kind]
    t = types[i % len(types)]
    return (f"{m[0]} {t[0]}", f"{m[1]} {t[1]}", f"{m[2]}{t[2]}")


def equipment_desc(kind, ability):
    if kind == "Weapon":
        return ("아군의 공격력을 높여 주는 무기입니다.", "A weapon that raises your army's attack.", "提升友军攻击力的武器。")
    if kind == "Armory":
        return ("아군의 체력을 높여 주는 방어구입니다.", "Armour that raises your army's HP.", "提升友军生命值的防具。")
    return ("전투와 마을에 도움이 되는 장신구입니다.", "A trinket that helps in battle and in town.", "在战斗和城镇中都有帮助的饰品。")


GEM_NAMES = {
    "Red": ("루비", "Ruby", "红宝石"), "Blue": ("사파이어", "Sapphire", "蓝宝石"), "Yellow": ("토파즈", "Topaz", "黄玉"),
    "Green": ("에메랄드", "Emerald", "祖母绿"), "Purple": ("자수정", "Amethyst", "紫水晶"),
    "White": ("다이아몬드", "Diamond", "钻石"), "Black": ("흑요석", "Obsidian", "黑曜石"),
}
GEM_DESCS = {
    "Red": ("아군의 공격력을 높입니다.", "Raises allied attack.", "提升友军攻击力。"),
    "Blue": ("타워의 공격 속도를 높입니다.", "Raises tower attack speed.", "提升防御塔攻击速度。"),
    "Yellow": ("영웅의 스킬 피해를 높입니다.", "Raises hero skill damage.", "提升英雄技能伤害。"),
    "Green": ("병사의 이동 속도를 높입니다.", "Raises soldier move speed.", "提升士兵移动速度。"),
    "Purple": ("아군의 체력을 높입니다.", "Raises allied HP.", "提升友军生命值。"),
    "White": ("승리 골드를 늘립니다.", "Raises victory gold.", "增加胜利金币。"),
    "Black": ("마나 회복 속도를 높입니다.", "Raises mana regeneration.", "提升法力恢复速度。"),
}


def gem_name(colour, tier):
    g = GEM_NAMES[colour]
    return (f"{g[0]} {tier}단계", f"{g[1]} Tier {tier}", f"{tier}级{g[2]}")


def gem_desc(colour):
    return GEM_DESCS[colour]


# --- skins -----------------------------------------------------------------------------------------

SKIN_THEMES = [("기본", "Classic", "经典"), ("숲", "Forest", "森林"), ("사막", "Desert", "沙漠"),
               ("설원", "Snowfield", "雪原"), ("화산", "Volcano", "火山"), ("왕실", "Royal", "皇家"),
               ("해적", "Pirate", "海盗"), ("유령", "Phantom", "幽灵"), ("황금", "Golden", "黄金"),
               ("전설", "Legend", "传说")]
SKIN_BASES = {
    "BaseBlank": ("성문", "Gate", "城门"),
    "MinionHumanBow": ("궁병", "Bowman", "弓兵"),
    "MinionHumanSword": ("보병", "Footman", "步兵"),
    "MinionHumanBomb": ("폭탄병", "Bomber", "掷弹兵"),
    "MinionCatapult": ("투석병", "Siege Crew", "投石兵"),
}


def skin_name(cat, k):
    t = SKIN_THEMES[k]
    b = SKIN_BASES[cat]
    return (f"{t[0]} {b[0]}", f"{t[1]} {b[1]}", f"{t[2]}{b[2]}")


# --- stages ----------------------------------------------------------------------------------------

STAGE_REGIONS = [("초록 들판", "Green Fields"), ("고블린 숲", "Goblin Woods"), ("해골 계곡", "Bone Valley"),
                 ("사신의 늪", "Reaper's Marsh"), ("강철 요새", "Iron Keep"), ("용의 둥지", "Dragon's Nest")]


def stage_name(s):
    set_ = (s - 1) // 50
    region = STAGE_REGIONS[((s - 1) % 50) // 9 % len(STAGE_REGIONS)]
    mark = ["", " (어려움)", " (지옥)"][set_], ["", " (Hard)", " (Hell)"][set_]
    return (f"{region[0]} {s}{mark[0]}", f"{region[1]} {s}{mark[1]}")
