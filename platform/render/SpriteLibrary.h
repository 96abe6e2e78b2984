#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/engine/Vector2.h"
#include "platform/render/Sprite.h"

namespace platform {

class Engine;

// Where the art of sprites is, and how big it is. One per engine, reading assets/Sprites under the
// engine's assets root. A sprite without art is reported once per name and measures 100 x 100.
class SpriteLibrary {
public:
    struct Art {
        std::filesystem::path file;  // empty: no art
        int width = 100;
        int height = 100;
    };

    explicit SpriteLibrary(Engine& engine);

    const Art& art(const Sprite& sprite);
    Vector2 nativeSize(const Sprite& sprite);
    bool hasArt(const Sprite& sprite) { return !art(sprite).file.empty(); }

private:
    std::filesystem::path folder_;
    std::unordered_map<std::string, Art> known_;
};

}  // namespace platform
