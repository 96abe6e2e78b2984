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

namespace {

// Apart from the starts, which come by the thousand a frame and are seldom refused.
[[gnu::cold, gnu::noinline]] void refuseStart(std::string_view shown, const GameObject& object) {
    spdlog::error("routine {} not started: {} is inactive", shown, object.path());
}

std::string_view shownName(std::string_view name) {
    return name.empty() ? "(unnamed)" : name;
}

}  // namespace

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    if (!gameObject_->activeInHierarchy()) {
        refuseStart(shownName(name), *gameObject_);
        return {};
    }
    return engine().routines().start(std::move(routine), this, std::move(name));
}

RoutineHandle Component::startCall(DeferredCall* call, std::string_view name, bool nameLives) {
    if (!gameObject_->activeInHierarchy()) {
        refuseStart(shownName(name), *gameObject_);
        call->free();
        return {};
    }
    return engine().routines().startCall(*call, this, name, nameLives);
}

RoutineHandle Component::StartCoroutine(std::string_view name) {
    const TypeInfo::RoutineEntry* entry = type_ ? type_->findRoutine(name) : nullptr;
    if (!entry) {
        spdlog::error("no routine \"{}\" registered for {} on {}", name, type_ ? type_->name() : "component",
                      gameObject_->path());
        return {};
    }
    return StartCoroutine(*entry);
}

RoutineHandle Component::StartCoroutine(const TypeInfo::RoutineEntry& routine) {
    if (!gameObject_->activeInHierarchy()) {
        refuseStart(routine.name, *gameObject_);
        return {};
    }
    return engine().routines().startNamed(routine.make(*this), *this, routine.name);
}

void Component::StopCoroutine(std::string_view name) {
    if (!name.empty()) engine().routines().stopOwned(*this, name);
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    if (auto task = routine.task(); task && task->owner == this) engine().routines().stop(*task);
}

void Component::StopAllCoroutines() {
    engine().routines().stopOwned(*this);
}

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
