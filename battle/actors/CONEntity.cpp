/*
 * Gives a battlefield object its collision areas, shoot points, team, pooling and per-frame
 * movement. Awake collects the areas and shoot points from named children and adds a touch area
 * from a template; setTeam then re-initialises the areas that are switched on. Update holds
 * idleUpdate back until the first update has happened since enabling, and LateUpdate applies
 * velocity. An entity whose step would leave its placement bit for bit the same is remembered as
 * still, and later frames skip the placement work until its step, its local position or the
 * standing channel's change stamp differs.
 */
#include "battle/actors/CONEntity.h"

#include <bit>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "battle/actors/CONCharacter.h"
#include "battle/hits/BaseHitData.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/UCCollider2D.h"
#include "core/enums/EnumText.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

using platform::Ref;
using platform::Transform;
using platform::Vector3;

void CONEntity::describe(platform::TypeBuilder<CONEntity>& t) {
    t.field("_myKind", &CONEntity::_myKind);
}

// The hit area has to be found before the touch area is attached, because the touch area takes
// over its position and size. Without a hit area the touch area keeps the geometry of its
// template.
void CONEntity::Awake() {
    _myTransform = transform();
    findArea(Environments::attackColliderName, _attackColliderObj, _attackCol);
    findArea(Environments::healColliderName, _healColliderObj, _healCol);
    findArea(Environments::beHitColliderName, _beHitColliderObj, _beHitCol);
    _shootTsAtk = transform().Find(Environments::shootTsAtkName);
    _shootTsAdd = transform().Find(Environments::shootTsAddName);
    _shootTsSkill = transform().Find(Environments::shootTsSkillName);

    _touchCol = nullptr;
    if (_myKind != ePrefabs::MyTouchCol) attachTouchArea();
    if (_beHitCol && _touchCol) {
        _touchCol->_colPos = _beHitCol->_colPos;
        _touchCol->_colSize = _beHitCol->_colSize;
    }
}

// A missing child leaves both references as they were, so an entity may lack any of these areas
// and users of them test for null.
void CONEntity::findArea(std::string_view childName, Ref<platform::GameObject>& object,
                         Ref<UCCollider2D>& area) {
    Transform* child = transform().Find(childName);
    if (!child) return;
    object = child->gameObject();
    area = child->gameObject().GetComponent<UCCollider2D>();
}

// On a missing template _touchCol stays null, as Awake set it just before, and the entity carries
// on without a touch area.
void CONEntity::attachTouchArea() {
    const platform::Template* original = Global::GetPrefab(ePrefabs::EntityTouchCol);
    if (original == nullptr) {
        spdlog::error("no EntityTouchCol template: {} gets no touch area", gameObject().path());
        return;
    }
    platform::GameObject& copy = original->instantiate(engine(), &transform(), false);
    copy.setName(std::string(Environments::entityColliderName));
    _touchColliderObj = copy;
    _touchCol = copy.GetComponent<UCCollider2D>();
}

void CONEntity::OnEnable() {
    _bFirstUpdate = false;
    _myTargetLv = eTargetLevel::All;
}

void CONEntity::setTeam(eTeam team) {
    _myTeam = team;
    _myOppoTeam = oppositeTeam(team);
    // Areas that are switched off are passed over here, so they do not pick up the new team from
    // this call.
    for (UCCollider2D* area : {_attackCol.get(), _beHitCol.get(), _touchCol.get(), _healCol.get()}) {
        if (area && area->_bOnOff) area->initCol(*this);
    }
}

// The cleanup hook runs on switching on as well as off, and before the active state changes, so
// overrides must tolerate being called with nothing to clean. Switching off also moves the entity
// to the death position, hands it to the pool's transform and takes it off its team; the pool and
// game steps are skipped when those objects are gone.
void CONEntity::setActive(bool on) {
    cleanUpOnDisable();
    gameObject().SetActive(on);
    if (on) return;
    transform().setPosition(Environments::_deathInitPos);
    if (MGPool* pool = GameSceneClass::_gMGPool.get(); pool && pool->_myTs) {
        transform().SetParent(pool->_myTs.get(), true);
    }
    if (MGGame* game = GameSceneClass::_gMGGame.get(); game && game->_gTeamManager) {
        if ((_myTeam == eTeam::Team1 || _myTeam == eTeam::Team2) && platform::EventLog::recording())
            platform::EventLog::record("free", logName());
        game->_gTeamManager->removeTeam(*this, _myTeam);
    }
}

void CONEntity::setPosition(float x, float y, float z) {
    transform().setPosition({x, y, z});
    // This height is the ground that move() lands on; setLocalPosition leaves it unchanged.
    _myGeneratedYPos = y;
}

void CONEntity::setLocalPosition(float x, float y, float z) {
    transform().setLocalPosition({x, y, z});
}

bool CONEntity::isActive() const {
    return gameObject().activeInHierarchy();
}

// The cast is done once and its result kept, with a separate flag because null is a valid answer.
// Calling this from a constructor would store null for good, since the object is not yet a
// CONCharacter at that point.
const CONCharacter* CONEntity::asCharacter() const {
    if (!characterKnown_) {
        character_ = dynamic_cast<const CONCharacter*>(this);
        characterKnown_ = true;
    }
    return character_;
}

Vector3 CONEntity::getCenter() const {
    const Transform& ts = transform();
    const Vector3 position = ts.position();
    const UCCollider2D* beHit = _beHitCol.get();
    if (!beHit) return position;
    const float offsetX = beHit->_colPos.x;
    // The offset is mirrored once the x scale is -1 or less. With position 5 and offset 0.5, scale
    // 1 gives 5.5 and scale -1 gives 4.5.
    const float x = ts.localScale().x > -1.0f ? position.x + offsetX : position.x - offsetX;
    return {x, position.y + beHit->_colPos.y, position.z};
}

void CONEntity::firstUpdate() {
    _bFirstUpdate = true;
}

void CONEntity::cleanUpOnDisable() {}

void CONEntity::attackSuccess() {
    ++_myHitCurCount;
}

void CONEntity::OnCustomCollision(UCCollider2D&) {}

void CONEntity::OnCustomCollisionOut(UCCollider2D&) {}

sAttackPower CONEntity::getAttackPower() const {
    return sAttackPower::zero();
}

eHitType CONEntity::getHitType() const {
    return _hitData ? _hitData->_hitType : eHitType::None;
}

int CONEntity::getMaxHit() const {
    return _hitData ? _hitData->_hitMaxCount : 0;
}

std::shared_ptr<BaseHitData> CONEntity::getHitData() {
    return nullptr;
}

std::string CONEntity::logName() const {
    return fmt::format("{}#{}", EnumName(_myKind), _myId);
}

void CONEntity::Update() {
    firstUpdateOnce();
    // OnEnable clears the flag, so a reused entity goes through its first update again before
    // idling.
    if (_bFirstUpdate) idleUpdate();
}

void CONEntity::LateUpdate() {
    const float dt = platform::Time::deltaTime();
    const float stepX = velocity_.x * dt;
    const float stepY = velocity_.y * dt;
    Transform& ts = transform();
    if (movesNothing(ts, stepX, stepY)) {
        stand();
    } else {
        move(ts, stepX, stepY);
    }
}

void CONEntity::stand() {
    idleLateUpdate();
    standing_ = true;
    // Still waiting from an earlier stand when no placement on the channel changed since.
    const std::uint64_t stamp = Transform::changeStamp(kStandingChannel);
    if (wakeAskedAt_ == stamp) return;
    wakeAskedAt_ = stamp;
    Transform::wakeOnChange(kStandingChannel, *this);
}

void CONEntity::wakeStanding() {
    standing_ = false;
    wakeUpdates();
}

void CONEntity::move(Transform& ts, float stepX, float stepY) {
    standing_ = false;
    const Vector3 position = ts.position();
    float y = position.y + stepY;
    // Bases, monsters and champions land on their ground height; the player's units and shots do not.
    if (static_cast<int>(_myKind) < static_cast<int>(ePrefabs::MinionHumanSword) && velocity_.y < 0 &&
        y < _myGeneratedYPos) {
        // With y at 1, a step of -2 and ground at 0, the sum of -1 is raised to 0. The test
        // compares enum positions, so reordering ePrefabs changes which kinds land.
        y = _myGeneratedYPos;
    }
    const float x = position.x + stepX;
    // A placement written the very same bits would only tell every cache of placements that it moved.
    const Transform* parent = ts.parent();
    // The sum is in world space, while the comparison and the write below use the local position,
    // hence the conversion through the parent.
    const Vector3 local =
        parent ? parent->InverseTransformPoint({x, y, position.z}) : Vector3{x, y, position.z};
    const Vector3& before = ts.localPosition();
    if (std::bit_cast<std::uint32_t>(local.x) == std::bit_cast<std::uint32_t>(before.x) &&
        std::bit_cast<std::uint32_t>(local.y) == std::bit_cast<std::uint32_t>(before.y) &&
        std::bit_cast<std::uint32_t>(local.z) == std::bit_cast<std::uint32_t>(before.z)) {
        rememberStill(ts, stepX, stepY);
        return;
    }
    still_.known = false;
    ts.setLocalPosition(local);
}

// Compares bits rather than values, so 0 and -0 count as different and merely cost a full move().
// The stamp is part of the test because the local position alone would not show that a parent has
// moved.
bool CONEntity::movesNothing(const Transform& ts, float stepX, float stepY) const {
    if (!still_.known) return false;
    const Vector3& local = ts.localPosition();
    return std::bit_cast<std::uint32_t>(stepX) == still_.step[0] &&
           std::bit_cast<std::uint32_t>(stepY) == still_.step[1] &&
           std::bit_cast<std::uint32_t>(local.x) == still_.local[0] &&
           std::bit_cast<std::uint32_t>(local.y) == still_.local[1] &&
           std::bit_cast<std::uint32_t>(local.z) == still_.local[2] &&
           Transform::changeStamp(kStandingChannel) == still_.moves;
}

void CONEntity::rememberStill(Transform& ts, float stepX, float stepY) {
    // Only without velocity: the landing rule reads the velocity's sign, which the steps do not keep.
    if (velocity_.x != 0 || velocity_.y != 0) {
        still_.known = false;
        return;
    }
    ts.watch(1u << kStandingChannel);
    const Vector3& local = ts.localPosition();
    still_ = {true,
              {std::bit_cast<std::uint32_t>(local.x), std::bit_cast<std::uint32_t>(local.y),
               std::bit_cast<std::uint32_t>(local.z)},
              {std::bit_cast<std::uint32_t>(stepX), std::bit_cast<std::uint32_t>(stepY)},
              Transform::changeStamp(kStandingChannel)};
}
