/*
 * Builds tweens over a transform or a plain float and hands each to the TweenRunner of the current
 * engine. The transform factories differ mainly in the getter and setter they pass; both capture a
 * Ref to the target, as does the alive check that goes with them. A tween is already listed with
 * the runner when the caller gets it back, so its ease, delay and callbacks are set afterwards
 * through the returned pointer.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/Engine.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

namespace {

// Returns a reference into v, so one helper both reads and writes an axis: 0 is x, 1 is y, and any
// other number gives z.
float& axisOf(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The position getter and setter dereference their Ref without a check, so they may be called only
// while this reports true.
PropertyTween<Vector3>::Alive aliveWhile(Transform& target) {
    Ref<Transform> ref(target);
    return [ref] { return static_cast<bool>(ref); };
}

PropertyTween<Vector3>::Getter positionGetter(Transform& target, bool local) {
    Ref<Transform> ref(target);
    return [ref, local] { return local ? ref->localPosition() : ref->position(); };
}

PropertyTween<Vector3>::Setter positionSetter(Transform& target, bool local) {
    Ref<Transform> ref(target);
    return [ref, local](const Vector3& v) { local ? ref->setLocalPosition(v) : ref->setPosition(v); };
}

}  // namespace

void Tweens::start(std::shared_ptr<Tween> tween) {
    Engine::current().service<TweenRunner>().add(std::move(tween));
}

std::shared_ptr<Tween> Tweens::positionTween(Transform& target, bool local, const Vector3& to,
                                             float duration) {
    auto tween = std::make_shared<PropertyTween<Vector3>>(
        positionGetter(target, local), positionSetter(target, local), aliveWhile(target), to, duration);
    // The runner gets a copy of the pointer, so the tween keeps running even if the caller drops
    // the returned one.
    start(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::move(Transform& target, const Vector3& to, float duration) {
    return positionTween(target, false, to, duration);
}

std::shared_ptr<Tween> Tweens::localMove(Transform& target, const Vector3& to, float duration) {
    return positionTween(target, true, to, duration);
}

// Animates one float but writes a whole vector: with axis 0 and the target at (1, 2, 3), a step to
// 1.5 reads the position, replaces x and sets (1.5, 2, 3). A full move on the same target writes
// all three axes, so it overrides an axis tween that ran before it in the frame.
std::shared_ptr<Tween> Tweens::axisTween(Transform& target, bool local, int axis, float to, float duration) {
    auto get = positionGetter(target, local);
    auto set = positionSetter(target, local);
    // The other axes are read again each frame, so another tween may move them meanwhile.
    auto tween = std::make_shared<PropertyTween<float>>(
        [get, axis] {
            // Needs a named copy, because axisOf takes a non-const reference.
            Vector3 p = get();
            return axisOf(p, axis);
        },
        [get, set, axis](const float& v) {
            Vector3 p = get();
            axisOf(p, axis) = v;
            set(p);
        },
        aliveWhile(target), to, duration);
    start(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::moveX(Transform& target, float to, float duration) {
    return axisTween(target, false, 0, to, duration);
}
std::shared_ptr<Tween> Tweens::moveY(Transform& target, float to, float duration) {
    return axisTween(target, false, 1, to, duration);
}
std::shared_ptr<Tween> Tweens::localMoveX(Transform& target, float to, float duration) {
    return axisTween(target, true, 0, to, duration);
}
std::shared_ptr<Tween> Tweens::localMoveY(Transform& target, float to, float duration) {
    return axisTween(target, true, 1, to, duration);
}

std::shared_ptr<Tween> Tweens::scale(Transform& target, const Vector3& to, float duration) {
    Ref<Transform> ref(target);
    auto tween = std::make_shared<PropertyTween<Vector3>>([ref] { return ref->localScale(); },
                                                          [ref](const Vector3& v) { ref->setLocalScale(v); },
                                                          aliveWhile(target), to, duration);
    start(tween);
    return tween;
}

// Still animates three axes from the current scale: going from (1, 2, 1) to 2 changes x and z and
// ends at (2, 2, 2).
std::shared_ptr<Tween> Tweens::scale(Transform& target, float to, float duration) {
    return scale(target, Vector3(to, to, to), duration);
}

std::shared_ptr<Tween> Tweens::jumpTween(Transform& target, bool local, const Vector3& to, float power,
                                         int count, float duration) {
    auto tween = std::make_shared<JumpTween>(positionGetter(target, local), positionSetter(target, local),
                                             aliveWhile(target), to, power, count, duration);
    start(tween);
    return tween;
}

std::shared_ptr<Tween> Tweens::jump(Transform& target, const Vector3& to, float power, int count,
                                    float duration) {
    return jumpTween(target, false, to, power, count, duration);
}

std::shared_ptr<Tween> Tweens::localJump(Transform& target, const Vector3& to, float power, int count,
                                         float duration) {
    return jumpTween(target, true, to, power, count, duration);
}

std::shared_ptr<Tween> Tweens::value(std::function<float()> get, std::function<void(float)> set, float to,
                                     float duration) {
    // The alive check is null, so nothing here ties the tween to an owner: whatever get and set
    // capture must outlive the tween, or the tween must be killed first.
    auto tween = std::make_shared<PropertyTween<float>>(
        std::move(get), [set](const float& v) { set(v); }, nullptr, to, duration);
    start(tween);
    return tween;
}

std::shared_ptr<Sequence> Tweens::sequence() {
    auto sequence = std::make_shared<Sequence>();
    // The sequence is listed while still empty, and the caller fills it afterwards.
    start(sequence);
    return sequence;
}

int Tweens::kill(std::string_view id, bool complete) {
    return Engine::current().service<TweenRunner>().kill(id, complete);
}

void Tweens::killAll(bool complete) {
    Engine::current().service<TweenRunner>().killAll(complete);
}

std::size_t Tweens::activeCount() {
    return Engine::current().service<TweenRunner>().activeCount();
}

}  // namespace platform
