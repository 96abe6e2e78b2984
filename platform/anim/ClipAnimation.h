#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Component.h"

namespace platform {

// Plays named clips one at a time on scaled time: a clip plays from its start, a non-looping one stops
// at its end. Template fields: "clips" (the clips it knows), "clip" (the one Play() plays),
// "playAutomatically" (plays it when enabled).
class ClipAnimation : public Component {
public:
    static void describe(TypeBuilder<ClipAnimation>& t);

    // The default clip; false when there is none.
    bool Play();
    // From the start; false (logged), changing nothing, for a clip it does not know.
    bool Play(std::string_view clip);
    void Stop();
    // Stops only when that clip is playing.
    void Stop(std::string_view clip);
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view clip) const;
    // "" when nothing plays.
    std::string playingClip() const;
    // Seconds into the playing clip.
    float time() const { return static_cast<float>(time_); }

    const std::vector<AnimationClip>& clips() const { return clips_; }
    void addClip(AnimationClip clip) { clips_.push_back(std::move(clip)); }
    void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    int find(std::string_view clip) const;

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = false;
    int playing_ = -1;
    double time_ = 0;
};

}  // namespace platform
