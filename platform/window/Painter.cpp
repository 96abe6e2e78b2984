/*
 * Turns a list of quads and texts into SDL calls, redrawing only what changed when the renderer is
 * a software one. paintChanges() compares the new list with the last one shown and gives the
 * differing area to paintItems(), which skips items whose footprint() misses it and passes the
 * rest to paintQuad() or paintText(). setClip() confines drawing to the item's clip and that area,
 * held in region_ meanwhile. A footprint must cover whatever the paint methods can touch, or old
 * pixels stay on screen. Glyph layouts, placeholder shapes and sprite textures are cached between
 * passes.
 */
#include "platform/window/Painter.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/render/FillShape.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/window/TextLayout.h"

namespace platform {
namespace {

// Values outside 0 to 1 are cut to the range first, and halves round up: 0.5 becomes 127.5 and
// then 128.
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

// A name such as "ui/icons/coin" gives "coin". One ending in a slash gives an empty label, which
// paintLabel() does not draw.
std::string labelOf(const std::string& spriteName) {
    std::size_t slash = spriteName.find_last_of('/');
    return slash == std::string::npos ? spriteName : spriteName.substr(slash + 1);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SpriteLibrary& sprites, const std::filesystem::path& fontFile)
    : renderer_(renderer), sprites_(sprites), fonts_(renderer, fontFile), shapes_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // If the query fails, the renderer counts as one that loses its pixels, and every frame is
    // painted in full.
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Runs before the font and shape members are destroyed, and needs the renderer to be still alive.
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
    paintItems(list, std::nullopt);
}

void Painter::paintItems(const DrawList& list, const std::optional<SDL_Rect>& region) {
    region_ = region;
    for (const DrawList::Item& item : list.items()) {
        if (region) {
            // For a text this also lays it out and so marks its entry in texts_ as used, which
            // keeps the layout of a text outside the region from being dropped by endFrame()
            // below.
            const SDL_Rect reach = footprint(item);
            if (!SDL_HasIntersection(&reach, &*region)) continue;
        }
        if (const auto* q = std::get_if<QuadDraw>(&item)) {
            paintQuad(*q);
        } else {
            paintText(std::get<TextDraw>(item));
        }
    }
    region_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    shapes_.endFrame();
    texts_.endFrame();
}

namespace {

// The whole pixels a clip rectangle keeps.
SDL_Rect pixelsOf(const Rect& clip) {
    // Rounded outward, so a partly covered pixel is kept: 2.3 to 5.1 gives x0 = 2, x1 = 6 and a
    // width of 4. An inverted clip ends with size 0, not a negative one.
    int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
    int x1 = static_cast<int>(std::ceil(clip.xMax())), y1 = static_cast<int>(std::ceil(clip.yMax()));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Appends the raw bytes, so use it for types without padding or pointers. Values that are equal
// but stored differently, such as 0.0 and -0.0, make different keys, which costs a second entry
// and not a wrong picture.
template <class T>
void appendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

void Painter::paintFrame(Engine& engine, const std::function<void(DrawList&)>& overlay) {
    DrawList list;
    SceneRenderer::buildDrawList(engine, list);
    // Added last because the list is painted in order, so later items cover earlier ones.
    if (overlay) overlay(list);
    paintChanges(std::move(list), SceneRenderer::background(engine));
}

void Painter::paintChanges(DrawList list, Color background) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // A new background or size affects every pixel, so the comparison of lists is used only when
    // both are the same as before. When the lists then turn out equal, nothing is drawn at all.
    if (!keepsPixels_ || !shown_ || shown_->background != background || shown_->width != width ||
        shown_->height != height) {
        clear(background);
        paint(list);
    } else if (const SDL_Rect changed = changedArea(shown_->list, list); !SDL_RectEmpty(&changed)) {
        // The background as clear() sets it, then everything over the changed pixels in order.
        SDL_RenderSetClipRect(renderer_, &changed);
        const SDL_Color c = sdlColor(background);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &changed);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        paintItems(list, changed);
    }
    // The list is moved only here, after the painting that reads it, and becomes what the next
    // call compares with.
    shown_ = Shown{std::move(list), background, width, height};
}

namespace {

// The pixels a rectangle touches, one to spare on each side for edges the renderer rounds outward.
// Far-off rectangles are cut to a range the pixel arithmetic holds.
SDL_Rect reachOf(const Rect& r) {
    constexpr float far = 1 << 20;
    // The limit of 1 << 20 is 1048576 pixels either way, which keeps the casts to int and the sums
    // after them from overflowing. As an example of the margin, 10.2 to 20.7 covers pixels 10 to
    // 21 and comes out as x = 9 with a width of 13.
    const Rect near = r.Intersect(Rect::MinMax(-far, -far, far, far));
    const SDL_Rect p = pixelsOf(near);
    return {p.x - 1, p.y - 1, p.w + 2, p.h + 2};
}

SDL_Rect clippedTo(const SDL_Rect& reach, const std::optional<Rect>& clip) {
    if (!clip) return reach;
    const SDL_Rect c = pixelsOf(*clip);
    SDL_Rect out{};
    return SDL_IntersectRect(&reach, &c, &out) ? out : SDL_Rect{};
}

// An empty rectangle adds nothing, wherever its corner is, so the area can start out as a default
// one.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

}  // namespace

// The early returns match those in paintQuad() and paintText(): an item they skip has an empty
// footprint. A change to what those methods draw needs the same change here.
SDL_Rect Painter::footprint(const DrawList::Item& item) {
    if (const auto* q = std::get_if<QuadDraw>(&item)) {
        if (q->rect.width <= 0 || q->rect.height <= 0 || q->color.a <= 0) return {};
        return clippedTo(reachOf(q->rect), q->clip);
    }
    const TextDraw& t = std::get<TextDraw>(item);
    if (t.runs.empty() || t.rect.width <= 0) return {};
    // A text reaches as far as its glyphs, which may run past its rectangle, and their outline.
    const LaidText& laid = layout(t);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The first drawn glyph sets the box, since starting from zeros would stretch it to the
    // screen's corner.
    bool any = false;
    for (std::size_t i = 0; i < laid.placed.size(); ++i) {
        const FontCache::Glyph& g = *laid.glyphs[i];
        if (!g.texture) continue;
        const float gx = laid.placed[i].x + static_cast<float>(g.ink.x);
        const float gy = laid.placed[i].y + static_cast<float>(g.ink.y);
        const float gx1 = gx + static_cast<float>(g.ink.w), gy1 = gy + static_cast<float>(g.ink.h);
        x0 = any ? std::min(x0, gx) : gx, y0 = any ? std::min(y0, gy) : gy;
        x1 = any ? std::max(x1, gx1) : gx1, y1 = any ? std::max(y1, gy1) : gy1;
        any = true;
    }
    if (!any) return {};
    // The same rounded distances as in paintText(), added on all four sides because the outline
    // copies go to all four diagonals.
    if (t.outline) {
        const float dx = std::round(std::fabs(t.outlineDistance.x) * t.scale);
        const float dy = std::round(std::fabs(t.outlineDistance.y) * t.scale);
        x0 -= dx, y0 -= dy, x1 += dx, y1 += dy;
    }
    return clippedTo(reachOf(Rect::MinMax(x0, y0, x1, y1)), t.clip);
}

SDL_Rect Painter::changedArea(const DrawList& before, const DrawList& after) {
    // A pixel outside every changed item's old and new reach is covered by the same items in the same
    // order in both lists, so it comes out the same.
    const auto& a = before.items();
    const auto& b = after.items();
    SDL_Rect changed{};
    // Items are compared by position in the list. Putting X before A and B therefore makes each
    // later pair differ, and the area takes in all three; that repaints more than needed but
    // misses nothing.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        if (i < a.size()) changed = unite(changed, footprint(a[i]));
        if (i < b.size()) changed = unite(changed, footprint(b[i]));
    }
    return changed;
}

void Painter::setClip(const std::optional<Rect>& clip, SDL_Point shift) {
    // A kept picture is drawn into its own texture, where the screen's repaint region does not apply.
    const std::optional<SDL_Rect> region = inPicture_ ? std::nullopt : region_;
    if (!clip && !region) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = region ? *region : SDL_Rect{};
    if (clip) {
        SDL_Rect own = pixelsOf(*clip);
        own.x += shift.x;
        own.y += shift.y;
        if (!region) {
            r = own;
        } else if (!SDL_IntersectRect(&own, &*region, &r)) {
            // An empty rectangle and not null, because null turns clipping off and would let the
            // whole item through.
            r = {region->x, region->y, 0, 0};
        }
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

// Returns null when the sprite has no usable texture, which makes paintQuad() draw a placeholder.
// That result is stored too, so a file that fails to load is tried and reported once.
Painter::Art* Painter::art(const Sprite& sprite) {
    auto it = art_.find(sprite.name());
    if (it != art_.end()) return it->second.texture ? &it->second : nullptr;
    Art a;
    const SpriteLibrary::Art& file = sprites_.art(sprite);
    if (!file.file.empty()) {
        if (SDL_Surface* loaded = IMG_Load(file.file.c_str())) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            if (rgba) {
                // The colour texture has to be made before the loop below, which turns the same
                // surface grey in place. Two textures are needed because tinting only multiplies
                // channels and cannot take colour out.
                a.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
                a.width = rgba->w;
                a.height = rgba->h;
                SDL_LockSurface(rgba);
                auto* px = static_cast<Uint8*>(rgba->pixels);
                for (int y = 0; y < rgba->h; ++y) {
                    Uint8* row = px + y * rgba->pitch;
                    for (int x = 0; x < rgba->w; ++x) {
                        Uint8* p = row + x * 4;
                        // RGBA32 keeps the bytes in the order red, green, blue, alpha on every
                        // machine. Pure red gives 299 * 255 / 1000 = 76, and the alpha is left as
                        // it is.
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

void Painter::paintQuad(const QuadDraw& q) {
    if (q.rect.width <= 0 || q.rect.height <= 0 || q.color.a <= 0) return;
    setClip(q.clip);
    Color color = q.grey ? greyed(q.color) : q.color;
    Art* a = q.sprite.empty() ? nullptr : art(q.sprite);
    bool placeholder = !q.sprite.empty() && !a;
    if (placeholder) {
        Color tone = Sprite::placeholderColor(q.sprite.name());
        color = {tone.r * color.r, tone.g * color.g, tone.b * color.b, color.a};
        // Greyed again because the placeholder's tone brings colour back into the tint greyed
        // above.
        if (q.grey) color = greyed(color);
    }
    SDL_Texture* texture = a ? (q.grey ? a->grey : a->texture) : nullptr;
    SDL_Color c = sdlColor(color);
    const Rect& r = q.rect;
    // Unit coordinates have y going up from the bottom left, the screen has it going down. In a
    // rectangle at (10, 20) of size 100 by 40, the point (0.5, 0.25) lands on (60, 50).
    auto toScreen = [&](Vector2 unit) {
        return SDL_FPoint{r.x + unit.x * r.width, r.y + (1 - unit.y) * r.height};
    };
    // Texture coordinates also go down from the top, so the unflipped case is the one that inverts
    // y: (0.5, 0.25) reads the texture at (0.5, 0.75), and with flipY at (0.5, 0.25).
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
        ShapeCache::drawFan(renderer_, points, texture ? uv : std::vector<SDL_FPoint>{}, c, texture);
    } else if (texture) {
        // The texture is shared by all quads with this sprite, so tint and alpha are set before
        // each copy.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else if (placeholder) {
        paintPlaceholder(q, color);
        return;
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect dst{r.x, r.y, r.width, r.height};
        SDL_RenderFillRectF(renderer_, &dst);
    }
    // A filled placeholder gets its name only when complete; a partial fill stays without one.
    if (placeholder && q.fill && q.fill->amount >= 1) {
        paintLabel(labelOf(q.sprite.name()), r, color, q.clip);
        setClip(q.clip);
    }
}

void Painter::paintPlaceholder(const QuadDraw& q, Color color) {
    const Rect& r = q.rect;
    const SDL_Color c = sdlColor(color);
    const std::string label = labelOf(q.sprite.name());
    auto outline = [&] {
        // The radius is a fifth of the shorter side, at most 12: a 40 by 30 box gets 6, a 100 by
        // 80 box gets 12 and not 16.
        const float radius = std::min(12.0f, 0.2f * std::min(r.width, r.height));
        std::vector<SDL_FPoint> points;
        for (Vector2 p : FillShape::roundedRect(r.width, r.height, radius)) {
            points.push_back({r.x + p.x, r.y + r.height - p.y});
        }
        return points;
    };
    // Describes the picture for the shape cache. The two drawing functions hold copies of the
    // points, colour and label, so they do not depend on this call's locals.
    auto recipe = [&] {
        ShapeCache::Recipe made;
        std::vector<SDL_FPoint> points = outline();
        // Everything drawn: the whole pixels the renderer cuts the vertices to, and the label's clip.
        const SDL_Rect labelArea = pixelsOf(r);
        int x0 = labelArea.x, y0 = labelArea.y, x1 = x0 + labelArea.w, y1 = y0 + labelArea.h;
        for (SDL_FPoint& p : points) {
            p = {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))};
            x0 = std::min(x0, static_cast<int>(p.x)), y0 = std::min(y0, static_cast<int>(p.y));
            x1 = std::max(x1, static_cast<int>(p.x)), y1 = std::max(y1, static_cast<int>(p.y));
        }
        made.bounds = {x0, y0, x1 - x0, y1 - y0};
        // Moved by whole pixels after the cut, so the kept shape has the same pixels.
        made.shape = [this, points, c](SDL_Point shift) {
            std::vector<SDL_FPoint> moved;
            for (SDL_FPoint p : points) {
                moved.push_back({p.x + static_cast<float>(shift.x), p.y + static_cast<float>(shift.y)});
            }
            ShapeCache::drawFan(renderer_, moved, {}, c, nullptr);
        };
        made.label = [this, label, r, color](SDL_Point shift) {
            // Makes setClip() ignore the repaint region while the label goes into the texture. The
            // item's own clip is left out as well: it is not part of the key, so a kept picture
            // must not depend on it.
            inPicture_ = true;
            paintLabel(label, r, color, std::nullopt, shift);
            inPicture_ = false;
        };
        return made;
    };
    shapeKey_.clear();
    for (float v : {r.x, r.y, r.width, r.height}) appendBytes(shapeKey_, v);
    appendBytes(shapeKey_, c);
    shapeKey_ += label;
    // Only an opaque shape is kept: where the cut vertices make fan triangles overlap, a translucent
    // one blends twice.
    const ShapeCache::Kept kept = c.a == 255 ? shapes_.paint(shapeKey_, recipe) : ShapeCache::Kept::None;
    // Whatever the cache did not draw is drawn here directly: shape and label after None,
    // otherwise the label alone.
    if (kept == ShapeCache::Kept::ShapeAndLabel) return;
    if (kept == ShapeCache::Kept::None) ShapeCache::drawFan(renderer_, outline(), {}, c, nullptr);
    paintLabel(label, r, color, q.clip);
    setClip(q.clip);
}

void Painter::paintLabel(const std::string& label, const Rect& rect, Color background,
                         const std::optional<Rect>& clip, SDL_Point shift) {
    // Below this size there is no room for a name: after the margins, a box 14 high leaves 10, the
    // smallest font size used here.
    if (rect.width < 24 || rect.height < 14 || label.empty()) return;
    TextDraw t;
    t.rect = {rect.x + 3, rect.y + 2, rect.width - 6, rect.height - 4};
    // Dark ink on a light box and light ink on a dark one. Multiplying by the box's alpha fades
    // the name along with it: 0.9 on a half-clear box becomes 0.45.
    Color ink = luminance(background) > 0.5f ? Color{0.1f, 0.1f, 0.12f, 0.85f} : Color{1, 1, 1, 0.9f};
    ink.a *= background.a;
    t.runs = {{label, ink, 0}};
    // A box 60 high gives 13.2, cut to 13. Boxes from about 73 upward stay at 16.
    t.fontSize = std::clamp(static_cast<int>(rect.height * 0.22f), 10, 16);
    t.alignment = TextAnchor::MiddleCenter;
    t.clip = clip ? clip->Intersect(rect) : rect;
    paintText(t, shift);
}

const Painter::LaidText& Painter::layout(const TextDraw& t) {
    // Everything the layout reads.
    textKey_.clear();
    // Positions are laid out in screen coordinates, so moving a text makes a new entry. Clip and
    // outline are left out because paintText() applies them while drawing. A further field read by
    // the layout must be added to this key, or texts that differ in it would share one entry.
    for (float v : {t.rect.x, t.rect.y, t.rect.width, t.rect.height, t.scale, t.lineSpacing})
        appendBytes(textKey_, v);
    for (int v : {t.fontSize, t.minSize, t.maxSize, static_cast<int>(t.alignment)}) appendBytes(textKey_, v);
    for (bool v : {t.bestFit, t.wrap, t.truncate}) appendBytes(textKey_, v);
    for (const TextRun& run : t.runs) {
        appendBytes(textKey_, run.color);
        appendBytes(textKey_, run.size);
        // The length comes before the text so that the bytes of one run cannot be taken for the
        // start of the next.
        appendBytes(textKey_, run.text.size());
        textKey_ += run.text;
    }
    auto [laid, fresh] = texts_.use(textKey_);
    if (fresh) {
        laid.placed = TextLayout::layout(t, fonts_).glyphs;
        // Pointers into the font cache can be kept because its glyph entries stay in place.
        for (const TextLayout::Placed& p : laid.placed)
            laid.glyphs.push_back(&fonts_.glyph(p.codepoint, p.pixelSize));
    }
    return laid;
}

void Painter::paintText(const TextDraw& t, SDL_Point shift) {
    if (t.runs.empty() || t.rect.width <= 0) return;
    setClip(t.clip, shift);
    const LaidText& laid = layout(t);
    // Draws all glyphs once at an offset. With `only` they take that colour, its alpha scaled by
    // each glyph's own, so the outline of a faded run fades too.
    auto blit = [&](float dx, float dy, const Color* only) {
        for (std::size_t i = 0; i < laid.placed.size(); ++i) {
            const TextLayout::Placed& p = laid.placed[i];
            const FontCache::Glyph& g = *laid.glyphs[i];
            if (!g.texture) continue;
            Color color = only ? Color{only->r, only->g, only->b, only->a * p.color.a} : p.color;
            SDL_Color c = sdlColor(color);
            SDL_SetTextureColorMod(g.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(g.texture, c.a);
            // The glyph's position is that of its whole cell, so the inked part is moved by its
            // offset inside the cell.
            SDL_FRect dst{p.x + dx + static_cast<float>(shift.x + g.ink.x),
                          p.y + dy + static_cast<float>(shift.y + g.ink.y), static_cast<float>(g.ink.w),
                          static_cast<float>(g.ink.h)};
            SDL_RenderCopyF(renderer_, g.texture, &g.ink, &dst);
        }
    };
    if (t.outline) {
        float dx = std::round(std::fabs(t.outlineDistance.x) * t.scale);
        float dy = std::round(std::fabs(t.outlineDistance.y) * t.scale);
        // Four copies on the diagonals, drawn first so that the text covers them. A distance of
        // (1, -1) at scale 1.5 rounds to 2 each way and puts them at (2, 2), (2, -2), (-2, 2) and
        // (-2, -2).
        for (auto [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            blit(dx * static_cast<float>(sx), dy * static_cast<float>(sy), &*t.outline);
        }
    }
    blit(0, 0, nullptr);
}

}  // namespace platform
