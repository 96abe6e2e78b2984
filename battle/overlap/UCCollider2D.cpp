#include "battle/overlap/UCCollider2D.h"

#include "battle/actors/CONCharacter.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Waits.h"

namespace {

bool isPollingTag(eCollisionTag tag) {
    switch (tag) {
        case eCollisionTag::AttackTeam1:
        case eCollisionTag::AttackTeam2:
        case eCollisionTag::TouchMy:
        case eCollisionTag::HealTeam1:
        case eCollisionTag::HealTeam2:
            return true;
        default:
            return false;
    }
}

// The test of one pass: both on and the boxes overlapping, with the poller's centre as read.
bool collides(const UCCollider2D& poller, const platform::Vector2& center, const UCCollider2D& area) {
    return poller._bOnOff && area._bOnOff &&
           MGUCCollider2D::boxesOverlap(center, poller._colSize, area.boxCenter(), area._colSize);
}

// The same test on the area's box as the registry's copy has it.
bool collides(const UCCollider2D& poller, const platform::Vector2& center,
              const MGUCCollider2D::NamedEntry& area) {
    return poller._bOnOff && area.on &&
           MGUCCollider2D::boxesOverlap(center, poller._colSize, area.centre, area.size);
}

}  // namespace

void UCCollider2D::describe(platform::TypeBuilder<UCCollider2D>& t) {
    t.field("_colName", &UCCollider2D::_colName)
        .field("_colPos", &UCCollider2D::_colPos)
        .field("_colSize", &UCCollider2D::_colSize);
}

void UCCollider2D::initCol(CONEntity& owner) {
    addEntityCol(owner);
    if (isPollingTag(_myColTag)) _bCheckStart = true;
    if (_myColTag == eCollisionTag::AttackTeam1 || _myColTag == eCollisionTag::AttackTeam2)
        widenToAttackRange(owner);
    if (_bOnOff && _bCheckStart) StartCoroutine(checkCollision(), "checkCollision");
}

void UCCollider2D::widenToAttackRange(CONEntity& owner) {
    // Monsters, champions, minions, towers and heroes reach 1.25 attack ranges to each side.
    const int kind = static_cast<int>(owner._myKind);
    if (kind < 1100 || kind > 2999) return;
    if (const auto* character = dynamic_cast<const CONCharacter*>(&owner)) {
        if (UCCollider2D* attack = owner._attackCol.get()) {
            attack->_colSize = {character->_attackRange * 2.5f, attack->_colSize.y};
        }
    }
}

void UCCollider2D::addEntityCol(CONEntity& owner) {
    _myEn = owner;
    _positionStdTs = owner.transform();
    setTags();
    if (MGUCCollider2D* registry = GameSceneClass::_gColManager) registry->addColList(_myColTag, *this);
}

void UCCollider2D::setTags() {
    const bool team1 = _myEn && _myEn->_myTeam == eTeam::Team1;
    _myTargetTag = eCollisionTag::None;
    if (_colName == Environments::attackColliderName) {
        _myColTag = team1 ? eCollisionTag::AttackTeam1 : eCollisionTag::AttackTeam2;
        _myTargetTag = team1 ? eCollisionTag::BeHitTeam2 : eCollisionTag::BeHitTeam1;
    } else if (_colName == Environments::beHitColliderName) {
        _myColTag = team1 ? eCollisionTag::BeHitTeam1 : eCollisionTag::BeHitTeam2;
    } else if (_colName == Environments::entityColliderName) {
        _myColTag = eCollisionTag::TouchEn;
    } else if (_colName == Environments::myColliderName) {
        _myColTag = eCollisionTag::TouchMy;
        _myTargetTag = eCollisionTag::TouchEn;
    } else if (_colName == Environments::healColliderName) {
        _myColTag = team1 ? eCollisionTag::HealTeam1 : eCollisionTag::HealTeam2;
        _myTargetTag = team1 ? eCollisionTag::BeHitTeam1 : eCollisionTag::BeHitTeam2;
    } else {
        _myColTag = eCollisionTag::None;
    }
}

bool UCCollider2D::bColWithMe(const UCCollider2D& other) const {
    return _colTargetDic.contains(other.handleId());
}

void UCCollider2D::addColList(UCCollider2D& other) {
    _colTargetDic.insert(other.handleId());
}

void UCCollider2D::removeColList(UCCollider2D& other) {
    _colTargetDic.erase(other.handleId());
}

void UCCollider2D::RemoveData() {
    _colTargetDic.clear();
    _bOnOff = false;
    if (MGUCCollider2D* registry = GameSceneClass::_gColManager) registry->removeColList(_myColTag, *this);
}

platform::Vector2 UCCollider2D::boxCenter() const {
    // The owner is normally the parent, which lives while this area does: no handle look-up then;
    // an owner at the root of the scene has its local position as its world position.
    const platform::GameObject* holder = gameObject().parent();
    if (holder && holder->transform().handleId() == _positionStdTs.handleId()) {
        const platform::Transform& standard = holder->transform();
        const platform::Vector3 origin = holder->parent() ? standard.position() : standard.localPosition();
        return {origin.x + _colPos.x, origin.y + _colPos.y};
    }
    const platform::Transform* standard = _positionStdTs.get();
    const platform::Vector3 origin = standard ? standard->position() : transform().position();
    return {origin.x + _colPos.x, origin.y + _colPos.y};
}

void UCCollider2D::OnEnable() {
    _bOnOff = true;
}

void UCCollider2D::OnDisable() {
    RemoveData();
}

platform::Routine UCCollider2D::checkCollision() {
    while (_bCheckStart) {
        pollOnce();
        co_await platform::NextFrame{};
    }
}

void UCCollider2D::pollOnce() {
    MGUCCollider2D* registry = GameSceneClass::_gColManager;
    if (!registry || _myTargetTag == eCollisionTag::None) return;
    // A pass visits the polled list in order, by index with the length read anew, so areas
    // registered by a report are visited in it. Only the entries the registry names can begin or
    // end an overlap; the others would leave everything as it is. A report runs foreign code: when
    // it changed more than the pair it reports, the rest of the pass asks again, from the next
    // entry of the list polled then.
    MGUCCollider2D::NamedList changes = registry->borrowList();
    std::size_t from = 0;
    for (bool askAgain = true; askAgain;) {
        askAgain = false;
        const eCollisionTag tag = _myTargetTag;
        const platform::Vector2 center = boxCenter();
        const platform::Vector2 size = _colSize;
        const bool on = _bOnOff;
        const MGUCCollider2D::Named named =
            registry->findChanges(tag, center, size, on, _colTargetDic, from, changes);
        const MGUCCollider2D::AreaList& list = registry->colList(tag);
        for (const MGUCCollider2D::NamedEntry& entry : changes) {
            const std::uint32_t i = entry.index;
            const UCCollider2D* area = list[i].get();
            if (!area) continue;
            const bool collide =
                entry.copied ? collides(*this, center, entry) : collides(*this, center, *area);
            if (collide == _colTargetDic.contains(list[i].handleId())) continue;
            const std::uint64_t held = _colTargetDic.changeCount() + 1;
            report(list[i], collide);
            from = i + 1;
            askAgain = _myTargetTag != tag || _colTargetDic.changeCount() != held || !(_colSize == size) ||
                       _bOnOff != on || !(boxCenter() == center) || !registry->stillHolds(named);
            if (askAgain) break;
        }
    }
    registry->giveBack(std::move(changes));
    // The last area visited and its result stay in _targetCol and _bCollide, as after each test.
    const MGUCCollider2D::AreaList& list = registry->colList(_myTargetTag);
    for (std::size_t i = list.size(); i-- > from;) {
        const UCCollider2D* area = list[i].get();
        if (!area) continue;
        _targetCol = list[i];
        _bCollide = collides(*this, boxCenter(), *area);
        break;
    }
}

void UCCollider2D::report(const platform::Ref<UCCollider2D>& area, bool collide) {
    const platform::Ref<UCCollider2D> target = area;
    _targetCol = target;
    _bCollide = collide;
    if (collide) {
        if (_myEn) _myEn->OnCustomCollision(*target);
        addColList(*target);
        if (target && target->_myEn) target->_myEn->OnCustomCollision(*this);
        if (target) target->addColList(*this);
    } else {
        if (_myEn) _myEn->OnCustomCollisionOut(*target);
        removeColList(*target);
        if (target && target->_myEn) target->_myEn->OnCustomCollisionOut(*this);
        if (target) target->removeColList(*this);
    }
}
