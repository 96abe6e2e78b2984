/*
 * Turns the items of a draw list into SDL calls in list order, so later items cover earlier ones.
 * A quad sets its clip and then takes one of four routes: a triangle fan for a fill, a texture
 * copy, a rounded placeholder, or a flat rectangle. Texts are laid out first and then copied glyph
 * by glyph. Sprite textures are made on first use, in colour and in grey, and kept by name until
 * the painter goes. Clip, draw colour and texture tint persist in SDL between calls, so each route
 * sets what it depends on.
 */
#include "platform/render/Painter.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/render/FillShape.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {

// Clamps before scaling, so a channel of 1.2 gives 255 instead of wrapping round; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

float luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

Color greyed(Color c) {
    float l = luminance(c);
    return {l, l, l, c.a};
}

// Keeps what follows the last slash: "UI/btn_yellow" gives "btn_yellow". A name ending in a slash
// gives an empty label, which paintLabel skips.
std::string labelOf(const std::string& spriteName) {
    std::size_t slash = spriteName.find_last_of('/');
    return slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SpriteLibrary& sprites, const std::filesystem::path& fontFile)
    : renderer_(renderer), sprites_(sprites), fonts_(renderer, fontFile) {
    // This mode covers filled rectangles; textures carry a blend mode of their own, set in art().
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The renderer must still exist here, because destroying an SDL renderer frees its textures as
// well.
Painter::~Painter() {
    for (auto& [name, a] : art_) {
        if (a.texture) SDL_DestroyTexture(a.texture);
        if (a.grey) SDL_DestroyTexture(a.grey);
    }
}

void Painter::clear(Color background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = sdlColor(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void Painter::paint(const DrawList& list) {
    for (const DrawList::Item& item : list.items()) {
        if (const auto* q = std::get_if<QuadDraw>(&item)) {
            paintQuad(*q);
        } else {
            paintText(std::get<TextDraw>(item));
        }
    }
    // Leaves no clip from the last item behind for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::setClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounds outward so that partly covered edge pixels stay visible: x from 10.4 to 20.2 becomes
    // 10 to 21, 11 pixels wide. An inverted rectangle gets size 0, not a negative one.
    int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    int x1 = static_cast<int>(std::ceil(clip->xMax())), y1 = static_cast<int>(std::ceil(clip->yMax()));
    SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Returns null when the sprite has no usable texture. Failures are stored too, so a bad file is
// tried and warned about once. The returned pointer survives later insertions, since an
// unordered_map does not move its elements.
Painter::Art* Painter::art(const Sprite& sprite) {
    auto it = art_.find(sprite.name());
    if (it != art_.end()) return it->second.texture ? &it->second : nullptr;
    Art a;
    const SpriteLibrary::Art& file = sprites_.art(sprite);
    if (!file.file.empty()) {
        if (SDL_Surface* loaded = IMG_Load(file.file.c_str())) {
            // RGBA32 puts the bytes in the order R, G, B, A on any machine, which the grey loop
            // below relies on.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            if (rgba) {
                // The colour texture has to be created before the loop overwrites the same pixels
                // with grey.
                a.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
                a.width = rgba->w;
                a.height = rgba->h;
                SDL_LockSurface(rgba);
                auto* px = static_cast<Uint8*>(rgba->pixels);
                for (int y = 0; y < rgba->h; ++y) {
                    // Rows are stepped by pitch, since a surface may pad them beyond width * 4
                    // bytes.
                    Uint8* row = px + y * rgba->pitch;
                    for (int x = 0; x < rgba->w; ++x) {
                        Uint8* p = row + x * 4;
                        // Integer form of the weights in luminance(): pure red gives 299 * 255 /
                        // 1000 = 76. The alpha byte p[3] stays as it was.
                        Uint8 l = static_cast<Uint8>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
                        p[0] = p[1] = p[2] = l;
                    }
                }
                SDL_UnlockSurface(rgba);
                a.grey = SDL_CreateTextureFromSurface(renderer_, rgba);
                SDL_FreeSurface(rgba);
                for (SDL_Texture* t : {a.texture, a.grey}) {
                    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                }
            }
        }
        if (!a.texture) spdlog::warn("sprite \"{}\" cannot be drawn: {}", sprite.name(), IMG_GetError());
    }
    auto& stored = art_.emplace(sprite.name(), a).first->second;
    return stored.texture ? &stored : nullptr;
}

void Painter::fan(const std::vector<SDL_FPoint>& points, const std::vector<SDL_FPoint>& uv, Color color,
                  SDL_Texture* texture) {
    // Fewer than three points enclose no area. When `uv` is not empty it must hold an entry for
    // each point.
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    SDL_Color c = sdlColor(color);
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices.push_back({points[i], c, uv.empty() ? SDL_FPoint{} : uv[i]});
    std::vector<int> indices;
    // Each triangle joins point 0 to two neighbours: four points give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::paintQuad(const QuadDraw& q) {
    if (q.rect.width <= 0 || q.rect.height <= 0 || q.color.a <= 0) return;
    setClip(q.clip);
    Color color = q.grey ? greyed(q.color) : q.color;
    Art* a = q.sprite.empty() ? nullptr : art(q.sprite);
    bool placeholder = !q.sprite.empty() && !a;
    if (placeholder) {
        Color tone = Sprite::placeholderColor(q.sprite.name());
        color = {tone.r * color.r, tone.g * color.g, tone.b * color.b, color.a};
        // Multiplying by the placeholder tone brings colour back, so a grey quad is greyed a
        // second time.
        if (q.grey) color = greyed(color);
    }
    SDL_Texture* texture = a ? (q.grey ? a->grey : a->texture) : nullptr;
    SDL_Color c = sdlColor(color);
    const Rect& r = q.rect;
    // Unit coordinates have y up and the screen has y down: unit (0, 1) lands on the rectangle's
    // top left corner.
    auto toScreen = [&](Vector2 unit) {
        return SDL_FPoint{r.x + unit.x * r.width, r.y + (1 - unit.y) * r.height};
    };
    // Texture rows also run downward, so unit y = 1 reads v = 0, the top row, unless flipY is set.
    auto toTexture = [&](Vector2 unit) {
        return SDL_FPoint{q.flipX ? 1 - unit.x : unit.x, q.flipY ? unit.y : 1 - unit.y};
    };

    if (q.fill) {
        std::vector<Vector2> unit = FillShape::polygon(*q.fill);
        std::vector<SDL_FPoint> points, uv;
        for (Vector2 u : unit) {
            points.push_back(toScreen(u));
            uv.push_back(toTexture(u));
        }
        // The tint travels in the vertex colours here, because SDL_RenderGeometry ignores the
        // texture's colour and alpha modulation.
        fan(points, texture ? uv : std::vector<SDL_FPoint>{}, color, texture);
    } else if (texture) {
        // The cached texture is shared by the quads that show this sprite and keeps its last tint,
        // so the tint is set before every copy.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else if (placeholder) {
        // A fifth of the shorter side, at most 12 pixels: 40 x 100 gives 8, while 100 x 100 would
        // give 20 and gets 12.
        float radius = std::min(12.0f, 0.2f * std::min(r.width, r.height));
        std::vector<SDL_FPoint> points;
        for (Vector2 p : FillShape::roundedRect(r.width, r.height, radius)) {
            points.push_back({r.x + p.x, r.y + r.height - p.y});
        }
        fan(points, {}, color, nullptr);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        SDL_RenderFillRectF(renderer_, &dst);
    }
    // A partly filled placeholder gets no label; the text would otherwise spread over the part
    // that is not drawn.
    if (placeholder && (!q.fill || q.fill->amount >= 1)) {
        paintLabel(labelOf(q.sprite.name()), r, color, q.clip);
        // The label narrowed the clip to its rectangle, so the quad's own clip is put back.
        setClip(q.clip);
    }
}

void Painter::paintLabel(const std::string& label, const Rect& rect, Color background,
                         const std::optional<Rect>& clip) {
    if (rect.width < 24 || rect.height < 14 || label.empty()) return;
    TextDraw t;
    t.rect = {rect.x + 3, rect.y + 2, rect.width - 6, rect.height - 4};
    // Dark ink on light tones and white on dark ones; it then fades with the placeholder's alpha.
    Color ink = luminance(background) > 0.5f ? Color{0.1f, 0.1f, 0.12f, 0.85f} : Color{1, 1, 1, 0.9f};
    ink.a *= background.a;
    t.runs = {{label, ink, 0}};
    // About a fifth of the height, held between 10 and 16: a height of 60 gives 13.
    t.fontSize = std::clamp(static_cast<int>(rect.height * 0.22f), 10, 16);
    t.alignment = TextAnchor::MiddleCenter;
    // Keeps a long name inside its placeholder, and inside the quad's clip when it has one.
    t.clip = clip ? clip->Intersect(rect) : rect;
    paintText(t);
}

void Painter::paintText(const TextDraw& t) {
    if (t.runs.empty() || t.rect.width <= 0) return;
    setClip(t.clip);
    TextLayout::Result laid = TextLayout::layout(t, fonts_);
    // Draws the laid-out glyphs once, shifted by (dx, dy). With `only` set, its colour replaces
    // the glyph's, but its alpha is multiplied by the glyph's, so the outline of faded text fades
    // too.
    auto blit = [&](float dx, float dy, const Color* only) {
        for (const TextLayout::Placed& p : laid.glyphs) {
            const FontCache::Glyph& g = fonts_.glyph(p.codepoint, p.pixelSize);
            if (!g.texture) continue;
            Color color = only ? Color{only->r, only->g, only->b, only->a * p.color.a} : p.color;
            SDL_Color c = sdlColor(color);
            SDL_SetTextureColorMod(g.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(g.texture, c.a);
            SDL_FRect dst{p.x + dx, p.y + dy, static_cast<float>(g.width), static_cast<float>(g.height)};
            SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
        }
    };
    if (t.outline) {
        // Whole-pixel offsets: a distance of 1.5 at scale 0.8 is 1.2 and becomes 1. The sign can
        // be dropped because all four diagonals are drawn.
        float dx = std::round(std::fabs(t.outlineDistance.x) * t.scale);
        float dy = std::round(std::fabs(t.outlineDistance.y) * t.scale);
        for (auto [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            blit(dx * static_cast<float>(sx), dy * static_cast<float>(sy), &*t.outline);
        }
    }
    // The text itself goes last, on top of its outline copies.
    blit(0, 0, nullptr);
}

}  // namespace platform
