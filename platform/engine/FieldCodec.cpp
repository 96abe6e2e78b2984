/*
 * Turns JSON field values into setters, splitting the work between template load and
 * instantiation. Shape and range are checked through the ParseContext at load, and plain values
 * are converted then and captured in the setter. A reference can only be half resolved at that
 * point, so its setter captures a node index and finds the object through the InstanceContext. The
 * header's codecs for numbers, enumerations, strings and component references build on the parse
 * helpers here.
 */
#include "platform/engine/FieldCodec.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace platform {

FieldSetter<bool> FieldCodec<bool>::parse(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_boolean(), "true or false");
    return assignValue(value.get<bool>());
}

// Whole floats count as integers: 3.0 gives 3, while 2.5 fails. Both bounds are inclusive and
// tested in 64 bits before the caller narrows, so 200 for an 8-bit signed field fails instead of
// becoming -56.
std::int64_t parseInteger(const Json& value, ParseContext& ctx, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    if (value.is_number_integer()) {
        result = value.get<std::int64_t>();
    } else if (value.is_number_float() && std::nearbyint(value.get<double>()) == value.get<double>()) {
        result = static_cast<std::int64_t>(value.get<double>());
    } else {
        ctx.fail("expected an integer");
    }
    if (result < min || result > max) ctx.fail("integer " + std::to_string(result) + " out of range");
    return result;
}

double parseNumber(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_number(), "a number");
    return value.get<double>();
}

std::string parseString(const Json& value, ParseContext& ctx) {
    ctx.expect(value.is_string(), "a string");
    return value.get<std::string>();
}

namespace {

// Length limits are inclusive, so a caller with an optional last element must test the returned
// size before reading it.
std::vector<float> parseFloats(const Json& value, ParseContext& ctx, std::size_t min, std::size_t max,
                               const char* what) {
    ctx.expect(value.is_array() && value.size() >= min && value.size() <= max, what);
    std::vector<float> out;
    for (const Json& item : value) {
        ctx.expect(item.is_number(), what);
        out.push_back(item.get<float>());
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

FieldSetter<Vector2> FieldCodec<Vector2>::parse(const Json& value, ParseContext& ctx) {
    auto f = parseFloats(value, ctx, 2, 2, "[x, y]");
    return assignValue(Vector2{f[0], f[1]});
}

FieldSetter<Vector3> FieldCodec<Vector3>::parse(const Json& value, ParseContext& ctx) {
    auto f = parseFloats(value, ctx, 2, 3, "[x, y] or [x, y, z]");
    return assignValue(Vector3{f[0], f[1], f.size() > 2 ? f[2] : 0.0f});
}

FieldSetter<Color> FieldCodec<Color>::parse(const Json& value, ParseContext& ctx) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        // Alpha starts opaque because the six-digit form never writes it. In "#FF8000" the pair at
        // i = 1 is "80", giving 8 * 16 + 0 = 128.
        int channels[4] = {0, 0, 0, 255};
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Testing ok first keeps a string of the wrong length from being indexed, and ends the
        // loop at the first bad digit.
        for (std::size_t i = 0; ok && i < (s.size() - 1) / 2; ++i) {
            int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
            ok = hi >= 0 && lo >= 0;
            channels[i] = hi * 16 + lo;
        }
        ctx.expect(ok, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return assignValue(Color::fromBytes(channels[0], channels[1], channels[2], channels[3]));
    }
    auto f = parseFloats(value, ctx, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
    return assignValue(Color{f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f});
}

// "component" is accepted only when the caller passes somewhere to store it, so a plain object
// reference rejects it like any other unknown key.
int parseObjectRef(const Json& value, ParseContext& ctx, std::string* componentName) {
    if (value.is_null()) return -1;
    ctx.expect(value.is_object() && value.contains("ref") && value["ref"].is_string(),
               "a reference {\"ref\": \"<path>\"} or null");
    for (const auto& [key, item] : value.items()) {
        if (key == "ref") continue;
        if (key == "component" && componentName) {
            ctx.expect(item.is_string(), "a component type name");
            *componentName = item.get<std::string>();
            continue;
        }
        ctx.fail("unknown key \"" + key + "\" in reference");
    }
    return ctx.resolveObject(value["ref"].get<std::string>());
}

FieldSetter<Ref<GameObject>> FieldCodec<Ref<GameObject>>::parse(const Json& value, ParseContext& ctx) {
    int node = parseObjectRef(value, ctx);
    if (node < 0) return assignValue(Ref<GameObject>());
    // Each instance has its own objects, so the index is looked up anew whenever the setter runs.
    return [node](Ref<GameObject>& target, InstanceContext& inst) {
        target = Ref<GameObject>(inst.object(node));
    };
}

}  // namespace platform
