/*
 * Ties a skeleton asset to an animation state and keeps the skin name and one tint per slot beside
 * it. Awake runs initialize, which hands the asset to the state and then applies the time scale,
 * skin, tints and starting animation. Update advances the state from then on. A newly set asset
 * reaches the state only through initialize, though skin and slot lookups read it at once.
 */
#include "platform/anim/SkeletonComponent.h"

#include <spdlog/spdlog.h>

#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

void SkeletonComponent::describe(TypeBuilder<SkeletonComponent>& t) {
    t.property("skeleton", &SkeletonComponent::skeletonAsset, &SkeletonComponent::setSkeletonAsset)
        .field("animationName", &SkeletonComponent::startingAnimation_)
        .field("loop", &SkeletonComponent::startingLoop_)
        .field("timeScale", &SkeletonComponent::startingTimeScale_)
        .field("skin", &SkeletonComponent::startingSkin_)
        .field("unscaledTime", &SkeletonComponent::unscaledTime_);
}

bool SkeletonComponent::setSkeleton(std::string_view assetName) {
    auto data = SkeletonLibrary::find(assetName);
    if (!data) return false;
    asset_.data = std::move(data);
    return true;
}

void SkeletonComponent::initialize() {
    state_.setData(asset_.data);
    state_.setTimeScale(startingTimeScale_);
    skin_ = "default";
    // The asset's first skin replaces "default" before the starting skin is tried, so an unknown
    // starting skin leaves this one in place.
    if (asset_.data && !asset_.data->skins().empty()) skin_ = asset_.data->skins().front();
    if (!startingSkin_.empty() && !setSkin(startingSkin_)) {
        spdlog::warn("{}: skeleton has no skin \"{}\"", gameObject().path(), startingSkin_);
    }
    setToSetupPose();
    if (!startingAnimation_.empty()) state_.setAnimation(startingAnimation_, startingLoop_);
}

void SkeletonComponent::Awake() {
    initialize();
}

void SkeletonComponent::Update() {
    if (!state_.data()) return;
    const FrameTime& time = engine().time();
    state_.advance(unscaledTime_ ? time.unscaledDeltaTime() : time.deltaTime());
}

std::string SkeletonComponent::currentAnimation() const {
    const TrackEntry* entry = state_.current();
    return entry ? entry->name() : std::string();
}

float SkeletonComponent::currentTime() const {
    const TrackEntry* entry = state_.current();
    return entry ? entry->time : 0.0f;
}

bool SkeletonComponent::setSkin(std::string_view skin) {
    if (!asset_.data || !asset_.data->hasSkin(skin)) return false;
    skin_ = skin;
    return true;
}

void SkeletonComponent::setToSetupPose() {
    // Rebuilds the tints in slot order, so the index from findSlot also addresses slotColors_;
    // without an asset the list stays empty.
    slotColors_.clear();
    if (!asset_.data) return;
    for (const auto& slot : asset_.data->slots()) slotColors_.push_back(slot.color);
}

Color SkeletonComponent::slotColor(std::string_view slot) const {
    int index = asset_.data ? asset_.data->findSlot(slot) : -1;
    // The size test matters between setting a new asset and initializing it: the new skeleton's
    // slot index can lie past the tints built from the former one.
    if (index < 0 || static_cast<std::size_t>(index) >= slotColors_.size()) return Color::white();
    return slotColors_[static_cast<std::size_t>(index)];
}

bool SkeletonComponent::setSlotColor(std::string_view slot, const Color& c) {
    int index = asset_.data ? asset_.data->findSlot(slot) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= slotColors_.size()) return false;
    slotColors_[static_cast<std::size_t>(index)] = c;
    return true;
}

}  // namespace platform
