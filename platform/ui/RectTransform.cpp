/*
 * Derives a rectangle's size and local position from anchors, pivot, size delta and anchored
 * position. The local position is the anchor reference in the parent plus anchored_, and syncSelf
 * writes it to the base Transform. Since others can also move that Transform directly, written_,
 * reference_ and writtenParent_ remember the last write, and adoptOutsideMove turns any difference
 * back into an anchored position. World queries first sync the chain from the root down, because
 * each size depends on the parent's.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentCast.h"

namespace platform {
namespace {

Vector2 lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vector2 mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// A default handle stands for having no parent, so roots compare equal to each other.
HandleId parentId(const Transform& t) {
    const GameObject* p = t.gameObject().parent();
    return p ? p->handleId() : HandleId{};
}

}  // namespace

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition)
        .property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
        .property("offsetMin", &RectTransform::offsetMin, &RectTransform::setOffsetMin)
        .property("offsetMax", &RectTransform::offsetMax, &RectTransform::setOffsetMax);
}

// A pending outside move is adopted while the old anchors still hold, because after a re-parenting
// its reference is worked out from them. The local position follows at the next sync.
void RectTransform::setAnchorMin(Vector2 v) {
    adoptOutsideMove();
    anchorMin_ = v;
}

void RectTransform::setAnchorMax(Vector2 v) {
    adoptOutsideMove();
    anchorMax_ = v;
}

void RectTransform::setPivot(Vector2 v) {
    adoptOutsideMove();
    pivot_ = v;
}

Vector2 RectTransform::anchoredPosition() const {
    adoptOutsideMove();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    adoptOutsideMove();
    anchored_ = v;
    syncSelf();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + mul(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::setOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    setAnchoredPosition(anchoredPosition() + mul(offset, Vector2{1 - pivot_.x, 1 - pivot_.y}));
}

void RectTransform::setOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // The position moves by the pivot's share of the growth, which keeps the lower-left corner
    // where it was.
    setAnchoredPosition(anchoredPosition() + mul(offset, pivot_));
}

// Pass parentSynced only right after the parent's own sync, when its size_ is current; otherwise
// the size is worked out anew up the chain. Without a rectangle as parent it is zero.
Vector2 RectTransform::parentSize(bool parentSynced) const {
    const GameObject* p = gameObject().parent();
    if (!p) return {};
    const auto* rt = componentCast<RectTransform>(&p->transform());
    if (!rt) return {};
    return parentSynced ? rt->size_ : rt->rect().size();
}

Vector2 RectTransform::parentPivot() const {
    const GameObject* p = gameObject().parent();
    if (!p) return {};
    const auto* rt = componentCast<RectTransform>(&p->transform());
    return rt ? rt->pivot_ : Vector2{};
}

// The anchor point measured from the parent's pivot. For a parent 200 wide with pivot 0.5, anchors
// 0 to 1 and an own pivot of 0.25 give -100 + 50 = -50.
Vector2 RectTransform::anchorReference(Vector2 size) const {
    Vector2 parentMin = mul(parentPivot(), size) * -1.0f;
    return parentMin + mul(size, lerp(anchorMin_, anchorMax_, pivot_));
}

Rect RectTransform::rect() const {
    // A root canvas sizes itself to the screen before anything below it is measured.
    if (!gameObject().parent()) {
        if (Canvas* canvas = gameObject().GetComponent<Canvas>()) canvas->fitToScreen();
    }
    Vector2 span = mul(parentSize(), anchorMax_ - anchorMin_);
    Vector2 size = span + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::adoptOutsideMove() const {
    const Vector3& local = localPosition();
    // Only x and y are compared, as the anchored position has no depth.
    if (local.x == written_.x && local.y == written_.y) return;
    // Written after a re-parenting keeping the world position: it is relative to the new parent.
    Vector2 reference = parentId(*this) == writtenParent_ ? reference_ : anchorReference(parentSize());
    // With a reference of 50, a local x set to 80 from outside becomes an anchored x of 30.
    anchored_ = Vector2{local.x, local.y} - reference;
    reference_ = reference;
    written_ = local;
    writtenParent_ = parentId(*this);
}

void RectTransform::syncSelf(bool parentSynced) const {
    // Has to come first, or the write below would overwrite a move made from outside.
    adoptOutsideMove();
    Vector2 outer = parentSize(parentSynced);
    size_ = mul(outer, anchorMax_ - anchorMin_) + sizeDelta_;
    reference_ = anchorReference(outer);
    writtenParent_ = parentId(*this);
    Vector3 local{reference_.x + anchored_.x, reference_.y + anchored_.y, localPosition().z};
    // Written only on a real difference. The cast is needed because const queries sync too.
    if (!(local == localPosition())) const_cast<RectTransform*>(this)->setLocalPosition(local);
    written_ = local;
}

void RectTransform::syncChain() const {
    const GameObject* p = gameObject().parent();
    bool parentSynced = false;
    if (p) {
        if (const auto* rt = componentCast<RectTransform>(&p->transform())) {
            // Ancestors first, so that this level can use the parent's stored size_.
            rt->syncChain();
            parentSynced = true;
        }
    } else if (Canvas* canvas = gameObject().GetComponent<Canvas>()) {
        canvas->fitToScreen();
    }
    syncSelf(parentSynced);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    syncChain();
    Rect r{-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
    // Order: lower left, upper left, upper right, lower right in local space.
    return {TransformPoint({r.xMin(), r.yMin()}), TransformPoint({r.xMin(), r.yMax()}),
            TransformPoint({r.xMax(), r.yMax()}), TransformPoint({r.xMax(), r.yMin()})};
}

// The upright box around the four corners, so a rotated rectangle gives a box larger than itself.
Rect RectTransform::worldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& v : c) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 span = mul(parentSize(), anchorMax_ - anchorMin_);
    if (axis == Axis::Horizontal) {
        // Anchors that span a 200 wide parent already give 200, so a size of 150 needs a delta of
        // -50.
        sizeDelta_.x = size - span.x;
    } else {
        sizeDelta_.y = size - span.y;
    }
}

void RectTransform::copyFrom(const Transform& other) {
    Transform::copyFrom(other);
    if (const auto* rt = componentCast<RectTransform>(&other)) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        sizeDelta_ = rt->sizeDelta_;
        // The source may hold an outside move it has not taken in yet; without this its old
        // position would be copied.
        rt->adoptOutsideMove();
        anchored_ = rt->anchored_;
        written_ = rt->written_;
        reference_ = rt->reference_;
        writtenParent_ = rt->writtenParent_;
    } else {
        // A plain transform's position becomes the anchored position.
        anchored_ = Vector2{localPosition().x, localPosition().y};
        written_ = localPosition();
        // Written position and anchored position agree here, so the next sync sees no outside move
        // and adds the real anchor reference.
        reference_ = {};
        writtenParent_ = HandleId{};
    }
}

}  // namespace platform
