/*
 * Checks the root object of a battle: that waking it registers the shared managers, that each
 * frame ticks them in a fixed order, and that it starts with fresh gauges and a camera. Probe
 * managers replace the real ones and write their names to a shared trace, which gives the order of
 * calls. Two small components look into a frame from within, one acting in Update and the other
 * reading in LateUpdate, to show when a removal from the collider registry takes effect.
 */
#include "battle/managers/MGGame.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGGameStatistics.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/managers/MGWave.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "combatants/MGBossWave.h"
#include "combatants/champions/MGChamp.h"
#include "combatants/heroes/MGHero.h"
#include "core/registry/Environments.h"
#include "platform/render/Camera.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Shared by all probes, so that the order across managers is kept in one list. It outlives a test
// and has to be cleared before the frames to be measured.
std::vector<std::string> trace;

// Managers that log their per-frame step, put in place of the root's own after it woke.
struct ProbeStage : MGStage {
    void checkWinTeam() override { trace.push_back("checkWinTeam"); }
};
struct ProbeWave : MGWave {
    void update() override { trace.push_back("MGWave"); }
};
struct ProbeHero : MGHero {
    void update() override { trace.push_back("MGHero"); }
};
struct ProbeChamp : MGChamp {
    void update() override { trace.push_back("MGChamp"); }
};
// Overrides processWaveData instead of update, so its trace entry shows that the frame reaches
// that method.
struct ProbeBossWave : MGBossWave {
    void processWaveData() override { trace.push_back("processWaveData"); }
};

// Records how many TouchEn areas the registry lists when the frame's LateUpdate runs.
class ListProbe : public platform::Component {
public:
    std::vector<std::size_t> seen;

protected:
    // LateUpdate runs after the Update calls of the same frame, so the size recorded here already
    // follows anything SwitchOff did.
    void LateUpdate() override {
        seen.push_back(GameSceneClass::_gColManager->colList(eCollisionTag::TouchEn).size());
    }
};

// Switches an object off in its Update, once.
class SwitchOff : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;

protected:
    // Dropping the target after the first call makes this act once. Later frames find it empty and
    // do nothing.
    void Update() override {
        if (target) target->SetActive(false);
        target = nullptr;
    }
};

using MGGameTest = BattleFixture;

TEST_F(MGGameTest, WakingRegistersTheRootAndTicksTheManagersInOrder) {
    // The root is spawned on its own here, without the rest of the lobby, so the trace depends
    // only on the root and its five managers.
    auto game = engine.spawn<MGGame>("GameManager");
    EXPECT_EQ(GameSceneClass::_gMGGame.get(), game.get());
    EXPECT_NE(GameSceneClass::_gColManager, nullptr);

    game->_gStageManager = std::make_unique<ProbeStage>();
    game->_gWaveManager = std::make_unique<ProbeWave>();
    game->_gHeroManager = std::make_unique<ProbeHero>();
    game->_gChampManager = std::make_unique<ProbeChamp>();
    game->_gBossWaveManager = std::make_unique<ProbeBossWave>();
    trace.clear();
    // Two frames are compared as a whole: a manager called twice, left out or moved would break
    // the sequence, and so would an order that differs in the second frame.
    engine.step(2);
    const std::vector<std::string> frame{"checkWinTeam", "MGWave", "MGHero", "MGChamp", "processWaveData"};
    std::vector<std::string> twoFrames = frame;
    twoFrames.insert(twoFrames.end(), frame.begin(), frame.end());
    EXPECT_EQ(trace, twoFrames);
}

TEST_F(MGGameTest, TheRealRootMakesTheCameraSpawnLinesAndFreshGauges) {
    // Both values are made stale on purpose, so the zeros expected below prove that entering the
    // lobby resets them.
    GamePlayData::_wpDic[eTeam::Team1] = 7;
    MGGameStatistics::instance()._userTeamKillCount = 9;
    MGGame& game = enterLobby();

    ASSERT_TRUE(GameSceneClass::_mainCam);
    EXPECT_EQ(GameSceneClass::_gMainCamTs->gameObject().name(), "MainCamera");
    const float cameraX = GameSceneClass::_gMainCamTs->position().x;
    // The spawn lines lie 14.07 to the left and right of the camera, so they are compared with its
    // position and not with fixed coordinates.
    EXPECT_FLOAT_EQ(Environments::_genPos1, cameraX - 14.07f);
    EXPECT_FLOAT_EQ(Environments::_genPos2, cameraX + 14.07f);
    EXPECT_EQ(GamePlayData::_wpDic, (std::map<eTeam, float>{{eTeam::Team1, 0.0f}, {eTeam::Team2, 0.0f}}));
    EXPECT_EQ(MGGameStatistics::instance().checkKillMonster(), 0);
    // The pool of the lobby holds the touch actor, ready and inactive.
    const auto& touches = GameSceneClass::_gMGPool->_poolListDic.at(ePrefabs::MyTouchCol);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_FALSE(touches[0]->isActive());
    EXPECT_TRUE(game._gTeamManager && game._gStageManager && game._gWaveManager && game._gHeroManager &&
                game._gChampManager && game._gBossWaveManager);

    // A second root (the next lobby visit) keeps the camera that is already there.
    platform::Destroy(game.gameObject());
    // The destruction is complete after this frame, and the registry pointer is then null. The
    // camera is not part of what goes with the root, so its address can be compared after the next
    // visit.
    engine.step();
    EXPECT_EQ(GameSceneClass::_gColManager, nullptr);
    platform::Camera* camera = GameSceneClass::_mainCam.get();
    enterLobby();
    EXPECT_EQ(GameSceneClass::_mainCam.get(), camera);
}

TEST_F(MGGameTest, RemovalsFromTheRegistryTakeEffectAfterTheFrame) {
    addTemplate(ePrefabs::WpObj, entityJson("WpObj"));
    enterLobby();
    CONEntity* pickup = GameSceneClass::_gMGPool->createObj(ePrefabs::WpObj, {0, 0, 0});
    ASSERT_NE(pickup, nullptr);
    pickup->setTeam(eTeam::Team1);
    // Confirms that the pickup is listed before the frame. Without this, the 0 expected at the end
    // could also come from a pickup that never got in.
    ASSERT_EQ(GameSceneClass::_gColManager->colList(eCollisionTag::TouchEn).size(), 1u);

    auto probe = engine.spawn<ListProbe>("ListProbe");
    auto off = engine.spawn<SwitchOff>("SwitchOff");
    off->target = pickup->_touchColliderObj;
    engine.step();
    // The area was switched off in this frame's Update, yet LateUpdate still sees one entry. Only
    // after the whole step is the list empty, so code that walks it during a frame does not lose
    // entries under way.
    EXPECT_EQ(probe->seen, std::vector<std::size_t>{1});
    EXPECT_EQ(GameSceneClass::_gColManager->colList(eCollisionTag::TouchEn).size(), 0u);
}

}  // namespace
