#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/game/core/saved/SaveFixture.h"
#include "town/TownHooks.h"

// The save fixture's store and tables, with every town hook installed to record its call in
// calls_.
class TownFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        installRecordingHooks();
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

    std::vector<std::string> calls_;
};
