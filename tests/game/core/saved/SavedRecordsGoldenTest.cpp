// The game's saved records, stored through the save layer, against the reference runtime's
// bytes for the same objects (tools/nrbf-oracle, command "saved", writes tests/game/core/saved/golden).
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/saved/AutoBalanceData.h"
#include "core/saved/GateData.h"
#include "core/saved/HeroData.h"
#include "core/saved/InterstitialData.h"
#include "core/saved/MinionData.h"
#include "core/saved/TowerData.h"
#include "core/saved/WaveData.h"
#include "tests/game/core/saved/SaveFixture.h"
#include "tests/game/core/saved/SavedRecordsGolden.h"

using platform::serial::NetDictionary;
using platform::serial::NetList;
using platform::store::PlayerPrefs;

namespace {

using golden::dic;
using golden::list;
using golden::record;

// Returns the last line of the vector file without its leading "= ", so "= abcd" gives "abcd". If
// the file is missing or its last line lacks that prefix, the result is a note naming the vector.
// Its parentheses and spaces cannot occur in Base64, so the comparison fails and the output shows
// which vector was meant.
std::string expectedText(const std::string& name) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/tests/game/core/saved/golden/" + name + ".case");
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last.rfind("= ", 0) == 0 ? last.substr(2) : "(no vector " + name + ")";
}

// The values must stay equal to those the vectors were made from, because the comparison is of the
// exact stored text.
golden::Objects goldenObjects() {
    golden::Objects objects;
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
    // Changed in place after adding, so one hero differs from a newly made one while the order of
    // the keys stays the same.
    heroes.At(kind(1500))._bOwned = true;
    objects["heroes-new"] = dic(heroes);
    NetDictionary<ePrefabs, TowerData> towers;
    // Thirty towers, up to the number just below TowerMax (1332).
    for (int k = 1302; k <= 1331; ++k) towers.Add(kind(k), TowerData(kind(k)));
    objects["towers-new"] = dic(towers);

    NetList<ePrefabs> heroDeck;
    heroDeck.Add(kind(1500));
    heroDeck.Add(kind(1504));
    objects["hero-deck"] = list(heroDeck);
    NetList<ePrefabs> towerDeck;
    // -1 is ePrefabs::None and is stored as an entry like the others, so the list keeps its six
    // places and 1309 stays fourth.
    for (int k : {1302, -1, -1, 1309, -1, -1}) towerDeck.Add(kind(k));
    objects["tower-deck"] = list(towerDeck);
    NetList<int32_t> ints;
    for (int v : {3, 8, 15}) ints.Add(v);
    objects["ints"] = list(ints);

    golden::addCollections(objects);
    return objects;
}

using SavedRecordsGolden = SaveFixture;

TEST_F(SavedRecordsGolden, EveryStoredKindIsTheReferenceTextAndReadsBackToTheSameText) {
    for (const auto& [name, stored] : goldenObjects()) {
        SCOPED_TRACE(name);
        const std::string expected = expectedText(name);
        stored.write();
        EXPECT_EQ(PlayerPrefs::GetString("k"), expected);
        // This call also stores the value it has read under the same key, so the comparison after
        // it checks the second writing, not the first.
        EXPECT_TRUE(stored.readsBackEqual());
        EXPECT_EQ(PlayerPrefs::GetString("k"), expected) << "read and stored again";
        // All objects share the key k; clearing the store keeps one object's text, or a copy kept
        // as unreadable, from reaching the next.
        PlayerPrefs::DeleteAll();
    }
}

// The test above starts from the objects, so it would not notice a vector file that no object
// uses. This one starts from the files.
TEST_F(SavedRecordsGolden, EveryVectorHasItsObject) {
    const auto objects = goldenObjects();
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KORVANE_SOURCE_DIR) +
                                                                 "/tests/game/core/saved/golden")) {
        ++files;
        EXPECT_TRUE(objects.count(entry.path().stem().string())) << entry.path();
    }
    // Each file has matched an object by its stem, so with one file per stem, equal counts mean
    // that no object lacks a file.
    EXPECT_EQ(files, objects.size());
}

}  // namespace
