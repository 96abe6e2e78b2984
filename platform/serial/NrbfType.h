/*
 * Chooses at compile time how a C++ type is named, described, written and read in the stored form.
 * writeValue and readValue pick a path by category and call the matching specialisation, which
 * calls them again for its fields, elements, keys and values. An object held by reference gets its
 * id and reference written at once, while its body is queued in the writer. The class description
 * that a specialisation builds for writing is also what it checks a parsed object against, so
 * descriptions, write order and read order must change together.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/serial/NetDictionary.h"
#include "platform/serial/NetList.h"
#include "platform/serial/NrbfBinder.h"
#include "platform/serial/NrbfRecord.h"
#include "platform/serial/NrbfWriter.h"

namespace platform::serial {

// How a C++ type is stored: Primitive (raw in its member), String (a string
// object), Value (a struct or enum written inline) or Reference (an object
// written once and referred to by id).
enum class NrbfCategory { Primitive, String, Value, Reference };

// Per-type serializer rules. Specialisations exist for int32_t, float, bool,
// std::string, std::optional<std::string>, std::vector<int32_t>, described
// enums and records (NrbfRecord.h), NetList<T> and NetDictionary<K,V>.
template <class T>
struct NrbfType;

namespace nrbf_detail {

// This names the trait and not the member type itself, so users still add ::type.
template <class F>
using FieldMember = NrbfFieldMember<F>;

// Appends to `out` without clearing it, so generic names can be built piece by piece. For int32_t
// it adds "System.Int32, " followed by the system library name.
template <class T>
void assemblyQualifiedName(std::string& out, const NrbfNames& names) {
    NrbfType<T>::fullName(out, names);
    out += ", ";
    out += NrbfType<T>::kGameLibrary ? names.library : std::string(NrbfNames::kSystemLibrary);
}

// Gives the type declared for a member of type T. It builds T's name but not the description of
// T's own fields, so a record that holds a list of itself does not recurse without end.
template <class T>
NrbfMemberType memberTypeOf(const NrbfNames& names) {
    NrbfMemberType type;
    constexpr NrbfCategory category = NrbfType<T>::kCategory;
    // A specialisation's own memberType comes first. std::vector<int32_t> depends on this: by its
    // category alone it would be declared as a system class instead of a primitive array.
    if constexpr (requires { NrbfType<T>::memberType(names); }) {
        return NrbfType<T>::memberType(names);
    } else if constexpr (category == NrbfCategory::Primitive) {
        type.binaryType = NrbfBinaryType::Primitive;
        type.primitive = NrbfType<T>::kPrimitive;
    } else if constexpr (category == NrbfCategory::String) {
        type.binaryType = NrbfBinaryType::String;
    } else {
        type.binaryType = NrbfType<T>::kGameLibrary ? NrbfBinaryType::Class : NrbfBinaryType::SystemClass;
        type.gameLibrary = NrbfType<T>::kGameLibrary;
        NrbfType<T>::fullName(type.className, names);
    }
    return type;
}

// The declared type of a T[] member (a list's storage).
template <class T>
NrbfMemberType arrayTypeOf(const NrbfNames& names) {
    NrbfMemberType type;
    if constexpr (NrbfType<T>::kCategory == NrbfCategory::Primitive) {
        // Matches writeStorage, which writes an int list as a primitive array and not as an array
        // of objects.
        type.binaryType = NrbfBinaryType::PrimitiveArray;
        type.primitive = NrbfType<T>::kPrimitive;
    } else {
        type.binaryType = NrbfType<T>::kGameLibrary ? NrbfBinaryType::Class : NrbfBinaryType::SystemClass;
        type.gameLibrary = NrbfType<T>::kGameLibrary;
        NrbfType<T>::fullName(type.className, names);
        // The element's name gets array brackets, so a list of a record named GateData declares
        // its storage as "GateData[]".
        type.className += "[]";
    }
    return type;
}

// Primitive, string and value types are written in place. A reference type leaves only a reference
// here, which keeps the member values of the enclosing object together whatever the size of the
// objects they refer to.
template <class T>
void writeValue(NrbfWriter& writer, const T& value) {
    constexpr NrbfCategory category = NrbfType<T>::kCategory;
    if constexpr (category == NrbfCategory::Primitive) {
        NrbfType<T>::writeRaw(writer.stream(), value);
    } else if constexpr (category == NrbfCategory::String) {
        NrbfType<T>::writeString(writer, value);
    } else if constexpr (category == NrbfCategory::Value) {
        NrbfType<T>::writeObject(writer, writer.newValueId(), value);
    } else {
        const int32_t id = writer.newObjectId();
        writer.writeReference(id);
        // The id is copied but the value is captured by reference. The body is written when the
        // queue runs, after this call has returned, so the value must stay alive and in place
        // until then.
        writer.enqueue([&writer, &value, id] { NrbfType<T>::writeObject(writer, id, value); });
    }
}

// Builds a new C++ value for each reference it follows: two members that refer to the same id end
// up with separate copies.
template <class T>
T readValue(NrbfBinder& binder, const NrbfValue& value) {
    constexpr NrbfCategory category = NrbfType<T>::kCategory;
    if constexpr (category == NrbfCategory::Primitive) {
        return NrbfType<T>::readRaw(binder, value);
    } else if constexpr (category == NrbfCategory::String) {
        return NrbfType<T>::readString(binder, value);
    } else {
        const NrbfObject& object = binder.resolve(value, "value");
        // enter and leave enclose the nested read, so the binder knows which objects are being
        // read at that moment. If readObject throws, leave is skipped; Deserialize makes a new
        // binder for each call, so nothing carries over.
        binder.enter(object);
        T out = NrbfType<T>::readObject(binder, object);
        binder.leave(object);
        return out;
    }
}

// Unused slots of an array are null for strings and reference types, but hold a real element for
// value types. writeStorage chooses its padding by this.
template <class T>
bool isPaddedWithNulls() {
    return NrbfType<T>::kCategory == NrbfCategory::Reference ||
           NrbfType<T>::kCategory == NrbfCategory::String;
}

}  // namespace nrbf_detail

// Primitive types provide kPrimitive, writeRaw and readRaw in place of the object functions.
// fullName is still needed, because the type's name appears inside the names of generic lists and
// dictionaries.
template <>
struct NrbfType<int32_t> {
    static constexpr NrbfCategory kCategory = NrbfCategory::Primitive;
    static constexpr NrbfPrimitiveType kPrimitive = NrbfPrimitiveType::Int32;
    static constexpr bool kGameLibrary = false;
    static void fullName(std::string& out, const NrbfNames&) { out += "System.Int32"; }
    static void writeRaw(NetMemoryStream& s, int32_t v) { s.WriteInt32(v); }
    static int32_t readRaw(NrbfBinder& b, const NrbfValue& v) { return b.int32(v); }
};

template <>
struct NrbfType<float> {
    static constexpr NrbfCategory kCategory = NrbfCategory::Primitive;
    static constexpr NrbfPrimitiveType kPrimitive = NrbfPrimitiveType::Single;
    static constexpr bool kGameLibrary = false;
    static void fullName(std::string& out, const NrbfNames&) { out += "System.Single"; }
    static void writeRaw(NetMemoryStream& s, float v) {
        int32_t raw;
        // Moves the bits unchanged into an integer of the same size. A cast would convert the
        // number, turning 1.5 into 1.
        std::memcpy(&raw, &v, 4);
        s.WriteInt32(raw);
    }
    static float readRaw(NrbfBinder& b, const NrbfValue& v) { return b.single(v); }
};

template <>
struct NrbfType<bool> {
    static constexpr NrbfCategory kCategory = NrbfCategory::Primitive;
    static constexpr NrbfPrimitiveType kPrimitive = NrbfPrimitiveType::Boolean;
    static constexpr bool kGameLibrary = false;
    static void fullName(std::string& out, const NrbfNames&) { out += "System.Boolean"; }
    static void writeRaw(NetMemoryStream& s, bool v) { s.WriteByte(v ? 1 : 0); }
    static bool readRaw(NrbfBinder& b, const NrbfValue& v) { return b.boolean(v); }
};

// Text is an object with its own id in the message, so reading it goes through resolve, while
// writing it is left to the writer.
template <>
struct NrbfType<std::string> {
    static constexpr NrbfCategory kCategory = NrbfCategory::String;
    static constexpr bool kGameLibrary = false;
    static void fullName(std::string& out, const NrbfNames&) { out += "System.String"; }
    static void writeString(NrbfWriter& w, const std::string& v) { w.writeString(v); }
    static std::string readString(NrbfBinder& b, const NrbfValue& v) {
        const NrbfObject& object = b.resolve(v, "text");
        if (object.kind != NrbfObject::Kind::String) b.failKind(object, "a string");
        // The amount is the length plus one, so an empty string counts as 1 and ten bytes count as
        // 11. It is counted on each read, since each reference to the same stored text makes
        // another copy.
        b.spend(object.text.size() + 1);
        return object.text;
    }
};

// A text field that may be null.
template <>
struct NrbfType<std::optional<std::string>> {
    static constexpr NrbfCategory kCategory = NrbfCategory::String;
    static constexpr bool kGameLibrary = false;
    static void fullName(std::string& out, const NrbfNames&) { out += "System.String"; }
    static void writeString(NrbfWriter& w, const std::optional<std::string>& v) {
        // Null and empty text stay distinct: an empty string is still written as a string, and
        // only a missing value becomes null.
        if (v)
            w.writeString(*v);
        else
            w.writeNull();
    }
    static std::optional<std::string> readString(NrbfBinder& b, const NrbfValue& v) {
        // Null has to be handled before the call below, which resolves the value to a string
        // object.
        if (v.kind == NrbfValue::Kind::Null) return std::nullopt;
        return NrbfType<std::string>::readString(b, v);
    }
};

template <>
struct NrbfType<std::vector<int32_t>> {
    static constexpr NrbfCategory kCategory = NrbfCategory::Reference;
    static constexpr bool kGameLibrary = false;
    static void fullName(std::string& out, const NrbfNames&) { out += "System.Int32[]"; }
    // Declares the member as a primitive int array, the form that NrbfMessage reads into int32s.
    static NrbfMemberType memberType(const NrbfNames&) {
        NrbfMemberType type;
        type.binaryType = NrbfBinaryType::PrimitiveArray;
        type.primitive = NrbfPrimitiveType::Int32;
        return type;
    }
    static void writeObject(NrbfWriter& w, int32_t id, const std::vector<int32_t>& v) {
        // The last argument is the number of padding elements. A plain vector has no stored spare
        // capacity, so it is zero, while lists pass their unused slots there.
        w.writeInt32Array(id, v, 0);
    }
    static std::vector<int32_t> readObject(NrbfBinder& b, const NrbfObject& object) {
        if (object.kind != NrbfObject::Kind::PrimitiveArray) b.failKind(object, "an int array");
        b.spend(object.int32s.size() + 1);
        return object.int32s;
    }
};

// A stored enum is an inline object with one int member and not a bare number, hence the Value
// category and a class description of its own.
template <NrbfDescribedEnum E>
struct NrbfType<E> {
    static_assert(sizeof(E) == 4 && std::is_signed_v<std::underlying_type_t<E>>,
                  "stored enums are 32-bit signed");
    static constexpr NrbfCategory kCategory = NrbfCategory::Value;
    static constexpr bool kGameLibrary = true;
    static void fullName(std::string& out, const NrbfNames&) { out += NrbfEnum<E>::name; }
    static NrbfClassMeta meta(const NrbfNames& names) {
        return NrbfClassMeta{std::string(NrbfEnum<E>::name),
                             false,
                             {NrbfMember{"value__", nrbf_detail::memberTypeOf<int32_t>(names)}}};
    }
    static void writeObject(NrbfWriter& w, int32_t id, E v) {
        // The typeid is the key for this layout and the description is passed as a callable. The
        // number written next is the raw content of the single member declared in meta.
        w.beginClass(id, typeid(E), [&] { return meta(w.names()); });
        w.stream().WriteInt32(static_cast<int32_t>(v));
    }
    static E readObject(NrbfBinder& b, const NrbfObject& object) {
        b.checkClass(object, typeid(E), [&] { return meta(b.names()); });
        b.spend(1);
        // The number is not compared with the declared enumerators, so a value without a name is
        // kept as it is. The class check has to come first, because members is indexed without a
        // bounds check.
        return static_cast<E>(b.int32(object.members[0]));
    }
};

template <NrbfDescribedRecord T>
struct NrbfType<T> {
    // A record that does not declare valueType counts as a class. The choice decides whether it is
    // written inline or queued as a separate object.
    static constexpr bool kValueType = [] {
        if constexpr (requires { NrbfRecord<T>::valueType; })
            return NrbfRecord<T>::valueType;
        else
            return false;
    }();
    static constexpr NrbfCategory kCategory = kValueType ? NrbfCategory::Value : NrbfCategory::Reference;
    static constexpr bool kGameLibrary = true;
    static void fullName(std::string& out, const NrbfNames&) { out += NrbfRecord<T>::name; }

    // Lists the members in the order of the fields tuple. The fold over the comma operator runs
    // from left to right, so that order is guaranteed.
    static NrbfClassMeta meta(const NrbfNames& names) {
        NrbfClassMeta m{std::string(NrbfRecord<T>::name), false, {}};
        std::apply(
            [&](const auto&... field) {
                (m.members.push_back(NrbfMember{
                     std::string(field.name),
                     nrbf_detail::memberTypeOf<
                         typename nrbf_detail::FieldMember<std::remove_cvref_t<decltype(field)>>::type>(
                         names)}),
                 ...);
            },
            NrbfRecord<T>::fields);
        return m;
    }

    static void writeObject(NrbfWriter& w, int32_t id, const T& v) {
        w.beginClass(id, typeid(T), [&] { return meta(w.names()); });
        // Walks the same tuple as meta, which keeps the values in step with the declared members.
        // Value fields are written in full here, reference fields only as references.
        std::apply([&](const auto&... field) { (nrbf_detail::writeValue(w, v.*(field.member)), ...); },
                   NrbfRecord<T>::fields);
    }

    static T readObject(NrbfBinder& b, const NrbfObject& object) {
        b.checkClass(object, typeid(T), [&] { return meta(b.names()); });
        // One more than the member count, so that a record without fields still counts.
        b.spend(object.members.size() + 1);
        T out{};
        size_t i = 0;
        // Fields and stored members are matched by position through i. The comma fold finishes one
        // assignment before it starts the next, so i++ takes the members in order.
        std::apply(
            [&](const auto&... field) {
                ((out.*(field.member) = nrbf_detail::readValue<
                      typename nrbf_detail::FieldMember<std::remove_cvref_t<decltype(field)>>::type>(
                      b, object.members[i++])),
                 ...);
            },
            NrbfRecord<T>::fields);
        return out;
    }
};

template <class T>
struct NrbfType<NetList<T>> {
    static constexpr NrbfCategory kCategory = NrbfCategory::Reference;
    static constexpr bool kGameLibrary = false;
    // For a list of ints this gives "System.Collections.Generic.List`1[[System.Int32, ", then the
    // system library name and "]]". A nested list repeats the pattern inside the brackets.
    static void fullName(std::string& out, const NrbfNames& names) {
        out += "System.Collections.Generic.List`1[[";
        nrbf_detail::assemblyQualifiedName<T>(out, names);
        out += "]]";
    }
    static NrbfClassMeta meta(const NrbfNames& names) {
        NrbfClassMeta m{"", true, {}};
        fullName(m.name, names);
        // writeObject sends the storage reference, count and version in this order, and readObject
        // takes them by index 0, 1 and 2.
        m.members = {NrbfMember{"_items", nrbf_detail::arrayTypeOf<T>(names)},
                     NrbfMember{"_size", nrbf_detail::memberTypeOf<int32_t>(names)},
                     NrbfMember{"_version", nrbf_detail::memberTypeOf<int32_t>(names)}};
        return m;
    }

    static void writeObject(NrbfWriter& w, int32_t id, const NetList<T>& list) {
        w.beginClass(id, typeid(NetList<T>), [&] { return meta(w.names()); });
        bool isNew = true;
        // Lists without capacity can share one empty storage object. The first one with a given
        // identity queues the array body; a later one with the same identity writes just a
        // reference to the same id. With capacity, isNew keeps its initial true and the list gets
        // its own storage.
        const int32_t storageId =
            list.Capacity() == 0 ? w.sharedObjectId(list.EmptyStorageIdentity(), isNew) : w.newObjectId();
        w.writeReference(storageId);
        if (isNew) w.enqueue([&w, &list, storageId] { writeStorage(w, storageId, list); });
        w.stream().WriteInt32(list.Count());
        w.stream().WriteInt32(list.Version());
    }

    static void writeStorage(NrbfWriter& w, int32_t id, const NetList<T>& list) {
        const int32_t padding = list.Capacity() - list.Count();
        if constexpr (std::is_same_v<T, int32_t>) {
            // Old values past the count belong to the stored form, so they follow the live ones.
            // With capacity 8, three items and two old values, five ints are passed and 5 - 2 = 3
            // slots are left as padding.
            std::vector<int32_t> used(list.Items().begin(), list.Items().end());
            used.insert(used.end(), list.Tail().begin(), list.Tail().end());
            w.writeInt32Array(id, used, padding - static_cast<int32_t>(list.Tail().size()));
        } else {
            // The parser accepts primitive arrays of Int32 only, so a float or bool list is
            // stopped at compile time.
            static_assert(NrbfType<T>::kCategory != NrbfCategory::Primitive,
                          "only int lists among primitives");
            // The array record takes the element type itself, while the _items member in meta
            // declares the array type with its brackets.
            w.beginBinaryArray(id, list.Capacity(), nrbf_detail::memberTypeOf<T>(w.names()));
            for (const T& item : list) nrbf_detail::writeValue(w, item);
            if (nrbf_detail::isPaddedWithNulls<T>()) {
                // The spare slots go out as one run: capacity 4 with one item asks for three
                // nulls. A full list asks for zero.
                w.writeNullRun(padding);
            } else {
                // Old values fill the first spare slots. With capacity 8, five items and two old
                // values, the padding is 3: two old values and then one default element.
                for (const T& stale : list.Tail()) nrbf_detail::writeValue(w, stale);
                const T empty{};
                for (auto i = static_cast<int32_t>(list.Tail().size()); i < padding; ++i)
                    nrbf_detail::writeValue(w, empty);
            }
        }
    }

    static NetList<T> readObject(NrbfBinder& b, const NrbfObject& object) {
        b.checkClass(object, typeid(NetList<T>), [&] { return meta(b.names()); });
        const NrbfObject& storage = b.resolve(object.members[0], "list storage");
        const int32_t size = b.int32(object.members[1]);
        const int32_t version = b.int32(object.members[2]);
        std::vector<T> items;
        if constexpr (std::is_same_v<T, int32_t>) {
            if (storage.kind != NrbfObject::Kind::PrimitiveArray) b.failKind(storage, "an int array");
        } else {
            if (storage.kind != NrbfObject::Kind::Array) b.failKind(storage, "an array");
            // Compares the array's declared element type with the one T would be written with, so
            // storage of another record type is refused even if it is empty.
            if (!(storage.elementType == nrbf_detail::memberTypeOf<T>(b.names())))
                NrbfBinder::fail("list storage holds another element type");
        }
        // Has to come before the reserve and the iterator arithmetic below, which both trust size
        // to lie between zero and the storage length.
        if (size < 0 || size > storage.length) NrbfBinder::fail("list size outside its storage");
        b.spend(static_cast<size_t>(size) + 1);
        items.reserve(static_cast<size_t>(size));
        // Old values past the count matter only for plain value elements.
        std::vector<T> tail;
        if constexpr (std::is_same_v<T, int32_t>) {
            // Splits the storage at the count. With length 8 and size 3, three values become items
            // and the other five, zeros included, become the tail.
            items.assign(storage.int32s.begin(), storage.int32s.begin() + size);
            tail.assign(storage.int32s.begin() + size, storage.int32s.end());
        } else {
            constexpr bool keepTail = !NetHoldsReferences<T>::value;
            for (const NrbfArrayRun& run : storage.runs) {
                const bool inside = static_cast<int32_t>(items.size()) < size;
                // Elements that hold references keep nothing past the count, so reading can stop
                // there. With size 2 and the runs A, B and two nulls, the loop ends at the third
                // run before its null is looked at.
                if (!inside && !keepTail) break;
                if (run.value.kind == NrbfValue::Kind::Null) {
                    if (inside || keepTail) NrbfBinder::fail("null element inside a list");
                    break;
                }
                b.spend(1);
                (inside ? items : tail).push_back(nrbf_detail::readValue<T>(b, run.value));
            }
        }
        // Storage of length zero also hands over an identity obtained from its id, the counterpart
        // of sharedObjectId in writeObject. This lets lists that shared one empty array in the
        // message share it again when written.
        return NetList<T>::Restore(std::move(items), std::move(tail), storage.length, version,
                                   storage.length == 0 ? b.emptyStorage(storage.id) : nullptr);
    }
};

template <class K, class V>
struct NrbfType<NetDictionary<K, V>> {
    static constexpr NrbfCategory kCategory = NrbfCategory::Reference;
    static constexpr bool kGameLibrary = false;

    // These empty types exist only for their typeid, which serves as the key for layouts that have
    // no C++ type of their own. Being nested in the template, they differ for each pair of K and
    // V.
    struct EmptyTag {};
    struct ComparerTag {};
    struct PairTag {};

    // Each argument has its own brackets inside an outer pair, so K and V come out as "[[K],[V]]"
    // with the library name after each type.
    static void genericArguments(std::string& out, const NrbfNames& names) {
        out += "[[";
        nrbf_detail::assemblyQualifiedName<K>(out, names);
        out += "],[";
        nrbf_detail::assemblyQualifiedName<V>(out, names);
        out += "]]";
    }
    static void fullName(std::string& out, const NrbfNames& names) {
        out += "System.Collections.Generic.Dictionary`2";
        genericArguments(out, names);
    }
    static std::string pairName(const NrbfNames& names) {
        std::string out = "System.Collections.Generic.KeyValuePair`2";
        genericArguments(out, names);
        return out;
    }
    // The comparer has no members, so its class name is its whole content. The name depends on K:
    // enum keys and other keys use different comparer classes.
    static NrbfClassMeta comparerMeta(const NrbfNames& names) {
        NrbfClassMeta m{std::is_enum_v<K> ? "System.Collections.Generic.EnumEqualityComparer`1[["
                                          : "System.Collections.Generic.GenericEqualityComparer`1[[",
                        true,
                        {}};
        nrbf_detail::assemblyQualifiedName<K>(m.name, names);
        m.name += "]]";
        return m;
    }
    static NrbfMemberType systemClass(std::string name) {
        NrbfMemberType type;
        type.binaryType = NrbfBinaryType::SystemClass;
        type.className = std::move(name);
        return type;
    }
    // There are two layouts, with three members or four. They need separate typeid keys in
    // writeObject and readObject, because one key stands for one layout.
    static NrbfClassMeta meta(const NrbfNames& names, bool withPairs) {
        NrbfClassMeta m{"", true, {}};
        fullName(m.name, names);
        const NrbfMemberType int32 = nrbf_detail::memberTypeOf<int32_t>(names);
        m.members = {NrbfMember{"Version", int32},
                     NrbfMember{"Comparer", systemClass(comparerMeta(names).name)},
                     NrbfMember{"HashSize", int32}};
        if (withPairs) m.members.push_back(NrbfMember{"KeyValuePairs", systemClass(pairName(names) + "[]")});
        return m;
    }
    static NrbfClassMeta pairMeta(const NrbfNames& names) {
        return NrbfClassMeta{pairName(names),
                             true,
                             {NrbfMember{"key", nrbf_detail::memberTypeOf<K>(names)},
                              NrbfMember{"value", nrbf_detail::memberTypeOf<V>(names)}}};
    }

    static void writeObject(NrbfWriter& w, int32_t id, const NetDictionary<K, V>& dict) {
        // Without buckets the reference library writes no pair array.
        const bool withPairs = dict.HashSize() != 0;
        // The choice follows the bucket count and not the number of entries, so a dictionary with
        // buckets but no entries still gets the four-member layout and an array of length 0.
        w.beginClass(
            id, withPairs ? std::type_index(typeid(NetDictionary<K, V>)) : std::type_index(typeid(EmptyTag)),
            [&] { return meta(w.names(), withPairs); });
        w.stream().WriteInt32(dict.Version());
        const int32_t comparerId = w.newObjectId();
        w.writeReference(comparerId);
        // The comparer body is queued before the pair array. Its id is copied because this
        // function has returned by the time the body is written. Each dictionary gets a comparer
        // object of its own.
        w.enqueue([&w, comparerId] {
            w.beginClass(comparerId, typeid(ComparerTag), [&] { return comparerMeta(w.names()); });
        });
        w.stream().WriteInt32(dict.HashSize());
        if (!withPairs) return;
        const int32_t pairsId = w.newObjectId();
        w.writeReference(pairsId);
        // The dictionary is captured by reference, so it must stay alive and unchanged until the
        // queue has run. Otherwise the entries may no longer match the count written at the start
        // of the array.
        w.enqueue([&w, &dict, pairsId] {
            w.beginBinaryArray(pairsId, dict.Count(), systemClass(pairName(w.names())));
            dict.ForEach([&](const K& key, const V& value) {
                // A pair is a value type, so it is written inline in the array under a value id,
                // with key and value in the order that pairMeta declares.
                w.beginClass(w.newValueId(), typeid(PairTag), [&] { return pairMeta(w.names()); });
                nrbf_detail::writeValue(w, key);
                nrbf_detail::writeValue(w, value);
            });
        });
    }

    static NetDictionary<K, V> readObject(NrbfBinder& b, const NrbfObject& object) {
        // Must come first: meta is set only for class objects and is null for strings and arrays,
        // so the next line would dereference a null pointer.
        if (object.kind != NrbfObject::Kind::Class) b.failKind(object, "a dictionary");
        // The member count only selects which of the two layouts to check against. Any count other
        // than 4 is compared with the three-member one.
        const bool withPairs = object.meta->members.size() == 4;
        b.checkClass(
            object,
            withPairs ? std::type_index(typeid(NetDictionary<K, V>)) : std::type_index(typeid(EmptyTag)),
            [&] { return meta(b.names(), withPairs); });
        const int32_t version = b.int32(object.members[0]);
        // A null comparer is accepted. If there is one, its class must be the one that belongs to
        // K, but nothing is taken from it.
        if (object.members[1].kind != NrbfValue::Kind::Null) {
            const NrbfObject& comparer = b.resolve(object.members[1], "comparer");
            b.checkClass(comparer, typeid(ComparerTag), [&] { return comparerMeta(b.names()); });
        }
        const int32_t hashSize = b.int32(object.members[2]);
        if (hashSize < 0 || hashSize > NrbfLimits::kMaxArrayLength)
            NrbfBinder::fail("bad dictionary bucket count");
        // The pair array must be there exactly when there are buckets. A bucket count of 7 in a
        // three-member object is refused, and so is 0 in a four-member one.
        if (withPairs != (hashSize != 0)) NrbfBinder::fail("dictionary bucket count and pairs disagree");
        std::vector<std::pair<K, V>> entries;
        if (withPairs) {
            const NrbfObject& pairs = b.resolve(object.members[3], "dictionary pairs");
            if (pairs.kind != NrbfObject::Kind::Array) b.failKind(pairs, "an array");
            if (!(pairs.elementType == systemClass(pairName(b.names()))))
                NrbfBinder::fail("dictionary pairs of another type");
            for (const NrbfArrayRun& run : pairs.runs) {
                if (run.value.kind == NrbfValue::Kind::Null) NrbfBinder::fail("null dictionary pair");
                const NrbfObject& pair = b.resolve(run.value, "dictionary pair");
                // Pairs are read here directly and not through readValue, so this loop has to make
                // the enter and leave calls itself.
                b.enter(pair);
                b.checkClass(pair, typeid(PairTag), [&] { return pairMeta(b.names()); });
                b.spend(2);
                K key = nrbf_detail::readValue<K>(b, pair.members[0]);
                V value = nrbf_detail::readValue<V>(b, pair.members[1]);
                // Entries keep the order in which the pairs stand in the message.
                entries.emplace_back(std::move(key), std::move(value));
                b.leave(pair);
            }
        }
        // Only Restore is inside the try block. Its invalid_argument is turned into a binder
        // failure, so callers handle a repeated key like other bad input.
        try {
            return NetDictionary<K, V>::Restore(hashSize, version, std::move(entries));
        } catch (const std::invalid_argument&) {
            NrbfBinder::fail("repeated dictionary key");
        }
    }
};

}  // namespace platform::serial
