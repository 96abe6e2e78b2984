#pragma once

#include <string>

#include "battle/overlap/HandleSet.h"
#include "battle/overlap/eCollisionTag.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"

namespace platform {
class Transform;
}
class CONEntity;

// An axis-aligned box on a child object of a battlefield entity. Its name and its owner's team
// give its tag; attack, heal and the finger's touch areas poll the areas of the tag they look
// for once per frame and report the beginning and end of every overlap to both owners.
// Template fields: "_colName", "_colPos" (centre offset from the owner), "_colSize".
class UCCollider2D : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UCCollider2D>& t);

    // Binds the area to its owner and the owner's current team, registers it and, when it is a
    // polling area that is on, starts one more polling routine (its first step runs at once).
    void initCol(CONEntity& owner);
    // The binding and registration of initCol without the polling set-up.
    void addEntityCol(CONEntity& owner);
    // Own tag and polled tag from the area's name and the owner's team.
    void setTags();
    bool bColWithMe(const UCCollider2D& other) const;
    // Remembers or forgets an overlapped area; repeating either changes nothing.
    void addColList(UCCollider2D& other);
    void removeColList(UCCollider2D& other);
    // Forgets every overlap without reporting exits, switches the area off and queues its removal
    // from the registry.
    void RemoveData();

    // Centre of the box: the owner's position plus the offset (not mirrored when the owner turns).
    platform::Vector2 boxCenter() const;

    std::string _colName;
    platform::Vector2 _colPos{0.0f, 0.0f};
    platform::Vector2 _colSize{0.0f, 0.0f};
    bool _bOnOff = false;
    platform::Ref<CONEntity> _myEn;
    eCollisionTag _myColTag = eCollisionTag::None;
    // The handles of the overlapped areas.
    HandleSet _colTargetDic;
    platform::Ref<platform::Transform> _positionStdTs;
    eCollisionTag _myTargetTag = eCollisionTag::None;
    bool _bCollide = false;
    platform::Ref<UCCollider2D> _targetCol;
    bool _bCheckStart = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void widenToAttackRange(CONEntity& owner);
    platform::Routine checkCollision();
    void pollOnce();
};
