#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

// What the invariants remember between checks.
class BattleInvariantState {
public:
    explicit BattleInvariantState(platform::Engine& engine) : engine_(engine) {}
    BattleInvariantState(const BattleInvariantState&) = delete;
    BattleInvariantState& operator=(const BattleInvariantState&) = delete;
    platform::Engine& engine() const { return engine_; }

private:
    platform::Engine& engine_;
};

// Every broken battle invariant, one line each; empty when all hold.
std::vector<std::string> battleInvariantFaults(BattleInvariantState& state);

// The engine's objects, leaving out the toasts and popups made on first use.
std::size_t liveObjectCount(platform::Engine& engine);
