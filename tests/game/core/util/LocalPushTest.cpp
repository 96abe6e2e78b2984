/*
 * Checks the text form in which a date is stored, and the start-up check that uses it to decide
 * whether a reminder must be scheduled again. The fixture calls UIGameAwake::LocalPushCheck with a
 * chosen time and looks at the calls the notification service recorded. Between checks the state
 * is a flag and a stored time, kept in UserData and saved through PlayerPrefEx; the restart test
 * copies them back by hand.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boot/UIGameAwake.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/util/LocalPush.h"
#include "platform/services/EngineServices.h"
#include "tests/game/boot/BootFixture.h"

namespace {

constexpr double kNewYear = 1767225600.0;  // 2026-01-01 00:00

TEST(LocalPushDate, IsTheSignedLocalBinaryDateAndReadsBackAsTheSameLocalTime) {
    // 2026-01-01 00:00 UTC: 639028224000000000 ticks, bit 63 set.
    const std::int64_t ticks = 639'028'224'000'000'000;
    // The OR is done on unsigned values, where bit 63 is an ordinary bit. Cast back to signed it
    // makes the number negative, so the stored text begins with a minus sign.
    const auto expected =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | 0x8000'0000'0000'0000);
    EXPECT_EQ(LocalPush::ToBinaryText(kNewYear, 0), std::to_string(expected));
    // The offset is taken off before encoding: 09:00 local time nine hours east is 00:00 UTC, so
    // both calls give the same text.
    EXPECT_EQ(LocalPush::ToBinaryText(kNewYear + 9 * 3600, 9 * 3600), std::to_string(expected));
    EXPECT_LT(expected, 0);

    struct Case {
        double local;
        std::int64_t offset;
    };
    // Offsets of both signs must survive the round trip, and so must half a second, which a tick
    // of 100 nanoseconds can hold exactly.
    for (const Case& c : std::vector<Case>{
             {kNewYear, 0}, {kNewYear + 0.5, 9 * 3600}, {3600.0, -8 * 3600}, {kNewYear, -5 * 3600}}) {
        const auto back = LocalPush::FromBinaryText(LocalPush::ToBinaryText(c.local, c.offset), c.offset);
        ASSERT_TRUE(back.has_value());
        EXPECT_DOUBLE_EQ(*back, c.local) << c.local << " " << c.offset;
    }
    EXPECT_FALSE(LocalPush::FromBinaryText("", 0));
    // Text that is only partly a number is refused as a whole; "12ab" is not read as 12.
    EXPECT_FALSE(LocalPush::FromBinaryText("12ab", 0));
}

class LocalPushCheck : public testing::Test {
protected:
    void SetUp() override { platform::PlatformRuntime::install(engine.core()); }

    std::vector<std::string> calls() const { return platform::EngineServices::current().notifications().calls(); }
    // Returns only the calls made by this one check. The recorded list grows through the whole
    // test, so its length is noted first and the part after it is copied.
    static std::vector<std::string> check(double now) {
        const auto before = platform::EngineServices::current().notifications().calls().size();
        UIGameAwake::LocalPushCheck(now, "title", "message");
        const auto& all = platform::EngineServices::current().notifications().calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    static std::string storedTime() { return PlayerPrefEx::getString("_LocalPushOldTime"); }

    // Must stay above the engine: members are constructed in declaration order, and the engine's
    // initializer reads this path.
    FreshDataDir dir;
    platform::HeadlessEngine engine{.dataDir = dir.path.string()};
};

TEST_F(LocalPushCheck, FirstStartCancelsOnceSchedulesTheReminderAndStoresItsTime) {
    const auto first = check(kNewYear);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], "cancel all");
    EXPECT_EQ(first[1], "cancel all");
    EXPECT_EQ(first[2].substr(0, 9), "schedule ");
    EXPECT_NE(first[2].find("in 86400 s"), std::string::npos) << first[2];
    EXPECT_EQ(PlayerPrefEx::getInt("_LocalPushCheck"), 1);
    // The stored time is the moment of the check, not the moment a day later when the reminder is
    // due.
    EXPECT_EQ(storedTime(), LocalPush::ToBinaryText(kNewYear, LocalPush::LocalUtcOffset()));
    const auto pending = platform::EngineServices::current().notifications().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "title");
    EXPECT_FLOAT_EQ(pending[0].smallIconTint.g, 0.6f);
}

TEST_F(LocalPushCheck, LaterStartsLeaveTheTownRemindersAndRenewOnlyAfterMoreThanADay) {
    check(kNewYear);
    platform::NotificationRequest town;
    town.delaySeconds = 5000;
    town.title = "town";
    platform::EngineServices::current().notifications().schedule(town);

    // A restart: the state is read back from the store.
    UserData::_LocalPushCheck = PlayerPrefEx::getInt("_LocalPushCheck");
    UserData::_LocalPushOldTime = storedTime();
    EXPECT_TRUE(check(kNewYear + 3600).empty());
    EXPECT_TRUE(check(kNewYear + 86400).empty());  // exactly a day is not more than a day
    // One second more than a day is enough to renew. The single recorded call shows that a renewal
    // schedules without cancelling, unlike the first start with its three calls.
    const auto renewed = check(kNewYear + 86401);
    ASSERT_EQ(renewed.size(), 1u);
    EXPECT_EQ(renewed[0].substr(0, 9), "schedule ");
    EXPECT_EQ(storedTime(), LocalPush::ToBinaryText(kNewYear + 86401, LocalPush::LocalUtcOffset()));
    // The day now counts from the renewed time, so another 86400 seconds is again not enough.
    EXPECT_TRUE(check(kNewYear + 86401 + 86400).empty());
    // The first reminder, the town one and the renewed one are all pending; a cancel in any later
    // start would have lowered the count.
    EXPECT_EQ(platform::EngineServices::current().notifications().pending().size(), 3u);
}

// With the flag already set this is not a first start, so nothing is cancelled. A time that cannot
// be read counts as expired and is replaced by a valid one, from which later starts can measure.
TEST_F(LocalPushCheck, AStoredTimeThatIsNoDateIsRenewed) {
    UserData::_LocalPushCheck = 1;
    UserData::_LocalPushOldTime = "not a date";
    const auto calls = check(kNewYear);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(storedTime(), LocalPush::ToBinaryText(kNewYear, LocalPush::LocalUtcOffset()));
}

}  // namespace
