#pragma once

#include <chrono>
#include <functional>

#include "platform/net/HttpClient.h"

namespace korvane_test {

// Polls the client until `done` holds or a generous bound passes, so a broken
// client fails the test instead of hanging it.
inline bool pollUntil(platform::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::seconds bound = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.wait(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace korvane_test
