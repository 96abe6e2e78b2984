#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::serial {

// Record kinds of the MS-NRBF stream (the published binary remoting format).
enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

// The declared type of one member or array element: its binary type plus the
// class name (SystemClass, Class) or primitive kind (Primitive, PrimitiveArray).
// For Class, `gameLibrary` marks the game's own library (the only one written).
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
    std::string className;
    bool gameLibrary = false;

    bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfMember {
    std::string name;
    NrbfMemberType type;

    bool operator==(const NrbfMember&) const = default;
};

// A class record's metadata: name, whether it belongs to the system library
// (written without a library id) and its members in order.
struct NrbfClassMeta {
    std::string name;
    bool system = false;
    std::vector<NrbfMember> members;

    bool operator==(const NrbfClassMeta&) const = default;
};

// Names that depend on the game's library setting.
struct NrbfNames {
    // The library's full name as written in its library record.
    std::string library;
    static constexpr const char* kSystemLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    static NrbfNames forLibrary(const std::string& name) {
        return NrbfNames{name + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
    }
};

// Bounds the reader applies to anything read from outside.
struct NrbfLimits {
    static constexpr int32_t kMaxArrayLength = 1 << 20;
    static constexpr int32_t kMaxMembers = 4096;
    static constexpr int kMaxDepth = 32;
};

}  // namespace platform::serial
