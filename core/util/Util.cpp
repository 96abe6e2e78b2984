/*
 * Gathers static helpers for the game clock, delayed calls, number and duration texts, random
 * picks, the support mail, and storage and slot sums. Several of them take their input through
 * replaceable functions held in one process-wide Sources object. InstallGameHooks connects the
 * clock and the mail's player fields to the game's state, TextLoader supplies the choice of
 * duration units, and the two draws have setters of their own. Where no function is set, the
 * helpers fall back to the device clock, the Latin unit letters or the built-in generators.
 */
#include "core/util/Util.h"

#include <cstdint>

#include <spdlog/spdlog.h>

#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/registry/NetworkEntityData.h"
#include "core/saved/Bldg.h"
#include "core/saved/Item.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserMoney.h"
#include "core/saved/UserStageData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEBldgData.h"
#include "core/tables/GDEEquipmentData.h"
#include "core/tables/GDEEtcValuesData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/text/TextLoader.h"
#include "core/util/CameraShake.h"
#include "platform/anim/AnimatorWait.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/RandomStream.h"
#include "platform/engine/SystemWallClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sched/Scheduler.h"
#include "platform/serial/NetList.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "platform/text/NetFormat.h"
#include "platform/text/NetRound.h"

using platform::NetFormat;
using platform::NetRound;

namespace {

// An empty function here means "use the fallback", and callers test for it first. koreanUnits is
// the exception: it starts with a callable and its setter keeps one in place, so it is called
// without a test.
struct Sources {
    std::function<std::optional<Util::ClockReading>()> timedRewardsClock;
    std::function<bool()> koreanUnits = [] { return false; };
    std::function<float()> rangeDraw;
    std::function<int(int, int)> shuffleDraw;
    std::function<void(Util::SupportMail&)> mailPlayer;
};

// Built on first use, so a setter may run at any point of start-up without depending on the order
// in which statics are initialised.
Sources& sources() {
    static Sources s;
    return s;
}

// The shared generator `random` of the shuffles, one per engine and seeded from its seed; beside the
// engine's own stream, so a shuffle moves none of the other draws. The seed is varied so the two
// streams do not repeat each other's numbers.
struct ShuffleGenerator {
    static constexpr std::uint64_t kStreamOffset = 0x2545F4914F6CDD1Dull;
    // XOR with a non-zero constant cannot return the same number, so the shuffle's seed differs
    // from the engine's whatever that seed is.
    explicit ShuffleGenerator(platform::Engine& engine) : stream(engine.config().seed ^ kStreamOffset) {}
    platform::RandomStream stream;
};

// The running engine's shuffle generator; while no engine runs, one for the process seeded from the
// machine's clock when first used (also the float draw then).
platform::RandomStream& sharedGenerator() {
    if (platform::Engine* engine = platform::Engine::tryCurrent())
        return engine->service<ShuffleGenerator>().stream;
    // Multiplying by 1e6 brings the fraction of the second into the seed, so two runs begun in the
    // same second can still differ. Being static, the generator continues its sequence from call
    // to call.
    static platform::RandomStream generator(
        static_cast<std::uint64_t>(platform::SystemWallClock().unixSeconds() * 1e6));
    return generator;
}

// The parameters are taken by value because the routine outlives the call that made it: they are
// kept in its frame, where references could dangle during the wait.
platform::Routine callAfter(float time, std::function<void()> onEnd) {
    co_await platform::Seconds{time};
    if (onEnd) onEnd();
}

platform::Routine callAfterChangedAnim(platform::Ref<platform::Animator> animator,
                                       std::function<void()> onEnd) {
    co_await platform::WaitForNextStatePlayedOnce(animator);
    if (onEnd) onEnd();
}

}  // namespace

// ---- game clock -------------------------------------------------------------------------------------

void Util::SetTimedRewardsClock(std::function<std::optional<ClockReading>()> clock) {
    // An empty function takes the timed-rewards clock out again, and ReadGameClock goes back to
    // the device clock.
    sources().timedRewardsClock = std::move(clock);
}

Util::ClockReading Util::ReadDeviceLocalClock() {
    const platform::Engine* engine = platform::Engine::tryCurrent();
    const double seconds =
        engine != nullptr ? engine->clock().unixSeconds() : platform::SystemWallClock().unixSeconds();
    // Rounds to the nearest microsecond instead of cutting off, since a double may sit just below
    // the value it stands for.
    return ClockReading{
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds))};
}

Util::ClockReading Util::ReadTimedRewardsClock(const platform::TimedRewards& timedRewards) {
    using namespace std::chrono;
    auto now = time_point_cast<microseconds>(timedRewards.now());
    // localSeconds() is the same instant read in the local zone; its distance is the zone offset.
    auto offset = seconds{timedRewards.localSeconds()} - floor<seconds>(now).time_since_epoch();
    // The offset is in whole seconds because now is floored before the subtraction; the fraction
    // comes back from now itself. With now at 1,000,000.4 and localSeconds() at 1,032,400 the
    // offset is 32,400 and the reading 1,032,400.4.
    return ClockReading{now.time_since_epoch() + offset};
}

Util::ClockReading Util::ReadGameClock() {
    Sources& s = sources();
    if (s.timedRewardsClock) {
        // The hook may be set and still have no reading to give; an empty result also falls
        // through to the device clock.
        if (std::optional<ClockReading> reading = s.timedRewardsClock()) return *reading;
    }
    return ReadDeviceLocalClock();
}

int Util::GetUnixTime() {
    std::chrono::duration<double> seconds = ReadGameClock().time_since_epoch();
    return NetRound::RoundToInt(seconds.count());
}

int Util::GetTimeHour() {
    using namespace std::chrono;
    ClockReading reading = ReadGameClock();
    // Taking off the floored day leaves the time since midnight, so the hour lies between 0 and
    // 23: a reading of 1970-01-02 05:30 gives 5.
    return static_cast<int>(hh_mm_ss(reading - floor<days>(reading)).hours().count());
}

// ---- delayed calls and animation waits ---------------------------------------------------------------

void Util::CallFuncAfterTime(float time, std::function<void()> onEnd, platform::Component* component) {
    // With a component the wait is its coroutine and can be stopped with it; without one the
    // scheduler runs it, and CallStopAllCoroutine is the way here to end it.
    if (component != nullptr) {
        component->StartCoroutine(callAfter(time, std::move(onEnd)));
    } else {
        platform::Scheduler::Run(callAfter(time, std::move(onEnd)));
    }
}

// The scheduler is stopped whether or not a component is given, so this also drops delayed calls
// that other code started without one, and their onEnd does not run.
void Util::CallStopAllCoroutine(platform::Component* component) {
    if (component != nullptr) component->StopAllCoroutines();
    platform::Scheduler::StopAll();
}

void Util::CallFuncAfterChangedAnimEnd(platform::Component& component,
                                       platform::Ref<platform::Animator> animator,
                                       std::function<void()> onEnd) {
    // With no animator there is nothing to wait for, so onEnd runs at once, before this method
    // returns; callers must be ready for that.
    if (!animator) {
        if (onEnd) onEnd();
        return;
    }
    component.StartCoroutine(callAfterChangedAnim(animator, std::move(onEnd)));
}

// The main camera is read when the routine is created, not after the half-second delay. If that
// camera is gone by the time the delay ends, the shake ends without moving anything.
platform::Routine Util::earthQuake(float dur) {
    return CameraShake::shake(0.5f, dur, GameSceneClass::_gMainCamTs);
}

platform::Routine Util::earthQuake(float dur, platform::Ref<platform::Transform> camera) {
    return CameraShake::shake(0.5f, dur, camera);
}

// ---- number and duration texts ------------------------------------------------------------------------

std::string Util::GetNumberByKMBT(double num) {
    // The comparisons are strict, so a number equal to M_NUM is still written in full. Negative
    // numbers match neither test and are written in full too.
    if (num > B_NUM) return NetFormat::Format("{0:F1}B", NetRound::Round(num / B_NUM, 1));
    if (num > M_NUM) return NetFormat::Format("{0:F1}M", NetRound::Round(num / M_NUM, 1));
    return NetFormat::Format("{0:F0}", num);
}

std::string Util::GetThousandCommaText(double data) {
    if (data == 0) return "0";
    // The pattern applies to a text, so it leaves the short number text as it is.
    return NetFormat::Format("{0:#,###}", GetNumberByKMBT(data));
}

std::string Util::GetReplaceTime(int second) {
    return GetReplaceTime(second, sources().koreanUnits());
}

std::string Util::GetReplaceTime(int second, bool koreanUnits) {
    const char* dayUnit = koreanUnits ? "\xEC\x9D\xBC" : "d";               // 일
    const char* hourUnit = koreanUnits ? "\xEC\x8B\x9C\xEA\xB0\x84" : "h";  // 시간
    const char* minuteUnit = koreanUnits ? "\xEB\xB6\x84" : "m";            // 분
    const char* secondUnit = koreanUnits ? "\xEC\xB4\x88" : "s";            // 초
    std::string text;
    // Each unit is what the larger ones leave over, and zero units are left out. 90061 gives 1
    // day, 25 - 24 = 1 hour, then a rest of 61 for 1 minute and 1 second: "1d1h1m1s". 3600 gives
    // just "1h", and a negative input gives an empty text because no part is above zero.
    int days = second / 86400;
    if (second > 86399) text += NetFormat::Format("{0}{1}", days, dayUnit);
    int hours = second / 3600 - days * 24;
    if (hours > 0) text += NetFormat::Format("{0}{1}", hours, hourUnit);
    int rest = second % 3600;
    if (rest >= 60) text += NetFormat::Format("{0}{1}", rest / 60, minuteUnit);
    int seconds = rest % 60;
    if (seconds > 0) {
        text += NetFormat::Format("{0}{1}", seconds, secondUnit);
    } else if (second == 0) {
        // Only an input of exactly zero gets here; without it the result would be empty. For 60
        // the text is already "1m" and needs no seconds.
        text += NetFormat::Format("0{0}", secondUnit);
    }
    return text;
}

std::string Util::ClockText(int second, std::string_view partFormat) {
    std::string text;
    int days = second / 86400;
    if (second > 86399) text += NetFormat::Format(partFormat, days) + ":";
    int hours = second / 3600 - days * 24;
    if (hours > 0) text += NetFormat::Format(partFormat, hours) + ":";
    // Minutes and seconds are written even when zero, so a short time keeps its colon: 5 with
    // "{0}" gives "0:5". 3661 gives "1:1:1" with "{0}" and "01:01:01" with "{0:0#}".
    text += NetFormat::Format(partFormat, second % 3600 / 60) + ":";
    text += NetFormat::Format(partFormat, second % 3600 % 60);
    return text;
}

std::string Util::GetReplaceTime2(int second) {
    // The guard also keeps negative numbers from ClockText, where the remainders would come out
    // negative.
    return second <= 0 ? "0:0" : ClockText(second, "{0}");
}

std::string Util::GetReplaceTime3(int second) {
    // Zero or less means no time is left to show, and the word stands in its place.
    return second <= 0 ? "MAX" : ClockText(second, "{0:0#}");
}

// Gives the same answer as the Korean case of TextLoader::ChooseLanguage; change the two together,
// or durations and texts could disagree.
bool Util::UseKoreanUnits(std::string_view buildType, std::string_view langCode, bool systemLanguageKorean) {
    return buildType == "TEST" ? langCode == "KOR" : systemLanguageKorean;
}

void Util::SetKoreanUnitsSource(std::function<bool()> source) {
    // An empty source is replaced by one that answers false, because GetReplaceTime calls the
    // stored function without testing it.
    sources().koreanUnits = source ? std::move(source) : [] { return false; };
}

// Sums the whole numbers from n to m as m(m+1)/2 minus n(n-1)/2: for n = 3 and m = 5 that is 15 -
// 3 = 12. A float holds whole numbers exactly only up to 16,777,216, so larger sums may be
// rounded.
int Util::GetSumNfromM(int n, int m) {
    // Single precision, as the game computes it; the products are formed in 64 bits first,
    // which equals the 32-bit result wherever that does not overflow.
    float upper = static_cast<float>((static_cast<long long>(m) + 1) * m) * 0.5f;
    float lower = static_cast<float>(static_cast<long long>(n) - 1) * (static_cast<float>(n) * 0.5f);
    return NetRound::TruncateToInt(upper - lower);
}

// ---- random picks ---------------------------------------------------------------------------------------

void Util::SetRangeDraw(std::function<float()> draw) {
    sources().rangeDraw = std::move(draw);
}

void Util::SetShuffleDraw(std::function<int(int, int)> draw) {
    sources().shuffleDraw = std::move(draw);
}

int Util::GetRandomRange(const std::vector<float>& randomRange) {
    float draw;
    // A set draw wins, which makes picks repeatable. Otherwise the engine's own stream is used
    // while an engine runs, and the process generator when none does.
    if (sources().rangeDraw) {
        draw = sources().rangeDraw();
    } else if (platform::Engine::tryCurrent() != nullptr) {
        draw = platform::Random::value();
    } else {
        draw = sharedGenerator().value();
    }
    return GetRandomRange(randomRange, draw);
}

int Util::GetRandomRange(const std::vector<float>& randomRange, float draw) {
    // Lays the weights end to end and returns the index whose stretch holds the draw. With {0.2,
    // 0.3, 0.5} and a draw of 0.4, index 1 covers 0.2 to 0.5 and is returned. The weights are not
    // scaled, so they must add up to the draw's range.
    float low = 0;
    for (std::size_t i = 0; i < randomRange.size(); ++i) {
        float high = low + randomRange[i];
        if (i == 0) {
            if (randomRange[0] > draw) return 0;
        } else if (low < draw && draw < high) {
            return static_cast<int>(i);
        }
        low = high;
    }
    // Index 0 doubles as the fallback: an empty list, a draw at or past the total, and a draw
    // exactly on the border between two stretches end here.
    return 0;
}

int Util::ShuffleDraw(int min, int max) {
    if (sources().shuffleDraw) return sources().shuffleDraw(min, max);
    return sharedGenerator().range(min, max);
}

// ---- items
// -------------------------------------------------------------------------------------------------

Util::RatingColor Util::GetRatingTextColor(int rating, bool color, int tier) {
    auto rgb = [](int r, int g, int b) { return RatingColor::fromBytes(r, g, b); };
    const RatingColor white{1, 1, 1, 1};
    const RatingColor grey{0.5f, 0.5f, 0.5f, 1};
    const RatingColor green = rgb(21, 161, 25);
    const RatingColor blue = rgb(26, 138, 255);
    const RatingColor yellow = rgb(255, 206, 0);
    const RatingColor purple = rgb(128, 65, 217);
    // Tier 4 moves each rating one step up the palette: ratings 1 to 4 go from grey, green, blue,
    // yellow to green, blue, yellow, purple.
    bool top = tier == 4;
    switch (rating) {
        case 1:
            // The color flag matters for rating 1 alone, where it gives white and overrides the
            // tier.
            return color ? white : (top ? green : grey);
        case 2:
            return top ? blue : green;
        case 3:
            return top ? yellow : blue;
        case 4:
            return top ? purple : yellow;
        default:
            return white;
    }
}

// ---- support mail ----------------------------------------------------------------------------------------

std::string Util::EscapeURL(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The longest output is three characters for each input byte, so the text does not reallocate
    // while it grows.
    out.reserve(url.size() * 3);
    // Bytes are read as unsigned because the shift below indexes kHex: a signed byte of 0x80 or
    // more would give a negative index. Text beyond ASCII is escaped byte by byte, so the UTF-8
    // pair C3 A9 becomes "%C3%A9".
    for (unsigned char c : url) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
                     c == '-' || c == '.' || c == '_';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out += "%20";  // the form's "+", replaced
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string Util::BuildSupportMailUrl(const SupportMail& mail) {
    std::string subject = mail.reviewType ? "Review by RATE US" : NetFormat::Format("{0}", mail.subjectText);
    std::string body = NetFormat::Format("{0}.\n\n\n\n", mail.introText) +
                       "________\n\nDevice Model : " + mail.deviceModel +
                       "\n\nDevice OS : " + mail.operatingSystem + "\n\nGame Version : " + mail.gameVersion +
                       "\n\nTqUID : " + mail.userId + "\n\nAdsID : " + mail.advertisingId +
                       "\n\nNickname : " + mail.nickname + "\n\n________";
    // The address is escaped too, around its '@', so a setting cannot add mail fields either.
    std::string_view address = mail.address;
    // The last '@' divides the address and is put back unescaped, since EscapeURL would turn it
    // into "%40". "a b@c" becomes "a%20b@c"; an address without one is escaped whole.
    std::size_t at = address.rfind('@');
    std::string escapedAddress = at == std::string_view::npos ? EscapeURL(address)
                                                              : EscapeURL(address.substr(0, at)) + "@" +
                                                                    EscapeURL(address.substr(at + 1));
    // Subject and body are escaped only once complete, so a '&' or line break inside a nickname
    // stays part of the body and cannot start another field.
    return "mailto:" + escapedAddress + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

void Util::SetSupportMailPlayerSource(std::function<void(SupportMail&)> source) {
    sources().mailPlayer = std::move(source);
}

bool Util::SendMailEvent(bool bReviewType) {
    platform::Services& services = platform::EngineServices::current();
    SupportMail mail;
    // Needs a running engine, because the address comes from its settings.
    mail.address = platform::Engine::current().settings().text("links.supportMail");
    mail.reviewType = bReviewType;
    mail.subjectText = Global::getText("UI_Inquiry_Popup_Text01");
    mail.introText = Global::getText("UI_Inquiry_Popup_Text02");
    mail.deviceModel = services.device().model();
    mail.operatingSystem = services.device().operatingSystem();
    if (!DBLoader::gameVersionDts().empty()) mail.gameVersion = DBLoader::gameVersionDts()[0].GameVer();
    mail.advertisingId = NetworkEntityData::AdvertisingID;
    // Runs after the other fields are filled, so the hook sees them and may replace them as well
    // as add the player's own.
    if (sources().mailPlayer) sources().mailPlayer(mail);
    return services.urls().open(BuildSupportMailUrl(mail));
}

// ---- names and language -----------------------------------------------------------------------------

std::string Util::GetFileName(std::string_view objectName) {
    // Cuts at the first space: "Orc (Clone)" gives "Orc". With no space, find returns npos and the
    // whole name is kept.
    return std::string(objectName.substr(0, objectName.find(' ')));
}

const std::vector<float>* Util::GetItemEqStatRange(const Item& item) {
    return GetItemEqStatRange(DBLoader::GetEquipmentData(item._iNo), item._rating);
}

// Returns the name of the language the texts use, which on a "TEST" build can differ from the
// device's. Until a TextLoader has run it is "ENG".
std::string Util::GetSystemLanguage() {
    return EnumName(TextLoader::_langCode);
}

// ---- storage, stages and item places ----------------------------------------------------------------

int Util::GetBoxStorageCnt() {
    const int perExtension = DBLoader::itemEtcDts().empty() ? 0 : DBLoader::itemEtcDts().front().BoxUpCnt();
    // Each extension bought adds the same amount: a base of 30 with 2 extensions of 5 gives 40.
    // Without an EtcValues row the extensions add nothing.
    return UserItemData::_boxStorageCnt + UserItemData::_boxStorageUpCnt * perExtension;
}

int Util::GetStorageCap(const Bldg* storage) {
    int cap = 0;
    if (DBLoader::extraValDts().empty()) {
        spdlog::warn("No ExtraValue row: the wood and jewel storage holds nothing");
    } else {
        cap = DBLoader::extraValDts().front().StorageCnt();
    }
    if (storage != nullptr && storage->_upgradeCnt >= 1) {
        if (const GDEBldgData* row = DBLoader::GetBldgData(std::string_view("bldg_storage"))) {
            // The upgrade value is cut to a whole number before it is multiplied: 2.5 at three
            // upgrades adds 6, not 7.
            cap += storage->_upgradeCnt * static_cast<int>(row->UpgradeVal());
        } else {
            spdlog::warn("No Bldg row bldg_storage: the storage building adds nothing");
        }
    }
    return cap;
}

int Util::GetStorageMaxCheck() {
    // The write path's own cap, so "full" here means a gain there is refused.
    const int cap = UserMoney::StorageCap();
    // The result is a pair of bits: 2 for full wood, 1 for full jewels, so 3 means both and 0
    // means neither. An amount equal to the cap already counts as full.
    int flags = 0;
    if (UserData::_myWood >= cap) flags |= 2;
    if (UserData::_myJewel >= cap) flags |= 1;
    return flags;
}

int Util::GetNextStageRimitIdx() {
    // The list may be shorter than the position asked for; a missing entry counts as not cleared,
    // and the range test must come first.
    const auto cleared = [](int position) {
        return position < UserStageData::_stageDataList.Count() &&
               UserStageData::_stageDataList[position]._clear;
    };
    // Positions count from zero, so these are the 100th and 50th entries. The higher one is tested
    // first; a clear there gives index 2 whatever the 50th entry says.
    const std::size_t i = cleared(99) ? 2 : cleared(49) ? 1 : 0;
    if (DBLoader::itemEtcDts().empty() || DBLoader::itemEtcDts().front().RimitList().size() <= i) {
        spdlog::warn("EtcValues has no RimitList entry {}: 0", i);
        return 0;
    }
    return DBLoader::itemEtcDts().front().RimitList()[i];
}

int Util::GetItemSlotNo(const platform::serial::NetList<Item>& itemList) {
    std::vector<bool> taken(kItemSlotCount, false);
    for (int i = 0; i < itemList.Count(); ++i) {
        const int slot = itemList[i]._slotIdx;
        // Items with a slot number outside the range take up no slot, and the test keeps them from
        // writing past the vector. Two items in one slot just mark it twice.
        if (slot >= 0 && slot < kItemSlotCount) taken[slot] = true;
    }
    // The lowest gap wins: with slots 0, 1 and 3 taken the answer is 2. When all are taken the
    // result is kNoFreeSlot, which callers must check before using it as a slot.
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        if (!taken[slot]) return slot;
    }
    return kNoFreeSlot;
}

void Util::InstallGameHooks() {
    // The pointer is looked up at each reading, so the hooks can be installed before the timed
    // rewards exist; until then the device clock answers.
    SetTimedRewardsClock([]() -> std::optional<ClockReading> {
        if (GameSceneClass::_gTimeRewards == nullptr) return std::nullopt;
        return ReadTimedRewardsClock(*GameSceneClass::_gTimeRewards);
    });
    // The id and nickname are read when a mail is built, not when the hook is installed, so a
    // later login or rename is picked up.
    SetSupportMailPlayerSource([](SupportMail& mail) {
        mail.userId = UserData::_TqUId;
        mail.nickname = UserData::_nickName;
    });
}
