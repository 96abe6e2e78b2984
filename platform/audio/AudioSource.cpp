/*
 * Turns play, stop and volume calls into commands for the mixer and keeps its own clock of what is
 * still sounding. The backend reports nothing back, so isPlaying rests on playing_ and the
 * remaining one-shot times, which Update counts down. Play and PlayOneShot wake the updates that
 * Update lets go idle.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("playOnAwake", &AudioSource::playOnAwake_);
}

AudioMixer& AudioSource::mixer() {
    AudioMixer& m = engine().service<AudioMixer>();
    // Voice 0 means none yet; newVoice counts from 1, and the source keeps its number from then
    // on.
    if (voice_ == 0) voice_ = m.newVoice();
    return m;
}

void AudioSource::send(AudioCommand::Kind kind, const AudioClip* clip, float volume) {
    AudioMixer& m = mixer();
    AudioCommand command;
    command.kind = kind;
    command.voice = voice_;
    command.source = gameObject().path();
    // Stop and Volume pass no clip, so they are logged under the name of the source's own clip.
    command.clip = clip ? clip->name : (clip_ ? clip_->name : std::string());
    command.volume = volume;
    command.loop = loop_;
    m.submit(std::move(command), clip);
}

bool AudioSource::setClip(std::string_view name) {
    clip_ = SoundLibrary::find(name);
    return clip_ != nullptr;
}

void AudioSource::setVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    send(AudioCommand::Kind::Volume, nullptr, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    time_ = 0;
    send(AudioCommand::Kind::Play, clip_.get(), volume_);
    wakeUpdates();
}

void AudioSource::Stop() {
    // Nothing is sounding, so no Stop command is sent.
    if (!playing_ && oneShotsLeft_.empty()) return;
    playing_ = false;
    time_ = 0;
    oneShotsLeft_.clear();
    send(AudioCommand::Kind::Stop, nullptr, volume_);
}

bool AudioSource::isPlaying() const {
    return playing_ || !oneShotsLeft_.empty();
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    oneShotsLeft_.push_back(clip->duration);
    send(AudioCommand::Kind::PlayOneShot, clip.get(), volume_ * volumeScale);
    wakeUpdates();
}

void AudioSource::Awake() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // A silent source has nothing to count until Play or PlayOneShot wakes it.
    if (!playing_ && oneShotsLeft_.empty()) {
        idleUpdate();
        return;
    }
    const double dt = engine().time().unscaledDeltaTime();
    // One-shots are counted before the test of playing_, since they can outlast the main clip or
    // play without one.
    for (double& left : oneShotsLeft_) left -= dt;
    std::erase_if(oneShotsLeft_, [](double left) { return left <= 0; });
    if (!playing_) return;
    time_ += dt;
    const double duration = clip_->duration;
    if (time_ < duration) return;
    if (loop_ && duration > 0) {
        // Drops whole loops after a long frame: at 5 seconds into a 2 second clip, 2 * 2 is taken
        // off and 1 remains. The duration test above prevents a division by zero.
        time_ -= duration * static_cast<int>(time_ / duration);
    } else if (!loop_) {
        // A natural end sends no command, and time_ rests at the duration, whereas Stop resets it
        // to 0.
        playing_ = false;
        time_ = duration;
    }
}

}  // namespace platform
