#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Keeps a registered frame-phase callback or application-event listener alive; dropping the token
// unregisters it. Safe to drop after the engine itself is gone.
class HookToken {
public:
    HookToken() = default;
    explicit HookToken(std::function<void()> release) : release_(std::move(release)) {}
    HookToken(HookToken&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    HookToken& operator=(HookToken&& other) noexcept {
        if (this != &other) {
            reset();
            release_ = std::exchange(other.release_, nullptr);
        }
        return *this;
    }
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() { reset(); }

    void reset() {
        if (release_) std::exchange(release_, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

}  // namespace platform
