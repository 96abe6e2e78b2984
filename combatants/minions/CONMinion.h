#pragma once

#include "battle/actors/CONCharacter.h"

// What the castle side's minions share: enabled, each asks for its first status through the guard
// and starts that status's routine; a shot carries the minion's own record with the powers of the
// moment and leaves from the attack shoot point.
class CONMinion : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONMinion>& t);

protected:
    void OnEnable() override;
    // The status a reused minion starts in: Idle.
    virtual void enterFirstStatus();

    // The minion's record with the powers of the sheet, for one shot.
    std::shared_ptr<BaseHitData> poweredRecord();
};
