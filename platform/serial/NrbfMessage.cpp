/*
 * Turns a byte span into a table of objects in one forward pass. run checks the header, then hands
 * records to readObjectRecord, which recurses through class members and array elements and
 * registers what it finds in the message under its id. Nested objects come back as references, so
 * inline and referenced objects look alike to the caller. The state shared by the methods is the
 * read position, the declared libraries and the class layouts seen so far; layouts and libraries
 * have to be read before the records that name them. Bad input ends the parse with a SerialError.
 */
#include "platform/serial/NrbfMessage.h"

#include <cstring>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/serial/SerialError.h"

namespace platform::serial {

// The parser behind NrbfMessage::parse.
class NrbfParser {
public:
    // The parser keeps a span and two references and copies nothing, so the bytes, the names and
    // the message must outlive it.
    NrbfParser(std::span<const uint8_t> bytes, const NrbfNames& names, NrbfMessage& out)
        : bytes_(bytes), names_(names), out_(out) {}

    // Reads the header and then top-level records until the end marker. Library records are
    // handled here; other records go to readObjectRecord. An input that stops before the end
    // marker fails in readByte, so a cut-off message is not taken as complete.
    void run() {
        out_.inputSize_ = bytes_.size();
        if (readByte() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
            fail("stream header expected");
        out_.rootId_ = readInt32();
        readInt32();  // header id
        const int32_t major = readInt32();
        const int32_t minor = readInt32();
        if (major != 1 || minor != 0) fail(fmt::format("unsupported format version {}.{}", major, minor));
        for (;;) {
            const size_t at = pos_;
            const auto type = static_cast<NrbfRecordType>(readByte());
            if (type == NrbfRecordType::MessageEnd) break;
            if (type == NrbfRecordType::BinaryLibrary) {
                readLibrary();
                continue;
            }
            // readObjectRecord reads the record type itself, so the position goes back to the type
            // byte that was just consumed.
            pos_ = at;
            const NrbfValue value = readObjectRecord(0, false);
            // Objects are already in the table at this point and the returned value only says what
            // was read. A null record comes back with kind Null and is refused here.
            if (value.kind != NrbfValue::Kind::Reference || value.int32 == 0)
                fail("object record expected at top level", at);
        }
        // The root can be looked up only after the loop, since its record may stand anywhere among
        // the top-level ones. Other references are not checked, so find can still return null for
        // an id that some member names.
        if (!out_.find(out_.rootId_)) fail(fmt::format("root object {} missing", out_.rootId_));
    }

private:
    // Callers save the position before reading an item and pass it as `at`, so the message points
    // to the start of the bad item and not to the byte after it.
    [[noreturn]] void fail(const std::string& what, size_t at) const {
        throw SerialError(fmt::format("NRBF: {} (offset {})", what, at));
    }
    [[noreturn]] void fail(const std::string& what) const { fail(what, pos_); }

    // The position moves forward only after a check against this value, so it stays at or below
    // the input size and the unsigned subtraction cannot wrap.
    size_t left() const { return bytes_.size() - pos_; }

    // Comparing with the bytes left avoids the sum pos_ + n, which could overflow for a large n.
    void need(size_t n) const {
        if (left() < n) fail("truncated input");
    }

    uint8_t readByte() {
        need(1);
        return bytes_[pos_++];
    }

    // Builds the value from little-endian bytes by shifting, so host byte order and alignment do
    // not matter. Bytes 01 02 00 00 give 1 + (2 << 8) = 513. The unsigned type keeps the shift by
    // 24 well defined for a high top byte.
    int32_t readInt32() {
        need(4);
        uint32_t v = uint32_t{bytes_[pos_]} | (uint32_t{bytes_[pos_ + 1]} << 8) |
                     (uint32_t{bytes_[pos_ + 2]} << 16) | (uint32_t{bytes_[pos_ + 3]} << 24);
        pos_ += 4;
        return static_cast<int32_t>(v);
    }

    // A count or length: non-negative, and each unit needs at least
    // `minBytes` of the input still unread.
    int32_t readCount(const char* what, size_t minBytes, int32_t max) {
        const size_t at = pos_;
        const int32_t n = readInt32();
        if (n < 0) fail(fmt::format("negative {}", what), at);
        if (n > max) fail(fmt::format("{} {} too large", what, n), at);
        // The product is taken in 64 bits so it cannot wrap. A count of 100 with minBytes 4 needs
        // 400 unread bytes. Callers size their vectors from the result, so this check has to come
        // before any allocation.
        if (static_cast<uint64_t>(n) * minBytes > left())
            fail(fmt::format("{} {} exceeds the input", what, n), at);
        return n;
    }

    std::string readString() {
        const size_t at = pos_;
        uint32_t length = 0;
        // The length is stored in groups of seven bits, lowest group first, with the top bit
        // meaning that another byte follows. Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. A
        // sixth byte would need shift 35, beyond 32 bits, and is refused.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) fail("bad string length", at);
            const uint8_t b = readByte();
            length |= uint32_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) break;
        }
        if (length > left()) fail("string longer than the input", at);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        if (!validUtf8(text)) fail("string is not valid UTF-8", at);
        return text;
    }

    // Decodes each sequence to its code point, because a correct bit pattern alone does not make
    // valid UTF-8. An empty string passes.
    static bool validUtf8(const std::string& s) {
        size_t i = 0;
        while (i < s.size()) {
            const auto c = static_cast<uint8_t>(s[i]);
            size_t extra;
            uint32_t cp;
            if (c < 0x80) {
                ++i;
                continue;
            } else if ((c & 0xE0) == 0xC0) {
                extra = 1;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                extra = 2;
                cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                extra = 3;
                cp = c & 0x07;
            } else {
                return false;
            }
            // The last continuation byte sits at i + extra, so that index must be inside the
            // string before the loop below reads it.
            if (i + extra >= s.size()) return false;
            for (size_t k = 1; k <= extra; ++k) {
                const auto cc = static_cast<uint8_t>(s[i + k]);
                if ((cc & 0xC0) != 0x80) return false;
                cp = (cp << 6) | (cc & 0x3F);
            }
            static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
            // kMin is indexed by the number of continuation bytes and refuses overlong forms: C1
            // BF decodes to 0x7F, below the 0x80 minimum for two bytes. Surrogates and values
            // above 0x10FFFF are refused too. Entry 0 is just a filler, since ASCII is handled
            // earlier.
            if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            i += extra + 1;
        }
        return true;
    }

    // A library with another name is accepted and stored as false; it causes an error only when a
    // class refers to it. Since emplace does not overwrite, a second record with the same id is
    // detected and refused.
    void readLibrary() {
        const size_t at = pos_;
        const int32_t id = readInt32();
        std::string name = readString();
        if (id == 0 || !libraries_.emplace(id, name == names_.library).second)
            fail(fmt::format("bad or repeated library id {}", id), at);
    }

    // Tells two cases apart: an id that was not declared throws here, while a declared library of
    // another name returns false and leaves the error to the caller.
    bool gameLibrary(int32_t id, size_t at) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) fail(fmt::format("unknown library id {}", id), at);
        return it->second;
    }

    NrbfPrimitiveType readPrimitiveType() {
        const size_t at = pos_;
        const auto p = static_cast<NrbfPrimitiveType>(readByte());
        // The size of a raw value follows from its type, so an unsupported type must stop the
        // parse before any value is read with the wrong width.
        if (p != NrbfPrimitiveType::Boolean && p != NrbfPrimitiveType::Int32 &&
            p != NrbfPrimitiveType::Single)
            fail(fmt::format("unsupported primitive type {}", static_cast<int>(p)), at);
        return p;
    }

    // Reads the extra data that follows a binary type already stored in `type`: a primitive code,
    // a class name, or a class name with a library id. Strings and the object and string arrays
    // have none, and reading a byte for them would shift everything after it.
    void readTypeInfo(NrbfMemberType& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                type.primitive = readPrimitiveType();
                break;
            case NrbfBinaryType::SystemClass:
                type.className = readString();
                break;
            case NrbfBinaryType::Class: {
                type.className = readString();
                const size_t at = pos_;
                if (!gameLibrary(readInt32(), at)) fail("class of an unknown library", at);
                type.gameLibrary = true;
                break;
            }
            case NrbfBinaryType::String:
            case NrbfBinaryType::Object:
            case NrbfBinaryType::ObjectArray:
            case NrbfBinaryType::StringArray:
                break;
            default:
                fail(fmt::format("bad binary type {}", static_cast<int>(type.binaryType)));
        }
    }

    // Registers an empty object under a new id; only 0 and repeated ids are refused, so negative
    // ids pass. The returned reference survives later insertions, because unordered_map does not
    // move its elements when it grows.
    NrbfObject& addObject(int32_t id, size_t at) {
        if (id == 0) fail("object id 0", at);
        auto [it, fresh] = out_.objects_.try_emplace(id);
        if (!fresh) fail(fmt::format("repeated object id {}", id), at);
        it->second.id = id;
        return it->second;
    }

    NrbfValue readPrimitive(NrbfPrimitiveType type) {
        NrbfValue v;
        switch (type) {
            case NrbfPrimitiveType::Boolean:
                v.kind = NrbfValue::Kind::Boolean;
                v.int32 = readByte() != 0;
                break;
            case NrbfPrimitiveType::Int32:
                v.kind = NrbfValue::Kind::Int32;
                v.int32 = readInt32();
                break;
            case NrbfPrimitiveType::Single: {
                v.kind = NrbfValue::Kind::Single;
                const int32_t raw = readInt32();
                // Copies the bit pattern instead of converting the number, so NaN payloads and
                // negative zero are kept.
                std::memcpy(&v.single, &raw, 4);
                break;
            }
            default:
                fail("unsupported primitive value");
        }
        return v;
    }

    // Primitive members are stored raw without a record type byte, so the declared type has to
    // decide how to read them. Other members start with a record.
    NrbfValue readValue(const NrbfMemberType& type, int depth) {
        if (type.binaryType == NrbfBinaryType::Primitive) return readPrimitive(type.primitive);
        return readObjectRecord(depth, false);
    }

    // Reads one record that stands for an object or a reference to one.
    // Library records may precede it. With `inArray`, null runs are allowed
    // and reported through lastRun_.
    NrbfValue readObjectRecord(int depth, bool inArray) {
        if (depth > NrbfLimits::kMaxDepth) fail("objects nested too deeply");
        lastRun_ = 1;
        // The loop is there for library records, which yield no value: they are stored and the
        // next record is read in their place.
        for (;;) {
            const size_t at = pos_;
            const auto type = static_cast<NrbfRecordType>(readByte());
            NrbfValue ref;
            ref.kind = NrbfValue::Kind::Reference;
            switch (type) {
                case NrbfRecordType::BinaryLibrary:
                    readLibrary();
                    continue;
                case NrbfRecordType::ObjectNull:
                    return NrbfValue{};
                case NrbfRecordType::ObjectNullMultiple256:
                case NrbfRecordType::ObjectNullMultiple: {
                    if (!inArray) fail("null run outside an array", at);
                    lastRun_ = type == NrbfRecordType::ObjectNullMultiple256 ? readByte() : readInt32();
                    // A zero or negative run would keep readBinaryArray from moving towards its
                    // length, or move it backwards.
                    if (lastRun_ <= 0) fail("bad null run", at);
                    return NrbfValue{};
                }
                // The target may be defined later in the message, so only the id is kept and no
                // lookup is made.
                case NrbfRecordType::MemberReference:
                    ref.int32 = readInt32();
                    if (ref.int32 == 0) fail("reference to id 0", at);
                    return ref;
                case NrbfRecordType::BinaryObjectString: {
                    const int32_t id = readInt32();
                    NrbfObject& obj = addObject(id, at);
                    obj.kind = NrbfObject::Kind::String;
                    obj.text = readString();
                    ref.int32 = id;
                    return ref;
                }
                case NrbfRecordType::ClassWithMembersAndTypes:
                case NrbfRecordType::SystemClassWithMembersAndTypes:
                    ref.int32 = readClass(type == NrbfRecordType::SystemClassWithMembersAndTypes, depth, at);
                    return ref;
                // Carries no layout of its own but names an earlier object whose layout it shares.
                // Its own id is entered in metaByObject_ as well, so a later record may name
                // either object.
                case NrbfRecordType::ClassWithId: {
                    const int32_t id = readInt32();
                    const int32_t metaId = readInt32();
                    auto it = metaByObject_.find(metaId);
                    if (it == metaByObject_.end())
                        fail(fmt::format("metadata of object {} unknown", metaId), at);
                    NrbfObject& obj = addObject(id, at);
                    obj.kind = NrbfObject::Kind::Class;
                    obj.meta = it->second;
                    metaByObject_.emplace(id, it->second);
                    readMembers(obj, depth);
                    ref.int32 = id;
                    return ref;
                }
                case NrbfRecordType::MessageEnd:
                    fail("message ends inside an object", at);
                case NrbfRecordType::ArraySinglePrimitive:
                    ref.int32 = readPrimitiveArray(at);
                    return ref;
                case NrbfRecordType::BinaryArray:
                    ref.int32 = readBinaryArray(depth, at);
                    return ref;
                default:
                    fail(fmt::format("unsupported record type {}", static_cast<int>(type)), at);
            }
        }
    }

    int32_t readClass(bool system, int depth, size_t at) {
        const int32_t id = readInt32();
        NrbfClassMeta meta;
        meta.system = system;
        meta.name = readString();
        // A member takes at least two bytes, one for the length of its name and one for its binary
        // type, hence the 2.
        const int32_t count = readCount("member count", 2, NrbfLimits::kMaxMembers);
        meta.members.resize(static_cast<size_t>(count));
        for (auto& member : meta.members) member.name = readString();
        for (auto& member : meta.members) {
            const size_t typeAt = pos_;
            member.type.binaryType = static_cast<NrbfBinaryType>(readByte());
            if (member.type.binaryType > NrbfBinaryType::PrimitiveArray)
                fail(fmt::format("bad binary type {}", static_cast<int>(member.type.binaryType)), typeAt);
        }
        // The layout is stored in columns: first the names, then the binary types, then the extra
        // type data. Merging these loops would read the bytes in the wrong order.
        for (auto& member : meta.members) readTypeInfo(member.type);
        if (!system) {
            const size_t libAt = pos_;
            if (!gameLibrary(readInt32(), libAt))
                fail(fmt::format("class '{}' of an unknown library", meta.name), at);
        }
        // Objects keep pointers to their layouts, and push_back on a deque leaves existing
        // elements in place. A vector would move them when it grows and leave the pointers
        // dangling.
        out_.metas_.push_back(std::move(meta));
        NrbfObject& obj = addObject(id, at);
        obj.kind = NrbfObject::Kind::Class;
        obj.meta = &out_.metas_.back();
        // Has to happen before the members are read: a member may be an inline object of the same
        // class whose ClassWithId record names this very id.
        metaByObject_.emplace(id, obj.meta);
        readMembers(obj, depth);
        return id;
    }

    void readMembers(NrbfObject& obj, int depth) {
        const int32_t id = obj.id;
        const NrbfClassMeta* meta = obj.meta;
        std::vector<NrbfValue> values;
        values.reserve(meta->members.size());
        for (const auto& member : meta->members) values.push_back(readValue(member.type, depth + 1));
        // The object table is node-based, so the entry is still where it was.
        out_.objects_.at(id).members = std::move(values);
    }

    int32_t readPrimitiveArray(size_t at) {
        const int32_t id = readInt32();
        // The count is checked at four bytes per element before the vector is resized to it.
        const int32_t length = readCount("array length", 4, NrbfLimits::kMaxArrayLength);
        const size_t typeAt = pos_;
        if (static_cast<NrbfPrimitiveType>(readByte()) != NrbfPrimitiveType::Int32)
            fail("only int arrays are supported", typeAt);
        NrbfObject& obj = addObject(id, at);
        obj.kind = NrbfObject::Kind::PrimitiveArray;
        obj.length = length;
        obj.int32s.resize(static_cast<size_t>(length));
        for (auto& v : obj.int32s) v = readInt32();
        return id;
    }

    int32_t readBinaryArray(int depth, size_t at) {
        const int32_t id = readInt32();
        const size_t kindAt = pos_;
        if (readByte() != 0) fail("only single-dimension arrays are supported", kindAt);
        const size_t rankAt = pos_;
        if (readInt32() != 1) fail("array rank must be 1", rankAt);
        // No minimum size per element is asked for, because one null run of a few bytes can stand
        // for many elements. The upper limit still applies.
        const int32_t length = readCount("array length", 0, NrbfLimits::kMaxArrayLength);
        NrbfMemberType element;
        const size_t typeAt = pos_;
        element.binaryType = static_cast<NrbfBinaryType>(readByte());
        if (element.binaryType > NrbfBinaryType::PrimitiveArray) fail("bad array element type", typeAt);
        readTypeInfo(element);
        std::vector<NrbfArrayRun> runs;
        // Counts elements, not runs: three objects and a run of five nulls fill a length of 8 with
        // four entries. It is 64 bits wide because a run can be close to the int32 maximum and the
        // sum is compared only after the addition.
        int64_t filled = 0;
        while (filled < length) {
            NrbfArrayRun run;
            if (element.binaryType == NrbfBinaryType::Primitive) {
                run.value = readPrimitive(element.primitive);
            } else {
                run.value = readObjectRecord(depth + 1, true);
                run.count = lastRun_;
            }
            filled += run.count;
            if (filled > length) fail("array elements overrun the length");
            runs.push_back(run);
        }
        NrbfObject& obj = addObject(id, at);
        obj.kind = NrbfObject::Kind::Array;
        obj.elementType = std::move(element);
        obj.length = length;
        obj.runs = std::move(runs);
        return id;
    }

    std::span<const uint8_t> bytes_;
    const NrbfNames& names_;
    NrbfMessage& out_;
    size_t pos_ = 0;
    int32_t lastRun_ = 1;
    std::unordered_map<int32_t, bool> libraries_;  // id -> is the game's library
    // Maps an object id to the layout that object was read with. The pointers lead into the
    // message's own layout list.
    std::unordered_map<int32_t, const NrbfClassMeta*> metaByObject_;
};

NrbfMessage NrbfMessage::parse(std::span<const uint8_t> bytes, const NrbfNames& names) {
    NrbfMessage message;
    // The message is returned only if run finishes; an exception discards the partly filled table.
    NrbfParser(bytes, names, message).run();
    return message;
}

// The pointer leads into the message's table, so it is valid only while the message lives.
const NrbfObject* NrbfMessage::find(int32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
}

}  // namespace platform::serial
