#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

// Replays a particle system from its start. Template field: "_particle".
class ParticlePlay : public platform::Component {
public:
    static void describe(platform::TypeBuilder<ParticlePlay>& t);

    void playPtcl();

    platform::Ref<platform::ParticleSystem> _particle;
};
