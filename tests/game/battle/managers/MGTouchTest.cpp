#include "battle/managers/MGTouch.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONEntity.h"
#include "battle/actors/CONMyTouch.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/UCCollider2D.h"
#include "platform/render/Camera.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using platform::InputState;
using platform::Vector3;

// A battlefield actor that counts the touches reaching its touch area.
class Touchable : public CONEntity {
public:
    static void describe(platform::TypeBuilder<Touchable>& t) { t.base<CONEntity>(); }
    void OnCustomCollision(UCCollider2D& other) override {
        if (other._myColTag == eCollisionTag::TouchMy) ++touches;
    }
    int touches = 0;
};

class MGTouchTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::TypeRegistry::add<Touchable>();
        touch = &MGTouch::instance();
    }

    // The screen point of a world point through the main camera.
    static platform::Vector2 screenOf(const Vector3& world) {
        Vector3 screen = GameSceneClass::_mainCam->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    MGTouch* touch = nullptr;
};

TEST_F(MGTouchTest, PressHoldAndReleaseMoveOneActorFromThePool) {
    enterLobby();
    const Vector3 a{1, 2, 0};
    const Vector3 b{3, 1, 0};
    scriptInput({
        [&](InputState& in) {
            in.mouseMoved(screenOf(a));
            in.mouseButton(0, true);
        },
        [&](InputState& in) { in.mouseMoved(screenOf(b)); },
        [&](InputState& in) { in.mouseButton(0, false); },
        [&](InputState&) {},
    });

    engine.step();
    EXPECT_EQ(touch->GetTouchState(), 1);
    ASSERT_TRUE(touch->_myTouch);
    CONEntity* actor = touch->_myTouch.get();
    EXPECT_EQ(actor->_myKind, ePrefabs::MyTouchCol);
    EXPECT_TRUE(actor->isActive());
    EXPECT_NEAR(actor->transform().position().x, a.x, 1e-4);
    EXPECT_NEAR(touch->_tPos.y, a.y, 1e-4);

    engine.step();
    EXPECT_EQ(touch->GetTouchState(), 2);
    EXPECT_EQ(touch->_myTouch.get(), actor);
    EXPECT_NEAR(actor->transform().position().x, b.x, 1e-4);
    EXPECT_NEAR(actor->transform().position().y, b.y, 1e-4);

    engine.step();
    EXPECT_EQ(touch->GetTouchState(), 3);
    EXPECT_FALSE(touch->_myTouch);
    EXPECT_FALSE(actor->isActive());

    engine.step();
    EXPECT_EQ(touch->GetTouchState(), 0);
}

// After quiet frames the reader waits for the button; a press, by the window or queued for the next
// frame, is still followed from its own frame on.
TEST_F(MGTouchTest, APressAfterQuietFramesIsFollowedFromItsFrame) {
    using Frame = std::function<void(InputState&)>;
    struct Case {
        const char* how;
        std::deque<Frame> input;
        std::vector<int> states;  // GetTouchState after each frame
    };
    const std::vector<Case> cases = {
        {"window",
         {[](InputState& in) { in.mouseButton(0, true); }, [](InputState&) {},
          [](InputState& in) { in.mouseButton(0, false); }},
         {1, 2, 3}},
        // Queued presses land when the next frame opens and come up again in the one after it.
        {"queued", {[](InputState& in) { in.queueKeyPress(platform::KeyCode::Mouse0); }}, {0, 1, 3}},
    };
    enterLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        engine.step(5);
        ASSERT_FALSE(touch->_myTouch);
        scriptInput(c.input);
        for (int state : c.states) {
            engine.step();
            // Read before asking the state, which acts on it too.
            EXPECT_EQ(static_cast<bool>(touch->_myTouch), state == 1 || state == 2);
            EXPECT_EQ(touch->GetTouchState(), state);
        }
    }
}

TEST_F(MGTouchTest, WithoutAGameRootTouchesAreIgnored) {
    Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
    scriptInput({[](InputState& in) { in.mouseButton(0, true); }});
    engine.step();
    EXPECT_FALSE(touch->_myTouch);
}

TEST_F(MGTouchTest, ADragReachesEveryTouchAreaItPassesOnce) {
    addTemplate(ePrefabs::WpObj, R"({"name": "WpObj", "components": [{"type": "Touchable",
        "fields": {"_myKind": "WpObj"}}]})");
    MGGame& game = enterLobby();
    std::vector<Touchable*> pickups;
    for (float x : {0.0f, 4.0f}) {
        auto* pickup =
            static_cast<Touchable*>(GameSceneClass::_gMGPool->createObj(ePrefabs::WpObj, {x, 0, 0}));
        game._gTeamManager->addTeam(*pickup, eTeam::Team1);
        pickups.push_back(pickup);
    }
    // Touch areas sit 0.5 above their owners. The actor's area joins on its first frame, which
    // for a fresh actor is the frame after the press.
    scriptInput({
        [&](InputState& in) {
            in.mouseMoved(screenOf({0, 0.5f, 0}));
            in.mouseButton(0, true);
        },
        [&](InputState&) {},
        [&](InputState& in) {
            in.mouseMoved(screenOf({2, 0.5f, 0}));
        },
        [&](InputState& in) {
            in.mouseMoved(screenOf({4, 0.5f, 0}));
        },
        [&](InputState& in) {
            in.mouseMoved(screenOf({4.1f, 0.5f, 0}));
        },
        [&](InputState& in) { in.mouseButton(0, false); },
    });
    engine.step(7);
    EXPECT_EQ(pickups[0]->touches, 1);
    EXPECT_EQ(pickups[1]->touches, 1);
}

}  // namespace
