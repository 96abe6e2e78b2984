#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"

namespace platform {

// Makes tweens and sequences on the current engine. Every tween starts running at once (a tween put
// into a sequence is then run by the sequence instead). The default ease is OutQuad; sequences are
// linear. Transform tweens die with their object; property tweens with the component.
class Tweens {
public:
    static std::shared_ptr<Tween> move(Transform& target, const Vector3& to, float duration);
    static std::shared_ptr<Tween> moveX(Transform& target, float to, float duration);
    static std::shared_ptr<Tween> moveY(Transform& target, float to, float duration);
    static std::shared_ptr<Tween> localMove(Transform& target, const Vector3& to, float duration);
    static std::shared_ptr<Tween> localMoveX(Transform& target, float to, float duration);
    static std::shared_ptr<Tween> localMoveY(Transform& target, float to, float duration);
    static std::shared_ptr<Tween> scale(Transform& target, const Vector3& to, float duration);
    static std::shared_ptr<Tween> scale(Transform& target, float to, float duration);
    // `count` hops of height `power` on the way to a world (jump) or local (localJump) position.
    static std::shared_ptr<Tween> jump(Transform& target, const Vector3& to, float power, int count,
                                       float duration);
    static std::shared_ptr<Tween> localJump(Transform& target, const Vector3& to, float power, int count,
                                            float duration);

    // A plain float through a getter and a setter; it has no target to outlive.
    static std::shared_ptr<Tween> value(std::function<float()> get, std::function<void(float)> set, float to,
                                        float duration);

    // A property of a component through its getter and setter (alpha of a canvas group, colour of a
    // graphic, value of a slider, anchored position, tint of a skeleton): dies with the component.
    //   Tweens::property(Ref<Slider>(slider), &Slider::value, &Slider::setValue, 0.0f, 3.5f);
    template <class C, class G, class S>
    static std::shared_ptr<Tween> property(Ref<C> target, G (C::*get)() const, void (C::*set)(S),
                                           std::remove_cvref_t<G> to, float duration) {
        using V = std::remove_cvref_t<G>;
        return component<C, V>(
            target, [get](C& c) -> V { return (c.*get)(); }, [set](C& c, const V& v) { (c.*set)(v); },
            std::move(to), duration);
    }

    // A public data member of a component (alpha of a canvas group, colour of a graphic): dies with it.
    template <class C, class V>
    static std::shared_ptr<Tween> field(Ref<C> target, V C::*member, V to, float duration) {
        return component<C, V>(
            target, [member](C& c) -> V { return c.*member; }, [member](C& c, const V& v) { c.*member = v; },
            std::move(to), duration);
    }

    // Any value of a component reached through two functions; dies with the component.
    template <class C, class V>
    static std::shared_ptr<Tween> component(Ref<C> target, std::function<V(C&)> get,
                                            std::function<void(C&, const V&)> set, V to, float duration) {
        auto tween = std::make_shared<PropertyTween<V>>(
            [target, get] { return get(*target); }, [target, set](const V& v) { set(*target, v); },
            [target] { return static_cast<bool>(target); }, std::move(to), duration);
        start(tween);
        return tween;
    }

    static std::shared_ptr<Sequence> sequence();

    // Kills every live top-level tween with that id; returns how many.
    static int kill(std::string_view id, bool complete = false);
    static void killAll(bool complete = false);
    static std::size_t activeCount();

private:
    static void start(std::shared_ptr<Tween> tween);
    static std::shared_ptr<Tween> positionTween(Transform& target, bool local, const Vector3& to,
                                                float duration);
    static std::shared_ptr<Tween> jumpTween(Transform& target, bool local, const Vector3& to, float power,
                                            int count, float duration);
    static std::shared_ptr<Tween> axisTween(Transform& target, bool local, int axis, float to,
                                            float duration);
};

}  // namespace platform
