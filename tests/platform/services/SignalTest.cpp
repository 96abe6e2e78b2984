/*
 * Checks how long a listener stays connected to a signal. Connecting returns a token, and dropping
 * that token, by reset or by leaving its scope, disconnects the listener. The second test covers
 * the lifetimes of signal, copy and token in unusual orders.
 */
#include "platform/services/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::HookToken;
using platform::Signal;

TEST(Signal, ATokenHoldsItsListenerUntilDropped) {
    Signal<int> signal;
    std::vector<std::string> heard;
    HookToken first = signal.connect([&](int v) { heard.push_back("first " + std::to_string(v)); });
    {
        HookToken second = signal.connect([&](int v) { heard.push_back("second " + std::to_string(v)); });
        signal.emit(1);
    }
    signal.emit(2);
    first.reset();
    signal.emit(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
    EXPECT_TRUE(signal.empty());
}

TEST(Signal, ATokenMayOutliveItsSignalAndACopyKeepsItsOwnListeners) {
    HookToken token;
    int heard = 0;
    auto signal = std::make_unique<Signal<>>();
    token = signal->connect([&] { ++heard; });
    // The copy is taken while the listener is connected; the token stays tied to the original, so
    // resetting it silences the original alone and heard ends at 1, not 0 or 2.
    Signal<> copy = *signal;
    token.reset();
    signal->emit();
    copy.emit();
    EXPECT_EQ(heard, 1) << "the copy keeps the listener the original's token let go";
    token = signal->connect([&] { ++heard; });
    signal.reset();
    token.reset();  // must not reach the destroyed signal
    EXPECT_EQ(heard, 1);
}
