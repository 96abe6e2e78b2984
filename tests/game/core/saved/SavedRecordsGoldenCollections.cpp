// The collections among the golden objects (SavedRecordsGoldenTest.cpp checks them).
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/saved/Bldg.h"
#include "core/saved/Item.h"
#include "core/saved/StageData.h"
#include "tests/game/core/saved/SavedRecordsGolden.h"

namespace golden {

using platform::serial::NetDictionary;
using platform::serial::NetList;

namespace {

sItemOption option(int32_t abil, int32_t suffix, int32_t etc, float value) {
    sItemOption o;
    o.SetOption(abil, suffix, etc, value);
    return o;
}

// Fields not set here keep the defaults of Item, so changing a default there can change the stored
// text and break the match with the vectors.
Item gameItem(int32_t no, int32_t rating, int32_t slot, std::initializer_list<sItemOption> options = {}) {
    Item item;
    item._iNo = no;
    item._rating = rating;
    item._slotIdx = slot;
    item._newIcon = true;
    for (const sItemOption& o : options) item._optionList.Add(o);
    return item;
}

}  // namespace

// Each key is the name of a vector file without its extension. The golden test requires a file for
// every key and a key for every file, so a new object here needs a new vector.
void addCollections(Objects& objects) {
    NetList<StageData> stages;
    for (int i = 1; i <= 150; ++i) {
        StageData stage;
        // Stages 1 to 10 have both flags set, 11 and 12 only the first, and the rest neither.
        stage.InitData(i, i <= 12, i <= 10);
        stages.Add(stage);
    }
    objects["stages-150"] = list(stages);

    NetList<Item> items;
    Item sword = gameItem(10005, 2, 0, {option(7, 0, 2, 12.5f), option(15, 3, 0, 0.75f)});
    sword._upgradeCnt = 3;
    items.Add(sword);
    Item gem = gameItem(50012, 4, 21);
    gem._unknown = true;
    items.Add(gem);
    items.Add(gameItem(3, 1, 1));
    objects["items"] = list(items);

    NetDictionary<int32_t, Item> equipped;
    equipped.Add(0, gameItem(20003, 3, 0, {option(2, 1, 0, 4.0f)}));
    equipped.Add(1, gameItem(30002, 1, 1));
    // Frees the first slot, which key 2 then takes, so the entries are stored in the order 2, 1.
    // Adding just keys 1 and 2 would store the same items in another order and give a different
    // text.
    equipped.Remove(0);
    equipped.Add(2, gameItem(10010, 4, 2, {option(9, 0, 1, 0.1f)}));
    objects["item-equip"] = dic(equipped);

    NetDictionary<int32_t, Bldg> bldgs;
    Bldg castle;
    castle._bldgNo = 101;
    castle._bldgIndexName = "bldg_castle_01";
    castle._slotNo = 0;
    castle._needTime = 120;
    castle._needGold = 500;
    castle._needWood = 20;
    castle._needJewel = 0;
    castle._startTime = 1798380000;
    castle._endTime = -1;
    castle._upgradeCnt = 2;
    bldgs.Add(101, castle);
    // Only the number is set, so a building full of default values is stored next to one that is
    // filled in.
    Bldg fresh;
    fresh._bldgNo = 205;
    bldgs.Add(205, fresh);
    objects["bldg"] = dic(bldgs);

    NetDictionary<int32_t, int32_t> skins;
    skins.Add(1, 1);
    skins.Add(2, 0);
    skins.Add(3, 1);
    // Key 4 takes the slot freed here, giving the order 1, 4, 3.
    skins.Remove(2);
    skins.Add(4, 1);
    objects["int-int"] = dic(skins);

    NetDictionary<std::string, int32_t> levels;
    levels.Add("bldg_lab_01", 10);
    levels.Add("bldg_forge_01", 3);
    levels.Add("bldg_manatree_01", 0);
    objects["upgrade-levels"] = dic(levels);
}

}  // namespace golden
