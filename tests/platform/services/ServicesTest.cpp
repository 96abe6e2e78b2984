/*
 * Loads the settings file from the source tree and checks it alone, then builds the services from
 * it. The helper passes no user file and an environment that answers nothing, so a developer's own
 * variables can't change the result. The second test gives the services a fresh folder and moves
 * them on with a single update.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include "tests/platform/TestDir.h"

using namespace platform;

namespace {

std::optional<Settings> shippedSettings(std::string& error) {
    const auto assets = std::filesystem::path(KORVANE_SOURCE_DIR) / "assets" / "settings.json";
    return Settings::load({assets, std::nullopt}, error, [](const std::string&) { return std::nullopt; });
}

}  // namespace

TEST(Services, TheShippedSettingsLoadAndCarryNoSecrets) {
    std::string error;
    auto settings = shippedSettings(error);
    ASSERT_TRUE(settings.has_value()) << error;
    for (const char* path :
         {"server.devUrl", "server.liveUrl", "consent.ipCountryUrl", "consent.infoUrl", "consent.policyHost",
          "ageGate.liveUrl", "ageGate.devUrl", "links.storePagePrefix", "links.communityPage",
          "links.supportMail", "serial.libraryName", "adverts.rewardedUnit", "adverts.rewardedUnitChild",
          "adverts.interstitialUnit", "adverts.interstitialUnitChild"})
        EXPECT_FALSE(settings->text(path).empty()) << path;
    EXPECT_EQ(settings->text("server.liveUrl").rfind("https://", 0), 0u);
    EXPECT_FALSE(settings->has("consent.ipCountryKey"));
    EXPECT_FALSE(settings->has("attribution.devKey"));
}

TEST(Services, AreMadeFromTheSettingsAndAdvanceTogether) {
    std::string error;
    auto settings = shippedSettings(error);
    ASSERT_TRUE(settings.has_value()) << error;
    const auto dir = korvane_test::freshTestDir();
    Services services(*settings, {dir, std::string("en")});

    EXPECT_EQ(services.http().options().connectTimeout, std::chrono::seconds(10));
    EXPECT_EQ(services.http().options().totalTimeout, std::chrono::seconds(30));
    EXPECT_FALSE(services.http().options().allowPlainHttp);
    EXPECT_EQ(services.device().systemLanguage(), SystemLanguage::English);
    // The id file has to be on disk once the services are built, before the first update.
    EXPECT_TRUE(std::filesystem::exists(dir / "device-id"));

    bool initialised = false, fetched = false;
    services.adverts().initialize([&] { initialised = true; });
    services.timedRewards().timeFetched().subscribe([&](auto) { fetched = true; });
    services.timedRewards().start();
    // Both callbacks must have run by the end of this half second, so the delays in the shipped
    // settings have to fit in it.
    services.update(0.5);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(fetched);
}
