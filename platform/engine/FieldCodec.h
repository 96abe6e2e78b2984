#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/CloneContext.h"
#include "platform/engine/Color.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/InstanceContext.h"
#include "platform/engine/Json.h"
#include "platform/engine/ParseContext.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform {

class GameObject;
class Component;

// Writes a compiled field value into a new component's member, resolving references in the instance.
template <class T>
using FieldSetter = std::function<void(T&, InstanceContext&)>;

// How a field type is read from a template and copied from a live object. Specialise it for a new field
// type (sprites, skeleton data, listener lists...) with:
//   static FieldSetter<T> parse(const Json& value, ParseContext& ctx);   // check now, fail via ctx
//   static void clone(const T& source, T& copy, CloneContext& ctx);      // remap Refs with ctx.remap
// parse runs when the template loads, so a bad value fails the load, never the instantiation.
template <class T>
struct FieldCodec;

// A setter that assigns a value fixed at load time.
template <class T>
FieldSetter<T> assignValue(T value) {
    return [value = std::move(value)](T& target, InstanceContext&) { target = value; };
}

template <>
struct FieldCodec<bool> {
    static FieldSetter<bool> parse(const Json& value, ParseContext& ctx);
    static void clone(const bool& s, bool& d, CloneContext&) { d = s; }
};

// Reads a JSON integer within the range of `T`, failing through the context otherwise.
std::int64_t parseInteger(const Json& value, ParseContext& ctx, std::int64_t min, std::int64_t max);
double parseNumber(const Json& value, ParseContext& ctx);
std::string parseString(const Json& value, ParseContext& ctx);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
    static FieldSetter<T> parse(const Json& value, ParseContext& ctx) {
        constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<T>::min());
        constexpr auto hi = static_cast<std::int64_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(std::numeric_limits<T>::max()),
                                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
        return assignValue(static_cast<T>(parseInteger(value, ctx, lo, hi)));
    }
    static void clone(const T& s, T& d, CloneContext&) { d = s; }
};

template <class T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static FieldSetter<T> parse(const Json& value, ParseContext& ctx) {
        return assignValue(static_cast<T>(parseNumber(value, ctx)));
    }
    static void clone(const T& s, T& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static FieldSetter<std::string> parse(const Json& value, ParseContext& ctx) {
        return assignValue(parseString(value, ctx));
    }
    static void clone(const std::string& s, std::string& d, CloneContext&) { d = s; }
};

// Enumerations by number, or by member name where EnumNames<E> is specialised.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static FieldSetter<E> parse(const Json& value, ParseContext& ctx) {
        if constexpr (NamedEnum<E>) {
            if (value.is_string()) {
                const std::string& name = value.get_ref<const std::string&>();
                for (const auto& [member, number] : EnumNames<E>::entries) {
                    if (name == member) return assignValue(static_cast<E>(number));
                }
                ctx.fail("no member \"" + name + "\" in enumeration " +
                         unqualifiedTypeName(typeid(E).name()));
            }
        }
        using U = std::underlying_type_t<E>;
        return assignValue(
            static_cast<E>(parseInteger(value, ctx, std::numeric_limits<U>::min(),
                                        static_cast<std::int64_t>(std::numeric_limits<U>::max()))));
    }
    static void clone(const E& s, E& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<Vector2> {
    static FieldSetter<Vector2> parse(const Json& value, ParseContext& ctx);
    static void clone(const Vector2& s, Vector2& d, CloneContext&) { d = s; }
};

// [x, y] or [x, y, z].
template <>
struct FieldCodec<Vector3> {
    static FieldSetter<Vector3> parse(const Json& value, ParseContext& ctx);
    static void clone(const Vector3& s, Vector3& d, CloneContext&) { d = s; }
};

// [r, g, b] or [r, g, b, a] in 0-1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static FieldSetter<Color> parse(const Json& value, ParseContext& ctx);
    static void clone(const Color& s, Color& d, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static FieldSetter<std::vector<T>> parse(const Json& value, ParseContext& ctx) {
        ctx.expect(value.is_array(), "an array");
        std::vector<FieldSetter<T>> items;
        for (std::size_t i = 0; i < value.size(); ++i) {
            ParsePathScope scope(ctx, "[" + std::to_string(i) + "]");
            items.push_back(FieldCodec<T>::parse(value[i], ctx));
        }
        return [items = std::move(items)](std::vector<T>& target, InstanceContext& inst) {
            target.assign(items.size(), T{});
            for (std::size_t i = 0; i < items.size(); ++i) items[i](target[i], inst);
        };
    }
    static void clone(const std::vector<T>& s, std::vector<T>& d, CloneContext& ctx) {
        d.assign(s.size(), T{});
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::clone(s[i], d[i], ctx);
    }
};

// The object part of a reference: {"ref": "<path>"}; null for none. Returns the node index or -1.
int parseObjectRef(const Json& value, ParseContext& ctx, std::string* componentName = nullptr);

// A scene object of the same template, by path: {"ref": "Frame/Hero"}, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static FieldSetter<Ref<GameObject>> parse(const Json& value, ParseContext& ctx);
    static void clone(const Ref<GameObject>& s, Ref<GameObject>& d, CloneContext& ctx) { d = ctx.remap(s); }
};

// A component on an object of the same template: {"ref": "Frame", "component": "Button"}; the component
// is the first of the field's type on that object unless "component" names one.
template <class C>
requires(std::is_base_of_v<Component, C>) struct FieldCodec<Ref<C>> {
    static FieldSetter<Ref<C>> parse(const Json& value, ParseContext& ctx) {
        std::string componentName;
        int node = parseObjectRef(value, ctx, &componentName);
        if (node < 0) return assignValue(Ref<C>());
        const TypeInfo& type = TypeRegistry::add<C>();
        int index = ctx.resolveComponent(node, type, componentName);
        return [node, index](Ref<C>& target, InstanceContext& inst) {
            target = Ref<C>(static_cast<C*>(inst.component(node, index)));
        };
    }
    static void clone(const Ref<C>& s, Ref<C>& d, CloneContext& ctx) { d = ctx.remap(s); }
};

}  // namespace platform
