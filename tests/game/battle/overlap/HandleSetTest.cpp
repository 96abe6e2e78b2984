#include "battle/overlap/HandleSet.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

namespace {

using Key = std::pair<std::uint32_t, std::uint32_t>;

// Handles that share a slot index but not a generation, and enough of them to wrap probe runs round
// the table's end, added and removed in a scrambled order and checked against an ordered set.
TEST(HandleSetTest, KeepsTheSameMembersAsAnOrderedSetThroughMixedAddsAndRemovals) {
    HandleSet set;
    std::set<Key> expected;
    std::uint32_t state = 7;
    auto next = [&state] { return state = state * 1103515245u + 12345u; };
    for (int round = 0; round < 4000; ++round) {
        const Key key{1 + (next() >> 8) % 97, 1 + (next() >> 8) % 3};
        const platform::HandleId id{key.first, key.second};
        if ((next() >> 8) % 3 == 0) {
            set.erase(id);
            expected.erase(key);
        } else {
            set.insert(id);
            expected.insert(key);
        }
        ASSERT_EQ(set.size(), expected.size()) << round;
    }
    for (std::uint32_t index = 0; index < 100; ++index) {
        for (std::uint32_t generation = 0; generation < 4; ++generation) {
            EXPECT_EQ(set.contains({index, generation}), expected.contains({index, generation}))
                << index << " " << generation;
        }
    }
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains({1, 1}));
    // The empty handle is never a member.
    set.insert({});
    EXPECT_FALSE(set.contains({}));
    set.erase({});
    EXPECT_EQ(set.size(), 0u);
}

}  // namespace
