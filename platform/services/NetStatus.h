#pragma once

namespace platform {

// Whether the device really reaches the internet, as the reachability verifier reports it.
enum class NetStatus {
    Offline = 0,
    PendingVerification = 1,
    Error = 2,
    Mismatch = 3,
    NetVerified = 4,
};

const char* netStatusName(NetStatus status);

}  // namespace platform
