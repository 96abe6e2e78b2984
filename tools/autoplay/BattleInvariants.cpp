#include "tools/autoplay/BattleInvariants.h"

#include "platform/engine/Engine.h"

std::vector<std::string> battleInvariantFaults(BattleInvariantState&) {
    return {};
}

std::size_t liveObjectCount(platform::Engine& engine) {
    return engine.objectCount();
}
