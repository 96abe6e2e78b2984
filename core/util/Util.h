#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform {
class Animator;
class Component;
class TimedRewards;
class Transform;
}  // namespace platform
class Bldg;
class Item;
namespace platform::serial {
template <class T>
class NetList;
}  // namespace platform::serial

// Helpers shared by every subsystem: the game clock, number and duration texts, weighted
// picks and shuffles, item-rating colours and the support mail. Main thread only.
//
// The game clock is the timed-rewards clock while it runs, else the engine's wall clock. The
// shuffles draw from the shared generator `random`, seeded from the running engine's seed (so a
// seeded run shuffles alike every time), or from the machine's clock while no engine runs. A few
// answers are taken through small sources, so these helpers work (and are tested) on their own:
//  - SetTimedRewardsClock: the timed-rewards clock;
//  - SetKoreanUnitsSource: whether duration texts use Korean units;
//  - SetRangeDraw: the float draw in [0, 1] used by GetRandomRange (the engine's by default);
//  - SetShuffleDraw: the integer draw used by ShuffleList (the shared generator by default).
class Util {
public:
    static constexpr float B_NUM = 1000000000.0f;
    static constexpr float M_NUM = 1000000.0f;
    static constexpr float K_NUM = 1000.0f;

    // ---- game clock ---------------------------------------------------------------------------

    // The date and time a clock shows, counted as if it were UTC (no zone conversion).
    using ClockReading = std::chrono::sys_time<std::chrono::microseconds>;

    // The timed-rewards clock: its time while it exists, nothing otherwise.
    static void SetTimedRewardsClock(std::function<std::optional<ClockReading>()> clock);
    // The engine's wall clock; the machine's local clock while no engine runs.
    static ClockReading ReadDeviceLocalClock();
    // What the timed-rewards facility's clock shows: its time in the local zone, counted as UTC.
    static ClockReading ReadTimedRewardsClock(const platform::TimedRewards& timedRewards);

    // Seconds from 1970-01-01 00:00 to the game clock's reading, halves to even.
    static int GetUnixTime();
    // Hour of day (0 to 23) of the game clock.
    static int GetTimeHour();

    // ---- delayed calls and animation waits ---------------------------------------------------------

    // Calls onEnd after `time` seconds of scaled game time. With a component the wait is one of its
    // routines (lost when it is stopped or the object goes); without one it runs on the second
    // scheduler and outlives its caller. An empty onEnd calls nothing.
    static void CallFuncAfterTime(float time, std::function<void()> onEnd, platform::Component* component);
    // Stops the component's routines (when given) and every routine of the second scheduler.
    static void CallStopAllCoroutine(platform::Component* component);
    // On the component: waits until the animator's first layer has left its current state and the
    // next one has played once, then calls onEnd; without an animator onEnd is called at once.
    static void CallFuncAfterChangedAnimEnd(platform::Component& component,
                                            platform::Ref<platform::Animator> animator,
                                            std::function<void()> onEnd);
    // The camera shake, for the caller to start on one of its components: on the registered
    // battlefield camera (GameSceneClass::_gMainCamTs; nothing without one), or on the given transform.
    static platform::Routine earthQuake(float dur);
    static platform::Routine earthQuake(float dur, platform::Ref<platform::Transform> camera);

    // ---- number and duration texts -------------------------------------------------------------

    static std::string GetNumberByKMBT(double num);
    static std::string GetThousandCommaText(double data);

    // Duration with units ("1d1h1m1s"); the units follow the Korean-units source.
    static std::string GetReplaceTime(int second);
    static std::string GetReplaceTime(int second, bool koreanUnits);
    // Clock text without padding ("1:1:1"); "0:0" at 0 or less.
    static std::string GetReplaceTime2(int second);
    // Clock text with two-digit parts ("01:01:01"); "MAX" at 0 or less.
    static std::string GetReplaceTime3(int second);

    // The language rule for units: in "TEST" builds the table's language code decides,
    // in every other build the device's system language.
    static bool UseKoreanUnits(std::string_view buildType, std::string_view langCode,
                               bool systemLanguageKorean);
    // Latin units until a source is set.
    static void SetKoreanUnitsSource(std::function<bool()> source);

    static int GetSumNfromM(int n, int m);

    // ---- random picks ----------------------------------------------------------------------------

    // A float draw, uniform in [0, 1] with both ends possible.
    static void SetRangeDraw(std::function<float()> draw);
    // An integer draw, uniform in [min, max).
    static void SetShuffleDraw(std::function<int(int, int)> draw);

    // Weighted pick with a fresh draw, or with the given one.
    static int GetRandomRange(const std::vector<float>& randomRange);
    static int GetRandomRange(const std::vector<float>& randomRange, float draw);

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            int j = ShuffleDraw(0, i + 1);
            if (j < 0 || j > i) j = i;  // a draw outside the range must not reach past the list
            std::swap(list[i], list[j]);
        }
    }

    // ---- items -----------------------------------------------------------------------------------

    using RatingColor = platform::Color;
    static RatingColor GetRatingTextColor(int rating, bool color, int tier);

    // The stat range list of an Equipment row for a rating (1 to 4), none for other ratings
    // or no row.
    template <class EquipmentRow>
    static auto GetItemEqStatRange(const EquipmentRow* row, int rating) -> decltype(&row->StatRangeNormal()) {
        if (row == nullptr) return nullptr;
        switch (rating) {
            case 1:
                return &row->StatRangeNormal();
            case 2:
                return &row->StatRangeMagic();
            case 3:
                return &row->StatRangeRare();
            case 4:
                return &row->StatRangeUnique();
            default:
                return nullptr;
        }
    }

    // The stat range list of the item's Equipment row for its rating; none without a row or for
    // another rating.
    static const std::vector<float>* GetItemEqStatRange(const Item& item);

    // ---- storage, stages and item places ---------------------------------------------------------

    // Places for item boxes: the base count plus the bought extensions x EtcValues' BoxUpCnt.
    static int GetBoxStorageCnt();
    // The wood and jewel cap given the storage building's record (null: none): ExtraValue's
    // StorageCnt, plus level x the whole part of the "bldg_storage" row's UpgradeVal from level 1.
    static int GetStorageCap(const Bldg* storage);
    // Bit 1: wood at or above the cap; bit 0: jewels at or above it (3: both).
    static int GetStorageMaxCheck();
    // The stage limit of the map progress, EtcValues' RimitList[i]: i = 0 until stage 50 is
    // cleared, 1 until stage 100 is, then 2. 0 when the data has no such entry.
    static int GetNextStageRimitIdx();
    static constexpr int kItemSlotCount = 145;
    static constexpr int kNoFreeSlot = -1;
    // The lowest place from 0 to 144 that no item of the list holds; kNoFreeSlot when all are
    // taken, and the caller must then refuse the new item.
    static int GetItemSlotNo(const platform::serial::NetList<Item>& itemList);

    // Connects the game clock to GameSceneClass::_gTimeRewards and the support mail to the player
    // state. Called once at start-up, before the player state is loaded.
    static void InstallGameHooks();

    // ---- support mail ----------------------------------------------------------------------------

    // Percent-encoded as in an HTML form (UTF-8, spaces as "+"), then every "+" as "%20".
    static std::string EscapeURL(std::string_view url);

    // What the support mail carries; gathering it is the caller's business.
    struct SupportMail {
        std::string address;      // the support address setting
        bool reviewType = false;  // a review instead of an inquiry
        std::string subjectText;  // text "UI_Inquiry_Popup_Text01"
        std::string introText;    // text "UI_Inquiry_Popup_Text02"
        std::string deviceModel;
        std::string operatingSystem;
        std::string gameVersion;
        std::string userId;
        std::string advertisingId;
        std::string nickname;
    };
    // The "mailto:" URL with the escaped address, subject and body.
    static std::string BuildSupportMailUrl(const SupportMail& mail);
    // Opens the prepared support mail through the platform's URL opener. The address is the setting
    // "links.supportMail"; the player's id, advertising id and nickname come from the player-facts
    // source. False when the mail could not be handed on.
    static bool SendMailEvent(bool bReviewType);
    // Fills userId, advertisingId and nickname; without a source they stay empty.
    static void SetSupportMailPlayerSource(std::function<void(SupportMail&)> source);

    // ---- names and language ----------------------------------------------------------------------

    // An asset's dictionary key: its name up to, not including, the first blank ("UIRoot (1)"
    // gives "UIRoot"); the whole name when it has none.
    static std::string GetFileName(std::string_view objectName);
    // The text language's member name, "KOR", "ENG" or "CHN", for screens that pick between a
    // table's language columns themselves.
    static std::string GetSystemLanguage();

private:
    static ClockReading ReadGameClock();
    static int ShuffleDraw(int min, int max);
    static std::string ClockText(int second, std::string_view partFormat);
};
