"""The text table: every text id the game looks up, in Korean, English and Chinese.

Format texts keep their {0}, {1} placeholders; the game fills them.
"""

import names
import units

# Fixed texts: id -> (Korean, English, Chinese)
FIXED = {
    # notifications
    "Alarm_Title": ("성이 위험해요!", "Your castle needs you!", "城堡需要你！"),
    "Alarm_Script": ("몬스터가 성문 앞에 모여들고 있습니다. 지금 방어하러 오세요!",
                     "Monsters are gathering at the gate. Come back and defend it!",
                     "怪物正在城门前集结，快回来守护城堡！"),
    "Alarm_Reward_Title": ("보상이 준비되었습니다", "Your reward is ready", "奖励已准备好"),
    "Alarm_Reward_Script": ("무료 보상을 받을 시간이에요. 지금 접속해서 받아 가세요!",
                            "It's time for your free reward. Log in and claim it!",
                            "免费奖励时间到了，快上线领取吧！"),
    "LocalPush_Title": ("{0} 완료!", "{0} complete!", "{0}完成！"),
    "LocalPush_desc": ("{0} 공사가 끝났습니다. 마을을 확인해 보세요!", "{0} has been finished. Come and see your town!",
                       "{0}已建造完成，快来看看你的城镇吧！"),
    # battle screen
    "UI_CHEST": ("상자", "Chest", "宝箱"),
    "UI_Battle_Notice": ("{0} {1} 보관함이 가득 찼습니다!", "Your {0} {1} storage is full!", "{0}{1}仓库已满！"),
    "UI_Battle_Auto": ("자동 전투", "Auto Battle", "自动战斗"),
    "UI_Battle_AutoSkill": ("자동 스킬", "Auto Skill", "自动技能"),
    "UI_AutoSkill_Buy": ("구매", "Buy", "购买"),
    "UI_AutoSkill_Title": ("자동 스킬", "Auto Skill", "自动技能"),
    "UI_AutoSkill_Desc": ("{0}웨이브 동안 영웅이 스킬을 자동으로 사용합니다.",
                          "Your heroes cast their skills by themselves for {0} waves.",
                          "在{0}波内，英雄会自动释放技能。"),
    "Popup_GameResult_Reward": ("보상", "Rewards", "奖励"),
    "Popup_GameResult_Win_name": ("승리", "Victory", "胜利"),
    "Popup_GameResult_Lose_name": ("패배", "Defeat", "失败"),
    # mail and support
    "UI_Inquiry_Popup_Text01": ("고객 문의", "Customer Inquiry", "客服咨询"),
    "UI_Inquiry_Popup_Text02": ("문의하실 내용을 적어 주세요", "Please describe your question here", "请在此填写您要咨询的内容"),
    "UI_Text_Mail_Version_Update": ("새 버전 {0}이(가) 나왔습니다. 업데이트하고 선물을 받으세요!",
                                    "Version {0} is out. Update now and collect your gift!",
                                    "新版本{0}已发布，立即更新领取礼物！"),
    "UI_Text_Mail_Empty": ("받은 우편이 없습니다.", "Your mailbox is empty.", "邮箱里没有邮件。"),
    "Storage_Max": ("저장고가 가득 찼습니다. 저장고를 업그레이드하세요.", "Storage is full. Upgrade your storehouse.",
                    "仓库已满，请升级仓库。"),
    # popups, top bar and pause panel
    "UI_Quit_Desc": ("게임을 종료하시겠습니까?", "Quit the game?", "要退出游戏吗？"),
    "UI_Yes": ("예", "Yes", "是"),
    "UI_No": ("아니요", "No", "否"),
    "UI_Pause_Title": ("일시 정지", "Paused", "暂停"),
    "UI_Pause_Resume": ("계속하기", "Resume", "继续"),
    "UI_Pause_Restart": ("다시 시작", "Restart", "重新开始"),
    "UI_Pause_MainMenu": ("로비로", "Main Menu", "返回大厅"),
    "UI_Energy_Title": ("스태미나 충전", "Refill Stamina", "补充体力"),
    "UI_Energy_Ad": ("광고 보기", "Watch Ad", "观看广告"),
    "UI_More_Rank": ("랭킹", "Ranking", "排行榜"),
    "UI_More_Mail": ("우편함", "Mail", "邮箱"),
    "UI_More_Profile": ("프로필", "Profile", "个人资料"),
    "UI_More_Option": ("설정", "Options", "设置"),
    # lobby
    "UI_Stone_Lock_0": ("첫 귀환 후에 열립니다", "Unlocks after your first Return", "首次回归后解锁"),
    "UI_LockButtonText2": ("마을 길드에서 고용하세요", "Hire this hero at the town guild", "请在城镇公会中雇佣"),
    "UI_Lobby_Comming": ("곧 만나요!", "Coming soon!", "敬请期待！"),
    "UI_Lobby_Battle": ("전투", "Battle", "战斗"),
    "UI_Lobby_Return": ("귀환", "Return", "回归"),
    "UI_Lobby_Tab_Base": ("기지", "Base", "基地"),
    "UI_Lobby_Tab_Hero": ("영웅", "Heroes", "英雄"),
    "UI_Lobby_Tab_Tower": ("타워", "Towers", "防御塔"),
    "UI_Lobby_Tab_Shop": ("상점", "Shop", "商店"),
    "UI_Lobby_Tab_Item": ("아이템", "Items", "道具"),
    "UI_Lobby_Test_Count": ("숫자", "Number", "数字"),
    "UI_Lobby_Test_Gold": ("골드", "Gold", "金币"),
    "UI_Lobby_Test_Res": ("목재·원석", "Wood+Jewels", "木材和晶石"),
    "UI_Lobby_Test_Stone": ("강화석", "Stones", "强化石"),
    "UI_Lobby_Test_Key": ("열쇠", "Keys", "钥匙"),
    "UI_Lobby_Test_Stamina": ("스태미나", "Stamina", "体力"),
    "UI_Lobby_Test_Delete": ("저장 삭제", "Delete Save", "删除存档"),
    "UI_Stat_Description_1": ("근거리", "Close range", "近距离"),
    "UI_Stat_Description_2": ("원거리", "Long range", "远距离"),
    "UI_Tower_Common_Set_Effect": ("세트 효과", "Set Bonus", "套装效果"),
    "UI_TowerButton_Complete": ("보유 중", "Owned", "已拥有"),
    "UI_TowerButton_Buy": ("건설", "Build", "建造"),
    "UI_Tower_Gatcha_Popup_Title": ("새로운 타워!", "New Tower!", "新的防御塔！"),
    "UI_Hero_Join_Popup_Title": ("새로운 영웅이 합류했습니다!", "A new hero has joined!", "新英雄加入了！"),
    "UI_Stage_09": ("{0}웨이브에 열립니다", "Opens at wave {0}", "第{0}波开放"),
    "UI_Tutorial_WaveTitle": ("도움말", "Tip", "小提示"),
    # tower tutorial
    "UI_Tower_Tutorial_1": ("타워를 세울 때가 되었습니다! 아래의 타워 탭을 눌러 보세요.",
                            "Time to build towers! Tap the Tower tab below.", "是时候建造防御塔了！点击下方的防御塔标签。"),
    "UI_Tower_Tutorial_2": ("타워 트리에서 새로운 타워를 세울 수 있습니다.", "You can build new towers from the tower tree.",
                            "在防御塔树中可以建造新的防御塔。"),
    "UI_Tower_Tutorial_3": ("목재와 원석, 보석을 모아 첫 타워를 세워 보세요.",
                            "Gather wood, jewels and gems, then build your first tower.", "收集木材、晶石和宝石，建造你的第一座防御塔。"),
    "UI_Tower_Tutorial_4": ("완성된 타워는 성벽에 배치해야 싸웁니다.", "A finished tower fights once you place it on the wall.",
                            "建好的防御塔要放到城墙上才会战斗。"),
    "UI_Tower_Tutorial_5": ("빈 성벽 칸을 눌러 타워를 배치하세요.", "Tap an empty wall slot to place the tower.",
                            "点击空的城墙位置来放置防御塔。"),
    "UI_Tower_Tutorial_6": ("좋아요! 타워를 강화하면 더 강해집니다.", "Well done! Level up your towers to make them stronger.",
                            "做得好！升级防御塔可以让它变得更强。"),
    # endless mode and map
    "UI_IF_Popup1": ("최고 기록: {0}웨이브", "Best: wave {0}", "最高纪录：第{0}波"),
    "UI_IF_Popup3": ("이 지도의 제한 레벨: {0}", "Level limit on this map: {0}", "本地图等级上限：{0}"),
    "UI_IF_Popup7": ("일반 지도 정복!", "Normal map conquered!", "普通地图已征服！"),
    "UI_IF_Popup8": ("어려움 지도 정복!", "Hard map conquered!", "困难地图已征服！"),
    "UI_IF_Popup9": ("이제 어려움 지도에 도전할 수 있습니다.", "The Hard map is now open to you.", "现在可以挑战困难地图了。"),
    "UI_IF_Popup10": ("이제 지옥 지도에 도전할 수 있습니다.", "The Hell map is now open to you.", "现在可以挑战地狱地图了。"),
    "UI_IF_Popup11": ("모든 스테이지를 클리어했습니다.", "You have cleared every stage.", "你已通关所有关卡。"),
    "UI_IF_Popup12": ("지옥 지도 정복! 당신은 진정한 수호자입니다.", "Hell map conquered! You are a true guardian.",
                      "地狱地图已征服！你是真正的守护者。"),
    "UI_IF_Popup13": ("일반", "Normal", "普通"),
    "UI_IF_Popup14": ("어려움", "Hard", "困难"),
    "UI_IF_Popup15": ("지옥", "Hell", "地狱"),
    "UI_Stage_01": ("보물 상자를 얻을 수 있습니다", "A treasure chest awaits", "可获得宝箱"),
    "UI_Stage_02": ("새로운 영웅을 만날 수 있습니다", "A new hero awaits", "可结识新英雄"),
    "UI_Stage_03": ("강력한 보스가 나타납니다", "A mighty boss appears", "强大的首领将会出现"),
    "UI_Stage_04": ("몬스터를 물리치세요", "Defeat the monsters", "击败怪物"),
    "UI_Stage_12": ("{0}웨이브 보상", "Wave {0} reward", "第{0}波奖励"),
    "UI_Stage_20": ("별이 부족합니다", "Not enough stars", "星星不足"),
    "UI_Stage_21": ("아직 받을 보상이 없습니다", "No reward to claim yet", "暂无可领取的奖励"),
    "UI_Stage_23": ("{0}을(를) 받았습니다!", "You received {0}!", "获得了{0}！"),
    "UI_Stage_28": ("첫 전투를 시작해 봅시다! 전투 버튼을 누르세요.", "Let's start your first battle! Tap Battle.",
                    "开始第一场战斗吧！点击战斗按钮。"),
    "UI_Stage_29": ("지도에서 도전할 스테이지를 고르세요.", "Pick a stage to challenge on the map.", "在地图上选择要挑战的关卡。"),
    "UI_Stage_30": ("궁병을 강화하면 성을 더 잘 지킵니다.", "Level up your bowmen to guard the castle better.",
                    "升级弓兵可以更好地守护城堡。"),
    "UI_Stage_31": ("무한 모드가 열렸습니다! 끝없는 웨이브에 도전하세요.", "Endless mode is open! Take on waves without end.",
                    "无尽模式已开启！挑战无穷无尽的波次吧。"),
    "UI_Stage_32": ("챔피언 모드가 열렸습니다! 강력한 챔피언을 쓰러뜨리세요.", "Champion mode is open! Bring down mighty champions.",
                    "冠军模式已开启！击倒强大的冠军吧。"),
    "UI_Stage_36": ("이전 스테이지를 먼저 클리어하세요", "Clear the previous stage first", "请先通关上一关"),
    # items
    "UI_Item_1": ("열쇠 최대 보유량이 {0} 늘어납니다", "Raises your key limit by {0}", "钥匙上限增加{0}"),
    "UI_Item_4": ("성공 확률 {0}%", "Success chance {0}%", "成功概率{0}%"),
    "UI_Item_5": ("방어구", "Armour", "防具"),
    "UI_Item_6": ("무기", "Weapon", "武器"),
    "UI_Item_7": ("장신구", "Accessory", "饰品"),
    "UI_Item_13": ("상자 {0}/{1}", "Chests {0}/{1}", "宝箱 {0}/{1}"),
    "UI_Item_14": ("장비", "Equipment", "装备"),
    "UI_Item_15": ("보석", "Gem", "宝石"),
    "UI_Item_16": ("열기", "Open", "打开"),
    "UI_Item_20": ("미확인 {0}", "Unidentified {0}", "未鉴定的{0}"),
    "UI_Item_21": ("강화 성공!", "Enhancement succeeded!", "强化成功！"),
    "UI_Item_22": ("강화 실패...", "Enhancement failed...", "强化失败……"),
    "UI_Item_23": ("{0} 열기", "Open {0}", "打开{0}"),
    "UI_Item_32": ("보물 상자", "Treasure Chests", "宝箱"),
    "UI_Item_33": ("가방에 빈 자리가 부족합니다", "Not enough room in your bag", "背包空间不足"),
    "UI_Item_34": ("열쇠가 부족합니다", "Not enough keys", "钥匙不足"),
    "UI_Item_35": ("골드가 부족합니다", "Not enough gold", "金币不足"),
    "UI_Item_36": ("최대 강화", "Max enhancement", "已强化至最高"),
    "UI_Item_37": ("더 이상 늘릴 수 없습니다", "The limit is already at its maximum", "已达到上限"),
    "UI_Item_38": ("가방 {0}", "Bag {0}", "背包{0}"),
    "UI_Item_Tutorial_0": ("상자에서 장비와 보석을 얻었습니다! 장비를 눌러 보세요.",
                           "Your chest held equipment and gems! Tap a piece of equipment.", "宝箱里有装备和宝石！点击一件装备试试。"),
    "UI_Item_Tutorial_2": ("장비를 빈 칸으로 끌어 장착하세요.", "Drag the equipment into an empty slot to wear it.",
                           "把装备拖到空位上即可装备。"),
    "UI_Item_Tutorial_3": ("같은 보석 두 개를 겹치면 더 좋은 보석이 됩니다.", "Drop one gem on an identical gem to merge them into a better one.",
                           "把两颗相同的宝石叠在一起，就能合成更好的宝石。"),
    "UI_Item_Tutorial_4": ("이제 장비와 보석으로 군대를 강하게 만드세요!", "Now make your army stronger with equipment and gems!",
                           "现在用装备和宝石让你的军队变强吧！"),
    "UI_Item_Tutorial_5": ("보석을 장착하면 능력치가 오릅니다.", "Socket a gem to raise your stats.", "镶嵌宝石可以提升属性。"),
    "UI_Item_Tutorial_6": ("같은 장비는 하나만 장착할 수 있습니다", "You can only wear one of the same item", "相同的装备只能穿戴一件"),
    "UI_Storage_Popup2": ("확장 {0}/{1}", "Expansions {0}/{1}", "扩展 {0}/{1}"),
    "UI_Storage_Popup3": ("+{0}칸 확장", "Expand by {0}", "扩展{0}格"),
    "UI_ADS_LEFT": ("남은 광고 {0}회", "{0} ads left", "剩余{0}次广告"),
    "UI_Talents_Reset3": ("다음 초기화: 강화석 {0}개", "Next reset: {0} stones", "下次重置：{0}个强化石"),
    # town
    "UI_Town_Upgrade": ("업그레이드", "Upgrade", "升级"),
    "UI_Town_UpgradeMax": ("최대", "MAX", "已满级"),
    "UI_Town_Build": ("건설", "Build", "建造"),
    "UI_Town_TownRequire_Text": ("마을 회관 {0}레벨 필요", "Requires Town Hall level {0}", "需要市政厅{0}级"),
    "UI_Need_Bldg": ("완료", "Done", "完成"),
    "Need_Res": ("자원이 부족합니다", "Not enough resources", "资源不足"),
    "UI_Town_Lab_Need": ("비용", "Cost", "费用"),
    "UI_NeedUpgrade": ("필요", "required", "所需"),
    "UI_Need_Desc": ("해제 필요", "required", "未解锁"),
    "UI_Unit_Get": ("해제 완료", "Unlocked", "已解锁"),
    "UI_Unit_Get02": ("{0} 고용 완료", "{0} hired", "{0}已雇佣"),
    "UI_Unit_Get02_Desc": ("로비에서 영웅을 덱에 넣어 보세요.", "Add the hero to your deck in the lobby.", "在大厅中把英雄加入队伍吧。"),
    "townhall_desc2": ("다음 레벨에서 {0}, {1}을(를) 지을 수 있습니다.", "The next level unlocks {0} and {1}.",
                       "下一级可以建造{0}和{1}。"),
    "workerhut_desc2": ("일꾼 최대 {0}명 (현재 {1}명)", "Up to {0} workers (now {1})", "最多{0}名工人（当前{1}名）"),
    "barrack_desc2": ("병사를 해제하고 공격력을 높입니다.", "Unlock soldiers and raise their attack.", "解锁士兵并提升其攻击力。"),
    "forge_desc2": ("영웅의 공격력을 높입니다.", "Raise your heroes' attack.", "提升英雄的攻击力。"),
    "guild_desc2": ("새로운 영웅을 고용합니다.", "Hire new heroes.", "雇佣新的英雄。"),
    "lab_desc2": ("챔피언을 약하게 만들고 강화 비용을 줄입니다.", "Weaken champions and lower enhancement costs.",
                  "削弱冠军并降低强化费用。"),
    "manatree_desc2": ("전투 중 마나를 더 빨리, 더 많이 모읍니다.", "Gather more mana, faster, in battle.", "在战斗中更快地积累更多法力。"),
    "storage_desc2": ("목재·원석 보관량", "Wood and jewel capacity", "木材与晶石容量"),
    "UI_Town_Tutorial_1": ("마을에 오신 것을 환영합니다! 건설 목록을 열어 보세요.", "Welcome to your town! Open the build list.",
                           "欢迎来到你的城镇！打开建造列表吧。"),
    "UI_Town_Tutorial_title_1": ("마을", "Town", "城镇"),
    "UI_Town_Tutorial_2": ("일꾼 오두막을 골라 보세요.", "Choose the Worker Hut.", "选择工人小屋。"),
    "UI_Town_Tutorial_title_2": ("일꾼 오두막", "Worker Hut", "工人小屋"),
    "UI_Town_Tutorial_3": ("빈 땅을 눌러 오두막을 지으세요.", "Tap an empty plot to build the hut.", "点击空地建造小屋。"),
    "UI_Town_Tutorial_title_3": ("건설", "Building", "建造"),
    "UI_Town_Tutorial_4": ("오두막을 눌러 일꾼을 고용하세요.", "Tap the hut to hire a worker.", "点击小屋雇佣工人。"),
    "UI_Town_Tutorial_title_4": ("일꾼 고용", "Hiring", "雇佣工人"),
    "UI_Town_Tutorial_5": ("금광 일꾼을 고용해 보세요. 첫 고용은 무료입니다!", "Hire a gold worker. The first one is free!",
                           "雇佣一名金矿工人吧，第一次免费！"),
    "UI_Town_Tutorial_title_5": ("금광 일꾼", "Gold Worker", "金矿工人"),
    "UI_Town_Tutorial_TopDesc": ("일꾼은 {0}초마다 자원을 모아 옵니다.", "Workers bring back resources every {0} seconds.",
                                 "工人每{0}秒带回一次资源。"),
    "UI_Town_Tutorial_Succ": ("마을 건설을 시작했습니다!", "Your town is under way!", "你的城镇开始建设了！"),
    # shop
    "UI_Shop_Cell_Text01": ("목재와 원석 {0}개씩", "{0} wood and {0} jewels", "木材和晶石各{0}个"),
    "UI_Shop_Cell_Text02": ("영구", "Permanent", "永久"),
}

REINFORCE_TEXTS = {
    "None": ("강화 없음", "No bonus", "无加成"),
    "AttackMaxCount": ("공격 대상 수가 늘어납니다", "Hits more targets", "攻击目标数增加"),
    "AttackRange": ("사거리가 늘어납니다", "Reaches farther", "射程增加"),
    "AttackDelay": ("공격 후 대기 시간이 줄어듭니다", "Recovers faster after each attack", "攻击后的等待时间缩短"),
    "SlowRate": ("감속 효과가 강해집니다", "Slows enemies more", "减速效果增强"),
    "SlowTime": ("감속 시간이 늘어납니다", "Slows enemies for longer", "减速时间延长"),
    "StunTime": ("기절 시간이 늘어납니다", "Stuns enemies for longer", "眩晕时间延长"),
    "KnockBackDist": ("더 멀리 밀쳐 냅니다", "Knocks enemies farther back", "击退距离增加"),
    "DotTime": ("독 지속 시간이 늘어납니다", "Poison lasts longer", "中毒持续时间延长"),
    "DotPower": ("독 피해가 강해집니다", "Poison hurts more", "中毒伤害增强"),
}

HINTS = [  # wave hints by kind number
    ("영웅을 강화하면 더 오래 버팁니다.", "Level up your heroes so they last longer.", "升级英雄可以让他们坚持更久。"),
    ("타워를 뽑아 성벽을 지키세요.", "Draw a new tower to guard the wall.", "抽取新的防御塔来守护城墙。"),
    ("궁병을 강화하면 공격이 강해집니다.", "Level up your bowmen for stronger volleys.", "升级弓兵可以增强齐射。"),
    ("성문을 강화해 체력을 높이세요.", "Level up the gate to raise its HP.", "升级城门来提高生命值。"),
    ("타워를 강화해 더 강하게 만드세요.", "Level up your towers to make them stronger.", "升级防御塔让它们更强。"),
    ("귀환하면 강화석을 얻고 처음부터 더 강하게 시작합니다.",
     "Return to earn stones and start over stronger.", "回归可以获得强化石，并以更强的状态重新开始。"),
    ("자동 전투가 열렸습니다! 전투가 끝나면 다음 웨이브가 바로 시작됩니다.",
     "Auto battle is open! The next wave starts as soon as one ends.", "自动战斗已开启！一波结束后立即开始下一波。"),
]

HERO_TEXTS = {
    "Paladin": ("성스러운 방패로 동료를 지키는 든든한 수호자.", "A stalwart guardian who shields allies with holy light.",
                "以圣光之盾守护同伴的坚定守护者。", "신성한 일격", "Holy Strike", "神圣打击"),
    "Warrior": ("적진 한가운데로 뛰어드는 용맹한 전사.", "A fearless fighter who charges into the thick of the foe.",
                "勇猛冲入敌阵的无畏战士。", "회오리 베기", "Whirlwind", "旋风斩"),
    "Monk": ("빠른 주먹으로 적을 몰아붙이는 수도승.", "A monk whose swift fists drive the enemy back.",
             "以迅捷拳法击退敌人的武僧。", "천둥 주먹", "Thunder Fist", "雷霆拳"),
    "Priest": ("아군을 치유하는 자비로운 사제.", "A kind priest who heals the army.", "治疗友军的仁慈牧师。",
               "치유의 빛", "Healing Light", "治愈之光"),
    "Archer": ("먼 곳의 적을 꿰뚫는 명궁.", "A sharpshooter who strikes foes from afar.", "从远处射穿敌人的神射手。",
               "화살비", "Arrow Rain", "箭雨"),
    "Hunter": ("강력한 총으로 거대한 적을 노리는 사냥꾼.", "A hunter whose heavy rifle brings down big prey.",
               "用重型火枪猎杀巨兽的猎人。", "관통 사격", "Piercing Shot", "穿透射击"),
    "FrostMage": ("얼음으로 적의 발을 묶는 마법사.", "A mage who pins enemies in place with ice.", "用寒冰束缚敌人的法师。",
                  "눈보라", "Blizzard", "暴风雪"),
    "FireMage": ("불꽃으로 적을 태워 버리는 마법사.", "A mage who burns the enemy to ash.", "用烈焰焚尽敌人的法师。",
                 "유성 낙하", "Meteor Fall", "流星火雨"),
}
SKILL_DESC = ("적에게 공격력의 {0}% 피해를 줍니다.", "Deals {0}% of attack as damage.", "造成攻击力{0}%的伤害。")
HEAL_DESC = ("아군의 체력을 공격력의 {0}%만큼 회복합니다.", "Heals allies by {0}% of attack.", "为友军恢复攻击力{0}%的生命值。")

# Lines with tower texts: the battle's lines and the boomerang line, which has no kinds any more but
# keeps its texts, so the text table keeps its 665 rows.
TEXT_TOWER_LINES = [line for line, *_ in units.TOWER_LINES]
TEXT_TOWER_LINES.insert(TEXT_TOWER_LINES.index("GreenWind") + 1, "GreenBoomerang")

TOWER_DESCS = {
    "RedCannon": ("포탄을 쏘아 주변의 적까지 태웁니다.", "Fires shells that burn every foe nearby.", "发射炮弹，灼烧周围的敌人。"),
    "RedMeteor": ("하늘에서 유성을 떨어뜨려 넓은 범위를 공격합니다.", "Calls down meteors on a wide area.", "从天而降的陨石攻击大片区域。"),
    "BlueFrost": ("서리로 적을 느리게 만듭니다.", "Chills enemies and slows them.", "以冰霜让敌人减速。"),
    "BlueBalista": ("얼음 화살로 한 적을 강하게 꿰뚫고 느리게 합니다.", "Drives an ice bolt through one foe and slows it.",
                    "用冰矢重创单个敌人并使其减速。"),
    "YellowStorm": ("폭풍을 일으켜 여러 적을 공격합니다.", "Raises a storm that strikes several enemies.", "掀起风暴攻击多个敌人。"),
    "YellowLightning": ("번개로 적을 순식간에 공격합니다.", "Strikes enemies with lightning in an instant.", "以闪电瞬间攻击敌人。"),
    "GreenWind": ("돌풍으로 적을 뒤로 밀쳐 냅니다.", "Blasts enemies back with a gust.", "用狂风把敌人吹退。"),
    "GreenBoomerang": ("돌아오는 부메랑으로 여러 적을 벱니다.", "Cuts through several foes with a returning blade.",
                       "用回旋镖划过多个敌人。"),
    "PurplePoison": ("독안개로 지속 피해를 주고 느리게 합니다.", "Poison fog that hurts over time, then slows.", "毒雾造成持续伤害并随后减速。"),
    "PurpleGuard": ("보호의 저주로 적에게 지속 피해를 줍니다.", "A warding curse that hurts enemies over time.", "守护诅咒对敌人造成持续伤害。"),
}
COLOUR_NAMES = {"Red": ("레드", "Red", "红色"), "Blue": ("블루", "Blue", "蓝色"), "Yellow": ("옐로", "Yellow", "黄色"),
                "Green": ("그린", "Green", "绿色"), "Purple": ("퍼플", "Purple", "紫色")}
TREE_TABS = ["Red", "Blue", "Yellow", "Purple", "Green"]
SORT_NAMES = [("배치순", "By Wall", "按布置"), ("등급순", "By Grade", "按星级"), ("레벨순", "By Level", "按等级")]
DIFFICULTY_NAMES = {"NORMAL": ("보통", "Normal", "普通"), "HARD": ("어려움", "Hard", "困难"), "EXPERT": ("전문가", "Expert", "专家"),
                    "VETERAN": ("베테랑", "Veteran", "老兵"), "MASTER": ("마스터", "Master", "大师"),
                    "LEGEND": ("전설", "Legend", "传说")}
MAIL_FORMS = [
    (("운영자 선물", "A gift from the team", "运营团队的礼物"), ("게임을 즐겨 주셔서 감사합니다!", "Thank you for playing!", "感谢您的游玩！")),
    (("점검 보상", "Maintenance reward", "维护补偿"), ("점검에 협조해 주셔서 감사합니다.", "Thanks for your patience during maintenance.",
                                                   "感谢您在维护期间的耐心等待。")),
    (("업데이트 선물", "Update gift", "更新礼物"), ("새 버전 업데이트를 축하합니다!", "Enjoy the new version!", "欢迎体验新版本！")),
    (("랭킹 보상", "Ranking reward", "排行榜奖励"), ("훌륭한 기록을 축하합니다!", "Congratulations on your great record!",
                                                  "恭喜你取得优异成绩！")),
    (("이벤트 보상", "Event reward", "活动奖励"), ("이벤트 참여 보상입니다.", "Here is your event reward.", "这是您的活动奖励。")),
]
SHOP_NAMES = {
    "gold": ("골드 {0}", "{0} Gold", "{0}金币"), "res": ("자원 꾸러미", "Resource Bundle", "资源包"),
    "work": ("일꾼 2배속", "Worker Speed x2", "工人双倍速度"), "bldg": ("즉시 건설", "Instant Building", "立即建造"),
    "speed": ("전투 배속", "Battle Speed-up", "战斗加速"), "mana": ("자동 마나", "Auto Mana", "自动法力"),
    "box": ("보물 상자", "Treasure Chest", "宝箱"), "key": ("열쇠 꾸러미", "Key Bundle", "钥匙包"),
    "energy": ("스태미나 꾸러미", "Stamina Bundle", "体力包"), "set": ("초보자 패키지", "Starter Package", "新手礼包"),
}
SKIN_CATEGORY_TITLES = [("성문 스킨", "Gate Skins", "城门皮肤"), ("궁병 스킨", "Bowman Skins", "弓兵皮肤"),
                        ("보병 스킨", "Footman Skins", "步兵皮肤"), ("폭탄병 스킨", "Bomber Skins", "掷弹兵皮肤"),
                        ("투석병 스킨", "Siege Crew Skins", "投石兵皮肤")]
BOX_SHOP_DESCS = {
    14: ("좋은 장비를 얻을 수 있는 상자입니다.", "A chest that holds fine equipment.", "内含精良装备的宝箱。"),
    18: ("최고급 장비가 들어 있는 상자입니다.", "A chest of the finest equipment.", "内含顶级装备的宝箱。"),
    24: ("여러 개의 보석이 들어 있는 주머니입니다.", "A pouch full of gems.", "装满宝石的袋子。"),
}

# Fixed texts of the battle screen's ship popup and result panel. They take the rows of the monster
# names given away below, so every other row keeps its number.
BATTLE_PANEL_TEXTS = {
    "UI_Result_Exp": ("재능 경험치", "Talent EXP", "天赋经验"),
    "UI_Ship_Title": ("보급선", "Supply Ship", "补给船"),
    "UI_Ship_Claim": ("받기", "Claim", "领取"),
    "UI_Ship_Double": ("광고 보고 2배", "Watch Ad: x2", "看广告 x2"),
}

RATING_NAMES = {"Normal": ("일반", "Normal", "普通"), "Magic": ("마법", "Magic", "魔法"), "Rare": ("희귀", "Rare", "稀有"),
                "Unique": ("유일", "Unique", "独特")}
TALENT_NAMES = [
    ("전군 돌격", "Onslaught", "全军突击"), ("철벽 성문", "Iron Gate", "铁壁城门"), ("영웅의 검", "Hero's Blade", "英雄之刃"),
    ("병사 훈련", "Drill", "士兵操练"), ("포격 지휘", "Gunnery", "炮击指挥"), ("전리품", "Spoils of War", "战利品"),
    ("마나의 샘", "Mana Spring", "法力之泉"), ("비전 지식", "Arcane Lore", "奥术学识"), ("영웅의 체력", "Hero's Vigour", "英雄体魄"),
    ("병사 체력", "Soldier's Vigour", "士兵体魄"), ("풍요", "Bounty", "丰饶"), ("근면", "Diligence", "勤勉"),
    ("선제 마나", "Early Mana", "先发法力"), ("도발", "Provocation", "挑衅"), ("집중", "Focus", "专注"),
    ("연사", "Rapid Fire", "连射"), ("학습", "Learning", "学习"), ("귀환의 축복", "Blessed Return", "回归祝福"),
    ("매의 눈", "Hawk Eye", "鹰眼"), ("마나 절약", "Mana Thrift", "节约法力"),
]

BUILDING_NAMES = {
    "bldg_townhall": ("마을 회관", "Town Hall", "市政厅"), "bldg_workerhut": ("일꾼 오두막", "Worker Hut", "工人小屋"),
    "bldg_barrack": ("병영", "Barracks", "兵营"), "bldg_forge": ("대장간", "Forge", "铁匠铺"),
    "bldg_guild": ("영웅 길드", "Hero Guild", "英雄公会"), "bldg_storage": ("저장고", "Storehouse", "仓库"),
    "bldg_lab": ("연구소", "Laboratory", "研究所"), "bldg_manatree": ("마나 나무", "Mana Tree", "法力之树"),
}
LINE_NAMES = {
    "bldg_workerhut_01": ("원석 일꾼", "Jewel Worker", "晶石工人"),
    "bldg_workerhut_02": ("금광 일꾼", "Gold Worker", "金矿工人"),
    "bldg_workerhut_03": ("벌목 일꾼", "Wood Worker", "伐木工人"),
    "bldg_barrack_01": ("보병 훈련", "Train Footmen", "训练步兵"),
    "bldg_barrack_02": ("폭탄병 훈련", "Train Bombers", "训练掷弹兵"),
    "bldg_barrack_03": ("투석병 훈련", "Train Siege Crews", "训练投石兵"),
    "bldg_barrack_04": ("궁병 공격력", "Bowman Attack", "弓兵攻击力"),
    "bldg_barrack_05": ("보병 공격력", "Footman Attack", "步兵攻击力"),
    "bldg_barrack_06": ("폭탄병 공격력", "Bomber Attack", "掷弹兵攻击力"),
    "bldg_barrack_07": ("투석병 공격력", "Siege Crew Attack", "投石兵攻击力"),
    "bldg_forge_01": ("팔라딘 무기", "Paladin's Arms", "圣骑士武器"),
    "bldg_forge_02": ("전사 무기", "Warrior's Arms", "战士武器"),
    "bldg_forge_03": ("사냥꾼 무기", "Hunter's Arms", "猎人武器"),
    "bldg_forge_04": ("궁수 무기", "Archer's Arms", "弓箭手武器"),
    "bldg_forge_05": ("수도승 무기", "Monk's Arms", "武僧武器"),
    "bldg_forge_06": ("서리 마법사 무기", "Frost Mage's Arms", "冰霜法师武器"),
    "bldg_forge_07": ("준비 중", "In preparation", "准备中"),
    "bldg_guild_01": ("사냥꾼 고용", "Hire the Hunter", "雇佣猎人"),
    "bldg_guild_02": ("전사 고용", "Hire the Warrior", "雇佣战士"),
    "bldg_guild_03": ("궁수 고용", "Hire the Archer", "雇佣弓箭手"),
    "bldg_guild_04": ("서리 마법사 고용", "Hire the Frost Mage", "雇佣冰霜法师"),
    "bldg_guild_05": ("수도승 고용", "Hire the Monk", "雇佣武僧"),
    "bldg_guild_06": ("화염 마법사 고용", "Hire the Fire Mage", "雇佣火焰法师"),
    "bldg_guild_07": ("사제 고용", "Hire the Priest", "雇佣牧师"),
    "bldg_lab_01": ("귀환 연구", "Return Research", "回归研究"),
    "bldg_lab_02": ("챔피언 체력 약화", "Weaken Champion HP", "削弱冠军生命"),
    "bldg_lab_03": ("챔피언 공격 약화", "Weaken Champion Attack", "削弱冠军攻击"),
    "bldg_lab_04": ("챔피언 스킬 약화", "Weaken Champion Skills", "削弱冠军技能"),
    "bldg_lab_05": ("강화 비용 절감", "Cheaper Enhancement", "降低强化费用"),
    "bldg_manatree_01": ("마나 회복", "Mana Flow", "法力恢复"),
    "bldg_manatree_02": ("시작 마나", "Starting Mana", "初始法力"),
    "bldg_manatree_03": ("최대 마나", "Mana Capacity", "法力上限"),
}


def all_texts(buildings, lines, items):
    """(id, Korean, English, Chinese) in table order."""
    out = []

    def add(tid, t):
        out.append((tid, t[0], t[1], t[2]))

    for tid, t in FIXED.items():
        add(tid, t)
    for name, *_ in buildings:
        add(name, BUILDING_NAMES[name])
    for bldg, count, *_ in lines:
        for i in range(1, count + 1):
            tid = f"bldg_{bldg}_{i:02d}"
            add(tid, LINE_NAMES[tid])
    for name, *_ in units.HEROES:
        kor, eng, chn, skor, seng, schn = HERO_TEXTS[name]
        add(f"UI_Hero_Name_{name}", names.unit_name(name))
        add(f"UI_Hero_{name}", (kor, eng, chn))
        add(f"UI_Hero_Skill_Name_{name}", (skor, seng, schn))
        add(f"UI_Hero_Skill_{name}", HEAL_DESC if name == "Priest" else SKILL_DESC)
    for line in TEXT_TOWER_LINES:
        for star in (1, 2, 3):
            kind = f"{line}{star}"
            add(f"UI_Tower_Name_{kind}", names.unit_name(kind))
            d = TOWER_DESCS[line]
            add(f"UI_Tower_Description_{kind}", d)
    for i, colour in enumerate(TREE_TABS):
        c = COLOUR_NAMES[colour]
        add(f"UI_Tower_Tree{i}", (f"{c[0]} 타워", f"{c[1]} Towers", f"{c[2]}防御塔"))
    for i, t in enumerate(SORT_NAMES):
        add(f"UI_Tower_Tab_Sorting{i + 1}", t)
    for colour, c in COLOUR_NAMES.items():
        add(f"UI_Tower_Set_Name_{colour}", (f"{c[0]} 세트", f"{c[1]} Set", f"{c[2]}套装"))
        add(f"UI_Tower_Set_List1{colour}", (f"{c[0]} 타워 2종 배치", f"Two {c[1]} towers on the wall", f"城墙上有两座{c[2]}防御塔"))
        add(f"UI_Tower_Set_List2{colour}", (f"{c[0]} 타워 4종 배치", f"Four {c[1]} towers on the wall", f"城墙上有四座{c[2]}防御塔"))
        add(f"UI_Tower_Set_{colour}", (f"{c[0]} 타워의 공격력이 오릅니다.", f"{c[1]} towers hit harder.", f"{c[2]}防御塔攻击力提升。"))
    for kind, t in REINFORCE_TEXTS.items():
        add(f"UI_Detail_Popup_RF_{kind}", t)
    for i, t in enumerate(HINTS):
        add(f"UI_Tutorial_WaveClear{i}", t)
    for i, (title, msg) in enumerate(MAIL_FORMS):
        add(f"UI_Mail_Title{i + 1}", title)
        add(f"UI_Mail_Message{i + 1}", msg)
    for name in ("gold_2", "gold_3", "gold_4", "res_2", "res_3", "res_4", "work_1", "work_2", "bldg_1", "speed_2",
                 "speed_3", "speed_4", "mana_2", "mana_3", "mana_4", "box_1", "box_2", "box_5", "key_1", "key_2",
                 "key_3", "energy_1", "energy_2", "energy_3", "set_1"):
        prefix, n = name.split("_")
        base = SHOP_NAMES[prefix]
        if prefix == "gold":
            amount = {"2": "5,000", "3": "50,000", "4": "300,000"}[n]
            t = tuple(x.replace("{0}", amount) for x in base)
        elif name in ("speed_4", "mana_4"):
            t = (base[0] + " (영구)", base[1] + " (Permanent)", base[2] + "（永久）")
        else:
            t = base if n in ("1", "2") and prefix in ("bldg", "set") else (f"{base[0]} {n}", f"{base[1]} {n}", f"{base[2]} {n}")
        add(f"UI_ShopItemName_{name}", t)
    for i, t in enumerate(SKIN_CATEGORY_TITLES):
        add(f"UI_Skin_Title_{i}", t)
    for box, t in BOX_SHOP_DESCS.items():
        add(f"SHOP_BOX_{box}", t)
    for diff, t in DIFFICULTY_NAMES.items():
        add(f"UI_Difficulty_{diff}", t)
    for champ in units.CHAMPIONS:
        add(f"Champ_{champ}", names.unit_name(champ))
    # Names of the monsters of the first five eras, for the unit screens and the champion escorts. The
    # table keeps its row count: the last era, the minions, the blank base and the last eighteen
    # monsters of the first five eras (whose rows went to the ship popup, the result panel and the
    # lobby) go without a name row.
    for kind in [k for era in units.MONSTER_ERAS[:-1] for k in era][:-18]:
        add(f"UI_Unit_Name_{kind}", names.unit_name(kind))
    for tid, t in BATTLE_PANEL_TEXTS.items():
        add(tid, t)
    for line in TEXT_TOWER_LINES:
        add(f"UI_Tower_Line_{line}", names.TOWER_LINE_NAMES[line])
    for colour, t in names.GEM_NAMES.items():
        add(f"UI_Gem_Name_{colour}", t)
    for rating, t in RATING_NAMES.items():
        add(f"UI_Rating_{rating}", t)
    for i, t in enumerate(TALENT_NAMES):
        add(f"UI_Talent_Name_{i + 1}", t)
    for index, t in items:
        add(f"UI_Item_Name_{index}", t)
    return out
