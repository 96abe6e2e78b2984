/*
 * Sets up the gauge in Awake, gives Team1 its starting WP in Start and from then on only reads
 * that value back each frame to draw it. The WP itself lives in GamePlayData, so the number and
 * the slider follow whatever the battle does to it.
 */
#include "battle_ui/UIShowMyWP.h"

#include <cmath>

#include "battle/managers/GamePlayData.h"
#include "battle_ui/GaugeRate.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserTownData.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void UIShowMyWP::describe(platform::TypeBuilder<UIShowMyWP>& t) {
    t.field("_myWPText", &UIShowMyWP::_myWPText)
        .field("_mySlider", &UIShowMyWP::_mySlider)
        .field("_temp", &UIShowMyWP::_temp)
        .field("_gageLine", &UIShowMyWP::_gageLine);
}

void UIShowMyWP::Awake() {
    _mySb.clear();
    if (_temp) Global::_wpIconPos = _temp->position();
    const float maxWP = Environments::_maxWP;
    for (int i = 0; i < static_cast<int>(_gageLine.size()) && static_cast<float>(i) < maxWP - 1.0f; ++i) {
        platform::Transform* line = _gageLine[i].get();
        if (line == nullptr) continue;
        line->gameObject().SetActive(true);
        platform::Vector3 at = line->localPosition();
        at.x = kGaugeWidth / maxWP * static_cast<float>(i + 1);
        line->setLocalPosition(at);
    }
}

void UIShowMyWP::Start() {
    // The first wave's start WP; later waves of an automatic battle keep what the last one left.
    GamePlayData::_wpDic[eTeam::Team1] =
        Environments::_maxWP * (static_cast<float>(UserTownData::GetManaHaveUpgradeCnt()) * 0.05f);
}

void UIShowMyWP::Update() {
    if (!GameSceneClass::_gMGGame) return;
    const float wp = GamePlayData::_wpDic[eTeam::Team1];
    _curWPInt = static_cast<int>(std::floor(wp));
    // The text changes only with the whole number, while the slider gets the fraction too: 3.9 WP
    // reads "3" on a bar drawn for 3.9.
    if (_curWPInt != _prevWPInt) {
        _prevWPInt = _curWPInt;
        _mySb = platform::NetFormat::Format("{0}", _curWPInt);
        if (_myWPText) _myWPText->setText(_mySb);
    }
    if (_mySlider) _mySlider->setValue(GaugeRate(wp, Environments::_maxWP));
}
