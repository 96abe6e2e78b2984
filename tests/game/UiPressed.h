#pragma once

#include <gtest/gtest.h>

#include "platform/ui/UiResult.h"

// A UI driver action that reached its object; else why it did not.
inline testing::AssertionResult pressed(const platform::UiResult& result) {
    if (result.ok) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.why;
}
