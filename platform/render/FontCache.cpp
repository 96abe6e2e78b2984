/*
 * Opens one font file at the pixel sizes asked for and turns characters into textures, keeping
 * both until destruction. glyph() gets its font through font(), and failures are stored like
 * successes, so they are not retried on later calls. The cache owns its fonts and textures, and
 * the renderer must outlive it because destroying a renderer frees its textures.
 */
#include "platform/render/FontCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

std::filesystem::path FontCache::defaultFontPath() {
    // An empty variable counts as unset.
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
    // Opening one size now shows an unusable font file at construction. The failed entry stays in
    // fonts_, which tells the destructor that the library did start and needs TTF_Quit().
    if (!font(16)) ok_ = false;
}

FontCache::~FontCache() {
    for (auto& [key, g] : glyphs_) {
        if (g.texture) SDL_DestroyTexture(g.texture);
    }
    // Fonts must be closed before the library shuts down.
    for (auto& [size, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    if (ok_ || !fonts_.empty()) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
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
    // Size in the upper 32 bits, character in the lower, so one character at two sizes has two
    // entries.
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (TTF_Font* f = font(pixelSize)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(f, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
        // Spaces and control characters keep their advance but get no texture.
        if (codepoint > U' ') {
            // White pixels take on whatever colour the texture is later modulated with.
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, codepoint, SDL_Color{255, 255, 255, 255})) {
                g.texture = SDL_CreateTextureFromSurface(renderer_, s);
                g.width = s->w;
                g.height = s->h;
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(s);
            }
        }
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace platform
