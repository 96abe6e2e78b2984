/*
 * Test helper that renders a frame, then either stores it as the golden picture or loads that
 * picture and compares the two. A failed ASSERT or the skip returns from this helper only, so the
 * calling test runs on after it.
 */
#pragma once

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/window/Screenshot.h"

// Renders the engine's frame and compares it pixel for pixel with the PNG at `golden`. With
// KORVANE_UPDATE_GOLDEN=1 the picture is rewritten instead and the test skipped.
inline void expectFrameMatchesGolden(platform::Engine& engine, const std::filesystem::path& golden) {
    auto frame = platform::Screenshot::render(engine);
    ASSERT_TRUE(frame);
    // Handled before loading, so a golden picture that does not exist yet can be created.
    if (const char* update = std::getenv("KORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        ASSERT_TRUE(platform::Screenshot::savePng(*frame, golden));
        GTEST_SKIP() << "golden picture rewritten: " << golden;
    }
    SDL_Surface* expected = IMG_Load(golden.c_str());
    ASSERT_NE(expected, nullptr) << "missing " << golden << "; run with KORVANE_UPDATE_GOLDEN=1 once";
    // The stored picture's format decides, so that the bytes can be compared directly.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(frame.get(), expected->format->format, 0);
    ASSERT_EQ(expected->w, shot->w);
    ASSERT_EQ(expected->h, shot->h);
    bool same = true;
    // Rows are compared one by one without their padding, which pitch may include and which holds
    // no picture data.
    for (int y = 0; y < expected->h && same; ++y)
        same = std::memcmp(static_cast<char*>(expected->pixels) + y * expected->pitch,
                           static_cast<char*>(shot->pixels) + y * shot->pitch,
                           expected->w * expected->format->BytesPerPixel) == 0;
    EXPECT_TRUE(same) << "the frame differs from " << golden;
    SDL_FreeSurface(shot);
    SDL_FreeSurface(expected);
}
