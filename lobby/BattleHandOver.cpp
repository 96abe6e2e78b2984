#include "lobby/BattleHandOver.h"

#include <spdlog/spdlog.h>

void BattleHandOver::start(const Args& args) {
    spdlog::warn("battle hand-over (mode {}) is not wired", static_cast<int>(args.mode));
}
