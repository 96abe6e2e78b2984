#pragma once

#include <deque>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

class BaseHitData;
class CONCharacter;

// A character's status-effect runner, added to it on creation: the hit records its victim side
// receives wait in _myHitQueue, the makers' own records, never copies.
class CONSkillCC : public platform::Component {
public:
    static void describe(platform::TypeBuilder<CONSkillCC>& t);

    // Queues the maker's record.
    void addBD(std::shared_ptr<BaseHitData> data);

    platform::Ref<CONCharacter> _myEn;
    std::deque<std::shared_ptr<BaseHitData>> _myHitQueue;
};
