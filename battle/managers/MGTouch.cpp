/*
 * Follows mouse button 0 with one touch actor. Update polls GetTouchState while a game root
 * exists; a press takes the actor from the pool, holding moves it, and letting go deactivates it
 * and drops the reference. With the button quiet, Update asks to go idle until input wakes it.
 */
#include "battle/managers/MGTouch.h"

#include "battle/actors/CONEntity.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/render/Camera.h"
#include "platform/ui/Input.h"

using platform::Input;
using platform::Vector3;

void MGTouch::describe(platform::TypeBuilder<MGTouch>&) {}

MGTouch& MGTouch::instance() {
    return platform::PersistentInstance<MGTouch>::get("MGTouch");
}

void MGTouch::Awake() {
    platform::PersistentInstance<MGTouch>::claim(*this);
}

void MGTouch::OnDestroy() {
    platform::PersistentInstance<MGTouch>::release(*this);
}

void MGTouch::Update() {
    if (GameSceneClass::_gMGGame) GetTouchState();
    // With the button neither pressed, held nor let go there is nothing to follow until it changes.
    if (!Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) {
        idleUpdate();
        Input::wakeOnKeys(*this);
    }
}

int MGTouch::GetTouchState() {
    platform::Camera* camera = GameSceneClass::_mainCam.get();
    if (!camera) return 0;
    auto point = [camera] {
        const platform::Vector2 screen = Input::mousePosition();
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    };
    // The mouse is the first finger here, so the finger's phases arrive through these calls too.
    if (Input::GetMouseButtonDown(0)) {
        press(point());
        return 1;
    }
    // Tested after the press, so a frame that reports both counts as a press and returns 1.
    if (Input::GetMouseButton(0)) {
        move(point());
        return 2;
    }
    if (Input::GetMouseButtonUp(0)) {
        release();
        return 3;
    }
    return 0;
}

void MGTouch::press(const Vector3& point) {
    _tPos = point;
    // An actor left from an earlier press is moved, so a second one is not taken.
    if (_myTouch) {
        _myTouch->setPosition(point);
    } else if (MGPool* pool = GameSceneClass::_gMGPool.get()) {
        _myTouch = pool->createObj(ePrefabs::MyTouchCol, point);
    }
}

void MGTouch::move(const Vector3& point) {
    // A press that found no pool leaves no actor, and then _tPos stays at the press point.
    if (!_myTouch) return;
    _tPos = point;
    _myTouch->setPosition(point);
}

void MGTouch::release() {
    if (!_myTouch) return;
    _myTouch->setActive(false);
    _myTouch = nullptr;
}
