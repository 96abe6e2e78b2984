#pragma once

#include "battle/eTeam.h"
#include "battle/managers/eMsg.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Ref.h"

class CONEntity;

// A message to the kill statistics: a unit's death, when it happened in real time since start-up,
// and who died.
struct sGSD {
    float _msgTime = 0;
    eMsg _msg = eMsg::None;
    eTeam _senderTeam = eTeam::None;
    ePrefabs _senderObj = ePrefabs::None;
    platform::Ref<CONEntity> _senderEn;
};
