/*
 * Gives each test an empty preference store in its own temporary folder, along with a small set of
 * tables. The store belongs to the whole process, so SetUp opens it and TearDown closes it around
 * every test, and a derived class that overrides either has to call the base version.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/registry/ePrefabsNrbf.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/core/tables/TableFixture.h"

// The process's preference store opened in a fresh temporary folder, and Upgrade and Reward
// tables whose cost rows are easy to tell apart: row 5 (heroes) costs 1000 first, row 6
// (towers) 300.
class SaveFixture : public testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running at the same time, and the test name
        // separates tests within one program.
        dir_ = std::filesystem::temp_directory_path() /
               ("korvane-save-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this folder behind, and its old
        // preferences would then be loaded.
        std::filesystem::remove_all(dir_);
        platform::store::PlayerPrefs::Open(dir_);
        loadTablesFromText(kTables);
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so it is never open on a folder that
        // is gone.
        platform::store::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    static constexpr const char* kTables = R"({
        "Up_0": {"_gdeSchema": "Upgrade", "CostFirst": 10, "CostIncrease": 1, "CostKind": "Gate"},
        "Up_1": {"_gdeSchema": "Upgrade", "CostFirst": 11, "CostIncrease": 1, "CostKind": "FootMan"},
        "Up_2": {"_gdeSchema": "Upgrade", "CostFirst": 12, "CostIncrease": 1, "CostKind": "BowMan"},
        "Up_3": {"_gdeSchema": "Upgrade", "CostFirst": 13, "CostIncrease": 1, "CostKind": "BombMan"},
        "Up_4": {"_gdeSchema": "Upgrade", "CostFirst": 14, "CostIncrease": 1, "CostKind": "Catapult"},
        "Up_5": {"_gdeSchema": "Upgrade", "CostFirst": 1000, "CostIncrease": 3, "CostKind": "Hero"},
        "Up_6": {"_gdeSchema": "Upgrade", "CostFirst": 300, "CostIncrease": 7, "CostKind": "Tower"},
        "Reward": {"_gdeSchema": "Reward", "UpgradeVal": [0.5, 4.0]}
    })";

    std::filesystem::path dir_;
};

// A plain cast without a check, so numbers that have no member pass through as well.
inline ePrefabs kind(int value) {
    return static_cast<ePrefabs>(value);
}
