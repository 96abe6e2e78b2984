#pragma once

#include "core/registry/ePrefabs.h"
#include "platform/engine/Vector3.h"

class CONEntity;

// What Global::playParticle takes its effects from: the battlefield's object pool registers itself
// with Global::SetParticleSource while it lives.
class ParticleSource {
public:
    // An active instance of the kind at the position; nullptr when the kind has no template.
    virtual CONEntity* createObj(ePrefabs kind, const platform::Vector3& position) = 0;

protected:
    ~ParticleSource() = default;
};
