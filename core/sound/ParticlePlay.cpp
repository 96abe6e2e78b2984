/*
 * Makes playPtcl callable by name and replays the particle system by stopping and clearing it
 * first, so no particles of the earlier run remain.
 */
#include "core/sound/ParticlePlay.h"
#include "platform/engine/TypeBuilder.h"

#include <spdlog/spdlog.h>

void ParticlePlay::describe(platform::TypeBuilder<ParticlePlay>& t) {
    t.field("_particle", &ParticlePlay::_particle).method("playPtcl", &ParticlePlay::playPtcl);
}

void ParticlePlay::playPtcl() {
    if (!_particle) {
        spdlog::warn(" ___ there isn't particlesystem __ ");
        return;
    }
    _particle->Stop();
    _particle->Clear();
    _particle->Play();
}
