/*
 * Converts between local and world placement, edits an object's place in the tree and counts
 * changes per channel. World values are worked out on each call by walking up the parents, while
 * the world setters convert back to local values and then call moved(). Channels are bits of a
 * 32-bit mask: watch() marks a transform and its parents, countChange() advances the stamps and
 * wakes components that asked through wakeOnChange().
 */
#include "platform/engine/Transform.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WakeList.h"

namespace platform {
namespace {

float summedRotation(const Transform& t) {
    const Transform* p = t.parent();
    return p ? summedRotation(*p) + t.localRotation() : t.localRotation();
}

// Rotation about z; quarter turns are exact so that common layouts do not pick up rounding noise.
Vector3 rotateZ(const Vector3& v, float degrees) {
    if (degrees == 0) return v;
    float turn = std::fmod(degrees, 360.0f);
    // Brings negative angles into range, so -90 becomes 270 and still takes an exact branch.
    if (turn < 0) turn += 360.0f;
    if (turn == 0) return v;
    if (turn == 90) return {-v.y, v.x, v.z};
    if (turn == 180) return {-v.x, -v.y, v.z};
    if (turn == 270) return {v.y, -v.x, v.z};
    float rad = degrees * (std::numbers::pi_v<float> / 180.0f);
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Keeps a zero scale from spreading infinities or NaN through positions and scales.
float divideOrZero(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}

}  // namespace

// Scales, rotates, then moves, and hands the result to the parent. With scale 2, rotation 90 and
// position (0, 1, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (0, 3, 0).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = rotateZ(scaled, localRotation_) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint() in reverse order, outermost parent first. An axis with zero scale cannot
// be undone and gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 unrotated = rotateZ(inParent - localPosition_, -localRotation_);
    return {divideOrZero(unrotated.x, localScale_.x), divideOrZero(unrotated.y, localScale_.y),
            divideOrZero(unrotated.z, localScale_.z)};
}

void Transform::setPosition(const Vector3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    moved();
}

float Transform::rotation() const {
    float turn = std::fmod(summedRotation(*this), 360.0f);
    if (turn < 0) turn += 360.0f;
    // A tiny negative remainder rounds up to a full turn when 360 is added.
    return turn >= 360.0f ? 0.0f : turn;
}

void Transform::setRotation(float degrees) {
    const Transform* p = parent();
    // The stored difference is not wrapped: world 30 under a parent at 90 stores -60, and
    // rotation() still reads 30.
    localRotation_ = p ? degrees - p->rotation() : degrees;
    moved();
}

// Multiplies scales axis by axis and ignores rotation, so under rotated, unevenly scaled parents
// it is only an approximation.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale_;
    Vector3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = parent ? &parent->gameObject() : nullptr;
    if (target == self.parent()) {
        return;
    }
    // A loop in the tree would make every walk up the parents endless, so the new parent's whole
    // chain is searched for this object.
    for (GameObject* g = target; g; g = g->parent()) {
        if (g == &self) {
            spdlog::error("{} cannot be placed under itself or its own child {}", self.path(),
                          target->path());
            return;
        }
    }
    // Read before the move, because afterwards these getters would go through the new parent.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    self.setParentRaw(target);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Without a parent the divisor is one, so the world scale becomes the local scale
        // unchanged.
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        localScale_ = {divideOrZero(worldScale.x, ps.x), divideOrZero(worldScale.y, ps.y),
                       divideOrZero(worldScale.z, ps.z)};
        moved();
    }
    self.refreshActivity();
}

Transform& Transform::root() const {
    const GameObject* g = &gameObject();
    while (g->parent()) g = g->parent();
    return g->transform();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& kids = gameObject().children();
    if (index < 0 || index >= static_cast<int>(kids.size())) {
        spdlog::error("{} has no child {}", gameObject().path(), index);
        return nullptr;
    }
    return &kids[static_cast<std::size_t>(index)]->transform();
}

// Follows child names step by step, taking the first match at each level. Empty steps are skipped,
// so "/a" equals "a".
Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = &gameObject();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        const GameObject* next = nullptr;
        for (const GameObject* child : at->children()) {
            if (child->name() == step) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // Still at the start means the path held no names; that counts as not found.
    return at == &gameObject() ? nullptr : &at->transform();
}

int Transform::GetSiblingIndex() const {
    const auto& sibs = gameObject().siblings();
    return static_cast<int>(std::find(sibs.begin(), sibs.end(), &gameObject()) - sibs.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& sibs = gameObject().siblings();
    GameObject* self = &gameObject();
    // Removed first, so `index` is the final position: moving A to 2 in A, B, C leaves B, C, then
    // gives B, C, A.
    std::erase(sibs, self);
    index = std::clamp(index, 0, static_cast<int>(sibs.size()));
    sibs.insert(sibs.begin() + index, self);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // One past the last valid index once this object is removed; the clamp brings it back.
    SetSiblingIndex(static_cast<int>(gameObject().siblings().size()));
}

// An object counts as a child of itself here.
bool Transform::IsChildOf(const Transform& other) const {
    for (const GameObject* g = &gameObject(); g; g = g->parent()) {
        if (g == &other.gameObject()) return true;
    }
    return false;
}

void Transform::copyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    moved();
}

void Transform::watch(std::uint32_t channels) {
    // The parents of a watched transform are watched on its channels too, so the walk stops at the
    // first one that already is.
    for (Transform* t = this; t && (t->watched_ & channels) != channels; t = t->parent_)
        t->watched_ |= channels;
}

namespace {

// One list for each bit of the channel mask, shared by all transforms.
std::array<WakeList, 32>& channelWaiters() {
    static std::array<WakeList, 32> waiters;
    return waiters;
}

}  // namespace

void Transform::countChange(std::uint32_t channels) {
    // Taken before the loop, which clears `channels` bit by bit: for binary 0110 it advances stamp
    // 1, then stamp 2, and ends at zero.
    const std::uint32_t waited = channels & wakeChannels_;
    for (; channels != 0; channels &= channels - 1)
        ++changeStamps_[static_cast<std::size_t>(std::countr_zero(channels))];
    if (waited != 0) wakeWaiting(waited);
}

// `channel` is a bit number from 0 to 31, not a mask. The wake happens once; a component that
// wants the next change must ask again.
void Transform::wakeOnChange(int channel, Component& component) {
    channelWaiters()[static_cast<std::size_t>(channel)].add(component);
    wakeChannels_ |= 1u << channel;
}

void Transform::wakeWaiting(std::uint32_t channels) {
    // Cleared first: a component woken here may wait again, for the next change.
    wakeChannels_ &= ~channels;
    for (; channels != 0; channels &= channels - 1)
        channelWaiters()[static_cast<std::size_t>(std::countr_zero(channels))].wakeAll();
}

void Transform::parentChanged(Transform* parent) {
    parent_ = parent;
    moved();
    // Keeps the rule watch() relies on to stop early: the new parents must be watched on these
    // channels too.
    if (parent_ && watched_ != 0) parent_->watch(watched_);
}

}  // namespace platform
