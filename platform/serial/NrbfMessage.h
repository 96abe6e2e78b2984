#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/serial/NrbfFormat.h"

namespace platform::serial {

// A member value or array element as read: a primitive, null, or a reference
// to an object of the message (inline objects are registered under their id).
struct NrbfValue {
    enum class Kind : uint8_t { Null, Boolean, Int32, Single, Reference };
    Kind kind = Kind::Null;
    int32_t int32 = 0;  // Int32 value, Boolean 0/1, or the referenced id
    float single = 0;
};

// A run of array elements: one value, or `count` nulls.
struct NrbfArrayRun {
    NrbfValue value;
    int32_t count = 1;
};

struct NrbfObject {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    const NrbfClassMeta* meta = nullptr;  // Class
    std::vector<NrbfValue> members;       // Class, in meta's order
    std::string text;                     // String
    std::vector<int32_t> int32s;          // PrimitiveArray (Int32 only)
    NrbfMemberType elementType;           // Array
    int32_t length = 0;                   // PrimitiveArray, Array
    std::vector<NrbfArrayRun> runs;       // Array
};

// One MS-NRBF message parsed into its objects, without interpreting them.
// Parsing is hardened against any input: every length and count is checked
// against the bytes left, nesting is bounded, unknown record kinds and
// classes of other libraries are refused; anything wrong raises SerialError
// naming the offset. Bytes after the message end (the zero padding of the
// stored buffer) are not read.
class NrbfMessage {
public:
    static NrbfMessage parse(std::span<const uint8_t> bytes, const NrbfNames& names);

    int32_t rootId() const { return rootId_; }
    // The object with this id, or null when there is none.
    const NrbfObject* find(int32_t id) const;
    size_t inputSize() const { return inputSize_; }

private:
    friend class NrbfParser;
    int32_t rootId_ = 0;
    size_t inputSize_ = 0;
    std::unordered_map<int32_t, NrbfObject> objects_;
    std::deque<NrbfClassMeta> metas_;
};

}  // namespace platform::serial
