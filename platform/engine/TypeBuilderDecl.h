#pragma once

#include <string>
#include <type_traits>

#include "platform/engine/Routine.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"

namespace platform {

// Declares, in one place per class, what the type registry knows of a component class (see TypeRegistry):
//   static void describe(TypeBuilder<CONCharacter>& t) {
//       t.base<CONEntity>()
//        .field("_attackRange", &CONCharacter::_attackRange)
//        .method("OnClickButton", &CONCharacter::OnClickButton)
//        .routine("MoveState", &CONCharacter::MoveState);   // virtual: a subclass's MoveState wins
//   }
// This header is what registering a class needs; a describe that declares fields, methods or routines
// includes TypeBuilder.h, which defines them (and brings the template codecs).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeInfo& info() { return info_; }

    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "base<B>() needs a base class of T");
        info_.base_ = &TypeRegistry::add<B>();
        return *this;
    }

    TypeBuilder& factory(TypeInfo::Factory make) {
        info_.factory_ = std::move(make);
        return *this;
    }

    // A field set by templates and copied by Instantiate of a live object.
    template <class U, class C>
    TypeBuilder& field(std::string name, U C::*member);

    // A field behind a getter and a setter, for components that react to a change.
    template <class G, class S, class C1, class C2>
    TypeBuilder& property(std::string name, G (C1::*get)() const, void (C2::*set)(S));

    // A method callable by name with no argument (listeners, Invoke). Its result is dropped.
    template <class R, class C>
    TypeBuilder& method(std::string name, R (C::*fn)());

    // A method callable by name with one argument: bool, an integer, float, std::string, GameObject*,
    // Ref<GameObject>, a component pointer or a Ref to a component.
    template <class R, class C, class A>
    TypeBuilder& method(std::string name, R (C::*fn)(A));

    // A routine startable by name. Pass a virtual member function so a subclass's override runs.
    template <class C>
    TypeBuilder& routine(std::string name, Routine (C::*fn)());

private:
    TypeInfo& info_;
};

}  // namespace platform
