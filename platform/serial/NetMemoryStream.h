#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::serial {

// A growable byte stream that grows its buffer like the reference class
// library's memory stream (256 bytes at the first write, then at least
// doubling, or exactly the size needed when one write needs more). The stored
// form of a record is the whole buffer, zeros up to the capacity included, so
// the capacity is part of the stored bytes.
class NetMemoryStream {
public:
    void Write(std::span<const uint8_t> bytes);
    void WriteByte(uint8_t value);
    void WriteInt32(int32_t value);

    size_t Length() const { return bytes_.size(); }
    size_t Capacity() const { return capacity_; }
    // The written bytes, without the unused capacity.
    std::span<const uint8_t> Bytes() const { return bytes_; }
    // The whole buffer: the written bytes followed by zeros up to the capacity.
    std::vector<uint8_t> GetBuffer() const;

private:
    void ensureCapacity(size_t needed);

    std::vector<uint8_t> bytes_;
    size_t capacity_ = 0;
};

}  // namespace platform::serial
