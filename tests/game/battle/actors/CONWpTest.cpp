#include <algorithm>

#include <gtest/gtest.h>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGTouch.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/game/battle/managers/RoundFixture.h"

namespace {

class CONWpTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        MGTouch::instance();
    }
    // The pickup that genWPObj made at the point.
    CONWp* makePickup(const platform::Vector3& at) {
        Global::genWPObj(at);
        for (const auto& ref : pool()._poolListDic[ePrefabs::WpObj]) {
            if (ref.get() && ref->isActive()) return dynamic_cast<CONWp*>(ref.get());
        }
        return nullptr;
    }
    // A press on the pickup's touch area, which stands 0.5 above its picture, held for three frames
    // (a new touch's area joins on its first frame), then the release.
    void tap(const CONWp& pickup) {
        const platform::Vector3 screen = GameSceneClass::_mainCam->WorldToScreenPoint(
            pickup._spriteTs->position() + platform::Vector3{0, 0.5f, 0});
        const platform::Vector2 at{screen.x, screen.y};
        scriptInput({[at](platform::InputState& in) {
                         in.mouseMoved(at);
                         in.mouseButton(0, true);
                     },
                     [](platform::InputState&) {}, [](platform::InputState&) {},
                     [](platform::InputState& in) { in.mouseButton(0, false); }});
    }
};

TEST_F(CONWpTest, ATappedPickupFliesToTheGaugeEvenWhenItsLifetimeEndsInFlight) {
    startAt(3);
    GamePlayData::_wpDic[eTeam::Team1] = 0;
    CONWp* pickup = makePickup({0, -1, 1});
    ASSERT_NE(pickup, nullptr);
    ASSERT_TRUE(runUntil([&] { return pickup->_wpState == eWpState::StayInSky; }, 2));
    tap(*pickup);
    ASSERT_TRUE(runUntil([&] { return pickup->_wpState == eWpState::MoveToGauge; }, 0.1));
    // Tapped just before it would vanish: its lifetime ends during the one-second flight.
    pickup->_lifeTime = 0.1f;
    ASSERT_TRUE(runUntil([&] { return !pickup->isActive(); }, 2));
    EXPECT_EQ(GamePlayData::_wpDic[eTeam::Team1], 1.0f);
    EXPECT_EQ(countLines("pickup collected"), 1);
    EXPECT_EQ(MGGameStatistics::instance()._nowWpCount, 0);
}

TEST_F(CONWpTest, APickupFarOffScreenArcsToTheCastleSideBeforeItHovers) {
    startAt(3);
    CONWp* pickup = makePickup({40, -1, 1});
    ASSERT_NE(pickup, nullptr);
    const float ground = pickup->transform().position().y;
    ASSERT_TRUE(runUntil([&] { return pickup->_wpState == eWpState::RunIntoScreen; }, 0.2));
    float highest = ground;
    ASSERT_TRUE(runUntil(
        [&] {
            highest = std::max(highest, pickup->transform().position().y);
            return pickup->_wpState != eWpState::RunIntoScreen;
        },
        5));
    EXPECT_GT(highest, ground + 1);
    // The monsters' base stands at x 0: it lands between -4 and -2, give or take a frame's travel.
    const float x = pickup->transform().position().x;
    EXPECT_GE(x, -6.0f);
    EXPECT_LE(x, 0.0f);
    EXPECT_NEAR(pickup->transform().position().y, ground, 0.6f);
    ASSERT_TRUE(runUntil([&] { return pickup->_wpState == eWpState::StayInSky; }, 1.5));
}

}  // namespace
