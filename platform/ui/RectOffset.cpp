/*
 * Reads padding from a JSON array of four integers, whose order matches RectOffset's members, so
 * the values are passed on as they come.
 */
#include "platform/ui/RectOffset.h"

#include <climits>

namespace platform {

FieldSetter<RectOffset> FieldCodec<RectOffset>::parse(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_array() && value.size() == 4, "padding [left, right, top, bottom]");
    int v[4];
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = static_cast<int>(parseInteger(value[i], ctx, INT_MIN, INT_MAX));
    return assignValue(RectOffset{v[0], v[1], v[2], v[3]});
}

}  // namespace platform
