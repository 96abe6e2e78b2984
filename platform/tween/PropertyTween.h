#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

// Unclamped, so Back curves overshoot.
inline float tweenLerp(float a, float b, float p) {
    return a + (b - a) * p;
}
inline Vector2 tweenLerp(const Vector2& a, const Vector2& b, float p) {
    return {tweenLerp(a.x, b.x, p), tweenLerp(a.y, b.y, p)};
}
inline Vector3 tweenLerp(const Vector3& a, const Vector3& b, float p) {
    return {tweenLerp(a.x, b.x, p), tweenLerp(a.y, b.y, p), tweenLerp(a.z, b.z, p)};
}
inline Color tweenLerp(const Color& a, const Color& b, float p) {
    return {tweenLerp(a.r, b.r, p), tweenLerp(a.g, b.g, p), tweenLerp(a.b, b.b, p), tweenLerp(a.a, b.a, p)};
}

// A tween of one value reached through a getter and a setter; `alive` (optional) tells whether the
// target still exists. Every target kind (transforms, component properties, plain values) is one of these.
template <class V>
class PropertyTween : public Tween {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;
    using Alive = std::function<bool()>;

    PropertyTween(Getter get, Setter set, Alive alive, V to, float duration)
        : Tween(duration, Ease::OutQuad),
          get_(std::move(get)),
          set_(std::move(set)),
          alive_(std::move(alive)),
          to_(std::move(to)) {}

    const V& startValue() const { return from_; }
    const V& endValue() const { return to_; }

protected:
    void begin() override { from_ = get_(); }
    void renderAt(double time, int) override { set_(tweenLerp(from_, to_, progressAt(time))); }
    bool targetAlive() const override { return !alive_ || alive_(); }
    void setValue(const V& v) const { set_(v); }

    Getter get_;
    Setter set_;
    Alive alive_;
    V from_{};
    V to_;
};

}  // namespace platform
