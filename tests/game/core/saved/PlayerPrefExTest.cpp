/*
 * Checks the typed layer over the preference store: the version check in init, plain numbers and
 * texts, and records, lists and dictionaries kept as Base64 text. The tests look at both levels,
 * PlayerPrefEx for what a caller gets and PlayerPrefs for the raw value beneath. Reading absent or
 * damaged data gives a default, and damaged text is also copied to a key ending in #unreadable, so
 * that storing a new value does not lose it. SaveFixture gives each test a fresh store.
 */
#include "core/saved/PlayerPrefEx.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/saved/GateData.h"
#include "core/saved/HeroData.h"
#include "core/saved/StageData.h"
#include "core/saved/WaveData.h"
#include "platform/serial/Base64.h"
#include "tests/game/core/saved/SaveFixture.h"

using platform::serial::NetDictionary;
using platform::serial::NetList;
using platform::store::PlayerPrefs;

namespace {

using PlayerPrefExTest = SaveFixture;

TEST_F(PlayerPrefExTest, InitWipesEveryKeyUnlessTheVersionTextMatchesExactly) {
    struct Case {
        std::optional<std::string> stored;  // none: a fresh store
        bool wiped;
    };
    // The version text ends in exactly one space. Without the space, or with two, it counts as a
    // different version and the store is wiped, just as when the text is absent.
    const Case cases[] = {
        {std::nullopt, true}, {"", true}, {"0.0.1", true}, {"0.0.1 ", false}, {"0.0.1  ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? "\"" + *c.stored + "\"" : "absent");
        // init leaves its version text behind, and the other keys too when nothing is wiped, so
        // each case starts from an emptied store.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString("_playerPrefEx", *c.stored);
        // Keys of the start-up gates, the sound switches and the player's state.
        PlayerPrefs::SetInt("age_gate_count", 2);
        PlayerPrefs::SetString("lastUpdateCheckDateTime", "2026-12-26");
        PlayerPrefs::SetInt("BgmOn", 0);
        PlayerPrefs::SetInt("_myGold", 500);

        PlayerPrefEx::init();

        EXPECT_EQ(PlayerPrefs::GetString("_playerPrefEx"), "0.0.1 ");
        // The keys stand or fall together: a wipe spares none of the four, and a matching version
        // keeps them all.
        for (const char* key : {"age_gate_count", "lastUpdateCheckDateTime", "BgmOn", "_myGold"}) {
            EXPECT_EQ(PlayerPrefs::HasKey(key), !c.wiped) << key;
        }
    }
    EXPECT_EQ(PlayerPrefEx::getPrefVersion(), "0.0.1 ");
    // Nothing here flushes: the store's file is written only by its own save.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::Store().FilePath()));
}

TEST_F(PlayerPrefExTest, AWipeKeepsACopyOfWhatItWipes) {
    namespace fs = std::filesystem;
    // Finds the backups by the start of their file name. rfind with position 0 matches only at the
    // beginning, so prefs.json itself is not counted.
    auto copies = [&] {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().rfind("prefs.json.wiped-", 0) == 0) found.push_back(e.path());
        return found;
    };
    PlayerPrefEx::init();  // a fresh store: nothing to keep
    EXPECT_TRUE(copies().empty());

    // This differs from the expected version text, so the next init wipes a store that has
    // something in it.
    PlayerPrefs::SetString("_playerPrefEx", "0.0.2 ");
    PlayerPrefs::SetInt("_myGold", 500);
    PlayerPrefEx::init();
    EXPECT_FALSE(PlayerPrefs::HasKey("_myGold"));
    const auto kept = copies();
    ASSERT_EQ(kept.size(), 1u);
    // The backup is placed in a folder of its own under the name prefs.json, so a second store can
    // open it and read the old values while the live store stays as it is.
    const fs::path other = dir_ / "other";
    fs::create_directories(other);
    fs::copy_file(kept[0], other / "prefs.json");
    const platform::store::PreferenceStore copy(other);
    EXPECT_EQ(copy.GetInt("_myGold"), 500);
    EXPECT_EQ(copy.GetString("_playerPrefEx"), "0.0.2 ");
}

// A number kept as a text is unreadable, as a damaged record is: the default, and the text kept.
TEST_F(PlayerPrefExTest, ANumberStoredAsTextReadsAsTheDefaultAndItsTextIsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"_keyCnt", "9"}, {"_myJewel", "lots"}, {"_myWood", ""}};
    for (const auto& [key, text] : cases) {
        PlayerPrefs::SetString(key, text);
        // Even "9" reads as 0: the value was stored as a text, and its digits are not converted.
        // The text itself is kept under _keyCnt#unreadable.
        EXPECT_EQ(PlayerPrefEx::getInt(key), 0) << key;
        EXPECT_EQ(PlayerPrefs::GetString(std::string(key) + "#unreadable"), text) << key;
        PlayerPrefEx::setInt(key, 3);
        EXPECT_EQ(PlayerPrefEx::getInt(key), 3) << key;
    }
}

TEST_F(PlayerPrefExTest, AbsentKeysReadAsEmptyValuesAndNoRecord) {
    EXPECT_EQ(PlayerPrefEx::getInt("_myGold"), 0);
    EXPECT_EQ(PlayerPrefEx::getString("_nickName"), "");
    EXPECT_EQ(PlayerPrefEx::getList<StageData>("_stageDataList").Count(), 0);
    EXPECT_EQ((PlayerPrefEx::getDic<ePrefabs, HeroData>("_myHeroData").Count()), 0);
    // Lists and dictionaries come back empty, but a record comes back as an empty optional, so a
    // caller can tell a missing record from one that holds default values.
    EXPECT_FALSE(PlayerPrefEx::getClass<GateData>("_myGateData").has_value());

    // An empty text is as good as absent for objects, and stays the empty text for texts.
    PlayerPrefEx::setString("_myGateData", "");
    PlayerPrefEx::setString("_stageDataList", "");
    EXPECT_EQ(PlayerPrefEx::getString("_myGateData"), "");
    EXPECT_FALSE(PlayerPrefEx::getClass<GateData>("_myGateData").has_value());
    EXPECT_EQ(PlayerPrefEx::getList<StageData>("_stageDataList").Count(), 0);
    // An empty text is not treated as damage, so no copy of it is made.
    EXPECT_FALSE(PlayerPrefs::HasKey("_myGateData#unreadable"));

    PlayerPrefEx::setInt("_myGold", -7);
    EXPECT_EQ(PlayerPrefEx::getInt("_myGold"), -7);
}

TEST_F(PlayerPrefExTest, AGateIsStoredAsTheWholeFirstBufferOf256Bytes) {
    PlayerPrefEx::setClass("_myGateData", GateData{3, 1, 2});
    const std::string text = PlayerPrefs::GetString("_myGateData");
    // Base64 writes 4 characters for every 3 bytes and pads the last group, so 256 bytes make 86
    // groups, or 344 characters.
    ASSERT_EQ(text.size(), 344u);
    const auto bytes = platform::serial::Base64::Decode(text);
    ASSERT_EQ(bytes.size(), 256u);
    // The message ends with its end record (11); the rest of the buffer is zeros.
    size_t end = bytes.size();
    while (end > 0 && bytes[end - 1] == 0) --end;
    // Stops the test if every byte is zero, since end - 1 below would then wrap around and index
    // far outside the buffer.
    ASSERT_GT(end, 0u);
    EXPECT_EQ(bytes[end - 1], 11);
    // The message ends well before byte 256, so the reader has to accept a long run of zeros after
    // the end record.
    EXPECT_LT(end, 200u);
    EXPECT_EQ(PlayerPrefEx::getClass<GateData>("_myGateData"), (GateData{3, 1, 2}));
}

TEST_F(PlayerPrefExTest, WritingAListTwiceLeavesTheSecond) {
    NetList<StageData> first;
    // Five entries against one: if the second write appended to the first or left part of it
    // behind, the comparison would show it.
    for (int i = 1; i <= 5; ++i) first.Add(StageData{i, true, false});
    NetList<StageData> second;
    second.Add(StageData{9, false, true});

    PlayerPrefEx::setList("_stageDataList", first);
    PlayerPrefEx::setList("_stageDataList", second);
    EXPECT_EQ(PlayerPrefEx::getList<StageData>("_stageDataList"), second);
}

TEST_F(PlayerPrefExTest, ADictionaryKeepsTheFreedSlotsPlaceAndReadsBackInStoredOrder) {
    NetDictionary<int32_t, int32_t> skins;
    for (int i = 1; i <= 3; ++i) skins.Add(i, 10 * i);
    skins.Remove(2);
    skins.Add(4, 40);  // takes the slot 2 had
    using Entries = std::vector<std::pair<int32_t, int32_t>>;
    // Settles the order before anything is stored, so that a difference found further down must
    // come from storing or reading.
    ASSERT_EQ(skins.Entries(), (Entries{{1, 10}, {4, 40}, {3, 30}}));

    PlayerPrefEx::setDic("_skinData", skins);
    auto back = PlayerPrefEx::getDic<int32_t, int32_t>("_skinData");
    EXPECT_EQ(back, skins);
    // The dictionary read back has no free slot, so key 5 goes to the end instead of between
    // existing entries.
    back.Add(5, 50);
    EXPECT_EQ(back.Entries(), (Entries{{1, 10}, {4, 40}, {3, 30}, {5, 50}}));
}

TEST_F(PlayerPrefExTest, AnUnreadableValueGivesTheDefaultAndItsTextIsKept) {
    const std::string gate = platform::serial::NrbfSerializer().ToBase64(GateData{3, 1, 2});
    const std::string wave = platform::serial::NrbfSerializer().ToBase64(WaveData{});
    NetList<int32_t> ints;
    ints.Add(4);
    const std::string list = platform::serial::NrbfSerializer().ToBase64(ints);

    struct Case {
        const char* name;
        std::string text;
        // Each case brings its own read, because the type asked for decides whether a text is
        // readable: the same list text is tried as a record, as a list of StageData and as a
        // dictionary.
        std::function<bool()> readsDefault;
    };
    // The truncated text still decodes: 100 characters are 25 whole Base64 groups, or 75 bytes, so
    // it is the message inside that breaks off. The wave and list texts are complete and fail only
    // because they hold another type.
    const Case cases[] = {
        {"not Base64", "this is not Base64!", [] { return !PlayerPrefEx::getClass<GateData>("k"); }},
        {"truncated", gate.substr(0, 100), [] { return !PlayerPrefEx::getClass<GateData>("k"); }},
        {"garbage bytes", platform::serial::Base64::Encode(std::vector<uint8_t>(64, 0x5a)),
         [] { return !PlayerPrefEx::getClass<GateData>("k"); }},
        {"another record", wave, [] { return !PlayerPrefEx::getClass<GateData>("k"); }},
        {"a list for a record", list, [] { return !PlayerPrefEx::getClass<GateData>("k"); }},
        {"a list of another type", list, [] { return PlayerPrefEx::getList<StageData>("k").Count() == 0; }},
        {"a list for a dictionary", list,
         [] { return PlayerPrefEx::getDic<int32_t, int32_t>("k").Count() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the copy kept by the previous case would still hold k#unreadable, and a
        // different text would go to k#unreadable-2 instead.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("k", c.text);
        EXPECT_TRUE(c.readsDefault());
        EXPECT_EQ(PlayerPrefs::GetString("k#unreadable"), c.text);
        // Reading again keeps one copy.
        EXPECT_TRUE(c.readsDefault());
        EXPECT_FALSE(PlayerPrefs::HasKey("k#unreadable-2"));
    }

    // A later unreadable text does not overwrite the first one kept.
    PlayerPrefs::SetString("k", "second bad text");
    EXPECT_FALSE(PlayerPrefEx::getClass<GateData>("k"));
    // The loop's last case stored the list text, so that is the text the first copy still holds.
    EXPECT_EQ(PlayerPrefs::GetString("k#unreadable"), list);
    EXPECT_EQ(PlayerPrefs::GetString("k#unreadable-2"), "second bad text");

    // Storing the caller's default then replaces the bad value; the copy stays.
    PlayerPrefEx::setClass("k", GateData{1, 0, 1});
    EXPECT_EQ(PlayerPrefEx::getClass<GateData>("k"), (GateData{1, 0, 1}));
    EXPECT_TRUE(PlayerPrefs::HasKey("k#unreadable-2"));
}

TEST_F(PlayerPrefExTest, AnIntegerUnderARecordsKeyReadsAsNoRecord) {
    // The value under the key is not a text at all. The read reports no record and leaves the
    // integer in place.
    PlayerPrefs::SetInt("_myGateData", 5);
    EXPECT_FALSE(PlayerPrefEx::getClass<GateData>("_myGateData"));
    EXPECT_EQ(PlayerPrefs::GetInt("_myGateData"), 5);
}

}  // namespace
