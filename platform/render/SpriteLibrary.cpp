#include "platform/render/SpriteLibrary.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Names come from templates and tables; one that climbs out of the sprite folder has no art.
bool safeName(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_absolute()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

SpriteLibrary::SpriteLibrary(Engine& engine) {
    if (!engine.assetsRoot().empty()) folder_ = engine.assetsRoot() / "Sprites";
}

const SpriteLibrary::Art& SpriteLibrary::art(const Sprite& sprite) {
    auto it = known_.find(sprite.name());
    if (it != known_.end()) return it->second;
    Art found;
    if (!folder_.empty() && safeName(sprite.name())) {
        std::filesystem::path file = folder_ / (sprite.name() + ".png");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            if (SDL_Surface* s = IMG_Load(file.c_str())) {
                found = {file, s->w, s->h};
                SDL_FreeSurface(s);
            } else {
                spdlog::warn("sprite \"{}\": {} cannot be read: {}", sprite.name(), file.string(),
                             IMG_GetError());
            }
        }
    }
    if (found.file.empty() && !sprite.empty()) {
        spdlog::info("sprite \"{}\" has no art; it is drawn as a placeholder", sprite.name());
    }
    return known_.emplace(sprite.name(), std::move(found)).first->second;
}

Vector2 SpriteLibrary::nativeSize(const Sprite& sprite) {
    const Art& a = art(sprite);
    return {static_cast<float>(a.width), static_cast<float>(a.height)};
}

}  // namespace platform
