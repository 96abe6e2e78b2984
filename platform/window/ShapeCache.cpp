/*
 * Paints shapes from kept textures where the renderer allows it. paint() looks the key up in
 * pictures_, has make() draw the recipe into a texture when one is due, and copies that texture to
 * the screen. make() uses read() to compare pixels before and after the label and so decide
 * whether the label may join. The returned Kept value tells the caller what is left to draw.
 */
#include "platform/window/ShapeCache.h"

#include <algorithm>

namespace platform {
namespace {

// The format of the scratch surface the software renderer fills a blended triangle in: the target's
// own when it has alpha, else ARGB8888. A renderer drawing into a memory surface (screenshots) is
// taken to draw into RGBA32, as every one made here does.
Uint32 scratchFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!target) return SDL_PIXELFORMAT_RGBA32;
    return SDL_ISPIXELFORMAT_ALPHA(target->format->format) ? target->format->format
                                                           : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

// If the query fails or either flag is missing, enabled_ stays false and paint() answers None each
// time, leaving the drawing to the caller.
ShapeCache::ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        enabled_ = true;
        format_ = scratchFormat(renderer_);
    }
}

// Five points give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three points draw nothing. A
// non-empty `uv` needs an entry for each point.
void ShapeCache::drawFan(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points,
                         const std::vector<SDL_FPoint>& uv, SDL_Color color, SDL_Texture* texture) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices.push_back({points[i], color, uv.empty() ? SDL_FPoint{} : uv[i]});
    std::vector<int> indices;
    indices.reserve(3 * points.size());
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

ShapeCache::Kept ShapeCache::paint(const std::string& key, const std::function<Recipe()>& recipe) {
    if (!enabled_) return Kept::None;
    auto [picture, fresh] = pictures_.use(key);
    // While the entry is fresh, recipe() is not even called. If make() fails, the texture stays
    // empty and a later paint can try again.
    if (!picture.texture && (fresh || !make(picture, recipe()))) return Kept::None;
    SDL_RenderCopy(renderer_, picture.texture.get(), nullptr, &picture.bounds);
    return picture.withLabel ? Kept::ShapeAndLabel : Kept::Shape;
}

// Reads whatever target is current, so make() calls it while its texture is bound. An empty result
// means the read failed.
std::vector<Uint32> ShapeCache::read(int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, format_, pixels.data(), width * 4) != 0) pixels.clear();
    return pixels;
}

// On failure the picture is left as it was.
bool ShapeCache::make(Picture& picture, const Recipe& recipe) {
    const SDL_Rect& bounds = recipe.bounds;
    if (bounds.w <= 0 || bounds.h <= 0) return false;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h);
    if (!texture) return false;
    // The target, blend mode and colour are remembered here and put back at the end, since the
    // caller is in the middle of its own frame.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        SDL_DestroyTexture(texture);
        return false;
    }
    // With bounds starting at (40, 25) the shift is (-40, -25), so that screen pixel lands on the
    // texture's (0, 0).
    const SDL_Point shift{-bounds.x, -bounds.y};
    // Unblended, the filled pixels take the colour as it is and the rest stay clear, as in the
    // renderer's own scratch surface.
    auto drawShape = [&] {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        recipe.shape(shift);
    };
    drawShape();
    picture.withLabel = false;
    if (recipe.label) {
        std::vector<Uint32> before = read(bounds.w, bounds.h);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        recipe.label(shift);
        std::vector<Uint32> after = read(bounds.w, bounds.h);
        // A failed read counts as spilling, which leaves the label to the caller.
        bool spills = before.empty() || after.size() != before.size();
        // A glyph pixel on a clear pixel would blend over the screen, not over the shape.
        for (std::size_t i = 0; !spills && i < before.size(); ++i) spills = before[i] == 0 && after[i] != 0;
        picture.withLabel = !spills;
        // The label is already in the texture by now, so the shape is drawn afresh on a cleared
        // one.
        if (spills) drawShape();
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    // Without blending, the clear pixels around the shape would overwrite the screen when the
    // texture is copied.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    picture.texture.reset(texture);
    picture.bounds = bounds;
    return true;
}

// Entries seen but not yet made have no texture and are not counted.
std::size_t ShapeCache::kept() const {
    std::size_t n = 0;
    pictures_.forEach([&n](const Picture& p) { n += p.texture ? 1 : 0; });
    return n;
}

void ShapeCache::endFrame() {
    pictures_.endFrame();
}

}  // namespace platform
