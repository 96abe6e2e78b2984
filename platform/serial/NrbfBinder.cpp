/*
 * Provides the checks and bookkeeping for building typed values from a parsed message. References
 * are resolved to objects, classes are compared with what is expected, and primitives are read
 * only as their exact kind. Budget, marks and storage tokens belong to one binder and carry over
 * from object to object, so a binder serves a single message. Errors go through fail(), which
 * throws SerialError.
 */
#include "platform/serial/NrbfBinder.h"

#include <fmt/format.h>

#include "platform/serial/SerialError.h"

namespace platform::serial {

namespace {
// Values may be built from shared references, but not beyond this many
// units (elements, members, text bytes) per input byte.
constexpr size_t kBudgetPerByte = 16;
// The fixed part gives short inputs some room: 100 bytes allow 100 * 16 + 4096 = 5696 units.
constexpr size_t kBudgetBase = 4096;

const char* kindName(NrbfObject::Kind kind) {
    switch (kind) {
        case NrbfObject::Kind::Class:
            return "a class object";
        case NrbfObject::Kind::String:
            return "a string";
        case NrbfObject::Kind::PrimitiveArray:
            return "a primitive array";
        case NrbfObject::Kind::Array:
            return "an array";
    }
    return "an object";
}
}  // namespace

// The message and names are held by reference and must outlive the binder.
NrbfBinder::NrbfBinder(const NrbfMessage& message, const NrbfNames& names)
    : message_(message), names_(names), budget_(message.inputSize() * kBudgetPerByte + kBudgetBase) {}

void NrbfBinder::fail(const std::string& what) {
    throw SerialError("NRBF: " + what);
}

void NrbfBinder::failKind(const NrbfObject& object, std::string_view expected) const {
    fail(fmt::format("object {} is {}, expected {}", object.id, kindName(object.kind), expected));
}

// The kind is tested before the lookup because int32 is an object id only in a Reference. `what`
// names the place in the error text.
const NrbfObject& NrbfBinder::resolve(const NrbfValue& value, std::string_view what) {
    if (value.kind == NrbfValue::Kind::Null) fail(fmt::format("{} is null", what));
    if (value.kind != NrbfValue::Kind::Reference)
        fail(fmt::format("{} is a primitive, expected an object", what));
    const NrbfObject* object = message_.find(value.int32);
    if (!object) fail(fmt::format("{} refers to missing object {}", what, value.int32));
    return *object;
}

int32_t NrbfBinder::int32(const NrbfValue& value) const {
    if (value.kind != NrbfValue::Kind::Int32) fail("int expected");
    return value.int32;
}

// Nothing is converted: an Int32 is refused here even if its value would fit a float.
float NrbfBinder::single(const NrbfValue& value) const {
    if (value.kind != NrbfValue::Kind::Single) fail("float expected");
    return value.single;
}

bool NrbfBinder::boolean(const NrbfValue& value) const {
    if (value.kind != NrbfValue::Kind::Boolean) fail("bool expected");
    // Booleans are carried in the int32 field, and any nonzero value reads as true.
    return value.int32 != 0;
}

void NrbfBinder::spend(size_t units) {
    // Comparing before subtracting keeps the unsigned budget from wrapping around. Spending
    // exactly what is left is allowed.
    if (units > budget_) fail("the values outgrow the input (too many shared references)");
    budget_ -= units;
}

void NrbfBinder::enter(const NrbfObject& object) {
    // insert() reports false if the id is already marked, which means the object was reached from
    // inside itself. Two siblings may share an object as long as leave() has removed the mark in
    // between.
    if (!inProgress_.insert(object.id).second) fail(fmt::format("object {} refers to itself", object.id));
}

std::shared_ptr<const void> NrbfBinder::emptyStorage(int32_t arrayId) {
    // The first request for an id creates an empty entry and fills it; later ones return the same
    // pointer, so lists that shared an empty array still share its identity. Only the address
    // matters, not the int.
    auto& token = emptyStorage_[arrayId];
    if (!token) token = std::make_shared<int>(0);
    return token;
}

// The member counts are compared before the loop, which indexes both lists with the same i. Order
// matters: the same members in another sequence are refused. checkClass remembers the metadata
// last accepted for a type, so a run of objects sharing it is compared once.
void NrbfBinder::checkMeta(const NrbfClassMeta& actual, const NrbfClassMeta& expected) const {
    if (actual.name != expected.name || actual.system != expected.system)
        fail(fmt::format("unexpected class '{}', expected '{}'", actual.name, expected.name));
    if (actual.members.size() != expected.members.size())
        fail(fmt::format("class '{}' has {} members, expected {}", actual.name, actual.members.size(),
                         expected.members.size()));
    for (size_t i = 0; i < actual.members.size(); ++i) {
        if (actual.members[i].name != expected.members[i].name)
            fail(fmt::format("class '{}' member {} is '{}', expected '{}'", actual.name, i,
                             actual.members[i].name, expected.members[i].name));
        if (!(actual.members[i].type == expected.members[i].type))
            fail(fmt::format("class '{}' member '{}' has another type", actual.name, actual.members[i].name));
    }
}

}  // namespace platform::serial
