/*
 * Draws an HP gauge from two virtual getters, which a subclass overrides to follow another target.
 * OnEnable sets the slider at once; Update then refreshes it every frame during a game and
 * rewrites the number when the floored HP changes.
 */
#include "battle_ui/UIShowBaseHp.h"

#include <algorithm>
#include <cmath>

#include "battle/managers/GamePlayData.h"
#include "battle_ui/GaugeRate.h"
#include "core/registry/GameSceneClass.h"
#include "core/util/Util.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void UIShowBaseHp::describe(platform::TypeBuilder<UIShowBaseHp>& t) {
    t.field("_bpText", &UIShowBaseHp::_bpText).field("_bpSlider", &UIShowBaseHp::_bpSlider);
}

void UIShowBaseHp::Awake() {
    _mySb.clear();
}

float UIShowBaseHp::currentHp() const {
    return GamePlayData::_castleCurHp;
}

float UIShowBaseHp::maximumHp() const {
    return GamePlayData::_castleMaxHp;
}

void UIShowBaseHp::drawSlider() {
    if (_bpSlider) _bpSlider->setValue(GaugeRate(currentHp(), maximumHp()));
}

void UIShowBaseHp::OnEnable() {
    // Counted from 0, so a bar enabled at 0 HP keeps its template text until the HP moves.
    _prevBpInt = 0;
    _curBpInt = std::floor(currentHp());
    drawSlider();
}

void UIShowBaseHp::Update() {
    if (!GameSceneClass::_gMGGame) return;
    _curBpInt = std::floor(currentHp());
    if (_curBpInt != _prevBpInt) {
        // Overkill shows as 0: at -35 the text gets 0, while _prevBpInt keeps -35 for the next
        // comparison.
        _mySb = Util::GetNumberByKMBT(std::max(_curBpInt, 0.0f));
        if (_bpText) _bpText->setText(_mySb);
        _prevBpInt = _curBpInt;
    }
    drawSlider();
}
