/*
 * Limits the two sides independently: setSize(0, 600) stores 1 x 600.
 */
#include "platform/ui/Display.h"

#include <algorithm>

namespace platform {

void Display::setSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace platform
