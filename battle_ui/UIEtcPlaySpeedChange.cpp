/*
 * Turns a saved index into a battle time scale: UserData holds the index, `rates` the scale for
 * it, and apply hands that scale to PlaySpeedChanger and redraws the button. Enabling restores the
 * saved index after checking it against the boosts and the list; a press moves it one on within
 * what selectableCount allows. A changed index goes to UserData and the player prefs together,
 * through saveIndex.
 */
#include "battle_ui/UIEtcPlaySpeedChange.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/managers/PlaySpeedChanger.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kDefaultIndex = 1;
constexpr int kFastestIndex = 4;
constexpr int kBaseCount = 3;

float itemSpeed() {
    return UserItemData::_itemBaseData._itemGameSpeed;
}

bool speed3Open() {
    return UserData::_speed3Cnt > 0 || itemSpeed() == 3.0f || UserData::_speedInfinite == 1;
}

void saveIndex(int index) {
    UserData::_currentSpeedRateIdx = index;
    PlayerPrefEx::setInt("_currentSpeedRateIdx", index);
}

}  // namespace

void UIEtcPlaySpeedChange::describe(platform::TypeBuilder<UIEtcPlaySpeedChange>& t) {
    t.field("rates", &UIEtcPlaySpeedChange::rates)
        .field("textUi", &UIEtcPlaySpeedChange::textUi)
        .field("imgSpeed1x", &UIEtcPlaySpeedChange::imgSpeed1x)
        .field("imgSpeed2x", &UIEtcPlaySpeedChange::imgSpeed2x)
        .method("ChangeSpeedToNext", &UIEtcPlaySpeedChange::ChangeSpeedToNext);
}

void UIEtcPlaySpeedChange::Start() {
    currentRate = platform::Time::timeScale();
}

void UIEtcPlaySpeedChange::OnEnable() {
    int index = UserData::_currentSpeedRateIdx;
    const bool fastestClosed =
        itemSpeed() < 3.0f && UserData::_speedInfinite != 1 && UserData::_speed3Cnt <= 0;
    // The fastest index is given up once nothing opens it any more: a saved 4 with no 3x time left
    // becomes 1. The 1 is saved too, so the next press goes on to 2.
    if (index == kFastestIndex && fastestClosed) {
        index = kDefaultIndex;
        saveIndex(index);
    }
    // A saved index the list does not hold would leave the battle without a speed.
    if (index < 0 || index >= static_cast<int>(rates.size())) {
        spdlog::warn("play speed index {} is not in the list of {}; the default is used", index,
                     rates.size());
        index = kDefaultIndex;
        saveIndex(index);
    }
    apply(index);
}

int UIEtcPlaySpeedChange::selectableCount() const {
    if (speed3Open()) return static_cast<int>(rates.size());
    // The base of 3 opens indices 0 to 2; the 2.5x speed adds index 3.
    if (UserData::_speed2Cnt > 0 || itemSpeed() == 2.5f) return kBaseCount + 1;
    return kBaseCount;
}

void UIEtcPlaySpeedChange::ChangeSpeedToNext() {
    // The boosts may open more entries than the template's list holds, so the smaller number
    // bounds the index. With 3 open, index 2 moves to 3 and wraps to 0.
    const int count = std::min(selectableCount(), static_cast<int>(rates.size()));
    int index = UserData::_currentSpeedRateIdx + 1;
    if (index < 0 || index >= count) index = 0;
    saveIndex(index);
    apply(index);
}

void UIEtcPlaySpeedChange::apply(int index) {
    // An index outside the list changes nothing, which also covers a list too short for the
    // default index.
    if (index < 0 || index >= static_cast<int>(rates.size())) return;
    currentRate = rates[static_cast<std::size_t>(index)];
    PlaySpeedChanger::Set(currentRate);
    setLabel();
}

void UIEtcPlaySpeedChange::setLabel() {
    const char* label = nullptr;
    // Exact comparison works here because floats hold whole and half values exactly. A rate that
    // matches none leaves the label as it was.
    if (currentRate == 1.0f) {
        label = "X0.5";
    } else if (currentRate == 1.5f) {
        label = "X1";
    } else if (currentRate == 2.0f) {
        label = "X2";
    } else if (currentRate == 2.5f) {
        label = "X3";
    }
    if (platform::Text* text = textUi.get(); text && label) text->setText(label);
    const bool slow = currentRate <= 1.0f;
    if (platform::GameObject* icon = imgSpeed1x.get()) icon->SetActive(slow);
    if (platform::GameObject* icon = imgSpeed2x.get()) icon->SetActive(!slow);
}
