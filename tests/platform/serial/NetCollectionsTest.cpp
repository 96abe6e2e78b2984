// The collection behaviour the game's "first in enumeration order" rules and
// the stored form depend on (the bytes themselves are checked against the
// reference runtime in NrbfGoldenTest).
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"

using platform::serial::NetDictionary;
using platform::serial::NetList;

namespace {

// Seventeen adds are just enough to pass 4, 8 and 16 and reach 32. The version ends at 17, one per
// add, so growing the storage does not count as a change.
TEST(NetList, CapacityGrowsFromZeroToFourThenDoubles) {
    NetList<int32_t> list;
    std::vector<int32_t> capacities{list.Capacity()};
    for (int i = 0; i < 17; ++i) {
        list.Add(i);
        if (capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{0, 4, 8, 16, 32}));
    EXPECT_EQ(list.Version(), 17);
    // Capacity 3 is below the 17 elements held, and index 17 is one past the last valid index, 16.
    EXPECT_THROW(list.SetCapacity(3), std::out_of_range);
    EXPECT_THROW(list[17], std::out_of_range);
}

// Each case starts with no live elements and the given old values in the free slots. Trailing
// default slots do not show up in Tail: adding 7 and removing it leaves an empty tail despite a
// capacity of 8. A default in front of an old value does show, as in {0, 7}.
TEST(NetList, FreedSlotsHoldTheDefaultAndOldValuesReadStayUntilReused) {
    struct Case {
        const char* name;
        std::vector<int32_t> readTail;  // old values in the stored form the list was read from
        std::function<void(NetList<int32_t>&)> change;
        std::vector<int32_t> tail;
    };
    const Case cases[] = {
        {"add 7, remove at 0",
         {},
         [](auto& l) {
             l.Add(7);
             l.RemoveAt(0);
         },
         {}},
        {"remove by value",
         {},
         [](auto& l) {
             l.Add(5);
             l.Add(6);
             l.Remove(5);
         },
         {}},
        {"remove all matching",
         {},
         [](auto& l) {
             l.Add(5);
             l.Add(6);
             l.RemoveAll([](int v) { return v > 4; });
         },
         {}},
        {"clear",
         {},
         [](auto& l) {
             l.Add(5);
             l.Add(6);
             l.Clear();
         },
         {}},
        {"read tail shifts behind a freed slot",
         {6, 7},
         [](auto& l) {
             // The 3 overwrites the old 6 in slot 0. Removing it puts 0 there, while the old 7 in
             // slot 1 stays, giving {0, 7}.
             l.Add(3);
             l.RemoveAt(0);
         },
         {0, 7}},
        {"read tail behind a clear",
         {6, 7},
         [](auto& l) {
             l.Add(3);
             l.Clear();
         },
         {0, 7}},
        {"a reused slot drops its old value", {6, 7}, [](auto& l) { l.Add(3); }, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capacity 8 holds every history without growing, which would drop the old values.
        NetList<int32_t> list = NetList<int32_t>::Restore({}, c.readTail, 8, 0, nullptr);
        c.change(list);
        EXPECT_EQ(std::vector<int32_t>(list.Tail().begin(), list.Tail().end()), c.tail);
    }

    NetList<int32_t> ints;
    ints.Add(9);
    ints.RemoveAt(0);
    // One change for the add and one for the removal.
    EXPECT_EQ(ints.Version(), 2);
    EXPECT_FALSE(ints.Remove(42));
    EXPECT_EQ(ints.Version(), 2) << "a failed removal is no change";
}

TEST(NetDictionary, FreedSlotsAreReusedLastFreedFirstAndBucketsArePrimes) {
    NetDictionary<int32_t, int32_t> dict;
    EXPECT_EQ(dict.HashSize(), 0);
    std::vector<int32_t> sizes;
    for (int32_t k = 0; k < 8; ++k) {
        dict.Add(k, k);
        if (sizes.empty() || sizes.back() != dict.HashSize()) sizes.push_back(dict.HashSize());
    }
    // Three buckets serve the first three keys; the fourth key moves the table to 7 and the eighth
    // to 17.
    EXPECT_EQ(sizes, (std::vector<int32_t>{3, 7, 17}));
    dict.Remove(2);
    dict.Remove(5);
    dict.Add(100, 0);  // takes slot 5, freed last
    dict.Add(101, 0);  // then slot 2
    dict.Set(0, 9);    // overwrite keeps its place
    std::vector<int32_t> order;
    dict.ForEach([&](int32_t k, int32_t) { order.push_back(k); });
    // Enumeration follows the slots, not the time of insertion, so 101 appears between 1 and 3
    // although it was added last.
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 101, 3, 4, 100, 6, 7}));
    // Eight adds, two removals, two more adds and one overwrite make 13. The failed removal and
    // the rejected duplicate below leave it there, and the two clears then bring it to 15.
    EXPECT_EQ(dict.Version(), 8 + 2 + 2 + 1);
    EXPECT_FALSE(dict.Remove(55));
    EXPECT_THROW(dict.Add(1, 1), std::invalid_argument);
    EXPECT_EQ(dict.Version(), 13);
    dict.Clear();
    EXPECT_EQ(dict.HashSize(), 17) << "clearing keeps the buckets";
    dict.Clear();
    EXPECT_EQ(dict.Version(), 15) << "every clear is a change, even of an empty dictionary";
}

TEST(NetDictionary, ReadBackKeepsTheStoredOrderAndCounters) {
    // Bucket count 7 and version 42 are taken as given, and the entries keep their stored order
    // instead of being sorted by key.
    auto dict = NetDictionary<int32_t, int32_t>::Restore(7, 42, {{9, 1}, {3, 2}, {5, 3}});
    EXPECT_EQ(dict.Entries(), (std::vector<std::pair<int32_t, int32_t>>{{9, 1}, {3, 2}, {5, 3}}));
    EXPECT_EQ(dict.Version(), 42);
    EXPECT_EQ(dict.HashSize(), 7);
    // A repeated key in stored entries is refused, just as Add refuses one.
    EXPECT_THROW((NetDictionary<int32_t, int32_t>::Restore(7, 0, {{1, 1}, {1, 2}})), std::invalid_argument);
}

}  // namespace
