#pragma once

#include <string>

#include "platform/engine/Color.h"
// FieldCodec.h needs GameObject complete for its inline reference codecs.
#include "platform/engine/GameObject.h"

#include "platform/engine/FieldCodec.h"

namespace platform {

// A picture by name ("UI/btn_yellow"): images and sprite renderers hold one. Its art, when there is any,
// is assets/Sprites/<name>.png; a sprite without art is drawn as a rounded shape in a colour derived
// from its name, labelled with the name, so every screen stays readable. The empty sprite draws as a
// plain rectangle of the owner's colour.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Sprite&) const = default;

    // The placeholder colour of a sprite name: stable from run to run and machine to machine.
    static Color placeholderColor(const std::string& name);

private:
    std::string name_;
};

// A sprite name in templates: "UI/btn_yellow", or null for none. Missing art is not an error: the sprite
// draws as a placeholder.
template <>
struct FieldCodec<Sprite> {
    static FieldSetter<Sprite> parse(const Json& value, ParseContext& ctx);
    static void clone(const Sprite& s, Sprite& d, CloneContext&) { d = s; }
};

}  // namespace platform
