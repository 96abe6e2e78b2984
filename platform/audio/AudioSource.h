#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCommand.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioMixer;

// Plays one clip at a time (looping or not) plus one-shots beside it, through the engine's mixer. Its
// clock is unscaled time: a paused game keeps its music. Every play, stop and volume change reaches the
// backend (the recorder logs them). Disabling the source stops it.
// Template fields: "clip" (a clip name of the sound manifest), "loop", "volume", "playOnAwake".
class AudioSource : public Component {
public:
    static void describe(TypeBuilder<AudioSource>& t);

    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    // By manifest name; false (logged), leaving no clip, for an unknown name.
    bool setClip(std::string_view name);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Clamped to 0-1.
    void setVolume(float volume);

    // From the start; without a clip, nothing.
    void Play();
    void Stop();
    // The clip plays (a silent clip for its duration) or a one-shot is still sounding.
    bool isPlaying() const;
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void send(AudioCommand::Kind kind, const AudioClip* clip, float volume);
    AudioMixer& mixer();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = false;
    bool playing_ = false;
    double time_ = 0;
    std::vector<double> oneShotsLeft_;
    std::uint64_t voice_ = 0;
};

}  // namespace platform
