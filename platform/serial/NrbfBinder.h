#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "platform/serial/NrbfMessage.h"

namespace platform::serial {

// The typed half of the reader: NrbfType<T> uses it to turn a parsed message
// into C++ values. It checks every class against the expected name and
// members, resolves references (dangling and cyclic ones are errors) and
// keeps the work proportional to the input: shared references are allowed,
// but the values built from them may not outgrow a budget set by the size.
class NrbfBinder {
public:
    NrbfBinder(const NrbfMessage& message, const NrbfNames& names);

    const NrbfNames& names() const { return names_; }

    // The object a value refers to; null and dangling references are errors.
    const NrbfObject& resolve(const NrbfValue& value, std::string_view what);

    // Checks the object's class against the expected metadata of `type`.
    template <class Describe>
    void checkClass(const NrbfObject& object, std::type_index type, Describe&& describe) {
        if (object.kind != NrbfObject::Kind::Class) failKind(object, "a class");
        auto it = checked_.find(type);
        if (it != checked_.end() && it->second == object.meta) return;
        checkMeta(*object.meta, describe());
        checked_[type] = object.meta;
    }

    int32_t int32(const NrbfValue& value) const;
    float single(const NrbfValue& value) const;
    bool boolean(const NrbfValue& value) const;

    // Counts work against the budget; over it is an error.
    void spend(size_t units);

    // Marks an object as being built; building it again inside itself is a
    // cycle. leave() ends the mark.
    void enter(const NrbfObject& object);
    void leave(const NrbfObject& object) { inProgress_.erase(object.id); }

    // The identity token of a zero-length storage array, one per array id.
    std::shared_ptr<const void> emptyStorage(int32_t arrayId);

    [[noreturn]] static void fail(const std::string& what);
    [[noreturn]] void failKind(const NrbfObject& object, std::string_view expected) const;

private:
    void checkMeta(const NrbfClassMeta& actual, const NrbfClassMeta& expected) const;

    const NrbfMessage& message_;
    const NrbfNames& names_;
    size_t budget_;
    std::unordered_set<int32_t> inProgress_;
    std::unordered_map<std::type_index, const NrbfClassMeta*> checked_;
    std::unordered_map<int32_t, std::shared_ptr<const void>> emptyStorage_;
};

}  // namespace platform::serial
