/*
 * Moves a pickup through a chain of routines, each looping while the state names it and then
 * starting the next through NextState. None picks the way in: RunIntoScreen from outside the band,
 * otherwise straight to MoveToSky. StayInSky then hovers until a tap or automatic collection sets
 * MoveToGauge, which pays out on arrival. Update runs beside the routines, registering the touch
 * area and counting the lifetime down. Expiry and arrival both end in retire.
 */
#include "battle/actors/CONWp.h"

#include <spdlog/spdlog.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle/overlap/Trigonometric.h"
#include "battle/overlap/UCCollider2D.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/UserData.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"

using platform::Vector3;

using platform::NextFrame;
using platform::Routine;

void CONWp::describe(platform::TypeBuilder<CONWp>& t) {
    t.base<CONEntity>();
    t.field("_spriteTs", &CONWp::_spriteTs).field("_myAnim", &CONWp::_myAnim);
    t.routine("None", &CONWp::None)
        .routine("RunIntoScreen", &CONWp::RunIntoScreen)
        .routine("MoveToSky", &CONWp::MoveToSky)
        .routine("StayInSky", &CONWp::StayInSky)
        .routine("MoveToGauge", &CONWp::MoveToGauge);
}

void CONWp::OnEnable() {
    CONEntity::OnEnable();
    // A flight in the previous life used the delay up, and the state still names that life's last
    // routine; both must be reset before NextState reads the state.
    _delayTime = _delayTimeStd;
    _wpState = eWpState::None;
    NextState();
}

void CONWp::OnDisable() {
    _bInitCol = false;
}

void CONWp::NextState() {
    // By the value of eWpState.
    static constexpr const char* kRoutines[] = {"None", "RunIntoScreen", "StayInSky", "MoveToGauge",
                                                "MoveToSky"};
    // The state's value indexes the table, so a new state needs its name at that position and a
    // routine registered under the same name in describe.
    StartCoroutine(kRoutines[static_cast<int>(_wpState)]);
}

void CONWp::setBand() {
    const platform::Transform* cam = GameSceneClass::_gMainCamTs.get();
    const float camX = cam ? cam->position().x : 0.0f;
    // With the camera at x 3 the band runs from -7 to 13; without a camera it is centred on 0.
    _minX = camX - 10.0f;
    _maxX = camX + 10.0f;
}

void CONWp::setTimer() {
    setBand();
    _lifeTime = 5.0f;
}

bool CONWp::autoCollect() {
    const MGGame* game = GameSceneClass::_gMGGame.get();
    // Without a game or stage manager only the item's part is false; the two user settings still
    // count.
    const bool itemRoll = game && game->_gStageManager && game->_gStageManager->_itemAutoMana;
    return itemRoll || UserData::_autoManaCnt > 0 || UserData::_autoManaInfinite == 1;
}

void CONWp::Update() {
    firstUpdateOnce();
    if (!_bInitCol) {
        _bInitCol = true;
        if (UCCollider2D* area = _touchCol.get()) {
            area->initCol(*this);
            // The picture hovers away from the actor's own position, so the area is given the
            // picture's transform.
            area->_positionStdTs = _spriteTs;
        } else {
            spdlog::warn(" _ touch col is null ");
        }
    }
    // The flight to the gauge is not cut short: the WP is given on arrival.
    if (_wpState != eWpState::MoveToGauge && _lifeTime > 0) {
        // A lifetime of 0 is not counted down, so a new pickup is not retired before setTimer has
        // run.
        _lifeTime -= platform::Time::deltaTime();
        if (_lifeTime <= 0) retire();
    }
}

void CONWp::retire() {
    // Lowered once per pickup: the lifetime stands still during the flight, so expiry and arrival
    // cannot both get here.
    --MGGameStatistics::instance()._nowWpCount;
    setActive(false);
}

Routine CONWp::None() {
    // The position decides the next state, so one set later in the frame of the enabling still
    // counts.
    co_await NextFrame{};
    const Vector3 at = transform().position();
    Global::playParticle(ePrefabs::Fx_WonderstoneSpawn, at);
    setTimer();
    _wpState = at.x < _minX || at.x > _maxX ? eWpState::RunIntoScreen : eWpState::MoveToSky;
    co_await NextFrame{};
    NextState();
}

Routine CONWp::RunIntoScreen() {
    const Vector3 at = transform().position();
    const MGGame* game = GameSceneClass::_gMGGame.get();
    const CONEntity* base =
        game && game->_gStageManager ? game->_gStageManager->getBaseEntity(eTeam::Team2) : nullptr;
    const float baseX = base ? base->transform().position().x : 0.0f;
    const float landX = platform::Random::Range(baseX - 4.0f, baseX - 2.0f);
    const float vx = landX - 2.0f * at.x;
    if (vx == 0) {
        // No horizontal speed would give no arc: it rises where it is.
        _wpState = eWpState::MoveToSky;
    } else {
        setVelocity({vx, Global::getYvel(landX, at.x, vx), 0});
    }
    while (_wpState == eWpState::RunIntoScreen) {
        setVelocity({_myVelocity.x, _myVelocity.y + Environments::_gravity * platform::Time::deltaTime(),
                     _myVelocity.z});
        // The fall is tested as well as the height: a pickup launched from its ground height would
        // otherwise land before it had risen.
        if (_myVelocity.y < 0 && transform().position().y <= _myGeneratedYPos) {
            // Without this, LateUpdate would go on moving the pickup through the states that
            // follow.
            setVelocity({});
            _wpState = eWpState::MoveToSky;
        }
        co_await NextFrame{};
    }
    NextState();
}

Routine CONWp::MoveToSky() {
    platform::ClipAnimation* anim = _myAnim.get();
    if (anim) anim->Play("WonderPoint_Up");
    while (_wpState == eWpState::MoveToSky) {
        // A missing animation counts as a finished one, so the pickup still reaches StayInSky,
        // where it can be collected.
        if (!anim || !anim->isPlaying()) _wpState = eWpState::StayInSky;
        co_await NextFrame{};
    }
    if (anim) anim->Stop();
    NextState();
}

Routine CONWp::StayInSky() {
    float t = 0;
    const float baseY = _spriteTs ? _spriteTs->localPosition().y : 0.0f;
    const float height = platform::Random::Range(0.8f, 1.6f);
    while (_wpState == eWpState::StayInSky) {
        t += platform::Time::deltaTime();
        // Seconds are taken as radians and turned into degrees: 1.57 s gives 90.
        const float angle = t / 3.14f * 180.0f;
        if (platform::Transform* picture = _spriteTs.get()) {
            Vector3 local = picture->localPosition();
            local.y = baseY + Trigonometric::getSin(angle) * height;
            picture->setLocalPosition(local);
        }
        if (autoCollect()) {
            _lifeTime += 1;
            _wpState = eWpState::MoveToGauge;
        }
        co_await NextFrame{};
    }
    NextState();
}

void CONWp::setFlight() {
    Vector3 at = transform().position();
    if (platform::Transform* picture = _spriteTs.get()) {
        // The hover height moves from the picture to the actor, so the pickup does not jump: an
        // actor at y 1 with its picture at 1.2 becomes an actor at 2.2 with its picture at 0.
        at.y += picture->localPosition().y;
        transform().setPosition(at);
        picture->setLocalPosition({0, 0, 0});
    }
    // The flight writes positions itself; a velocity left over would be added to them in
    // LateUpdate.
    setVelocity({});
    _startPos = at;
    _bezierPos = {at.x + static_cast<float>(platform::Random::Range(-3, 3)),
                  at.y + static_cast<float>(platform::Random::Range(0, 3)), at.z};
    const platform::Vector2 r = Environments::_referenceResolution;
    // The icon's x counts from the middle of the reference width, its y from 0: a resolution of
    // 1000 by 500 and an icon at (-250, 400) give the viewport point (0.25, 0.8).
    const Vector3 g = Global::_wpIconPos;
    // Without a reference resolution the gauge's place is unknown: the view's bottom centre.
    const Vector3 viewport =
        r.x != 0 && r.y != 0 ? Vector3{(r.x * 0.5f + g.x) / r.x, g.y / r.y, 0} : Vector3{0.5f, 0, 0};
    const platform::Camera* cam = GameSceneClass::_mainCam.get();
    // Without a camera the target is the start, so the flight bends out and returns, and still
    // pays.
    _tragetPos = cam ? cam->ViewportToWorldPoint(viewport) : _startPos;
    _tragetPos.z = at.z;
}

Routine CONWp::MoveToGauge() {
    if (platform::ClipAnimation* anim = _myAnim.get()) anim->Stop();
    setFlight();
    while (_wpState == eWpState::MoveToGauge) {
        _delayTime -= platform::Time::deltaTime();
        // The delay falls from 1 to 0 while u rises from 0 to 1 along a quadratic Bezier curve; at
        // u 0.5 the start, middle and target points weigh 0.25, 0.5 and 0.25.
        const float u = 1.0f - _delayTime;
        const float a = (1 - u) * (1 - u), b = 2 * u * (1 - u), c = u * u;
        transform().setPosition({a * _startPos.x + b * _bezierPos.x + c * _tragetPos.x,
                                 a * _startPos.y + b * _bezierPos.y + c * _tragetPos.y,
                                 a * _startPos.z + b * _bezierPos.z + c * _tragetPos.z});
        if (_delayTime < 0) {
            GamePlayData::_wpDic[eTeam::Team1] += 1;
            platform::EventLog::record("stats", "pickup collected");
            retire();
            // No NextState here: the next OnEnable starts the chain again from None.
            co_return;
        }
        co_await NextFrame{};
    }
}

void CONWp::OnCustomCollision(UCCollider2D& other) {
    if (other._myColTag != eCollisionTag::TouchMy || _wpState != eWpState::StayInSky) return;
    // Only the state is written. StayInSky sees it when it resumes and starts the flight itself;
    // starting it here as well would run two flights.
    _wpState = eWpState::MoveToGauge;
    _lifeTime += 1;
    const Vector3 at = _spriteTs ? _spriteTs->position() : transform().position();
    Global::playParticle(ePrefabs::Fx_WonderstoneTouch, at);
}
