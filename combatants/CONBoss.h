#pragma once

#include <vector>

#include "battle/actors/CONCharacter.h"
#include "platform/engine/Ref.h"

namespace platform {
class SkeletonAnimation;
}

// A team's base: the castle at the player's end of the field, drawn by several child skeletons that
// play the same animation. It never walks or attacks; it mirrors its HP into the castle gauge every
// frame, shows a hit effect when struck, lists the monsters attacking it and ends the battle when it
// falls, once per activation.
class CONBoss : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONBoss>& t);

    // Local scale (1, 1, 1) for Team1, (-1, 1, 1) otherwise, so that each base faces the field.
    void checkMyDirection();
    // HP for the gate's enhance level, both castle gauges full, the lobby's gate text.
    void restoreMyHp();
    // Reports the fall of the base's team.
    void defeat();
    // The lobby's gate HP text shows the castle gauge's maximum, when that screen exists.
    static void showGateHp();

    void firstUpdate() override;

    bool _bSendDefeat = false;
    bool bInitEvent = false;
    std::vector<platform::Ref<platform::SkeletonAnimation>> _myAnimationArr;
    static constexpr int maxHitEff = 5;
    int curHitEff = 0;

protected:
    void Awake() override;
    void Update() override;
};
