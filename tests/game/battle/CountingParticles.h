#pragma once

#include <vector>

#include "core/registry/ParticleSource.h"

// Counts the effects asked of Global::playParticle while it is the source (install it with
// Global::SetParticleSource and keep the token); hands out nothing.
class CountingParticles : public ParticleSource {
public:
    struct Asked {
        ePrefabs kind;
        platform::Vector3 at;
    };

    CONEntity* createObj(ePrefabs kind, const platform::Vector3& position) override {
        asked.push_back({kind, position});
        return nullptr;
    }

    std::vector<Asked> asked;
};
