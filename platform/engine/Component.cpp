#include "platform/engine/Component.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

namespace platform {

Component::Component() = default;

Component::~Component() {
    // Normally the engine stopped them already; this covers components deleted with their engine.
    if (routineCount_ != 0 && gameObject_) gameObject_->engine().routines().stopOwned(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::Update() {
    engine().updates_.dropClassOf(*this);
}
void Component::LateUpdate() {
    engine().lateUpdates_.dropClassOf(*this);
}

void Component::idleUpdate() {
    engine().updates_.unmark(*this);
}
void Component::idleLateUpdate() {
    engine().lateUpdates_.unmark(*this);
}
void Component::wakeUpdates() {
    // One not started yet is marked by its Start; a disabled one by its next enable.
    if (started_ && enableDelivered_) engine().markReady(*this);
}

bool Component::isActiveAndEnabled() const {
    return enableDelivered_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enableDelivered_ && !destroyQueued_) {
        enableDelivered_ = true;
        engine().callHook(*this, "OnEnable", [this] { OnEnable(); });
        engine().queueStart(*this);
    } else if (!enabled && enableDelivered_) {
        enableDelivered_ = false;
        engine().callHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

// The routine starts and stops are with the runner's (RoutineRunner.cpp), so that a start compiles into
// one function.

bool Component::Invoke(std::string_view method, const MethodArg& argument) {
    const TypeInfo::Method* m = type_ ? type_->findMethod(method) : nullptr;
    if (!m) {
        spdlog::error("no method \"{}\" registered for {} on {}", method, type_ ? type_->name() : "component",
                      gameObject_->path());
        return false;
    }
    m->invoke(*this, argument);
    return true;
}

}  // namespace platform
