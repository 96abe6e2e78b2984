#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/PlayerPrefEx.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/game/core/TableFixture.h"
#include "town/TownHooks.h"

// The process's preference store in a fresh temporary folder with the save layer started,
// Bldg rows given by the test, and every town hook installed to record its call in calls_.
class TownFixture : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("korvane-town-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        platform::store::PlayerPrefs::Open(dir_);
        PlayerPrefEx::init();
        installRecordingHooks();
    }
    void TearDown() override {
        platform::store::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    void installRecordingHooks() {
        TownHooks::updateGold = [this](double d, bool save) { record(fmt::format("gold {} {}", d, save)); };
        TownHooks::updateWood = [this](int d, bool save, bool notCheck) {
            record(fmt::format("wood {} {} {}", d, save, notCheck));
        };
        TownHooks::updateJewel = [this](int d, bool save, bool notCheck) {
            record(fmt::format("jewel {} {} {}", d, save, notCheck));
        };
        TownHooks::updateMaxWp = [this] { record("UpdateMaxWp"); };
        TownHooks::loadMinion = [this] { record("loadMinion"); };
        TownHooks::levelUpMinion = [this](ePrefabs kind) {
            record(fmt::format("LevelUpMinion {}", static_cast<int>(kind)));
        };
        TownHooks::updateFootManSkin = [this] { record("UpdateFootManSkin"); };
        TownHooks::updateWorkerUI = [this] { record("UpdateWorkerUI"); };
        TownHooks::refreshUpgradePrice = [this] { record("refreshUpgradePrice"); };
        TownHooks::checkMinon = [this] { record("CheckMinon"); };
        TownHooks::refreshHeroBtnText = [this] { record("refreshHeroBtnText"); };
    }

    void record(std::string call) { calls_.push_back(std::move(call)); }

    std::filesystem::path dir_;
    std::vector<std::string> calls_;
};
