// The game's saved records, stored through the save layer, against the reference runtime's
// bytes for the same objects (tools/nrbf-oracle, command "saved", writes tests/game/core/saved/golden).
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/saved/AutoBalanceData.h"
#include "core/saved/Bldg.h"
#include "core/saved/GateData.h"
#include "core/saved/HeroData.h"
#include "core/saved/InterstitialData.h"
#include "core/saved/Item.h"
#include "core/saved/MinionData.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/StageData.h"
#include "core/saved/TowerData.h"
#include "core/saved/WaveData.h"
#include "tests/game/core/saved/SaveFixture.h"

using platform::serial::NetDictionary;
using platform::serial::NetList;
using platform::store::PlayerPrefs;

namespace {

std::string expectedText(const std::string& name) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/tests/game/core/saved/golden/" + name + ".case");
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last.rfind("= ", 0) == 0 ? last.substr(2) : "(no vector " + name + ")";
}

// Stores value under a key, and checks that it reads back equal and is stored again unchanged.
struct Stored {
    std::function<void()> write;
    std::function<bool()> readsBackEqual;
};

template <class T>
Stored record(T value) {
    return {[value] { PlayerPrefEx::setClass("k", value); },
            [value] {
                const auto back = PlayerPrefEx::getClass<T>("k");
                if (back) PlayerPrefEx::setClass("k", *back);
                return back == value;
            }};
}

template <class T>
Stored list(NetList<T> value) {
    return {[value] { PlayerPrefEx::setList("k", value); },
            [value] {
                const auto back = PlayerPrefEx::getList<T>("k");
                PlayerPrefEx::setList("k", back);
                return back == value;
            }};
}

template <class K, class V>
Stored dic(NetDictionary<K, V> value) {
    return {[value] { PlayerPrefEx::setDic("k", value); },
            [value] {
                const auto back = PlayerPrefEx::getDic<K, V>("k");
                PlayerPrefEx::setDic("k", back);
                return back == value;
            }};
}

sItemOption option(int32_t abil, int32_t suffix, int32_t etc, float value) {
    sItemOption o;
    o.SetOption(abil, suffix, etc, value);
    return o;
}

Item gameItem(int32_t no, int32_t rating, int32_t slot, std::initializer_list<sItemOption> options = {}) {
    Item item;
    item._iNo = no;
    item._rating = rating;
    item._slotIdx = slot;
    item._newIcon = true;
    for (const sItemOption& o : options) item._optionList.Add(o);
    return item;
}

std::map<std::string, Stored> goldenObjects() {
    std::map<std::string, Stored> objects;
    objects["gate"] = record(GateData{1, 0, 1});
    objects["minion"] = record(MinionData{4, 2, 3});
    WaveData wave;
    wave.idx = 1;
    wave.groupMaxCount = 3;
    wave.groupAccumNum = 3.4f;
    wave.groupPtrnType = 2;
    wave.monSpwanType = 5;
    wave.monLevel = 12;
    wave._myBestWaveIdx = 17;
    objects["wave"] = record(wave);
    objects["autobalance"] = record(AutoBalanceData{12, 9, 3, 1.75f, 1});
    objects["interstitial-new"] = record(InterstitialData{});
    objects["interstitial"] = record(InterstitialData{"2026-12-27 14:00:00", true, 2, 1, 0, 3, 40});

    NetDictionary<ePrefabs, HeroData> heroes;
    for (int k = 1500; k <= 1507; ++k) heroes.Add(kind(k), HeroData(kind(k)));
    heroes.At(kind(1500))._bOwned = true;
    objects["heroes-new"] = dic(heroes);
    NetDictionary<ePrefabs, TowerData> towers;
    for (int k = 1302; k <= 1331; ++k) towers.Add(kind(k), TowerData(kind(k)));
    objects["towers-new"] = dic(towers);

    NetList<ePrefabs> heroDeck;
    heroDeck.Add(kind(1500));
    heroDeck.Add(kind(1504));
    objects["hero-deck"] = list(heroDeck);
    NetList<ePrefabs> towerDeck;
    for (int k : {1302, -1, -1, 1309, -1, -1}) towerDeck.Add(kind(k));
    objects["tower-deck"] = list(towerDeck);
    NetList<int32_t> ints;
    for (int v : {3, 8, 15}) ints.Add(v);
    objects["ints"] = list(ints);

    NetList<StageData> stages;
    for (int i = 1; i <= 150; ++i) {
        StageData stage;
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
    Bldg fresh;
    fresh._bldgNo = 205;
    bldgs.Add(205, fresh);
    objects["bldg"] = dic(bldgs);

    NetDictionary<int32_t, int32_t> skins;
    skins.Add(1, 1);
    skins.Add(2, 0);
    skins.Add(3, 1);
    skins.Remove(2);
    skins.Add(4, 1);
    objects["int-int"] = dic(skins);

    NetDictionary<std::string, int32_t> levels;
    levels.Add("bldg_lab_01", 10);
    levels.Add("bldg_forge_01", 3);
    levels.Add("bldg_manatree_01", 0);
    objects["upgrade-levels"] = dic(levels);
    return objects;
}

using SavedRecordsGolden = SaveFixture;

TEST_F(SavedRecordsGolden, EveryStoredKindIsTheReferenceTextAndReadsBackToTheSameText) {
    for (const auto& [name, stored] : goldenObjects()) {
        SCOPED_TRACE(name);
        const std::string expected = expectedText(name);
        stored.write();
        EXPECT_EQ(PlayerPrefs::GetString("k"), expected);
        EXPECT_TRUE(stored.readsBackEqual());
        EXPECT_EQ(PlayerPrefs::GetString("k"), expected) << "read and stored again";
        PlayerPrefs::DeleteAll();
    }
}

TEST_F(SavedRecordsGolden, EveryVectorHasItsObject) {
    const auto objects = goldenObjects();
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVANE_SOURCE_DIR) +
                                                                 "/tests/game/core/saved/golden")) {
        ++files;
        EXPECT_TRUE(objects.count(entry.path().stem().string())) << entry.path();
    }
    EXPECT_EQ(files, objects.size());
}

}  // namespace
