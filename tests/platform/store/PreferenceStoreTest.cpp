/*
 * Checks that the preference store keeps its values on disk through crashes, torn files and
 * damaged files. Values live in memory until Save writes them by way of a temporary file that is
 * renamed to prefs.json, with the earlier store kept as prefs.json.bak. A hook called at the steps
 * of Save lets the tests count writes or break off in the middle. Many tests open a second store
 * on the same folder, since that shows what really reached the disk.
 */
#include "platform/store/PreferenceStore.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "tests/platform/NonRoot.h"

using platform::store::PreferenceStore;
namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, named after the process and the test, and removes it before
// and after. SetUp doesn't create the folder, so a test that writes files before a store has saved
// must create it first.
class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("korvane-store-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Directory order is unspecified, so the names are sorted to make them comparable with a fixed
    // list.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void writeRaw(const fs::path& path, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a store opens it.
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndReloadButNotWithoutSave) {
    {
        PreferenceStore store(dir_);
        store.SetInt("_myJewel", -7);
        store.SetString("_playerPrefEx", "0.0.1 ");
        // The length of 6 is given because the text holds a zero byte; without it the string would
        // end after "AAEA". The store must keep the zero byte and the x behind it.
        store.SetString("_myHeroData", std::string("AAEA\0x", 6));
        store.SetString("이름", "성벽 €");
        ASSERT_TRUE(store.Save());
        // Set after the save and never saved, so it must be gone below: destroying a store doesn't
        // write it.
        store.SetInt("unsaved", 1);
    }
    PreferenceStore again(dir_);
    EXPECT_EQ(again.GetInt("_myJewel"), -7);
    EXPECT_EQ(again.GetString("_playerPrefEx"), "0.0.1 ");
    EXPECT_EQ(again.GetString("_myHeroData"), std::string("AAEA\0x", 6));
    EXPECT_EQ(again.GetString("이름"), "성벽 €");
    EXPECT_FALSE(again.HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneKindAndTheOtherKindReadsAsDefault) {
    PreferenceStore store(dir_);
    store.SetInt("n", 5);
    store.SetString("s", "text");
    store.SetString("empty", "");
    // One key with the answers expected from HasKey, GetInt and GetString. An empty string counts
    // as present, although GetString gives the same text for an absent key.
    struct Case {
        const char* key;
        bool has;
        int32_t asInt;
        const char* asString;
    };
    const Case cases[] = {
        {"n", true, 5, ""}, {"s", true, 0, "text"}, {"empty", true, 0, ""}, {"absent", false, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(store.HasKey(c.key), c.has) << c.key;
        EXPECT_EQ(store.GetInt(c.key), c.asInt) << c.key;
        EXPECT_EQ(store.GetString(c.key), c.asString) << c.key;
    }
    // Storing text under "n" replaces the number, so GetInt gives the default 0 and not the old 5.
    store.SetString("n", "now text");
    EXPECT_EQ(store.GetInt("n"), 0);
    store.DeleteKey("s");
    EXPECT_FALSE(store.HasKey("s"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("n"));
    EXPECT_FALSE(store.HasKey("empty"));
}

TEST_F(PreferenceStoreTest, ACrashAtAnyStepOfSaveLeavesTheOldOrTheNewStore) {
    using Step = PreferenceStore::SaveStep;
    // The folder is emptied for each step, so every round starts from a saved gold of 1 and breaks
    // off while saving 2.
    for (Step crashAt : {Step::TempWritten, Step::TempFlushed, Step::BackupKept, Step::Renamed}) {
        fs::remove_all(dir_);
        {
            PreferenceStore store(dir_);
            store.SetInt("gold", 1);
            ASSERT_TRUE(store.Save());
            store.SetInt("gold", 2);
            // Throwing from the hook stands in for a crash: the rest of Save doesn't run. The
            // check for the exception also proves that Save reaches all four steps.
            store.SetSaveStepHook([&](Step s) {
                if (s == crashAt) throw std::runtime_error("crash");
            });
            EXPECT_THROW(store.Save(), std::runtime_error);
        }
        PreferenceStore after(dir_);
        const int32_t gold = after.GetInt("gold");
        EXPECT_TRUE(gold == 1 || gold == 2) << "step " << static_cast<int>(crashAt) << " left " << gold;
        // Once the rename is done the new value must be the one found; before that either value is
        // allowed.
        if (crashAt == Step::Renamed) {
            EXPECT_EQ(gold, 2);
        }
        // A damaged file here would mean that the crash left a half-written prefs.json.
        for (const auto& name : files()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
}

TEST_F(PreferenceStoreTest, ATornTemporaryFileIsDroppedAndTheStoreReads) {
    {
        PreferenceStore store(dir_);
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Save());
    }
    // Imitates a write that stopped after a key. Opening the store must ignore this file and
    // delete it, without marking anything as damaged.
    writeRaw(dir_ / "prefs.json.tmp", "{\"format\":1,\"entries\":{\"gold\":");
    PreferenceStore after(dir_);
    EXPECT_EQ(after.GetInt("gold"), 1);
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.json"});
}

// Run after run, the backup is the store as the latest run found it, however often that run saved.
TEST_F(PreferenceStoreTest, TheBackupIsTheStoreAsThisRunFoundIt) {
    // Returns the whole text of the backup, so the comparisons below also fix its exact layout.
    auto backupGold = [&] {
        std::ifstream in(dir_ / "prefs.json.bak");
        const std::string text(std::istreambuf_iterator<char>(in), {});
        return text;
    };
    // One call is one run of the program: a store is opened, saves the given values in turn and is
    // destroyed. With an empty list it opens and saves nothing.
    auto run = [&](std::initializer_list<int32_t> saves) {
        PreferenceStore store(dir_);
        for (int32_t gold : saves) {
            store.SetInt("gold", gold);
            ASSERT_TRUE(store.Save());
        }
    };
    // The first run finds no store, so there is nothing to back up.
    run({1});
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.bak"));
    // This run finds gold 1 and leaves 4. Its second and third saves must not push 2 or 3 into the
    // backup.
    run({2, 3, 4});
    EXPECT_EQ(backupGold(), R"({"entries":{"gold":1},"format":1})");
    // A run that saves nothing leaves the backup as it was, at 1, although it found 4.
    run({});
    EXPECT_EQ(backupGold(), R"({"entries":{"gold":1},"format":1})");
    run({5, 6});
    EXPECT_EQ(backupGold(), R"({"entries":{"gold":4},"format":1})");
}

TEST_F(PreferenceStoreTest, ASaveWithNothingChangedWritesNothing) {
    int writes = 0;
    auto count = [&](PreferenceStore::SaveStep s) {
        // Counting the rename alone gives one count for each completed write.
        if (s == PreferenceStore::SaveStep::Renamed) ++writes;
    };
    {
        PreferenceStore store(dir_);
        store.SetSaveStepHook(count);
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Save());
        // Setting the value already held and deleting an absent key are no changes, so the second
        // save returns true without writing.
        store.SetInt("gold", 1);
        store.DeleteKey("absent");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(writes, 1);
    }
    PreferenceStore again(dir_);
    again.SetSaveStepHook(count);
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(writes, 1);
    // The same digit as text is a change of kind, so this one is written.
    again.SetString("gold", "1");
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(writes, 2);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
    for (int32_t gold : {1, 2}) {
        PreferenceStore store(dir_);
        store.SetInt("gold", gold);
        ASSERT_TRUE(store.Save());  // the second run keeps gold 1 as the backup
    }
    writeRaw(dir_ / "prefs.json", "{\"format\":1,\"entries\":{\"gold\":");
    PreferenceStore recovered(dir_);
    // The value 2 was in the damaged file and is lost; 1 comes from the backup.
    EXPECT_EQ(recovered.GetInt("gold"), 1);
    const auto names = files();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "prefs.json.bak");
    EXPECT_EQ(names[1].rfind("prefs.json.damaged-", 0), 0u) << names[1];
    std::ifstream aside(dir_ / names[1]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"format\":1,\"entries\":{\"gold\":");

    // The next save writes a fresh file and leaves the damaged copy and the backup alone.
    ASSERT_TRUE(recovered.Save());
    // The three are prefs.json, its backup and the damaged copy. This save writes although no
    // value was set, unlike a save after a normal load.
    EXPECT_EQ(files().size(), 3u);
}

TEST_F(PreferenceStoreTest, AWipedCopyHoldsTheStoreAndOnlyTheThreeNewestStay) {
    PreferenceStore store(dir_);
    fs::create_directories(dir_);
    // The time stamps sort as text in date order. With the new copy there are four, so the one
    // from 2024 has to go.
    for (const char* old : {"prefs.json.wiped-20240101T000000Z", "prefs.json.wiped-20250101T000000Z",
                            "prefs.json.wiped-20260101T000000Z"})
        writeRaw(dir_ / old, "{}");
    store.SetInt("gold", 7);
    // Nothing has been saved yet, so the copy must take gold 7 from memory. No prefs.json appears
    // in the folder either.
    const fs::path copy = store.KeepWipedCopy();
    ASSERT_FALSE(copy.empty());
    fs::create_directories(dir_ / "copy");
    // Under the normal file name the copy opens like any other store, which proves that it is
    // complete.
    fs::copy_file(copy, dir_ / "copy" / "prefs.json");
    EXPECT_EQ(PreferenceStore(dir_ / "copy").GetInt("gold"), 7);
    // Removed first because files() would list this folder as well.
    fs::remove_all(dir_ / "copy");
    EXPECT_EQ(files(),
              (std::vector<std::string>{"prefs.json.wiped-20250101T000000Z",
                                        "prefs.json.wiped-20260101T000000Z", copy.filename().string()}));
    EXPECT_EQ(copy.filename().string().rfind("prefs.json.wiped-20", 0), 0u) << copy;
}

TEST_F(PreferenceStoreTest, WithBothFilesDamagedItStartsEmptyAndKeepsBoth) {
    fs::create_directories(dir_);
    // Both texts are valid JSON but not a valid store: here the format is an object, and in the
    // backup the entry is a list, neither a number nor text.
    writeRaw(dir_ / "prefs.json", "{\"format\": {}}");
    writeRaw(dir_ / "prefs.json.bak", "{\"format\":1,\"entries\":{\"gold\":[1]}}");
    PreferenceStore store(dir_);
    EXPECT_FALSE(store.HasKey("gold"));
    const auto names = files();
    ASSERT_EQ(names.size(), 2u);
    for (const auto& name : names) EXPECT_NE(name.find(".damaged-"), std::string::npos) << name;
}

// A folder the user may not read: nothing read, nothing written there, one message naming the folder.
TEST_F(PreferenceStoreTest, AnUnreadableDataFolderGivesAnEmptyStoreThatIsNotSaved) {
    {
        PreferenceStore store(dir_);
        store.SetInt("gold", 5);
        ASSERT_TRUE(store.Save());
    }
    const fs::path locked = dir_;
    ::chmod(locked.c_str(), 0);
    // Root can read a folder whatever its mode, so the check runs as another user. It reports
    // through its return value: 0 for success, 1 or 2 for the failures named below.
    const auto result = korvane_test::runAsNonRoot([&locked] {
        std::ostringstream log;
        auto logger =
            std::make_shared<spdlog::logger>("t", std::make_shared<spdlog::sinks::ostream_sink_mt>(log));
        // Replaced before the store is opened, so that a message logged while opening is caught
        // too.
        spdlog::set_default_logger(logger);
        PreferenceStore store(locked);
        store.SetInt("gold", 9);
        const bool saved = store.Save();
        // Saving is refused, but the store still works in memory and returns the 9 just set.
        if (store.Saves() || saved || store.GetInt("gold") != 9) return 1;
        const std::string text = log.str();
        if (text.find(locked.string()) == std::string::npos || text.find("prefs.json") != std::string::npos)
            return 2;
        return 0;
    });
    ::chmod(locked.c_str(), 0755);
    // The folder's mode is restored before this line because GTEST_SKIP returns at once and
    // TearDown still has to delete the folder.
    if (result.skipped) GTEST_SKIP() << result.why;
    EXPECT_EQ(result.status, 0) << "1: saved or not in memory, 2: the message does not name the folder alone";
    // The earlier save is untouched: still one file, and gold is 5, not 9.
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(PreferenceStore(dir_).GetInt("gold"), 5);
}

}  // namespace
