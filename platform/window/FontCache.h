#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <unordered_map>

namespace platform {

// The interface font at every pixel size a frame asks for, and one white texture per glyph and size,
// so drawing a text is a run of cached blits tinted by the run's colour. Owned by one SDL renderer.
class FontCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // nullptr for blanks
        // The inked part of the glyph's cell: the clear rest blends to nothing, so only this is drawn.
        SDL_Rect ink{};
        int advance = 0;
    };

    // The font covering Korean, English and Chinese (Debian's WenQuanYi Micro Hei), or $KORVANE_FONT.
    static std::filesystem::path defaultFontPath();

    FontCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool ok() const { return ok_; }
    const Glyph& glyph(char32_t codepoint, int pixelSize);
    int lineHeight(int pixelSize);
    std::size_t cachedGlyphs() const { return glyphs_.size(); }

private:
    TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::filesystem::path file_;
    bool ok_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

}  // namespace platform
