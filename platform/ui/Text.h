#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/EnumNames.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// A label. Rich-text tags (<color>, <size>) are read unless supportRichText is off, which texts showing
// other players' words must do. With best fit the size shrinks from resizeTextMaxSize down to
// resizeTextMinSize until the text fits its rectangle.
class Text : public Graphic {
public:
    enum class HorizontalWrap { Wrap = 0, Overflow = 1 };
    enum class VerticalWrap { Truncate = 0, Overflow = 1 };

    static void describe(TypeBuilder<Text>& t);

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        ++writes_;
    }
    // Moves at every setText, so that a writer that keeps what it wrote sees cheaply whether another
    // wrote since.
    std::uint64_t textWrites() const { return writes_; }

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;

    // The characters shown, tags taken out.
    std::string visibleText() const;

    void populate(DrawList& out, const UiDrawContext& ctx) const override;

private:
    std::string text_;
    std::uint64_t writes_ = 0;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::Text::HorizontalWrap> {
    static constexpr std::pair<const char*, int> entries[] = {{"Wrap", 0}, {"Overflow", 1}};
};

template <>
struct platform::EnumNames<platform::Text::VerticalWrap> {
    static constexpr std::pair<const char*, int> entries[] = {{"Truncate", 0}, {"Overflow", 1}};
};
