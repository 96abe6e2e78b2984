#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"
#include "battle/shots/CONProjectile.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/game/battle/BattleFixture.h"

// A battle with the shipped shot and effect templates in the pool, at 50 frames a second.
class ShotFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
    }

    // A shot of the kind taken from the pool at the point, as shooters take them.
    template <class T>
    T* take(ePrefabs kind, platform::Vector3 at) {
        T* shot = dynamic_cast<T*>(pool().createObj(kind, at));
        EXPECT_NE(shot, nullptr) << EnumName(kind);
        return shot;
    }

    static std::shared_ptr<BaseHitData> record(float physical = 10, int maxHits = 1) {
        auto data = std::make_shared<BaseHitData>();
        data->_attackPower._pPower = physical;
        data->_hitMaxCount = maxHits;
        return data;
    }

    // Active instances of a kind in the pool.
    int activeCount(ePrefabs kind) {
        int count = 0;
        for (const auto& entity : pool()._poolListDic[kind]) {
            if (entity && entity->isActive()) ++count;
        }
        return count;
    }

    // Steps until the entity has retired; false after maxSeconds.
    bool runUntilRetired(const CONEntity& entity, double maxSeconds = 5) {
        const platform::Ref<CONEntity> held(const_cast<CONEntity&>(entity));
        return runUntil([&] { return !held->isActive(); }, maxSeconds);
    }

    bool logHas(const std::string& text) const {
        for (const std::string& line : log().lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};
