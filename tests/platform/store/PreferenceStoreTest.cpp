#include "platform/store/PreferenceStore.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using platform::store::PreferenceStore;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("korvane-store-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void writeRaw(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveSaveAndReloadButNotWithoutSave) {
    {
        PreferenceStore store(dir_);
        store.SetInt("_myJewel", -7);
        store.SetString("_playerPrefEx", "0.0.1 ");
        store.SetString("_myHeroData", std::string("AAEA\0x", 6));
        store.SetString("이름", "성벽 €");
        ASSERT_TRUE(store.Save());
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
    for (Step crashAt :
         {Step::TempPartlyWritten, Step::TempWritten, Step::TempFlushed, Step::BackupKept, Step::Renamed}) {
        fs::remove_all(dir_);
        {
            PreferenceStore store(dir_);
            store.SetInt("gold", 1);
            ASSERT_TRUE(store.Save());
            store.SetInt("gold", 2);
            store.SetSaveStepHook([&](Step s) {
                if (s == crashAt) throw std::runtime_error("crash");
            });
            EXPECT_THROW(store.Save(), std::runtime_error);
        }
        PreferenceStore after(dir_);
        const int32_t gold = after.GetInt("gold");
        EXPECT_TRUE(gold == 1 || gold == 2) << "step " << static_cast<int>(crashAt) << " left " << gold;
        if (crashAt == Step::Renamed) {
            EXPECT_EQ(gold, 2);
        }
        for (const auto& name : files()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
    {
        PreferenceStore store(dir_);
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("gold", 2);
        ASSERT_TRUE(store.Save());  // backup now holds gold 1
    }
    writeRaw(dir_ / "prefs.json", "{\"format\":1,\"entries\":{\"gold\":");
    PreferenceStore recovered(dir_);
    EXPECT_EQ(recovered.GetInt("gold"), 1);
    const auto names = files();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "prefs.json.bak");
    EXPECT_EQ(names[1].rfind("prefs.json.damaged-", 0), 0u) << names[1];
    std::ifstream aside(dir_ / names[1]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"format\":1,\"entries\":{\"gold\":");

    // The next save writes a fresh file and leaves the damaged copy alone.
    ASSERT_TRUE(recovered.Save());
    EXPECT_EQ(files().size(), 3u);
}

TEST_F(PreferenceStoreTest, WithBothFilesDamagedItStartsEmptyAndKeepsBoth) {
    fs::create_directories(dir_);
    writeRaw(dir_ / "prefs.json", "not json");
    writeRaw(dir_ / "prefs.json.bak", "{\"format\":1,\"entries\":{\"gold\":[1]}}");
    PreferenceStore store(dir_);
    EXPECT_FALSE(store.HasKey("gold"));
    const auto names = files();
    ASSERT_EQ(names.size(), 2u);
    for (const auto& name : names) EXPECT_NE(name.find(".damaged-"), std::string::npos) << name;
}

}  // namespace
