#pragma once

namespace platform {

// Keys the game and the toolkit read. Escape is the device's back key.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    LeftArrow = 276,
    RightArrow = 275,
    UpArrow = 273,
    DownArrow = 274,
    Mouse0 = 323,
};

// Mouse buttons 0, 1, 2 are keys Mouse0 and the two after it.
constexpr KeyCode mouseButtonKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace platform
