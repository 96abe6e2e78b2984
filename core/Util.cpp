/*
 * Serves small shared jobs: reading the time, writing numbers and durations as short texts, random
 * picks, grade colours, the support mail link and asset name keys. The clocks, the choice of
 * duration units and the random draws come from functions held in one Sources object, which the
 * Set methods replace at run time. They are asked again on each use, so a replacement counts from
 * the next call.
 */
#include "core/Util.h"

#include <ctime>
#include <random>

#include "core/TextLoader.h"
#include "platform/text/NetFormat.h"
#include "platform/text/NetRound.h"

using platform::NetFormat;
using platform::NetRound;

namespace {

// localClock and koreanUnits hold a callable at all times, because their setters put a default
// back for an empty function. The other three may be empty and are tested before use.
struct Sources {
    std::function<std::optional<Util::ClockReading>()> timedRewardsClock;
    std::function<Util::ClockReading()> localClock = &Util::ReadDeviceLocalClock;
    std::function<bool()> koreanUnits = [] { return false; };
    std::function<float()> rangeDraw;
    std::function<int(int, int)> shuffleDraw;
};

// Built on first use, so a setter that runs during another file's static initialisation finds it
// ready.
Sources& sources() {
    static Sources s;
    return s;
}

// Stand-in for the shared generator until the engine's is connected; seeded from the clock.
std::mt19937& fallbackGenerator() {
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

// ---- game clock -------------------------------------------------------------------------------------

void Util::SetTimedRewardsClock(std::function<std::optional<ClockReading>()> clock) {
    sources().timedRewardsClock = std::move(clock);
}

void Util::SetLocalClock(std::function<ClockReading()> clock) {
    sources().localClock = clock ? std::move(clock) : &Util::ReadDeviceLocalClock;
}

// The local wall time is stored as if it were UTC: at UTC+9 the reading runs 32400 s ahead of true
// epoch time. localtime_r takes whole seconds, so the fraction is split off first and added back
// at the end.
Util::ClockReading Util::ReadDeviceLocalClock() {
    using namespace std::chrono;
    auto now = time_point_cast<microseconds>(system_clock::now());
    auto whole = floor<std::chrono::seconds>(now);
    std::time_t seconds = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&seconds, &local);
    sys_days day = year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
    auto fraction = now - whole;
    return day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec} + fraction;
}

// The timed rewards clock wins when it is set and gives a reading; without a reading, this call
// falls back to the local clock.
Util::ClockReading Util::ReadGameClock() {
    Sources& s = sources();
    if (s.timedRewardsClock) {
        if (std::optional<ClockReading> reading = s.timedRewardsClock()) return *reading;
    }
    return s.localClock();
}

int Util::GetUnixTime() {
    std::chrono::duration<double> seconds = ReadGameClock().time_since_epoch();
    // Rounded, not cut: 10.7 s after the epoch reads as 11.
    return NetRound::RoundToInt(seconds.count());
}

int Util::GetTimeHour() {
    using namespace std::chrono;
    ClockReading reading = ReadGameClock();
    // Taking off the floored day leaves the time since midnight, so the hour is 0 to 23.
    return static_cast<int>(hh_mm_ss(reading - floor<days>(reading)).hours().count());
}

// ---- number and duration texts ------------------------------------------------------------------------

std::string Util::GetNumberByKMBT(double num) {
    // The comparisons are strict, so an amount equal to B_NUM goes on to the M test. What passes
    // neither test is written whole, without a unit.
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

// Parts that are 0 are left out: 90061 gives "1d1h1m1s" and 3600 gives "1h". Only an input of
// exactly 0 writes "0s"; a negative one gives an empty text.
std::string Util::GetReplaceTime(int second, bool koreanUnits) {
    const char* dayUnit = koreanUnits ? "\xEC\x9D\xBC" : "d";               // 일
    const char* hourUnit = koreanUnits ? "\xEC\x8B\x9C\xEA\xB0\x84" : "h";  // 시간
    const char* minuteUnit = koreanUnits ? "\xEB\xB6\x84" : "m";            // 분
    const char* secondUnit = koreanUnits ? "\xEC\xB4\x88" : "s";            // 초
    std::string text;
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
        text += NetFormat::Format("0{0}", secondUnit);
    }
    return text;
}

// Days and hours appear only when above 0, minutes and seconds in every case. With "{0}", 3725
// gives "1:2:5" and 59 gives "0:59". Callers handle 0 and negative input themselves.
std::string Util::ClockText(int second, std::string_view partFormat) {
    std::string text;
    int days = second / 86400;
    if (second > 86399) text += NetFormat::Format(partFormat, days) + ":";
    int hours = second / 3600 - days * 24;
    if (hours > 0) text += NetFormat::Format(partFormat, hours) + ":";
    text += NetFormat::Format(partFormat, second % 3600 / 60) + ":";
    text += NetFormat::Format(partFormat, second % 3600 % 60);
    return text;
}

std::string Util::GetReplaceTime2(int second) {
    return second <= 0 ? "0:0" : ClockText(second, "{0}");
}

std::string Util::GetReplaceTime3(int second) {
    return second <= 0 ? "MAX" : ClockText(second, "{0:0#}");
}

// Test builds follow the language code passed in, so the units can be checked without changing the
// device's language; other builds follow the device.
bool Util::UseKoreanUnits(std::string_view buildType, std::string_view langCode, bool systemLanguageKorean) {
    return buildType == "TEST" ? langCode == "KOR" : systemLanguageKorean;
}

void Util::SetKoreanUnitsSource(std::function<bool()> source) {
    sources().koreanUnits = source ? std::move(source) : [] { return false; };
}

// Sums the whole numbers n to m, both included, as the sum 1 to m less the sum 1 to n - 1. For n =
// 3 and m = 5 that is 15 - 3 = 12.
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
    if (sources().rangeDraw) {
        draw = sources().rangeDraw();
    } else {
        // 2^24 + 1 equally likely steps from 0 to 1, both ends included.
        std::uniform_int_distribution<int> steps(0, 1 << 24);
        // A float holds every whole number up to 2^24 exactly, so no two steps fall together.
        draw = static_cast<float>(steps(fallbackGenerator())) / static_cast<float>(1 << 24);
    }
    return GetRandomRange(randomRange, draw);
}

int Util::GetRandomRange(const std::vector<float>& randomRange, float draw) {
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
    return 0;
}

// min is included and max is not: (0, 3) gives 0, 1 or 2. max must be greater than min, or the
// distribution has no valid range.
int Util::ShuffleDraw(int min, int max) {
    if (sources().shuffleDraw) return sources().shuffleDraw(min, max);
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(fallbackGenerator());
}

// ---- items
// -------------------------------------------------------------------------------------------------

Util::RatingColor Util::GetRatingTextColor(int rating, bool color, int tier) {
    auto rgb = [](int r, int g, int b) {
        return RatingColor{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                           static_cast<float>(b) / 255.0f, 1.0f};
    };
    const RatingColor white{1, 1, 1, 1};
    const RatingColor grey{0.5f, 0.5f, 0.5f, 1};
    const RatingColor green = rgb(21, 161, 25);
    const RatingColor blue = rgb(26, 138, 255);
    const RatingColor yellow = rgb(255, 206, 0);
    const RatingColor purple = rgb(128, 65, 217);
    // Tier 4 moves each rating one step up the scale: grey to green, green to blue, blue to
    // yellow, yellow to purple.
    bool top = tier == 4;
    switch (rating) {
        case 1:
            // Only rating 1 looks at the color flag, and there it overrides the tier.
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
    out.reserve(url.size() * 3);
    // Read as unsigned so that bytes above 127 give a table index of 0 to 15 in the shift below.
    // Text is escaped byte by byte: the UTF-8 pair C3 A9 becomes "%C3%A9".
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
    // The text goes in as an argument, not as the pattern, so braces inside it are not taken for
    // placeholders.
    std::string subject = mail.reviewType ? "Review by RATE US" : NetFormat::Format("{0}", mail.subjectText);
    std::string body = NetFormat::Format("{0}.\n\n\n\n", mail.introText) +
                       "________\n\nDevice Model : " + mail.deviceModel +
                       "\n\nDevice OS : " + mail.operatingSystem + "\n\nGame Version : " + mail.gameVersion +
                       "\n\nTqUID : " + mail.userId + "\n\nAdsID : " + mail.advertisingId +
                       "\n\nNickname : " + mail.nickname + "\n\n________";
    // Subject and body are escaped separately, after assembly, so an "&" in a nickname cannot end
    // the body field and line breaks travel as "%0A". The address is inserted as given.
    return "mailto:" + mail.address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

// ---- names and language -----------------------------------------------------------------------------

std::string Util::GetFileName(std::string_view objectName) {
    // "Paladin (Clone)" gives "Paladin". Without a blank, find returns npos and substr keeps the
    // whole name.
    return std::string(objectName.substr(0, objectName.find(' ')));
}

// Gives the name of the game's current language code, not the device's setting.
std::string Util::GetSystemLanguage() {
    return EnumName(TextLoader::_langCode);
}
