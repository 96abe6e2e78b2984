#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace platform {

// A particle emitter reduced to what the game observes: playing and emitting for `duration` seconds
// (again and again with `loop`), particles born at `emissionRate` a second that live `startLifetime`
// seconds, up to `maxParticles`. Play, Stop and Clear reach the systems of child objects too unless told
// otherwise. Stop ends the emission (isPlaying turns false); the particles out live on unless cleared.
// Template fields: "duration", "loop", "playOnAwake", "startLifetime", "emissionRate", "maxParticles".
class ParticleSystem : public Component {
public:
    static void describe(TypeBuilder<ParticleSystem>& t);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Moves the system by `seconds` at once (from its start with `restart`) without playing it on.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // From Play until Stop, or until a non-looping system has emitted for its duration and its last
    // particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(ages_.size()); }
    float time() const { return static_cast<float>(time_); }

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float startLifetime() const { return startLifetime_; }
    float emissionRate() const { return emissionRate_; }
    void setEmission(float perSecond, float lifetime) {
        emissionRate_ = perSecond;
        startLifetime_ = lifetime;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Fn>
    void each(bool withChildren, Fn fn);
    void advance(double dt);
    void restartClock();

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 1;
    float emissionRate_ = 10;
    int maxParticles_ = 1000;

    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0;
    double pending_ = 0;        // fraction of a particle owed to the emission
    std::vector<double> ages_;  // age of each live particle
};

}  // namespace platform
