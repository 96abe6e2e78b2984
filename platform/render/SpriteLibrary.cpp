#include "platform/render/SpriteLibrary.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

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

// The width and height a PNG file's header gives; nothing when it is no PNG. Read here rather than
// by decoding the picture, so that sizing sprites needs no image library: the painter decodes.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head.begin())) return std::nullopt;
    if (!std::equal(head.begin() + 12, head.begin() + 16, "IHDR")) return std::nullopt;
    auto number = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const std::uint32_t width = number(16), height = number(20);
    // The format allows up to 2^31 - 1; a picture this program draws is far smaller.
    if (width == 0 || height == 0 || width > 1u << 24 || height > 1u << 24) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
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
            if (auto size = pngSize(file)) {
                found = {file, size->first, size->second};
            } else {
                spdlog::warn("sprite \"{}\": {} cannot be read: not a PNG picture", sprite.name(),
                             file.string());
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
