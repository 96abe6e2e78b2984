#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/eTeam.h"
#include "battle/hits/eHitType.h"
#include "battle/overlap/eCollisionTag.h"
#include "battle/overlap/eTargetLevel.h"
#include "core/registry/ePrefabs.h"
#include "core/stats/sAttackPower.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"

class BaseHitData;
class CONCharacter;
class UCCollider2D;

// The base of everything on the battlefield: a kind (also its template and pool key), a team, a
// velocity applied after every frame, the overlap areas found among its children by name, three
// shoot points, a hit counter, a ground height and an id. Entities come from the pool and are
// never destroyed: setActive(false) gives one back. Components on pooled actors reset their state
// when enabled or disabled, never when created.
// Template field: "_myKind".
class CONEntity : public platform::Component {
public:
    static void describe(platform::TypeBuilder<CONEntity>& t);

    // Joins a side: every area it has that is on is bound again under the new team (registered
    // once more). An area that is off is bound when it is switched on, so spawns of actors whose
    // attack area rests off leave no entries behind.
    virtual void setTeam(eTeam team);
    // The only way to show or free an entity. Freeing parks it under the pool at the death
    // position and takes it out of its team.
    void setActive(bool on);
    // World position; the y becomes the ground height.
    void setPosition(float x, float y, float z);
    void setPosition(const platform::Vector3& position) { setPosition(position.x, position.y, position.z); }
    // Position relative to the parent; the ground height stays.
    void setLocalPosition(float x, float y, float z);
    // Active in the hierarchy; the pool reuses only inactive entities.
    bool isActive() const;
    // The point that searches, range tests and aims use: the BeHit box's centre, mirrored in x when
    // the entity faces left; the position when there is no BeHit area.
    virtual platform::Vector3 getCenter() const;

    // Runs once per activation, on its first frame.
    virtual void firstUpdate();
    // Runs before every switch on and off, so a reused actor starts clean.
    virtual void cleanUpOnDisable();
    // The attacker's side of one landed hit.
    virtual void attackSuccess();
    // One of the entity's areas began, or stopped, overlapping `other`.
    virtual void OnCustomCollision(UCCollider2D& other);
    virtual void OnCustomCollisionOut(UCCollider2D& other);
    // The powers of the entity's blows: none for a plain entity.
    virtual sAttackPower getAttackPower() const;
    // Type and maximum hit count of its record: None and 0 without one.
    virtual eHitType getHitType() const;
    virtual int getMaxHit() const;
    // The record handed to a victim: none for a plain entity.
    virtual std::shared_ptr<BaseHitData> getHitData();

    // "Kind#id", how logs name the actor.
    std::string logName() const;
    // The entity as a character, or null: looked up once, so searches over a team cast nothing.
    const CONCharacter* asCharacter() const;

    // The velocity applied after every frame. Read here, written through setVelocity: a standing entity
    // leaves its LateUpdate pass, and the write lets it in again in time to move in the same frame.
    const platform::Vector3& _myVelocity = velocity_;
    void setVelocity(const platform::Vector3& velocity) {
        if (standing_ && !sameBits(velocity, velocity_)) wakeStanding();
        velocity_ = velocity;
    }
    ePrefabs _myKind = ePrefabs::None;
    eTeam _myTeam = eTeam::None;
    eTeam _myOppoTeam = eTeam::None;
    std::shared_ptr<BaseHitData> _hitData;
    eTargetLevel _myTargetLv = eTargetLevel::All;
    platform::Ref<platform::Transform> _myTransform;
    int _myHitCurCount = 0;
    platform::Ref<platform::GameObject> _attackColliderObj;
    platform::Ref<platform::GameObject> _beHitColliderObj;
    platform::Ref<platform::GameObject> _touchColliderObj;
    platform::Ref<platform::GameObject> _healColliderObj;
    platform::Ref<UCCollider2D> _attackCol;
    platform::Ref<UCCollider2D> _beHitCol;
    platform::Ref<UCCollider2D> _touchCol;
    platform::Ref<UCCollider2D> _healCol;
    platform::Ref<platform::Transform> _shootTsAtk;
    platform::Ref<platform::Transform> _shootTsAdd;
    platform::Ref<platform::Transform> _shootTsSkill;
    bool _bFirstUpdate = false;
    float _myGeneratedYPos = 0;
    int _myId = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    // What every entity's Update does: firstUpdate, once after each enable. An Update of a subclass
    // calls it.
    void firstUpdateOnce() {
        if (!_bFirstUpdate) firstUpdate();
    }
    // Movement: the velocity applied after every frame, in scaled time.
    void LateUpdate() override;

private:
    // The Update of a class without its own: after the first update it has nothing to do until it is
    // enabled again, so it leaves the Update pass. Private, so that no subclass's Update calls it.
    void Update() override;
    // A standing entity whose last move wrote nothing: what that move read. While the same holds, the
    // same move would again write nothing, so it is left out. The placements above the entity are
    // watched on a channel of their own: its stamp changes with any of them.
    struct StillPlacement {
        bool known = false;
        std::uint32_t local[3] = {};
        std::uint32_t step[2] = {};
        std::uint64_t moves = 0;
    };
    // After the channels of the overlap registry and of the team searches.
    static constexpr int kStandingChannel = static_cast<int>(eCollisionTag::Count) + 3;
    static_assert(kStandingChannel < 32);
    bool movesNothing(const platform::Transform& ts, float stepX, float stepY) const;
    // Leaves the LateUpdate pass while the same move would write nothing: until the velocity or a
    // placement that move reads changes, which wakes it.
    [[gnu::noinline]] void stand();
    void wakeStanding();
    static bool sameBits(const platform::Vector3& a, const platform::Vector3& b) {
        return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
               std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
               std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
    }
    // Kept out of line, so that the frames in which nothing moves stay short.
    [[gnu::noinline]] void move(platform::Transform& ts, float stepX, float stepY);
    void rememberStill(platform::Transform& ts, float stepX, float stepY);

    platform::Vector3 velocity_;
    StillPlacement still_;
    bool standing_ = false;  // out of the LateUpdate pass
    // The stamp of the standing channel when it last asked to be woken at its next change.
    std::uint64_t wakeAskedAt_ = ~std::uint64_t{0};
    mutable const CONCharacter* character_ = nullptr;
    mutable bool characterKnown_ = false;

    void findArea(std::string_view childName, platform::Ref<platform::GameObject>& object,
                  platform::Ref<UCCollider2D>& area);
    void attachTouchArea();
};
