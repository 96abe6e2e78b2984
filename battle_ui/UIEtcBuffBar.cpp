/*
 * Draws the time left on bought boosts straight from the static counters in UserData, which the
 * bar both reads and runs down; it keeps no count of its own. Enabling hides the three entries,
 * shows the running ones and starts an endless routine that steps the counters and rewrites their
 * texts. That routine touches texts alone, so a boost bought while the bar is up needs
 * refreshBuffInfo to bring its entry into view.
 */
#include "battle_ui/UIEtcBuffBar.h"

#include "core/saved/UserData.h"
#include "core/util/Util.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

namespace {

void setText(const platform::Ref<platform::Text>& count, const std::string& text) {
    if (platform::Text* label = count.get()) label->setText(text);
}

void show(const platform::Ref<platform::GameObject>& entry, const platform::Ref<platform::Text>& count,
          const std::string& text) {
    if (platform::GameObject* object = entry.get()) object->SetActive(true);
    setText(count, text);
}

void hide(const platform::Ref<platform::GameObject>& entry) {
    if (platform::GameObject* object = entry.get()) object->SetActive(false);
}

constexpr const char* kUnlimited = "\u221e";

}  // namespace

void UIEtcBuffBar::describe(platform::TypeBuilder<UIEtcBuffBar>& t) {
    t.field("_automanaObj", &UIEtcBuffBar::_automanaObj)
        .field("_speed25Obj", &UIEtcBuffBar::_speed25Obj)
        .field("_speed3Obj", &UIEtcBuffBar::_speed3Obj)
        .field("_automanaCountText", &UIEtcBuffBar::_automanaCountText)
        .field("_speed25CountText", &UIEtcBuffBar::_speed25CountText)
        .field("_speed3CountText", &UIEtcBuffBar::_speed3CountText)
        .method("refreshBuffInfo", &UIEtcBuffBar::refreshBuffInfo);
}

// A flag of 1 wins over the count: with the pickup unlimited and 90 left, this method writes the
// infinity sign. The 2.5x entry has no unlimited form here, as _speedInfinite is tested for the 3x
// entry alone.
void UIEtcBuffBar::refreshBuffInfo() {
    if (UserData::_autoManaCnt > 0 || UserData::_autoManaInfinite == 1) {
        show(_automanaObj, _automanaCountText,
             UserData::_autoManaInfinite == 1 ? kUnlimited : Util::GetReplaceTime3(UserData::_autoManaCnt));
    }
    if (UserData::_speed2Cnt > 0)
        show(_speed25Obj, _speed25CountText, Util::GetReplaceTime3(UserData::_speed2Cnt));
    if (UserData::_speed3Cnt > 0 || UserData::_speedInfinite == 1) {
        show(_speed3Obj, _speed3CountText,
             UserData::_speedInfinite == 1 ? kUnlimited : Util::GetReplaceTime3(UserData::_speed3Cnt));
    }
}

void UIEtcBuffBar::OnEnable() {
    // Hidden first because refreshBuffInfo just switches entries on; without this, a boost that
    // had run out would still show.
    hide(_automanaObj);
    hide(_speed25Obj);
    hide(_speed3Obj);
    refreshBuffInfo();
    StartCoroutine(CountDown(), "CountDown");
}

platform::Routine UIEtcBuffBar::CountDown() {
    for (;;) {
        // The step comes before the wait, so the counters already move on the routine's first
        // pass.
        countDownStep();
        co_await platform::Seconds{1.0f};
    }
}

void UIEtcBuffBar::countDownStep() {
    // One speed boost runs down at a time, the 3x first; none while the speed is unlimited.
    const bool unlimitedSpeed = UserData::_speedInfinite == 1;
    // With time left on both, say 10 on the 3x and 30 on the 2.5x, the 2.5x stays at 30 until the
    // 3x is used up.
    if (UserData::_speed3Cnt > 0 && !unlimitedSpeed) {
        UserData::UpdateSpeed3(-1);
        setText(_speed3CountText, Util::GetReplaceTime3(UserData::_speed3Cnt));
    } else if (UserData::_speed2Cnt > 0 && !unlimitedSpeed) {
        UserData::UpdateSpeed2(-1);
        setText(_speed25CountText, Util::GetReplaceTime3(UserData::_speed2Cnt));
    }
    // Also while the pickup is unlimited: the text then shows the time left.
    if (UserData::_autoManaCnt > 0) {
        UserData::UpdateMana(-1);
        setText(_automanaCountText, Util::GetReplaceTime3(UserData::_autoManaCnt));
    }
}
