/*
 * Checks helpers that work out answers from the player's saved state: free item place, box size,
 * full storage, stage limit, clock and support mail. Except for the item places, which are passed
 * in as a list, the inputs are shared data in UserData, UserItemData, UserStageData,
 * GameSceneClass and the loaded tables, so the tests write those before calling. The last test
 * connects the clock and mail hooks and disconnects them at its end, because they would outlive
 * it.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/GameSceneClass.h"
#include "core/saved/Item.h"
#include "core/saved/UserData.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserStageData.h"
#include "core/util/Util.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/serial/NetList.h"
#include "platform/services/EngineServices.h"
#include "platform/services/TimedRewards.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

namespace {

platform::serial::NetList<Item> itemsInSlots(const std::vector<int>& slots) {
    platform::serial::NetList<Item> items;
    for (int slot : slots) {
        Item item;
        item._slotIdx = slot;
        items.Add(item);
    }
    return items;
}

// Both ends are included, so slotRange(0, 144) gives 145 places.
std::vector<int> slotRange(int from, int to) {
    std::vector<int> slots;
    for (int i = to; i >= from; --i) slots.push_back(i);  // out of order on purpose
    return slots;
}

// Places run from 0 to 144, and the lowest one not in the list is the answer: 0, 1 and 3 taken
// gives 2. Numbers outside that range occupy nothing, so -1, 145 and 900 still leave 0 free.
TEST(UtilItemSlots, LowestFreePlaceOrNoneWhenAllAreTaken) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        int want;
    };
    std::vector<int> allButLast = slotRange(0, 143);
    std::vector<int> all = slotRange(0, 144);
    all.push_back(3);  // a repeated place takes nothing more
    const Case cases[] = {
        {"empty", {}, 0},
        {"gap", {0, 1, 3}, 2},
        {"repeats", {0, 0, 1, 1}, 2},
        {"outside the places", {-1, 145, 900}, 0},
        {"last free", allButLast, 144},
        {"all taken", all, Util::kNoFreeSlot},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::GetItemSlotNo(itemsInSlots(c.slots)), c.want) << c.name;
    }
}

// EtcValues: 20 box places + 10 per extension, RimitList {30, 60, 90}; storage cap 1000 + 250 a level.
class UtilPlayerStateTest : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        // Emptied so that a building or stage from an earlier test cannot count in this one.
        UserData::_myBldgData.Clear();
        UserStageData::_stageDataList.Clear();
    }
};

TEST_F(UtilPlayerStateTest, BoxStorageGrowsWithExtensions) {
    struct Case {
        int base, extensions, want;
    };
    // Capacity is the base plus ten per extension: 20 with 3 extensions gives 50, and a base of 0
    // with one gives 10.
    for (const Case& c : {Case{20, 0, 20}, Case{20, 3, 50}, Case{0, 1, 10}}) {
        UserItemData::_boxStorageCnt = c.base;
        UserItemData::_boxStorageUpCnt = c.extensions;
        EXPECT_EQ(Util::GetBoxStorageCnt(), c.want) << c.base << "+" << c.extensions;
    }
}

TEST_F(UtilPlayerStateTest, StorageFullFlags) {
    struct Case {
        int storageLevel;  // -1: not built
        int wood, jewel;
        int want;
    };
    // The result is made of two bits, 2 for wood and 1 for jewel, so 3 means both are full.
    // Reaching the cap is enough: with a cap of 1000, 999 is not full and 1000 is. Level 2 raises
    // the cap to 1000 + 2 * 250 = 1500, so 1500 wood sets its bit while 1499 jewel does not.
    const Case cases[] = {
        {-1, 999, 999, 0},  {-1, 1000, 999, 2}, {-1, 999, 1000, 1}, {-1, 1000, 5000, 3},
        {2, 1000, 1000, 0}, {2, 1500, 1499, 2}, {0, 1000, 0, 2},
    };
    for (const Case& c : cases) {
        UserData::_myBldgData.Clear();
        // For -1 building 5 stays out of the map, which gives the same cap of 1000 as a storage at
        // level 0.
        if (c.storageLevel >= 0) {
            Bldg storage;
            storage._bldgNo = 5;
            storage._upgradeCnt = c.storageLevel;
            UserData::_myBldgData.Set(5, storage);
        }
        UserData::_myWood = c.wood;
        UserData::_myJewel = c.jewel;
        EXPECT_EQ(Util::GetStorageMaxCheck(), c.want) << c.storageLevel << " " << c.wood << "/" << c.jewel;
    }
}

// Only the last stage of a set of fifty moves the limit. Clearing 49 and 51 leaves it at 30,
// clearing 50 gives 60, and clearing 100 gives 90 even if 50 was not cleared.
TEST_F(UtilPlayerStateTest, StageLimitFollowsTheSetsCleared) {
    struct Case {
        const char* name;
        int stages;
        std::vector<int> cleared;  // stage numbers
        int want;
    };
    const Case cases[] = {
        {"nothing cleared", 150, {}, 30},
        {"first set short of its last stage", 150, {1, 49, 51}, 30},
        {"stage 50", 150, {50}, 60},
        {"stage 100", 150, {50, 100}, 90},
        {"stage 100 alone", 150, {100}, 90},
        {"old save of 50 stages", 50, {50}, 60},
        {"no stages", 0, {}, 30},
    };
    for (const Case& c : cases) {
        UserStageData::_stageDataList.Clear();
        for (int i = 1; i <= c.stages; ++i) {
            StageData stage;
            // Stage numbers start at 1 while list positions start at 0, so stage 50 is the element
            // at position 49. The second argument says whether the stage is cleared.
            stage.InitData(i, std::find(c.cleared.begin(), c.cleared.end(), i) != c.cleared.end(), false);
            UserStageData::_stageDataList.Add(stage);
        }
        EXPECT_EQ(Util::GetNextStageRimitIdx(), c.want) << c.name;
    }
    loadTablesFromText(R"({ "EtcValues": {"_gdeSchema": "EtcValues", "RimitList": [30]} })");
    // The last case left the stage list empty, so the first limit is asked for and a list of one
    // entry is enough.
    EXPECT_EQ(Util::GetNextStageRimitIdx(), 30);
    for (int i = 1; i <= 100; ++i) {
        StageData stage;
        stage.InitData(i, true, false);
        UserStageData::_stageDataList.Add(stage);
    }
    // With stage 100 cleared the third limit is wanted; the list has one entry, and the answer is
    // 0 with no read past its end.
    EXPECT_EQ(Util::GetNextStageRimitIdx(), 0);  // entry 2 is missing
}

TEST(UtilGameHooks, ClockAndMailAreConnected) {
    // Without a display the mail URL is recorded instead of being opened, which is what lets the
    // test read it below.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    platform::HeadlessEngine engine;
    // Installed before the clock pointer and the player's data are set. The hooks look those up
    // when they are called, so values assigned later still take effect.
    Util::InstallGameHooks();

    // Without the timed-rewards clock the device's clock answers; with it, its reading does.
    using namespace std::chrono;
    setenv("TZ", "UTC", 1);
    tzset();
    const auto instant = sys_days{year{2030} / 1 / 2} + hours{3};
    platform::TimedRewards rewards(platform::TimedRewards::Options{}, [&] { return instant; });
    GameSceneClass::_gTimeRewards = &rewards;
    EXPECT_EQ(Util::GetUnixTime(), duration_cast<seconds>(instant.time_since_epoch()).count());
    EXPECT_EQ(Util::GetTimeHour(), 3);
    // The hook stays installed but finds no clock, so the device's time answers again. This also
    // keeps the pointer from outliving the local object.
    GameSceneClass::_gTimeRewards = nullptr;
    EXPECT_NE(Util::GetUnixTime(), duration_cast<seconds>(instant.time_since_epoch()).count());

    loadTablesFromText(R"({ "GameVersion": {"_gdeSchema": "GameVersion", "GameVer": "1.8.0"} })");
    UserData::_TqUId = "uid-42";
    UserData::_nickName = "Ria";
    Util::SendMailEvent(false);
    const auto& opened = platform::EngineServices::current().urls().opened();
    ASSERT_EQ(opened.size(), 1u);
    // In the escaped body %20%3A%20 is a colon between spaces and %0A is a line break. No
    // advertising id was set, so its line ends right after the colon.
    EXPECT_NE(opened[0].find("TqUID%20%3A%20uid-42%0A%0AAdsID%20%3A%20%0A%0ANickname%20%3A%20Ria"),
              std::string::npos)
        << opened[0];

    Util::SetTimedRewardsClock(nullptr);
    Util::SetSupportMailPlayerSource(nullptr);
}

}  // namespace
