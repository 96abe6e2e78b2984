#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite (or a plain rectangle when it has none) tinted by the colour. Filled images show only the
// part given by the fill amount; the grey flag draws the picture in greys (locked or unaffordable).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    static void describe(TypeBuilder<Image>& t);

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool grey = false;

    float getFillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    // Sizes the rectangle to the sprite's own size in pixels.
    void SetNativeSize();

    void populate(DrawList& out, const UiDrawContext& ctx) const override;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::Image::Type> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
};
