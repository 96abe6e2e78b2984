/*
 * Models particles as a list of ages. Play, Stop, Clear and Simulate go through each, which
 * applies the change to this system alone or to the systems it finds among the children. Update
 * passes the frame's delta to advance, which ages and removes particles before emitting new ones.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    t.field("duration", &ParticleSystem::duration_)
        .field("loop", &ParticleSystem::loop_)
        .field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("startLifetime", &ParticleSystem::startLifetime_)
        .field("emissionRate", &ParticleSystem::emissionRate_)
        .field("maxParticles", &ParticleSystem::maxParticles_);
}

template <class Fn>
void ParticleSystem::each(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*system);
}

void ParticleSystem::restartClock() {
    time_ = 0;
    pending_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    each(withChildren, [](ParticleSystem& s) {
        // A system already playing and emitting keeps its clock, so a repeated Play does not
        // restart its cycle.
        if (!s.playing_ || !s.emitting_) s.restartClock();
        s.playing_ = true;
        s.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    each(withChildren, [](ParticleSystem& s) {
        s.playing_ = false;
        s.emitting_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    each(withChildren, [](ParticleSystem& s) { s.ages_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    each(withChildren, [seconds, restart](ParticleSystem& s) {
        if (restart) {
            s.ages_.clear();
            s.restartClock();
            s.emitting_ = true;
        }
        // A system that was not playing stays so afterwards, while one that was may still finish
        // inside advance.
        const bool wasPlaying = s.playing_;
        s.playing_ = true;
        s.advance(seconds);
        s.playing_ = wasPlaying && s.playing_;
    });
}

bool ParticleSystem::isEmitting() const {
    return emitting_;
}

void ParticleSystem::Awake() {
    if (playOnAwake_) Play(false);
}

void ParticleSystem::Update() {
    // Particles left after Stop still need to age out, so the update goes on until the list is
    // empty.
    if (!playing_ && ages_.empty()) return;
    advance(engine().time().deltaTime());
}

void ParticleSystem::advance(double dt) {
    if (dt <= 0) return;
    for (double& age : ages_) age += dt;
    std::erase_if(ages_, [this](double age) { return age >= startLifetime_; });
    if (!emitting_) {
        if (playing_ && ages_.empty()) playing_ = false;
        return;
    }
    double emitFor = dt;
    if (!loop_ && time_ + dt >= duration_) {
        // Emits only for the time left: at duration 5, time 4.75 and a step of 0.5, emitFor is
        // 0.25.
        emitFor = std::max(0.0, duration_ - time_);
        emitting_ = false;
    }
    time_ += dt;
    if (loop_ && duration_ > 0) time_ -= duration_ * static_cast<int>(time_ / duration_);
    pending_ += emitFor * emissionRate_;
    // The fraction carries over to later steps: 10 a second over 0.25 s owes 2.5, so two are born
    // and 0.5 stays. At maxParticles a birth is used up, not postponed.
    while (pending_ >= 1) {
        pending_ -= 1;
        if (static_cast<int>(ages_.size()) < maxParticles_) ages_.push_back(0);
    }
    if (!emitting_ && ages_.empty()) playing_ = false;
}

}  // namespace platform
