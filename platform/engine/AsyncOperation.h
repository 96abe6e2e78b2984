#pragma once

#include <memory>

namespace platform {

// The progress of work the engine finishes over later frames (background scene loads, unloading unused
// assets). Copies share one state. co_await an operation in a Routine to wait until it is done.
class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}

    // 0 to 1. A scene load that waits for activation reports 0.9.
    float progress() const { return state_->progress; }
    bool isDone() const { return state_->done; }
    // True when the work could not be done (unknown scene, broken template); isDone is then true too.
    bool failed() const { return state_->failed; }
    bool allowSceneActivation() const { return state_->allowActivation; }
    void setAllowSceneActivation(bool allow) { state_->allowActivation = allow; }

    // For the engine parts that drive the operation.
    void setProgress(float p) { state_->progress = p; }
    void complete() {
        state_->progress = 1;
        state_->done = true;
    }
    void fail() {
        state_->failed = true;
        state_->done = true;
    }

private:
    struct State {
        float progress = 0;
        bool done = false;
        bool failed = false;
        bool allowActivation = true;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
