#pragma once

// FieldCodec.h needs GameObject complete for its inline reference codecs.
#include "platform/engine/GameObject.h"

#include "platform/engine/FieldCodec.h"

namespace platform {

// Padding inside a layout group, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// In templates [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
    static FieldSetter<RectOffset> parse(const Json& value, ParseContext& ctx);
    static void clone(const RectOffset& s, RectOffset& d, CloneContext&) { d = s; }
};

}  // namespace platform
