/*
 * Picks the bomb's sprite from a skin name and its throwing numbers from distance and launch
 * height, then leaves the flight to the base's throwAt. The distance is horizontal only.
 */
#include "battle/shots/CONHumanBomb.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

void CONHumanBomb::describe(platform::TypeBuilder<CONHumanBomb>& t) {
    t.base<CONBomb>()
        .field("_sprBombList", &CONHumanBomb::_sprBombList)
        .field("_spriteRender", &CONHumanBomb::_spriteRender);
}

void CONHumanBomb::showSkin(std::string_view skinName) {
    if (_sprBombList.empty() || !_spriteRender) return;
    std::size_t index = 0;
    constexpr std::string_view kLevels[] = {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"};
    for (std::size_t i = 0; i < std::size(kLevels); ++i) {
        if (skinName == kLevels[i]) index = i;
    }
    // With four sprites, "Level5" gives index 4, which is out of range and falls back to the first
    // sprite, as an unknown name does.
    if (index >= _sprBombList.size()) index = 0;
    _spriteRender->sprite = _sprBombList[index];
}

void CONHumanBomb::shootByTower(const platform::Vector3& targetVec, eTeam inTeam,
                                const std::shared_ptr<BaseHitData>& inData, ePrefabs, float throwPower,
                                ePrefabs blastEff, std::string_view skinName) {
    showSkin(skinName);
    eBlastEff = blastEff;
    const float d = std::abs(targetVec.x - getCenter().x);
    const bool low = transform().position().y < 3.0f;
    // A target 4 away thrown at from y 2 gets 3.0 and 8; one 6 away gets 0.9 and about 17.14.
    // Exactly 5 counts as far. The split at 2.5 changes only the logged number.
    if (d < 5.0f) {
        spdlog::debug(d < 2.5f ? "1" : "2");
        throwAt(targetVec, inTeam, inData, throwPower, low ? 3.0f : 2.0f, 12.0f / 1.5f);
    } else {
        spdlog::debug("3");
        throwAt(targetVec, inTeam, inData, throwPower, low ? 0.9f : 0.7f, 12.0f / 0.7f);
    }
}
