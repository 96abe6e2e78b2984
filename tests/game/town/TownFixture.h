/*
 * Turns town notices into a list of strings, so a test can compare which ones fired and in what
 * order. SetUp connects a callback to the signals, and the callbacks append to calls_ as the code
 * under test raises them. Notices without arguments go through listen, while minionLevelUp is
 * connected directly because its entry also carries the kind as a number.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/saved/UserTownData.h"
#include "platform/engine/HookToken.h"
#include "tests/game/core/saved/SaveFixture.h"

// The save fixture's store and tables, with a listener on every town notice that records it in
// calls_.
class TownFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        UserTownData::Notices& notices = UserTownData::notices();
        listen(notices.minionsUnlocked, "minionsUnlocked");
        tokens_.push_back(notices.minionLevelUp.connect(
            [this](ePrefabs kind) { record(fmt::format("minionLevelUp {}", static_cast<int>(kind))); }));
        listen(notices.footManSkinChanged, "footManSkinChanged");
        listen(notices.workersChanged, "workersChanged");
        listen(notices.enhancePriceChanged, "enhancePriceChanged");
        listen(notices.barrackChanged, "barrackChanged");
        listen(notices.heroAttackMaxChanged, "heroAttackMaxChanged");
    }

    void listen(platform::Signal<>& signal, std::string name) {
        // The name is captured by value because the callback outlives this call.
        tokens_.push_back(signal.connect([this, name] { record(name); }));
    }
    void record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
    // Declared after calls_, so the tokens are destroyed before the list their callbacks write to.
    std::vector<platform::HookToken> tokens_;
};
