/*
 * Hands the touch actor's area to initCol on the first Update after an enabling; OnDisable clears
 * the flag, so a reused actor registers its area again.
 */
#include "battle/actors/CONMyTouch.h"

#include <spdlog/spdlog.h>

#include "battle/overlap/UCCollider2D.h"
#include "platform/engine/TypeBuilder.h"

void CONMyTouch::describe(platform::TypeBuilder<CONMyTouch>& t) {
    t.base<CONEntity>().field("_myCustcol", &CONMyTouch::_myCustcol);
}

void CONMyTouch::OnDisable() {
    CONEntity::OnDisable();
    _bInit = false;
}

void CONMyTouch::Update() {
    firstUpdateOnce();
    if (_bInit) return;
    if (!_myCustcol) {
        spdlog::warn("{}: the touch actor has no area", gameObject().path());
        return;
    }
    _myCustcol->initCol(*this);
    _bInit = true;
}
