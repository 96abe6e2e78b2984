/*
 * Runs one clock over a list of named clips. Play looks a name up and stores its index with the
 * time at zero, and Update adds the frame's delta, then wraps or stops at the clip's length. An
 * index of -1 means nothing plays, and the other methods test for it before indexing the list.
 */
#include "platform/anim/ClipAnimation.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

void ClipAnimation::describe(TypeBuilder<ClipAnimation>& t) {
    t.field("clips", &ClipAnimation::clips_)
        .field("clip", &ClipAnimation::defaultClip_)
        .field("playAutomatically", &ClipAnimation::playAutomatically_);
}

int ClipAnimation::find(std::string_view clip) const {
    // With duplicate names the first clip in the list wins.
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == clip) return static_cast<int>(i);
    }
    return -1;
}

bool ClipAnimation::Play() {
    return !defaultClip_.empty() && Play(defaultClip_);
}

bool ClipAnimation::Play(std::string_view clip) {
    int index = find(clip);
    if (index < 0) {
        spdlog::warn("{}: no animation clip \"{}\"", gameObject().path(), clip);
        return false;
    }
    playing_ = index;
    time_ = 0;
    return true;
}

void ClipAnimation::Stop() {
    playing_ = -1;
    time_ = 0;
}

void ClipAnimation::Stop(std::string_view clip) {
    if (IsPlaying(clip)) Stop();
}

bool ClipAnimation::IsPlaying(std::string_view clip) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == clip;
}

std::string ClipAnimation::playingClip() const {
    return playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].name : std::string();
}

void ClipAnimation::OnEnable() {
    if (playAutomatically_) Play();
}

void ClipAnimation::Update() {
    if (playing_ < 0) return;
    const AnimationClip& clip = clips_[static_cast<std::size_t>(playing_)];
    time_ += engine().time().deltaTime();
    if (time_ < clip.length) return;
    if (clip.loop && clip.length > 0) {
        // Drops whole passes but keeps the remainder, so a long frame does not shift the loop: at
        // length 2 and time 5, two passes go and time becomes 1.
        time_ -= clip.length * static_cast<int>(time_ / clip.length);
    } else {
        Stop();
    }
}

}  // namespace platform
