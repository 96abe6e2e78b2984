/*
 * Checks that scheduled notifications live in a file in the data folder and survive from one
 * service object to the next. A fake clock decides what is due, so no test waits. Tests schedule
 * or cancel through one object and then read the same folder through another, or through
 * printPending, which needs no service object from the caller. The later tests put damaged or
 * extreme files in place first and check what is listed, set aside or issued next.
 */
#include "platform/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/platform/TestDir.h"

using namespace platform;

namespace {

struct FakeClock {
    // Stands for 2027-01-15 08:00:00 UTC, from which the dates in the listings follow. It moves
    // only when a test changes it.
    std::int64_t now = 1'800'000'000;
    LocalNotifications::Clock clock() {
        // The function reads now through this object's address, so services see later changes at
        // once and the clock must outlive them.
        return [this] { return now; };
    }
};

NotificationRequest reminder(double delay, std::string title) {
    // The tint differs from the white used when a file names none, so finding 0.6 again after a
    // reload proves that it was stored.
    return NotificationRequest{delay, std::move(title), "come back", {0, 0.6f, 1, 1}, 0, false};
}

}  // namespace

TEST(LocalNotifications, ScheduledNotificationsPersistAcrossRunsUntilDue) {
    const auto dir = korvane_test::freshTestDir();
    FakeClock time;
    // Kept outside the block because the id is compared after the first service is gone.
    int daily = 0;
    {
        LocalNotifications notifications(dir, time.clock());
        daily = notifications.schedule(reminder(86400, "daily"));
        notifications.schedule(reminder(3600, "town hall"));
        NotificationRequest quiet = reminder(7200, "quiet");
        quiet.silent = true;
        quiet.iconKind = 2;
        notifications.schedule(quiet);
    }
    // The clock now stands exactly on the due time, and that already counts as delivered.
    time.now += 3600;  // the town-hall one has been delivered
    LocalNotifications again(dir, time.clock());
    auto pending = again.pending();
    // Pending entries are ordered by due time, not by scheduling: the quiet one at 7200 s comes
    // before the daily one at 86400 s, although the daily one was added first.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "quiet");
    EXPECT_TRUE(pending[0].silent);
    EXPECT_EQ(pending[0].iconKind, 2);
    EXPECT_EQ(pending[1].id, daily);
    EXPECT_EQ(pending[1].dueUnixSeconds, 1'800'000'000 + 86400);
    EXPECT_FLOAT_EQ(pending[1].smallIconTint.g, 0.6f);
    EXPECT_EQ(pending[1].message, "come back");
    // Ids 1 to 3 were given out before the reload. The delivered one left the list, yet the next
    // id is still above 3, so the counter does not start over in a new run.
    EXPECT_GT(again.schedule(reminder(10, "new")), 3) << "ids are never reused";
}

TEST(LocalNotifications, CancelByIdAndCancelAll) {
    const auto dir = korvane_test::freshTestDir();
    FakeClock time;
    LocalNotifications notifications(dir, time.clock());
    const int first = notifications.schedule(reminder(100, "a"));
    notifications.schedule(reminder(200, "b"));
    notifications.cancel(first);
    ASSERT_EQ(notifications.pending().size(), 1u);
    EXPECT_EQ(notifications.pending()[0].title, "b");
    notifications.cancelAll();
    EXPECT_TRUE(notifications.pending().empty());
    // A second object reads the folder while the first still exists, so the cancelling must
    // already be on disk.
    EXPECT_TRUE(LocalNotifications(dir, time.clock()).pending().empty()) << "cancelling is kept too";
    EXPECT_EQ(notifications.calls(), (std::vector<std::string>{"schedule 1 in 100 s", "schedule 2 in 200 s",
                                                               "cancel 1", "cancel all"}));
}

TEST(LocalNotifications, ListingShowsWhatIsPending) {
    const auto dir = korvane_test::freshTestDir();
    FakeClock time;
    std::ostringstream none;
    LocalNotifications::printPending(dir, none, time.clock());
    EXPECT_EQ(none.str(), "No pending local notifications.\n");

    LocalNotifications(dir, time.clock()).schedule(reminder(86400, "알림"));
    std::ostringstream listing;
    LocalNotifications::printPending(dir, listing, time.clock());
    // The start time plus 86400 s is the same hour on the next day. One entry takes the singular
    // heading, and non-ASCII titles are printed unchanged.
    EXPECT_EQ(listing.str(),
              "1 pending local notification:\n"
              "  #1 due 2027-01-16 08:00:00 UTC (in 86400 s): \"알림\" - \"come back\" tint (0, 0.6, 1, 1) "
              "icon 0\n");
}

TEST(LocalNotifications, ADamagedFileIsSetAsideNotOverwritten) {
    const auto dir = korvane_test::freshTestDir();
    // The JSON breaks off in the middle of a key, as after an interrupted write.
    korvane_test::writeFile(LocalNotifications::fileIn(dir), "{\"nextId\": 4, \"notifi");
    FakeClock time;
    LocalNotifications notifications(dir, time.clock());
    EXPECT_TRUE(notifications.pending().empty());
    // The suffix is the clock's time. Moving the file away keeps its content and frees the usual
    // name for the notification scheduled next.
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.damaged-1800000000"));
    notifications.schedule(reminder(5, "fresh"));
    EXPECT_EQ(LocalNotifications(dir, time.clock()).pending().size(), 1u);
}

// A file written by hand or damaged on disk: ids at the top of the range, due times no calendar shows.
TEST(LocalNotifications, ExtremeIdsWrapAndDamagedTimesListAsDamagedWithoutTouchingTheFile) {
    const auto dir = korvane_test::freshTestDir();
    // The next id is too large for 32 bits, one entry has the largest 32-bit id and another a
    // negative one. The far due time fits 64 bits but no calendar date, while the near one lies
    // 100 s after the clock's start.
    const std::string text =
        R"({"nextId": 9999999999, "notifications": [)"
        R"({"id": 2147483647, "due": 6918946045918000000, "title": "far", "message": "m"},)"
        R"({"id": -4, "due": 1800000100, "title": "near", "message": "m"}]})";
    korvane_test::writeFile(LocalNotifications::fileIn(dir), text);
    FakeClock time;
    std::ostringstream listing;
    LocalNotifications::printPending(dir, listing, time.clock());
    // The near entry comes first because of its due time, and its id -4 is listed as 0. Tint and
    // icon are absent from the file, so white and 0 are shown.
    EXPECT_EQ(listing.str(),
              "2 pending local notifications:\n"
              "  #0 due 2027-01-15 08:01:40 UTC (in 100 s): \"near\" - \"m\" tint (1, 1, 1, 1) icon 0\n"
              "  #2147483647 due (damaged: 6918946045918000000): \"far\" - \"m\" tint (1, 1, 1, 1) icon 0\n");

    // Listing a damaged file neither sets it aside nor rewrites it.
    korvane_test::writeFile(LocalNotifications::fileIn(dir), "{\"nextId\": 4, \"notifi");
    std::ostringstream damaged;
    LocalNotifications::printPending(dir, damaged, time.clock());
    EXPECT_EQ(damaged.str(), "No pending local notifications.\n");
    std::ifstream in(LocalNotifications::fileIn(dir));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"nextId\": 4, \"notifi");
    // A single entry means that no copy with the damaged suffix was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    // After the largest id the next issued is 1.
    korvane_test::writeFile(LocalNotifications::fileIn(dir), text);
    LocalNotifications service(dir, time.clock());
    EXPECT_EQ(service.schedule(reminder(5, "next")), 1);
    // This delay is far beyond what a 64-bit count of seconds can hold, so it has to be limited
    // before it is added to the clock. The check below allows at most 101 years of 366 days.
    EXPECT_EQ(service.schedule(reminder(1e300, "latest")), 2);
    for (const auto& n : service.pending()) {
        if (n.title == "latest") {
            EXPECT_LE(n.dueUnixSeconds, 1'800'000'000 + 101LL * 366 * 86400);
        }
    }
}
