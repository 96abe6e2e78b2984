#pragma once

#include <memory>
#include <vector>

#include "battle/actors/CONCharacter.h"
#include "platform/engine/Ref.h"

namespace platform {
class SkeletonAnimation;
}

// A team's base: the castle at the player's end of the field, drawn by several child skeletons that
// play the same animation. It never walks or attacks; it mirrors its HP into the castle gauge every
// frame, shows a hit effect when struck, lists the monsters attacking it and ends the battle when it
// falls, once per activation. A hit it survives holds it in Damage for 0.933 s; each such period
// frees one of at most six hit effects counted.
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
    // The character's blow; then the fall reported once, or a hit effect, Damage and the attacker
    // listed at the castle when it is a monster or champion.
    bool beHit(CONEntity* attacker, const std::shared_ptr<BaseHitData>& hit) override;
    // Every skeleton in order plays the status's animation, looping by the current status; a
    // skeleton without it ends the pass.
    void changeAnimation(eCharacterStatus status) override;

    bool _bSendDefeat = false;
    bool bInitEvent = false;
    std::vector<platform::Ref<platform::SkeletonAnimation>> _myAnimationArr;
    static constexpr int maxHitEff = 5;
    int curHitEff = 0;

    static constexpr float kDamageTime = 0.933f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    platform::Routine DamageState() override;
};
