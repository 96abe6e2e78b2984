#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/serial/Base64.h"
#include "platform/serial/NetMemoryStream.h"
#include "platform/serial/NrbfMessage.h"
#include "platform/serial/NrbfType.h"

namespace platform::serial {

// Writes and reads one MS-NRBF message per record, list or dictionary, byte
// for byte as the reference runtime's binary formatter does for the same
// object history. `libraryName` is the game library named in the stream
// (a setting; "Korvane" by default).
//
//   NrbfSerializer nrbf;
//   std::string text = nrbf.ToBase64(stageList);             // what the store keeps
//   auto back = nrbf.FromBase64<NetList<StageData>>(text);   // SerialError when bad
class NrbfSerializer {
public:
    explicit NrbfSerializer(const std::string& libraryName = "Korvane")
        : names_(NrbfNames::forLibrary(libraryName)) {}

    template <class T>
    NetMemoryStream Serialize(const T& root) const {
        static_assert(NrbfType<T>::kCategory == NrbfCategory::Reference,
                      "the root is a record class, a list or a dictionary");
        NrbfWriter writer(names_);
        return writer.run([&](int32_t id) { NrbfType<T>::writeObject(writer, id, root); });
    }

    // Reads the message at the start of bytes (padding after its end is
    // ignored). Throws SerialError when it is malformed or holds another type.
    template <class T>
    T Deserialize(std::span<const uint8_t> bytes) const {
        const NrbfMessage message = NrbfMessage::parse(bytes, names_);
        NrbfBinder binder(message, names_);
        NrbfValue root;
        root.kind = NrbfValue::Kind::Reference;
        root.int32 = message.rootId();
        return nrbf_detail::readValue<T>(binder, root);
    }

    // The stored text: Base64 of the stream's whole buffer.
    template <class T>
    std::string ToBase64(const T& root) const {
        return Base64::Encode(Serialize(root).GetBuffer());
    }

    template <class T>
    T FromBase64(std::string_view text) const {
        const auto bytes = Base64::Decode(text);
        return Deserialize<T>(bytes);
    }

private:
    NrbfNames names_;
};

}  // namespace platform::serial
