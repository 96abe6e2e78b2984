#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/serial/NetMemoryStream.h"
#include "platform/serial/NrbfFormat.h"

namespace platform::serial {

// The record-level half of the serializer: writes one message in the order
// and with the object ids of the reference runtime's formatter. Objects get
// ids from one counter shared with library records; value types (enums,
// structs) are written inline under a fresh negative id; other objects are
// written as a reference and queued; a type's metadata is written once and
// later objects of the type refer to it. NrbfType<T> drives it per type.
class NrbfWriter {
public:
    explicit NrbfWriter(const NrbfNames& names);

    const NrbfNames& names() const { return names_; }
    NetMemoryStream& stream() { return stream_; }

    // Ids follow the reference formatter: one counter for objects and library
    // records, where looking up an object again costs an id too, unless it is
    // the object looked up last. Value types take the next id negated.
    int32_t newObjectId() {
        previous_ = nullptr;
        return nextId_++;
    }
    int32_t newValueId() { return -(nextId_++); }
    // An object that may occur several times (a shared empty array, the
    // empty text); isNew tells whether it still has to be written.
    int32_t sharedObjectId(const void* identity, bool& isNew);

    // Writes the class record for object `id`: a reference to earlier
    // metadata of `type` when there is one, otherwise the full record, after
    // the library record when this is the first use of the game's library.
    template <class Describe>
    void beginClass(int32_t id, std::type_index type, Describe&& describe) {
        auto it = metadata_.find(type);
        if (it != metadata_.end()) {
            writeClassWithId(id, it->second);
            return;
        }
        metadata_.emplace(type, id);
        writeClassRecord(id, describe());
    }

    // A string object; non-empty texts are written as distinct objects.
    void writeString(std::string_view text);
    void writeNull();
    void writeNullRun(int32_t count);
    void writeReference(int32_t id);
    void writeLengthPrefixed(std::string_view text);

    // Queues an object body written after the current one (first in, first out).
    void enqueue(std::function<void()> body) { queue_.push_back(std::move(body)); }

    // A primitive int array: `items` followed by `zeroPadding` zeros.
    void writeInt32Array(int32_t id, std::span<const int32_t> items, int32_t zeroPadding);
    // The record opening a single-dimension array; the elements follow.
    void beginBinaryArray(int32_t id, int32_t length, const NrbfMemberType& element);

    // Header, root body, queued bodies, message end.
    NetMemoryStream run(const std::function<void(int32_t rootId)>& writeRoot);

private:
    void ensureLibrary();
    void writeClassWithId(int32_t id, int32_t metadataId);
    void writeClassRecord(int32_t id, const NrbfClassMeta& meta);
    void writeTypeInfo(const NrbfMemberType& type);

    NrbfNames names_;
    NetMemoryStream stream_;
    int32_t nextId_ = 1;
    int32_t libraryId_ = 0;
    const void* previous_ = nullptr;
    int32_t previousId_ = 0;
    std::unordered_map<std::type_index, int32_t> metadata_;
    std::unordered_map<const void*, int32_t> shared_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace platform::serial
