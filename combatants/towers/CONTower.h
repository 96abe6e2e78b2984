#pragma once

#include <array>
#include <memory>

#include "battle/actors/CONCharacter.h"
#include "platform/engine/Routine.h"

// What the wall towers share. A tower class serves the three tiers of one line; a kind outside them
// is a pairing error of the templates, logged at creation, and such a tower never shoots. Enabled,
// a tower stands Idle and starts that status's routine. At "Attack_Shoot" the character has stored
// the target's centre as the target point; the tower's shot is fired from there on.
class CONTower : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONTower>& t);

    void RangeAttack() final;

    // 1 to 3 by the kind; 0 for a kind outside the class's line.
    int tier() const { return _tier; }

protected:
    explicit CONTower(std::array<ePrefabs, 3> tiers) : _tiers(tiers) {}
    void Awake() override;
    void OnEnable() override;

    // One shot of a tower of the class's line.
    virtual void fire() = 0;

    // A special record before its shot: the powers of the sheet and the most hits of the tower's
    // general record.
    void prepare(BaseHitData& record);
    // A thrown shot from the attack shoot point at the target point, with the throw power of the
    // tower's height (10 above y 3, else 6), which it returns.
    float throwShot(ePrefabs projectile, const std::shared_ptr<BaseHitData>& record, ePrefabs blast);
    // An area hit at the target point as it is now.
    void areaShot(const std::shared_ptr<BaseHitData>& record, ePrefabs effect);
    // The warning effect at the target point now, then the routine of that name, which lands the
    // area after its delay (landAfter).
    void warnThenLand(ePrefabs warning, const char* routine);
    // Waits the delay, then the area hit at the target point stored by then.
    platform::Routine landAfter(float delay, std::shared_ptr<BaseHitData> record, ePrefabs impact);

private:
    std::array<ePrefabs, 3> _tiers;
    int _tier = 0;
};
