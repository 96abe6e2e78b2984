/*
 * Exercises the engine's event log through a HeadlessEngine: a test fetches the log as a service,
 * switches it on, writes with the static EventLog::record and reads back lines, tail or hash. The
 * static calls reach the log of the engine without being handed it, so they depend on which log is
 * on at that moment. Recording ends when the log is switched off or its engine is destroyed.
 */
#include "platform/engine/EventLog.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessEngine.h"

using namespace platform;

namespace {

TEST(EventLog, RecordsStampedLinesOnlyWhileOn) {
    HeadlessEngine engine;
    EventLog& log = engine.core().service<EventLog>();
    EXPECT_FALSE(log.on());
    EventLog::record("spawn", "ignored");
    EXPECT_TRUE(log.lines().empty());

    log.setOn(true);
    EXPECT_TRUE(EventLog::recording());
    const auto frame = engine.core().time().frameCount();
    EventLog::record("spawn", "SlimeGreen#{} {:.4f}", 3, 1.5f);
    // The stamp is the frame count at the time of the call, so after two steps the next line
    // carries frame + 2.
    engine.step(2);
    EventLog::record("free", "SlimeGreen#3");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{fmt::format("{} spawn SlimeGreen#3 1.5000", frame),
                                                     fmt::format("{} free SlimeGreen#3", frame + 2)}));
    EXPECT_EQ(log.tail(1), fmt::format("{} free SlimeGreen#3", frame + 2));
    // Asking for more lines than there are gives them all, joined by newlines with none at the
    // end.
    EXPECT_EQ(log.tail(30), log.lines()[0] + "\n" + log.lines()[1]);

    log.setOn(false);
    EventLog::record("free", "again");
    // Switching off keeps the lines already written; clear() is what empties them.
    EXPECT_EQ(log.lines().size(), 2u);
    log.clear();
    EXPECT_TRUE(log.lines().empty());
}

TEST(EventLog, HashIsFnv1aOfTheLinesJoinedByNewlines) {
    HeadlessEngine engine;
    EventLog& log = engine.core().service<EventLog>();
    // The offset basis for no text at all.
    EXPECT_EQ(log.hash(), 14695981039346656037ull);
    log.setOn(true);
    EventLog::record("a", "b");
    EventLog::record("c", "d");
    // FNV-1a 64 of "0 a b\n0 c d", computed independently.
    std::uint64_t h = 14695981039346656037ull;
    for (char c : std::string(log.lines()[0] + "\n" + log.lines()[1])) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    EXPECT_EQ(log.hash(), h);
    EXPECT_EQ(log.lines()[0].substr(log.lines()[0].find(' ')), " a b");
}

TEST(EventLog, ALogDestroyedWithItsEngineStopsRecording) {
    {
        HeadlessEngine engine;
        engine.core().service<EventLog>().setOn(true);
        EXPECT_TRUE(EventLog::recording());
    }
    EXPECT_FALSE(EventLog::recording());
    EventLog::record("x", "y");  // no log to write to, and no crash
}

}  // namespace
