#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform {

// Placement of a GameObject: local position, rotation in degrees around z and scale, relative to the
// parent. The hierarchy itself (parent, ordered children) lives on the GameObject; the Transform offers
// it in transform terms. Sibling order is draw order and hit order. Other modules derive richer
// transforms (rect transforms) from it; an object holds exactly one transform.
// In world space the rotations add up and the scales multiply (a rotated, unevenly scaled parent does
// not shear its children), which is all a side-on 2D game needs.
class Transform : public Component {
public:
    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        moved();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        moved();
    }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        moved();
    }

    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void setPosition(const Vector3& world);
    // Degrees around z in world space (the sum of the rotations up the hierarchy).
    float rotation() const;
    void setRotation(float degrees);
    // The world scale as the product of the scales up the hierarchy.
    Vector3 lossyScale() const;

    // Local point -> world point, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    void Translate(const Vector3& delta) {
        localPosition_ += delta;
        moved();
    }

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: to the root), as last sibling. With worldPositionStays
    // the world position, rotation and scale are kept, otherwise the local values. Refused (logged) when
    // the parent is the object itself or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root() const;

    int childCount() const;
    Transform* GetChild(int index) const;
    // The first child of that name, or a path of names ("Frame/Hero"); nullptr when missing.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    // Copies the placement of another transform (used when an object's transform is replaced by a
    // subclass and when live objects are copied). Subclasses extend it with their own state.
    virtual void copyFrom(const Transform& other);

    // Watching, for caches of world placements: a transform watched on a channel (0 to 31) adds one
    // to changeStamp(channel) whenever its local placement or its parent changes, so a cache that
    // kept the stamp knows it is still exact while the stamp stays. Watching a transform watches
    // its parents too (their changes move it); an object that moves under a new parent takes its
    // channels there.
    void watch(std::uint32_t channels);
    std::uint32_t watchedChannels() const { return watched_; }
    static std::uint64_t changeStamp(int channel) { return changeStamps_[static_cast<std::size_t>(channel)]; }
    // Wakes the component (Component::wakeUpdates) at the next change counted on the channel, once: for
    // a component that idles while the placements it watches stay.
    static void wakeOnChange(int channel, Component& component);

private:
    friend class GameObject;

    void moved() const {
        if (watched_ != 0) countChange(watched_);
    }
    static void countChange(std::uint32_t channels);
    static void wakeWaiting(std::uint32_t channels);
    // Set by the object when it changes parents: the parent's transform, for the world placement.
    void parentChanged(Transform* parent);

    static inline std::array<std::uint64_t, 32> changeStamps_{};
    static inline std::uint32_t wakeChannels_ = 0;  // the channels someone waits on

    Transform* parent_ = nullptr;
    std::uint32_t watched_ = 0;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace platform
