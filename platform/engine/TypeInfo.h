#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/JsonFwd.h"
#include "platform/engine/MethodArg.h"
#include "platform/engine/Routine.h"

namespace platform {

class Component;
class ParseContext;
class InstanceContext;
class CloneContext;

// What the type registry knows of one component class: its name, base, factory, template fields,
// methods callable by name and named routines. Lookups walk from the class to its bases, so a
// subclass's entry of the same name wins.
class TypeInfo {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // Writes a field value compiled from a template into a new component.
    using FieldApplier = std::function<void(Component&, InstanceContext&)>;

    struct Field {
        std::string name;
        // Compiles the template JSON of the field at load time (checking it), or fails through the context.
        std::function<FieldApplier(const Json&, ParseContext&)> parse;
        // Copies the field from a live component to its copy.
        std::function<void(const Component&, Component&, CloneContext&)> clone;
    };
    struct Method {
        std::string name;
        ArgKind arg = ArgKind::None;
        const TypeInfo* argType = nullptr;  // for ArgKind::Component
        std::function<void(Component&, const MethodArg&)> invoke;
    };
    // Entries stay where they are once their class is registered: a started routine keeps a view of
    // its entry's name, and components keep entries they looked up.
    struct RoutineEntry {
        std::string name;
        // The class's routine as one of Component's: called only on components of that class.
        Routine (Component::*method)();
        // Inline, with Component (Component.h).
        inline Routine make(Component& component) const;
    };

    TypeInfo(std::string name, std::type_index cppType) : name_(std::move(name)), cppType_(cppType) {}

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    std::type_index cppType() const { return cppType_; }
    // True for this type and every type that derives from `other`.
    bool isA(const TypeInfo& other) const;
    bool canCreate() const { return static_cast<bool>(factory_); }
    // A new default component, or nullptr for abstract types.
    std::unique_ptr<Component> create() const;
    bool isTransform() const { return isTransform_; }

    const Field* findField(std::string_view name) const;
    const Method* findMethod(std::string_view name) const;
    const RoutineEntry* findRoutine(std::string_view name) const;
    // Fields of the bases first, then this type's, in declaration order; shadowed names appear once.
    std::vector<const Field*> allFields() const;

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    std::string name_;
    std::type_index cppType_;
    const TypeInfo* base_ = nullptr;
    Factory factory_;
    bool isTransform_ = false;
    std::vector<Field> fields_;
    std::vector<Method> methods_;
    std::vector<RoutineEntry> routines_;
};

}  // namespace platform
