#pragma once

#include <array>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Rect.h"

namespace platform {

// The transform of an interface element: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot offset
// from the anchor point) and a size delta (size beyond the anchors' span). Under a screen-space canvas
// world units are screen pixels, origin bottom-left, y up.
//
// The local position stays the one the engine knows: it is derived from the anchored position against
// the parent's current rectangle whenever the rectangle is read, and a local position written from
// outside (tweens, setPosition) is adopted back into the anchored position.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static void describe(TypeBuilder<RectTransform>& t);

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world-space bounds of the corners (screen pixels under an overlay canvas).
    Rect worldRect() const;
    // Sets the size along one axis without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    void copyFrom(const Transform& other) override;

    // Brings the local position in line with the parent's rectangle, parents first. Called before the
    // rectangle is read; drawing calls it once per element, top down, through syncSelf.
    void syncChain() const;
    // With parentSynced the parent's size from its own sync is trusted instead of measured again.
    void syncSelf(bool parentSynced = false) const;

private:
    Vector2 parentSize(bool parentSynced = false) const;
    Vector2 parentPivot() const;
    Vector2 anchorReference(Vector2 parentSize) const;
    void adoptOutsideMove() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchored_;
    // What the last sync wrote, against which reference and under which parent.
    mutable Vector3 written_;
    mutable Vector2 reference_;
    mutable HandleId writtenParent_;
    // The rectangle's size as of the last sync.
    mutable Vector2 size_;
};

}  // namespace platform
