#pragma once

#include <string_view>
#include <vector>

#include "battle/shots/CONBomb.h"
#include "platform/render/Sprite.h"

namespace platform {
class SpriteRenderer;
}

// The player's bomb man's bomb: thrown by distance band and height, shown in the bomb man's skin
// level, touching only ground units on its way.
// Template fields: "_sprBombList" (one sprite per skin level), "_spriteRender".
class CONHumanBomb : public CONBomb {
public:
    static void describe(platform::TypeBuilder<CONHumanBomb>& t);

    void shootByTower(const platform::Vector3& targetVec, eTeam inTeam,
                      const std::shared_ptr<BaseHitData>& inData, ePrefabs inEff, float throwPower,
                      ePrefabs blastEff, std::string_view skinName);

    std::vector<platform::Sprite> _sprBombList;
    platform::Ref<platform::SpriteRenderer> _spriteRender;

protected:
    eTargetLevel bombTargetLevel() const override { return eTargetLevel::GroundOnly; }

private:
    void showSkin(std::string_view skinName);
};
