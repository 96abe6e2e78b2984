/*
 * Answers type questions by following the base_ links from a class up to the root, whose link is
 * null. Lookups by name start at the class itself and stop at the first match, while allFields
 * starts at the root so that base fields come first. The returned pointers refer into the vectors
 * of each entry, so they hold only once describe has finished adding to them.
 */
#include "platform/engine/TypeInfo.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace platform {

// Compares addresses, which works because the registry keeps one entry per class. A type counts as
// being itself.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        if (t == &other) return true;
    }
    return false;
}

std::unique_ptr<Component> TypeInfo::create() const {
    return factory_ ? factory_() : nullptr;
}

const TypeInfo::Field* TypeInfo::findField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        for (const Field& f : t->fields_) {
            if (f.name == name) return &f;
        }
    }
    return nullptr;
}

const TypeInfo::Method* TypeInfo::findMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        for (const Method& m : t->methods_) {
            if (m.name == name) return &m;
        }
    }
    return nullptr;
}

const TypeInfo::RoutineEntry* TypeInfo::findRoutine(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        for (const RoutineEntry& r : t->routines_) {
            if (r.name == name) return &r;
        }
    }
    return nullptr;
}

std::vector<const TypeInfo::Field*> TypeInfo::allFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
    std::vector<const Field*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const Field& f : (*it)->fields_) {
            auto same =
                std::find_if(result.begin(), result.end(), [&](const Field* r) { return r->name == f.name; });
            // An overriding field takes over the slot of the base field. With a, b in the base and
            // b, c in the subclass, the result is a, the subclass's b, c.
            if (same != result.end()) {
                *same = &f;
            } else {
                result.push_back(&f);
            }
        }
    }
    return result;
}

}  // namespace platform
