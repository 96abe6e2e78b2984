/*
 * Turns member pointers of a component class T into type-erased closures stored in its TypeInfo,
 * so templates, cloning and calls by name can work on a plain Component&. The closures capture the
 * member pointer and cast the component back to T when they run, so they may be used only on
 * components of T or a subclass. Field values pass through FieldCodec in two stages: parsing once
 * gives an applier, and the applier then fills each new instance. Method arguments pass through
 * MethodArgTraits, where an empty optional means the argument does not fit and the call is
 * dropped.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/MethodArg.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilderDecl.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"

namespace platform {

// Incomplete types are enough here: the casts to and from them sit in templates, which need the
// full classes only where they are instantiated.
class GameObject;
class Component;

// How a method argument type is taken from a MethodArg.
template <class A>
struct MethodArgTraits;

template <>
struct MethodArgTraits<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static std::optional<bool> from(const MethodArg& a);
};
// Takes only the int alternative, so a float argument is refused rather than truncated. The cast
// wraps in narrower types: 300 for a std::uint8_t parameter arrives as 44.
template <class A>
requires(std::is_integral_v<A> && !std::is_same_v<A, bool>) struct MethodArgTraits<A> {
    static constexpr ArgKind kind = ArgKind::Int;
    static std::optional<A> from(const MethodArg& a) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<A>(*i);
        return std::nullopt;
    }
};
template <class A>
requires std::is_floating_point_v<A>
struct MethodArgTraits<A> {
    static constexpr ArgKind kind = ArgKind::Float;
    static std::optional<A> from(const MethodArg& a) {
        // An int is accepted as well, so 3 reaches a float parameter as 3.0; the integer traits do
        // not allow the reverse.
        if (auto* f = std::get_if<float>(&a)) return static_cast<A>(*f);
        if (auto* i = std::get_if<int>(&a)) return static_cast<A>(*i);
        return std::nullopt;
    }
};
template <>
struct MethodArgTraits<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::optional<std::string> from(const MethodArg& a);
};
template <>
struct MethodArgTraits<GameObject*> {
    static constexpr ArgKind kind = ArgKind::Object;
    static std::optional<GameObject*> from(const MethodArg& a);
};
template <>
struct MethodArgTraits<Ref<GameObject>> {
    static constexpr ArgKind kind = ArgKind::Object;
    static std::optional<Ref<GameObject>> from(const MethodArg& a) {
        // Goes through the GameObject* conversion, so a method can switch between pointer and Ref
        // without changing which arguments it accepts.
        if (auto o = MethodArgTraits<GameObject*>::from(a)) return Ref<GameObject>(*o);
        return std::nullopt;
    }
};
// A component argument: a component of (a subtype of) C, or the first such component of an object.
Component* componentArgument(const MethodArg& a, const TypeInfo& type);
template <class C>
requires std::is_base_of_v<Component, C>
struct MethodArgTraits<C*> {
    static constexpr ArgKind kind = ArgKind::Component;
    static std::optional<C*> from(const MethodArg& a) {
        // add<C>() registers C on first use, so the lookup has a type entry even if nobody
        // registered C before. A null result becomes nullopt, so a method taking a component
        // pointer is never called with null.
        Component* c = componentArgument(a, TypeRegistry::add<C>());
        if (!c) return std::nullopt;
        return static_cast<C*>(c);
    }
};
template <class C>
requires std::is_base_of_v<Component, C>
struct MethodArgTraits<Ref<C>> {
    static constexpr ArgKind kind = ArgKind::Component;
    static std::optional<Ref<C>> from(const MethodArg& a) {
        if (auto c = MethodArgTraits<C*>::from(a)) return Ref<C>(*c);
        return std::nullopt;
    }
};

// Logs a method called with an argument it cannot take.
void reportBadMethodArgument(const TypeInfo::Method& method, const Component& target);

// The members of TypeBuilder (declared in TypeBuilderDecl.h) that record fields, methods and routines.
template <class T>
template <class U, class C>
TypeBuilder<T>& TypeBuilder<T>::field(std::string name, U C::*member) {
    // For an inherited member, &T::x has the type of a pointer into the declaring base, so C is
    // deduced separately and may differ from T.
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of T or of a base of T");
    TypeInfo::Field f;
    f.name = std::move(name);
    f.parse = [member](const Json& value, ParseContext& ctx) -> TypeInfo::FieldApplier {
        // Only the compiled setter is moved into the applier, so FieldCodec parses once per
        // template, however many instances are made from it.
        FieldSetter<U> set = FieldCodec<U>::parse(value, ctx);
        return [member, set = std::move(set)](Component& c, InstanceContext& inst) {
            set(static_cast<T&>(c).*member, inst);
        };
    };
    f.clone = [member](const Component& source, Component& copy, CloneContext& ctx) {
        FieldCodec<U>::clone(static_cast<const T&>(source).*member, static_cast<T&>(copy).*member, ctx);
    };
    // The order of these calls is the order in which allFields lists the fields of this class.
    info_.fields_.push_back(std::move(f));
    return *this;
}

template <class T>
template <class G, class S, class C1, class C2>
TypeBuilder<T>& TypeBuilder<T>::property(std::string name, G (C1::*get)() const, void (C2::*set)(S)) {
    using U = std::remove_cvref_t<G>;
    TypeInfo::Field f;
    f.name = std::move(name);
    f.parse = [set](const Json& value, ParseContext& ctx) -> TypeInfo::FieldApplier {
        FieldSetter<U> assign = FieldCodec<U>::parse(value, ctx);
        return [set, assign = std::move(assign)](Component& c, InstanceContext& inst) {
            // The codec writes into a U&, which a getter and setter pair cannot offer. A local
            // takes the value first and the setter gets it whole, so the component reacts as to an
            // ordinary change. U must be default constructible.
            U v{};
            assign(v, inst);
            (static_cast<T&>(c).*set)(std::move(v));
        };
    };
    f.clone = [get, set](const Component& source, Component& copy, CloneContext& ctx) {
        U v{};
        // The getter may return by value; the temporary lives until the end of this statement,
        // long enough for the codec to copy from it.
        FieldCodec<U>::clone((static_cast<const T&>(source).*get)(), v, ctx);
        (static_cast<T&>(copy).*set)(std::move(v));
    };
    info_.fields_.push_back(std::move(f));
    return *this;
}

template <class T>
template <class R, class C>
TypeBuilder<T>& TypeBuilder<T>::method(std::string name, R (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    TypeInfo::Method m;
    m.name = std::move(name);
    // The argument is ignored, not checked, so a caller that passes one can still reach a method
    // without parameters.
    m.invoke = [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); };
    info_.methods_.push_back(std::move(m));
    return *this;
}

template <class T>
template <class R, class C, class A>
TypeBuilder<T>& TypeBuilder<T>::method(std::string name, R (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::remove_cvref_t<A>;
    using Traits = MethodArgTraits<Arg>;
    TypeInfo::Method m;
    m.name = std::move(name);
    m.arg = Traits::kind;
    // Component arguments also record which class is wanted. For a Ref, the class is read from the
    // type its operator* yields, so Ref<P> and P* give the same argType.
    if constexpr (Traits::kind == ArgKind::Component) {
        using P = std::remove_pointer_t<Arg>;
        if constexpr (std::is_pointer_v<Arg>) {
            m.argType = &TypeRegistry::add<P>();
        } else {
            m.argType = &TypeRegistry::add<std::remove_cvref_t<decltype(*std::declval<Arg>())>>();
        }
    }
    // self is a copy of m taken before invoke is assigned: it carries the name, kind and argType
    // for the error report but an empty invoke. A copy stays valid when methods_ grows and moves
    // its elements. arg and argType must therefore be set above this line.
    m.invoke = [fn, self = m](Component& c, const MethodArg& a) {
        std::optional<Arg> value = Traits::from(a);
        if (!value) {
            reportBadMethodArgument(self, c);
            return;
        }
        (static_cast<T&>(c).*fn)(*value);
    };
    info_.methods_.push_back(std::move(m));
    return *this;
}

template <class T>
template <class C>
TypeBuilder<T>& TypeBuilder<T>::routine(std::string name, Routine (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    // The cast turns a pointer to a member of C into one of its base Component. Calling it is
    // defined only on an object that really has that member, so an entry must be used with
    // components of this class or a subclass.
    info_.routines_.push_back({std::move(name), static_cast<Routine (Component::*)()>(fn)});
    return *this;
}

}  // namespace platform
