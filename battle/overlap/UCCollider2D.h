#pragma once

#include <string>

#include "battle/overlap/AreaField.h"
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
    // The box's offset places its owner's centre: from now on its changes count in the centre
    // stamp.
    void placesCentre() { boxChanges_.placesCentre(); }

    // The box's offset, size and switch, and the transform it follows, tell the registry of each
    // change, so its sorted copies of the lists stay exact; they read as plain values.
    std::string _colName;
    AreaVector _colPos{boxChanges_, {0.0f, 0.0f}};
    AreaVector _colSize{boxChanges_, {0.0f, 0.0f}};
    AreaField<bool> _bOnOff{boxChanges_, false};
    platform::Ref<CONEntity> _myEn;
    eCollisionTag _myColTag = eCollisionTag::None;
    // The handles of the overlapped areas.
    HandleSet _colTargetDic;
    AreaField<platform::Ref<platform::Transform>> _positionStdTs{boxChanges_, {}};
    eCollisionTag _myTargetTag = eCollisionTag::None;
    bool _bCollide = false;
    platform::Ref<UCCollider2D> _targetCol;
    bool _bCheckStart = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MGUCCollider2D;

    void widenToAttackRange(CONEntity& owner);
    platform::Routine checkCollision();
    void pollOnce();
    void report(const platform::Ref<UCCollider2D>& target, bool collide);

    AreaChanges boxChanges_;
};
