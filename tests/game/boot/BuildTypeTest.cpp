/*
 * Boots the game once per test under each of two build types and checks the version row that comes
 * first, the server address and the notifications, with the build type chosen by an environment
 * variable.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/tables/DBLoader.h"
#include "core/tables/GDEGameVersionData.h"
#include "online/MGNetwork.h"
#include "platform/services/EngineServices.h"
#include "tests/game/boot/BootFixture.h"

namespace {

// The environment is read when the engine's settings load, so it is set before the fixture's
// engine is made.
class TestBuildBoot : public BootFixture {
public:
    // GoogleTest calls this before it constructs the suite's first fixture object. SetUp would be
    // too late, because the engine is a fixture member and already exists by then.
    static void SetUpTestSuite() { ::setenv("KORVANE_BUILD_TYPE", "TEST", 1); }
};

class LiveBuildBoot : public BootFixture {
public:
    // The variable belongs to the process, so a value set by the other suite would otherwise still
    // be there.
    static void SetUpTestSuite() { ::unsetenv("KORVANE_BUILD_TYPE"); }
};

TEST_F(TestBuildBoot, ReadsTheTestRowFirstTalksToTheDevelopmentServerAndSchedulesNothing) {
    ASSERT_FALSE(DBLoader::gameVersionDts().empty());
    EXPECT_EQ(DBLoader::gameVersionDts().front().Key(), "VERSION_TEST");
    EXPECT_EQ(DBLoader::gameVersionDts().front().BuildType(), "TEST");
    EXPECT_EQ(GameSceneClass::_gNetworkManager->ServerURL, engine.core().settings().text("server.devUrl"));
    EXPECT_TRUE(platform::EngineServices::current().notifications().calls().empty());
}

TEST_F(LiveBuildBoot, ReadsTheShippedRowsAndKeepsTheDailyReminder) {
    EXPECT_EQ(DBLoader::gameVersionDts().front().BuildType(), "LIVE");
    EXPECT_EQ(GameSceneClass::_gNetworkManager->ServerURL, engine.core().settings().text("server.liveUrl"));
    EXPECT_EQ(platform::EngineServices::current().notifications().pending().size(), 1u);
}

}  // namespace
