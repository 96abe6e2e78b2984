#pragma once

#include "battle/actors/CONEntity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace platform {
class ClipAnimation;
}

enum class eWpState : int { None = 0, RunIntoScreen = 1, StayInSky = 2, MoveToGauge = 3, MoveToSky = 4 };

// A WP pickup (kind WpObj): it runs into view when it starts off screen, rises, hovers, and flies
// into the WP gauge when tapped or collected automatically, giving the player 1 WP on arrival. It
// vanishes when its lifetime runs out first. Each state is a routine started by the state's name; it
// runs while `_wpState` names it and then starts the routine of the new state.
// Template fields: "_spriteTs" (the picture, which bobs), "_myAnim" (plays "WonderPoint_Up").
class CONWp : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONWp>& t);

    // The visible band around the camera and 5 s to live; called right after creation.
    void setTimer();
    void OnCustomCollision(UCCollider2D& other) override;

    float _lifeTime = 0;
    float _minX = 0;
    float _maxX = 0;
    bool _bInitCol = false;
    static constexpr float _delayTimeStd = 1.0f;
    float _delayTime = _delayTimeStd;
    eWpState _wpState = eWpState::None;
    platform::Vector3 _startPos, _bezierPos, _tragetPos;
    platform::Ref<platform::Transform> _spriteTs;
    platform::Ref<platform::ClipAnimation> _myAnim;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual platform::Routine None();
    virtual platform::Routine RunIntoScreen();
    virtual platform::Routine MoveToSky();
    virtual platform::Routine StayInSky();
    virtual platform::Routine MoveToGauge();

private:
    // Starts the routine named after `_wpState`.
    void NextState();
    void setBand();
    // The flight's three points, from where the pickup hovers to the WP icon.
    void setFlight();
    // Taken off the count and given back to the pool.
    void retire();
    static bool autoCollect();
};
