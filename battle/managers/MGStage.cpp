#include "battle/managers/MGStage.h"

#include <spdlog/spdlog.h>

#include "battle/actors/CONEntity.h"
#include "core/registry/Environments.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

MGStage::MGStage() {
    loadStageData();
    initSubStage();
}

void MGStage::loadStageData() {
    if (!GameSceneClass::_gMainCamTs) {
        if (const platform::Template* original = Global::GetPrefab(ePrefabs::MainCamera)) {
            platform::GameObject& camera = original->instantiate(platform::Engine::current());
            camera.setName("MainCamera");
            GameSceneClass::_gMainCamTs = camera.transform();
            GameSceneClass::_mainCam = camera.GetComponent<platform::Camera>();
        } else {
            spdlog::error("no MainCamera template: the battlefield has no camera");
        }
    }
    const float cameraX = GameSceneClass::_gMainCamTs ? GameSceneClass::_gMainCamTs->position().x : 0.0f;
    Environments::_genPos1 = cameraX - DEF_GEN_POS_X;
    Environments::_genPos2 = cameraX + DEF_GEN_POS_X;
}

void MGStage::initSubStage() {
    Global::_entityIdNumber = 0;
    _bDefeatCheckDone = false;
    _bWinTeamDone = false;
    Global::_bDuringStage = false;
    Global::_bDuringChampMode = false;
}

void MGStage::checkWinTeam() {}

void MGStage::startWave() {
    spdlog::warn("startWave: battles cannot be started yet");
}

CONEntity* MGStage::getBaseEntity(eTeam team) const {
    if (team != eTeam::Team1 && team != eTeam::Team2) return nullptr;
    return _baseEn[static_cast<std::size_t>(team)].get();
}
