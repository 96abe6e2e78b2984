#include "battle/hits/HitQueue.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/hits/BaseHitData.h"

namespace {

std::vector<std::shared_ptr<BaseHitData>> records(int count) {
    std::vector<std::shared_ptr<BaseHitData>> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(std::make_shared<BaseHitData>());
        out.back()->_hitMaxCount = i;
    }
    return out;
}

// The ring wraps and grows; the records come out oldest first whatever the slots look like, and a
// record taken out is no longer held by the queue.
TEST(HitQueue, HandsOutRecordsOldestFirstAcrossWrapsAndGrowth) {
    struct Case {
        const char* name;
        int before;  // records pushed and taken before the run, so that the run starts mid-ring
        int pushed;
    };
    for (const Case& c : {Case{"empty ring, one record", 0, 1}, Case{"fills the first ring", 0, 16},
                          Case{"grows from the start", 0, 40}, Case{"wraps without growing", 10, 16},
                          Case{"grows while wrapped", 10, 17}, Case{"grows twice while wrapped", 13, 70}}) {
        SCOPED_TRACE(c.name);
        HitQueue queue;
        for (const auto& record : records(c.before)) queue.push_back(record);
        for (int i = 0; i < c.before; ++i) queue.pop_front();
        ASSERT_TRUE(queue.empty());

        const auto run = records(c.pushed);
        for (const auto& record : run) queue.push_back(record);
        ASSERT_EQ(queue.size(), run.size());
        // Popped, taken out and moved out of the front in turn: all hand the same order and let go
        // of the record.
        for (std::size_t i = 0; i < run.size(); ++i) {
            const auto& record = run[i];
            if (i % 3 == 0) {
                ASSERT_EQ(queue.front(), record);
                queue.pop_front();
            } else if (i % 3 == 1) {
                ASSERT_EQ(queue.take_front(), record);
            } else {
                std::shared_ptr<BaseHitData> moved = std::move(queue.front());
                queue.drop_moved_front();
                ASSERT_EQ(moved, record);
            }
            EXPECT_EQ(record.use_count(), 1);
        }
        EXPECT_TRUE(queue.empty());
    }
}

TEST(HitQueue, ClearLetsGoOfEveryRecordAndStartsOver) {
    HitQueue queue;
    const auto run = records(20);
    for (const auto& record : run) queue.push_back(record);
    queue.pop_front();
    queue.clear();
    EXPECT_TRUE(queue.empty());
    for (const auto& record : run) EXPECT_EQ(record.use_count(), 1);
    queue.push_back(run[5]);
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front(), run[5]);
}

}  // namespace
