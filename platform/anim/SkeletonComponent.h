#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/AssetField.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform {

using SkeletonAsset = AssetField<SkeletonData>;

// What the battlefield and UI skeleton components share: a skeleton asset, its animation state (advanced
// in this component's Update by the frame time, or the unscaled one), the skin and the slot tints.
// Template fields: "skeleton" (asset name), "animationName" and "loop" (the starting animation),
// "timeScale", "skin", "unscaledTime". The starting animation is applied when the component wakes and
// by initialize(); handlers survive initialize().
class SkeletonComponent : public Component {
public:
    static void describe(TypeBuilder<SkeletonComponent>& t);

    // The skeleton asset; takes effect at the next initialize() (Awake does one).
    const SkeletonAsset& skeletonAsset() const { return asset_; }
    void setSkeletonAsset(SkeletonAsset asset) { asset_ = std::move(asset); }
    // By asset name; false (logged) when there is no such skeleton.
    bool setSkeleton(std::string_view assetName);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return asset_.data; }
    // The asset name, "" without one (for drawing a placeholder).
    std::string skeletonName() const { return asset_.data ? asset_.data->name() : std::string(); }

    // Starts again from the asset: the state emptied, the skin and tints in the set-up pose, then the
    // starting animation.
    void initialize();
    bool valid() const { return state_.data() != nullptr; }

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    bool SetAnimation(std::string_view name, bool loop) { return state_.setAnimation(name, loop); }
    bool AddAnimation(std::string_view name, bool loop) { return state_.addAnimation(name, loop); }
    bool HasAnimation(std::string_view name) const { return state_.hasAnimation(name); }
    float AnimationDuration(std::string_view name) const { return state_.animationDuration(name); }
    // "" on an empty track.
    std::string currentAnimation() const;
    float currentTime() const;
    float timeScale() const { return state_.timeScale(); }
    void setTimeScale(float scale) { state_.setTimeScale(scale); }
    void setEventHandler(AnimationState::EventHandler handler) { state_.setEventHandler(std::move(handler)); }
    void setCompleteHandler(AnimationState::CompleteHandler handler) {
        state_.setCompleteHandler(std::move(handler));
    }

    const std::string& skin() const { return skin_; }
    // False, changing nothing, for a skin the skeleton lacks. Follow with setToSetupPose() to reset tints.
    bool setSkin(std::string_view skin);
    void setToSetupPose();

    // Tint of the whole skeleton, multiplied with each slot's.
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // Slot tints in the skeleton's slot order.
    const std::vector<Color>& slotColors() const { return slotColors_; }
    // White for a slot the skeleton lacks.
    Color slotColor(std::string_view slot) const;
    bool setSlotColor(std::string_view slot, const Color& c);

    // The starting animation the template gave.
    const std::string& startingAnimation() const { return startingAnimation_; }
    void setStartingAnimation(std::string name, bool loop) {
        startingAnimation_ = std::move(name);
        startingLoop_ = loop;
    }
    bool unscaledTime() const { return unscaledTime_; }
    void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

protected:
    void Awake() override;
    void Update() override;

private:
    SkeletonAsset asset_;
    AnimationState state_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    float startingTimeScale_ = 1;
    std::string startingSkin_;
    std::string skin_;
    Color color_;
    std::vector<Color> slotColors_;
    bool unscaledTime_ = false;
};

}  // namespace platform
