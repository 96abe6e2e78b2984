#pragma once

namespace platform {

class Engine;

// The screen the interface is laid out for: its size in pixels and its density. One per engine; the
// window sets it from its drawable size, headless runs keep the default 1280 x 720 at 96 dpi.
class Display {
public:
    explicit Display(Engine&) {}

    int width() const { return width_; }
    int height() const { return height_; }
    double dpi() const { return dpi_; }
    // Sizes below 1 pixel are refused and clamped to 1, so scalers never divide by zero.
    void setSize(int width, int height);
    void setDpi(double dpi) { dpi_ = dpi; }

private:
    int width_ = 1280;
    int height_ = 720;
    double dpi_ = 96;
};

}  // namespace platform
