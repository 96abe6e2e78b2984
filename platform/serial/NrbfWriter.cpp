/*
 * Serializes an object graph as one binary message. The run method writes the header, lets the
 * caller write the root object, then drains a queue of object bodies that may themselves queue
 * more. The other methods append single records to the same stream and draw object and library ids
 * from one counter, so the order of calls decides both the bytes and the numbering. Records that
 * name the game's library rely on its record being written before them.
 */
#include "platform/serial/NrbfWriter.h"

#include <algorithm>
#include <vector>

namespace platform::serial {

namespace {
// One write of at most this many bytes cannot change how the stream's
// capacity grows, so texts go out in such chunks; int arrays go out in the
// reference formatter's 4096-byte blocks, whose size does matter.
constexpr size_t kSmallWrite = 255;
constexpr size_t kArrayBlock = 4096;
// Identity of the empty text, one shared instance in the reference runtime.
constexpr char kEmptyText = 0;
}  // namespace

NrbfWriter::NrbfWriter(const NrbfNames& names) : names_(names) {}

// The root gets id 1 when nothing has drawn an id before. The stream is moved out at the end while
// the counter, metadata and shared identities stay as they were, so use one writer per message.
NetMemoryStream NrbfWriter::run(const std::function<void(int32_t rootId)>& writeRoot) {
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader));
    stream_.WriteInt32(1);
    stream_.WriteInt32(-1);
    stream_.WriteInt32(1);
    stream_.WriteInt32(0);
    writeRoot(newObjectId());
    while (!queue_.empty()) {
        // The body is taken off the queue before it runs because it may enqueue further objects;
        // those go to the back and the loop goes on until none are left.
        auto body = std::move(queue_.front());
        queue_.pop_front();
        body();
    }
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::MessageEnd));
    return std::move(stream_);
}

// The length is in bytes, seven bits at a time from the lowest, with the high bit set while more
// follow: 300 becomes AC 02. An empty text still writes one zero byte, hence the do-while.
void NrbfWriter::writeLengthPrefixed(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        stream_.WriteByte(b);
    } while (length);
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t pos = 0; pos < text.size(); pos += kSmallWrite)
        stream_.Write({data + pos, std::min(kSmallWrite, text.size() - pos)});
}

void NrbfWriter::writeString(std::string_view text) {
    bool isNew = true;
    // Only the first empty text is written as a string; later ones become references to it. The
    // lookup can use up an id even then, see sharedObjectId.
    const int32_t id = text.empty() ? sharedObjectId(&kEmptyText, isNew) : newObjectId();
    if (!isNew) {
        writeReference(id);
        return;
    }
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::BinaryObjectString));
    stream_.WriteInt32(id);
    writeLengthPrefixed(text);
}

void NrbfWriter::writeNull() {
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::ObjectNull));
}

// Picks the shortest record for the run: one null takes 1 byte, 2 to 255 take 2 bytes, and 256 or
// more take 5. A count of zero or less writes nothing.
void NrbfWriter::writeNullRun(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        writeNull();
    } else if (count < 256) {
        stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple256));
        stream_.WriteByte(static_cast<uint8_t>(count));
    } else {
        stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple));
        stream_.WriteInt32(count);
    }
}

void NrbfWriter::writeReference(int32_t id) {
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::MemberReference));
    stream_.WriteInt32(id);
}

// The padding counts towards the stored length and must not be negative, since the buffer below is
// sized from the total but filled from the items.
void NrbfWriter::writeInt32Array(int32_t id, std::span<const int32_t> items, int32_t zeroPadding) {
    const auto length = static_cast<int32_t>(items.size()) + zeroPadding;
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::ArraySinglePrimitive));
    stream_.WriteInt32(id);
    stream_.WriteInt32(length);
    stream_.WriteByte(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
    if (length <= 2) {
        for (int32_t v : items) stream_.WriteInt32(v);
        for (int32_t i = 0; i < zeroPadding; ++i) stream_.WriteInt32(0);
        return;
    }
    // The buffer starts zeroed, so the padding needs no loop here. Bytes are laid out low first
    // whatever the host's order, and 3000 ints go out as writes of 4096, 4096 and 3808 bytes.
    std::vector<uint8_t> raw(static_cast<size_t>(length) * 4, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        const auto u = static_cast<uint32_t>(items[i]);
        raw[i * 4] = static_cast<uint8_t>(u);
        raw[i * 4 + 1] = static_cast<uint8_t>(u >> 8);
        raw[i * 4 + 2] = static_cast<uint8_t>(u >> 16);
        raw[i * 4 + 3] = static_cast<uint8_t>(u >> 24);
    }
    for (size_t pos = 0; pos < raw.size(); pos += kArrayBlock)
        stream_.Write({raw.data() + pos, std::min(kArrayBlock, raw.size() - pos)});
}

void NrbfWriter::beginBinaryArray(int32_t id, int32_t length, const NrbfMemberType& element) {
    // This has to come before the record type byte, or the library record would land inside the
    // array record. The array's id is already drawn, so a library first used here gets a higher id
    // than the array it precedes.
    if (element.binaryType == NrbfBinaryType::Class && element.gameLibrary) ensureLibrary();
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::BinaryArray));
    stream_.WriteInt32(id);
    stream_.WriteByte(0);  // single dimension
    stream_.WriteInt32(1);
    stream_.WriteInt32(length);
    stream_.WriteByte(static_cast<uint8_t>(element.binaryType));
    writeTypeInfo(element);
}

// With the counter at 5, looking up A, A, B, A returns 5, 5, 6, 5 and leaves the counter at 8: the
// last lookup draws 7 and drops it. A null identity is new each time and is not remembered.
int32_t NrbfWriter::sharedObjectId(const void* identity, bool& isNew) {
    if (identity && identity == previous_) {
        isNew = false;
        return previousId_;
    }
    const int32_t id = nextId_++;
    if (!identity) {
        isNew = true;
        previous_ = nullptr;
        return id;
    }
    auto [it, fresh] = shared_.try_emplace(identity, id);
    isNew = fresh;
    previous_ = identity;
    previousId_ = it->second;
    return it->second;
}

void NrbfWriter::ensureLibrary() {
    // Ids start at 1, so 0 can mark a library that is not written yet.
    if (libraryId_ != 0) return;
    libraryId_ = newObjectId();
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::BinaryLibrary));
    stream_.WriteInt32(libraryId_);
    writeLengthPrefixed(names_.library);
}

void NrbfWriter::writeClassWithId(int32_t id, int32_t metadataId) {
    stream_.WriteByte(static_cast<uint8_t>(NrbfRecordType::ClassWithId));
    stream_.WriteInt32(id);
    stream_.WriteInt32(metadataId);
}

void NrbfWriter::writeClassRecord(int32_t id, const NrbfClassMeta& meta) {
    // A system class can still have members whose type lives in the game's library, so the members
    // are checked too.
    bool needsLibrary = !meta.system;
    for (const auto& member : meta.members)
        needsLibrary |= member.type.binaryType == NrbfBinaryType::Class && member.type.gameLibrary;
    if (needsLibrary) ensureLibrary();
    stream_.WriteByte(static_cast<uint8_t>(meta.system ? NrbfRecordType::SystemClassWithMembersAndTypes
                                                       : NrbfRecordType::ClassWithMembersAndTypes));
    stream_.WriteInt32(id);
    writeLengthPrefixed(meta.name);
    stream_.WriteInt32(static_cast<int32_t>(meta.members.size()));
    // Names, type bytes and type details form three parallel lists in member order, so these loops
    // cannot be merged into one.
    for (const auto& member : meta.members) writeLengthPrefixed(member.name);
    for (const auto& member : meta.members) stream_.WriteByte(static_cast<uint8_t>(member.type.binaryType));
    for (const auto& member : meta.members) writeTypeInfo(member.type);
    if (!meta.system) stream_.WriteInt32(libraryId_);
}

// Writes only the detail that the type byte calls for; kinds not listed add nothing.
void NrbfWriter::writeTypeInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            stream_.WriteByte(static_cast<uint8_t>(type.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            writeLengthPrefixed(type.className);
            break;
        case NrbfBinaryType::Class:
            writeLengthPrefixed(type.className);
            stream_.WriteInt32(libraryId_);
            break;
        default:
            break;
    }
}

}  // namespace platform::serial
