/*
 * Appends bytes to a vector while tracking a separate capacity with its own growth rule. The
 * vector's own capacity cannot stand in for it, since reserve() may allocate more than requested
 * and GetBuffer's length would then vary.
 */
#include "platform/serial/NetMemoryStream.h"

#include <algorithm>

namespace platform::serial {

// A first write of 10 bytes gives 256; needing 257 then gives 512, while needing 1000 gives
// exactly 1000.
void NetMemoryStream::ensureCapacity(size_t needed) {
    if (needed <= capacity_) return;
    size_t next = std::max<size_t>(needed, 256);
    next = std::max(next, capacity_ * 2);
    capacity_ = next;
    bytes_.reserve(capacity_);
}

void NetMemoryStream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    ensureCapacity(bytes_.size() + bytes.size());
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void NetMemoryStream::WriteByte(uint8_t value) {
    ensureCapacity(bytes_.size() + 1);
    bytes_.push_back(value);
}

void NetMemoryStream::WriteInt32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    // Low byte first, whatever the machine's byte order.
    const uint8_t raw[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                            static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)};
    Write(raw);
}

std::vector<uint8_t> NetMemoryStream::GetBuffer() const {
    std::vector<uint8_t> whole(bytes_);
    whole.resize(capacity_, 0);
    return whole;
}

}  // namespace platform::serial
