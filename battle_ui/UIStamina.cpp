/*
 * Refills stamina and keys over time, with counts and end times held in the saved user data.
 * Enabling the component first credits the time that passed while it was not running; after that,
 * each frame grants at most one point of each kind when its end time is reached. A timer whose
 * count is full is stopped with the end time -1. Changes are saved as they happen, and _update
 * holds the frame work back until the catch-up has run.
 */
#include "battle_ui/UIStamina.h"

#include <spdlog/spdlog.h>

#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEEtcValuesData.h"
#include "core/util/Util.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kStopped = -1;

// With an empty table the period is 0, and the catch-up then adds no keys.
int keyCoolTime() {
    return DBLoader::itemEtcDts().empty() ? 0 : DBLoader::itemEtcDts().front().KeyCoolTime();
}

// The points earned since the end time, counting the part of the current period already served.
// A timer without a period earns nothing.
void catchUp(int32_t& count, int max, int32_t& endTime, int period, const char* what) {
    if (period <= 0) return;
    const int now = Util::GetUnixTime();
    int earned = 0;
    if (now >= endTime) {
        const int elapsed = now - endTime;
        // The 1 is the point due at the end time itself. With a period of 600, an end time of 1000
        // and the clock at 2300, 1300 s have passed: points fell due at 1000, 1600 and 2200, so 3
        // are earned. The remainder of 100 s is already served, which puts the next end at 2300 +
        // 600 - 100 = 2800.
        earned = elapsed / period + 1;
        endTime = now + period - elapsed % period;
        spdlog::debug("{} caught up: {} points over {} s", what, earned, elapsed);
    }
    // Points over the cap are lost: 9 plus 3 with a cap of 10 gives 10. The end time keeps running
    // here; the next tick sees the full count and stops it.
    count = count + earned > max ? max : count + earned;
}

// One point at most per frame; true when something changed and must be saved.
bool tick(int32_t& count, int max, int32_t& endTime, int period) {
    if (endTime == kStopped) return false;
    if (count < max) {
        if (Util::GetUnixTime() < endTime) return false;
        ++count;
        endTime = Util::GetUnixTime() + period;
        // The point that fills the count also stops the timer; below the cap a new full period
        // starts from now.
        if (count >= max) endTime = kStopped;
    } else {
        // Reached when the count was filled by something other than this tick, such as the
        // catch-up or a gain elsewhere.
        endTime = kStopped;
    }
    return true;
}

}  // namespace

void UIStamina::describe(platform::TypeBuilder<UIStamina>& t) {
    t.field("_txtCnt", &UIStamina::_txtCnt).field("_txtTime", &UIStamina::_txtTime);
}

void UIStamina::OnEnable() {
    Init();
}

void UIStamina::Init() {
    StaminaInit();
    KeyInit();
}

void UIStamina::StaminaInit() {
    if (UserStageData::_staminaCnt < UserStageData::_staminaMax) {
        catchUp(UserStageData::_staminaCnt, UserStageData::_staminaMax, UserStageData::_staminaEndTime,
                UserStageData::_staminaReloadTime, "stamina");
        UserStageData::SaveData();
    }
    _update = true;
}

void UIStamina::KeyInit() {
    const int max = UserItemData::GetKeyMaxCnt();
    const int period = keyCoolTime();
    // Keys below the cap with a stopped timer start a fresh period from now. The new end lies
    // ahead, so the catch-up below earns nothing for the time the timer stood still.
    if (UserItemData::_keyEndTime == kStopped && UserItemData::_keyCnt < max) {
        UserItemData::_keyEndTime = Util::GetUnixTime() + period;
    }
    if (UserItemData::_keyEndTime != kStopped && UserItemData::_keyCnt < max) {
        catchUp(UserItemData::_keyCnt, max, UserItemData::_keyEndTime, period, "keys");
        UserItemData::SaveData();
    }
    _update = true;
}

void UIStamina::Update() {
    if (!_update) return;
    StaminaUpdate();
    KeyUpdate();
}

// The texts are drawn before the tick, so a point earned in this frame appears in the next one.
void UIStamina::StaminaUpdate() {
    if (_txtTime) {
        const bool stopped = UserStageData::_staminaEndTime == kStopped;
        const int left = stopped ? 0 : UserStageData::_staminaEndTime - Util::GetUnixTime();
        // The stopped state gets a key that no int can equal, so "MAX" is never confused with 0
        // seconds left.
        show(*_txtTime, _shownTime, stopped ? INT64_MIN + 1 : left,
             [&] { return stopped ? std::string("MAX") : Util::GetReplaceTime3(left); });
    }
    if (_txtCnt) {
        // Packs both numbers into one key, the count above the low 32 bits and the cap inside
        // them, so a change of either redraws the text. 3 of 10 gives 3 * 4294967296 + 10 =
        // 12884901898.
        const std::int64_t from =
            static_cast<std::int64_t>(UserStageData::_staminaCnt) * (std::int64_t{1} << 32) +
            static_cast<std::uint32_t>(UserStageData::_staminaMax);
        show(*_txtCnt, _shownCnt, from, [] {
            return platform::NetFormat::Format("{0}/{1}", UserStageData::_staminaCnt,
                                               UserStageData::_staminaMax);
        });
    }
    if (tick(UserStageData::_staminaCnt, UserStageData::_staminaMax, UserStageData::_staminaEndTime,
             UserStageData::_staminaReloadTime)) {
        UserStageData::SaveData();
    }
}

// Takes a function rather than a string, so the text is formatted only when the key or the write
// count shows that it must be written.
template <class Make>
void UIStamina::show(platform::Text& text, Shown& shown, std::int64_t from, Make make) {
    // Another writer may have changed the text meanwhile; then it is written again.
    if (shown.from == from && text.textWrites() == shown.writes) return;
    text.setText(make());
    shown.from = from;
    // Read after setText, so that this write is included and does not look like another writer's
    // on the next frame.
    shown.writes = text.textWrites();
}

void UIStamina::KeyUpdate() {
    // Only the count ticks here; the key texts belong to the item-box board.
    if (tick(UserItemData::_keyCnt, UserItemData::GetKeyMaxCnt(), UserItemData::_keyEndTime, keyCoolTime())) {
        UserItemData::SaveData();
    }
}
