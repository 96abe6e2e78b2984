// Stored texts a user can damage: each one is rejected with SerialError,
// never a crash, and the Base64 capacity steps of the stored text.
#include <gtest/gtest.h>

#include "platform/serial/Base64.h"
#include "platform/serial/NrbfSerializer.h"
#include "platform/serial/SerialError.h"
#include "tests/platform/serial/TestRecords.h"

using namespace platform::serial;
using namespace testrec;

namespace {

// Copies the bytes out because the stream is a local that ends with this function. The result
// stops at the last byte written, which is why removing one byte in a case below takes away the
// message end.
std::vector<uint8_t> bytesOf(const NetList<StageData>& list) {
    const auto s = NrbfSerializer().Serialize(list);
    return {s.Bytes().begin(), s.Bytes().end()};
}

// For n = 3 the indexes are 1, 2, 3 and the clear flags true, false, true.
NetList<StageData> stages(int n) {
    NetList<StageData> list;
    for (int i = 0; i < n; ++i) list.Add(StageData{i + 1, i % 2 == 0, false});
    return list;
}

// Writes the low byte first: 5000, or 0x1388, becomes 88 13 00 00. Going through unsigned makes -1
// come out as four ff bytes. The caller must leave room for four bytes at the offset.
void putInt32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
}

// Gives the size of the buffer when nothing matches, so a result must be below size() before it is
// used as an index.
size_t find(const std::vector<uint8_t>& b, std::string_view what) {
    auto it = std::search(b.begin(), b.end(), what.begin(), what.end());
    return static_cast<size_t>(it - b.begin());
}

TEST(NrbfReader, RejectsDamagedStreamsCleanly) {
    const auto good = bytesOf(stages(3));
    // The explicit length of 10 is needed because the pattern contains zero bytes, which would
    // otherwise end the string early. The array length field follows directly after these ten
    // bytes.
    const size_t arrayAt = find(good, std::string("\x07\x03\x00\x00\x00\x00\x01\x00\x00\x00", 10));
    ASSERT_LT(arrayAt, good.size());
    // Offsets in the list's storage array record: length at +10, the first
    // element's reference id at +30.
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;  // part of the error message
    };
    // The messages give record types in decimal, so the byte 0x16 is expected as 22 and 0x15 as
    // 21.
    const Case cases[] = {
        {"empty input", [](auto& b) { b.clear(); }, "truncated"},
        {"truncated", [](auto& b) { b.resize(b.size() / 2); }, "longer than the input"},
        {"no message end", [](auto& b) { b.pop_back(); }, "truncated"},
        {"wrong header", [](auto& b) { b[0] = 0x05; }, "header"},
        {"unknown record kind", [](auto& b) { b[17] = 0x16; }, "unsupported record type 22"},
        {"method call record", [](auto& b) { b[17] = 0x15; }, "unsupported record type 21"},
        {"huge array length", [&](auto& b) { putInt32(b, arrayAt + 10, 0x7fffffff); }, "too large"},
        {"negative array length", [&](auto& b) { putInt32(b, arrayAt + 10, -1); }, "negative"},
        {"array longer than its elements", [&](auto& b) { putInt32(b, arrayAt + 10, 5000); },
         "message ends inside"},
        {"dangling reference", [&](auto& b) { putInt32(b, arrayAt + 30, 999); }, "missing object 999"},
        {"cyclic reference", [&](auto& b) { putInt32(b, arrayAt + 30, 1); }, "refers to itself"},
        {"root missing", [](auto& b) { putInt32(b, 1, 77); }, "root object 77"},
        {"unknown class name", [](auto& b) { b[find(b, "StageData")] = 'X'; }, "unexpected class"},
        {"other library", [](auto& b) { b[find(b, "Korvane")] = 'X'; }, "unknown library"},
        {"list size beyond storage",
         [](auto& b) { putInt32(b, find(b, std::string("\x09\x03\x00\x00\x00", 5)) + 5, 5); }, "list size"},
    };
    for (const auto& c : cases) {
        // Every case damages a fresh copy, so one case's change cannot hide or cause another's
        // failure.
        auto bytes = good;
        c.damage(bytes);
        try {
            // Returning normally counts as a failure, and only SerialError is caught: another
            // exception type would escape the loop and fail the test.
            NrbfSerializer().Deserialize<NetList<StageData>>(bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const SerialError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_THROW(NrbfSerializer().Deserialize<NetList<Item>>(good), SerialError) << "another element type";
    EXPECT_THROW(NrbfSerializer().Deserialize<GateData>(good), SerialError) << "another root type";
    EXPECT_THROW(NrbfSerializer("Other").Deserialize<NetList<StageData>>(good), SerialError)
        << "library setting";
    // The undamaged bytes still read back to the same list, which shows that the rejections above
    // come from the damage or the mismatched type or library.
    EXPECT_EQ(NrbfSerializer().Deserialize<NetList<StageData>>(good), stages(3));
}

TEST(NrbfReader, OldValuesInFreedSlotsReadBackAndAreWrittenAsRead) {
    // Another writer's list of int after add 1, add 2, clear: its storage still holds 1 and 2.
    const std::string stored =
        "AAEAAAD/////AQAAAAAAAAAEAQAAAH5TeXN0ZW0uQ29sbGVjdGlvbnMuR2VuZXJpYy5MaXN0YDFbW1N5c3RlbS5Jbn"
        "QzMiwgbXNjb3JsaWIsIFZlcnNpb249NC4wLjAuMCwgQ3VsdHVyZT1uZXV0cmFsLCBQdWJsaWNLZXlUb2tlbj1iNzdh"
        "NWM1NjE5MzRlMDg5XV0DAAAABl9pdGVtcwVfc2l6ZQhfdmVyc2lvbgcAAAgICAkCAAAAAAAAAAMAAAAPAgAAAAQAAA"
        "AIAQAAAAIAAAAAAAAAAAAAAAsAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==";
    const NrbfSerializer nrbf;
    NetList<int32_t> list = nrbf.FromBase64<NetList<int32_t>>(stored);
    // The list counts no elements, yet the old 1 and 2 remain in its tail. Writing must put them
    // back, or the text would differ from the stored one.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(std::vector<int32_t>(list.Tail().begin(), list.Tail().end()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(nrbf.ToBase64(list), stored);
}

TEST(NrbfReader, RejectsBadBase64) {
    // In turn: a length that is not a multiple of four, data after padding, a character outside
    // the alphabet, padding only, and padding in the middle of the text.
    for (const char* text : {"abc", "ab=c", "a*==", "====", "AAAA=AAA"})
        EXPECT_THROW(Base64::Decode(text), SerialError) << text;
    EXPECT_EQ(Base64::Decode("YWI="), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{'a', 'b', 'c', 'd'}), "YWJjZA==");
}

// The stored text covers the stream's whole buffer: 256 bytes, then doubling.
TEST(NrbfReader, StoredTextLengthFollowsTheBufferCapacity) {
    // Base64 turns each started group of 3 bytes into 4 characters. A 256-byte buffer needs 86
    // groups, or 344 characters; 512 bytes need 171, or 684; 1024 bytes need 342, or 1368. Even
    // one written byte gives 344, since the whole buffer is encoded.
    struct Case {
        size_t written;
        size_t base64Length;
    };
    for (const Case c : {Case{1, 344}, Case{256, 344}, Case{257, 684}, Case{512, 684}, Case{513, 1368}}) {
        NetMemoryStream stream;
        for (size_t i = 0; i < c.written; ++i) stream.WriteByte(1);
        EXPECT_EQ(Base64::Encode(stream.GetBuffer()).size(), c.base64Length) << c.written << " bytes";
    }
    const std::string gate = NrbfSerializer().ToBase64(GateData{1, 2, 3});
    EXPECT_EQ(gate.size(), 344u);
    const auto decoded = Base64::Decode(gate);
    // Length counts the bytes written, not the buffer. Everything from here to the capacity must
    // be zero, and reading the whole buffer back must still give the record.
    const size_t end = NrbfSerializer().Serialize(GateData{1, 2, 3}).Length();
    EXPECT_EQ(decoded[end - 1], 0x0b);
    EXPECT_TRUE(std::all_of(decoded.begin() + static_cast<long>(end), decoded.end(),
                            [](uint8_t v) { return v == 0; }));
    EXPECT_EQ(NrbfSerializer().FromBase64<GateData>(gate), (GateData{1, 2, 3}));
}

}  // namespace
