/*
 * Forwards each call to the stream of whichever engine is current at that moment, so callers share
 * one sequence and an extra draw anywhere shifts later results.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace platform {

int Random::Range(int min, int max) {
    return Engine::current().random().range(min, max);
}
float Random::Range(float min, float max) {
    return Engine::current().random().range(min, max);
}
float Random::value() {
    return Engine::current().random().value();
}
Vector3 Random::insideUnitSphere() {
    return Engine::current().random().insideUnitSphere();
}
void Random::InitState(std::uint64_t seed) {
    Engine::current().random().setSeed(seed);
}

}  // namespace platform
