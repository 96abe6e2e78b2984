#pragma once

#include <array>
#include <cstddef>

#include "battle/managers/MGStage.h"
#include "core/tables/GDELayerData.h"
#include "tests/game/battle/managers/CastleFixture.h"

// The castle side as the stage builds it, with the lanes and places its units stand on.
class MGStageTest : public CastleFixture {
protected:
    // Whether a unit stands on a lane (Layer row) at the height and depth above it.
    static bool onALane(const platform::Vector3& at, float yAbove, float zAbove) {
        for (const GDELayerData& lane : DBLoader::layerDts()) {
            if (lane.yAxis() + yAbove == at.y && lane.zAxis() + zAbove == at.z) return true;
        }
        return false;
    }
    static bool atALanesDepth(float z) {
        for (const GDELayerData& lane : DBLoader::layerDts()) {
            if (lane.zAxis() == z) return true;
        }
        return false;
    }
    template <std::size_t N>
    static void freeAll(const std::array<platform::Ref<CONCharacter>, N>& slots) {
        for (const auto& slot : slots) {
            if (CONCharacter* unit = MGStage::live(slot)) unit->setActive(false);
        }
    }
    static platform::Vector3 at(const CONEntity* unit) { return unit->transform().position(); }
    float castleX() const { return at(castle()).x; }
    float castleZ() const { return at(castle()).z; }
};
