/*
 * Opens one font file at the pixel sizes asked for and turns its glyphs into textures on demand,
 * remembering both. glyph() looks in glyphs_ first, and on a miss gets the sized font from font(),
 * renders the character and measures its inked part with inkOf(). Failures are remembered like
 * successes, so a missing font or glyph is not retried. The textures belong to the renderer, which
 * must outlive the cache.
 */
#include "platform/window/FontCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// The smallest rectangle holding every pixel of a rendered glyph that is not fully clear.
SDL_Rect inkOf(SDL_Surface& s) {
    // In ARGB8888 the alpha is the top byte of each pixel, which the shift by 24 below reads. If
    // the conversion fails, the whole surface counts as ink.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {0, 0, s.w, s.h};
    int x0 = argb->w, y0 = argb->h, x1 = 0, y1 = 0;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            // The right and bottom edges are exclusive: ink in columns 3 to 7 gives x0 = 3, x1 = 8
            // and a width of 5.
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{};
}

}  // namespace

std::filesystem::path FontCache::defaultFontPath() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("KORVANE_FONT"); env && *env) return env;
    return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

FontCache::FontCache(SDL_Renderer* renderer, const std::filesystem::path& fontFile)
    : renderer_(renderer), file_(fontFile) {
    if (TTF_Init() != 0) {
        spdlog::error("the font library does not start: {}", TTF_GetError());
        return;
    }
    ok_ = true;
    if (!font(16)) ok_ = false;
}

FontCache::~FontCache() {
    for (auto& [key, g] : glyphs_) {
        if (g.texture) SDL_DestroyTexture(g.texture);
    }
    for (auto& [size, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    // A first font that failed to open still leaves a null entry in fonts_, so the library is shut
    // down even when ok_ is false.
    if (ok_ || !fonts_.empty()) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 400);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), pixelSize);
    if (!f) spdlog::error("font {} cannot be opened: {}", file_.string(), TTF_GetError());
    // Hinting off: the same outlines at every size, on every machine with this font file.
    if (f) TTF_SetFontHinting(f, TTF_HINTING_NONE);
    fonts_.emplace(pixelSize, f);
    return f;
}

int FontCache::lineHeight(int pixelSize) {
    TTF_Font* f = font(pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

const FontCache::Glyph& FontCache::glyph(char32_t codepoint, int pixelSize) {
    // The size fills the upper 32 bits and the codepoint the lower: size 16 and codepoint 65 give
    // 16 * 2^32 + 65.
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (TTF_Font* f = font(pixelSize)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
        if (codepoint > U' ') {
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255})) {
                g.ink = inkOf(*s);
                if (g.ink.w > 0) g.texture = SDL_CreateTextureFromSurface(renderer_, s);
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(s);
            }
        }
    }
    // Entries are never erased and the map does not move its elements, so the returned reference
    // stays good as long as the cache.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace platform
