#pragma once

#include "battle/actors/CONEntity.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

class UCCollider2D;

// The actor that follows the player's finger on the battlefield (kind MyTouchCol). Its area polls
// every entity's touch area; the entities decide what a touch means.
// Template field: "_myCustcol" (its overlap area).
class CONMyTouch : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONMyTouch>& t);

    platform::Ref<UCCollider2D> _myCustcol;
    // The area has been registered since the last enabling.
    bool _bInit = false;

protected:
    void OnDisable() override;
    void Update() override;
};
