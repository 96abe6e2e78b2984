/*
 * Checks how settings are put together from the assets file, an optional user file and environment
 * variables, where the later source wins over the earlier. The fixture writes real files and keeps
 * a pretend environment in a map, so the process's own variables play no part. Further tests cover
 * secrets, load errors, the naming of variables and the reading of their text as numbers, flags or
 * JSON.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/platform/TestDir.h"
#include "tests/support/TestJson.h"

using platform::Json;
using platform::Settings;

namespace {

// Gives a test its own folder and a pretend environment. Values put in vars before a call to load
// are seen by it through env().
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override { dir = korvane_test::freshTestDir(); }
    std::filesystem::path write(const std::string& name, const std::string& text) {
        return korvane_test::writeFile(dir / name, text);
    }
    Settings::EnvLookup env() {
        // The lookup captures the fixture and reads vars when it is called, so it must not outlive
        // the test. A name that isn't in the map gives nullopt, which differs from a variable set
        // to empty text.
        return [this](const std::string& name) -> std::optional<std::string> {
            auto found = vars.find(name);
            if (found == vars.end()) return std::nullopt;
            return found->second;
        };
    }
    std::filesystem::path dir;
    std::map<std::string, std::string> vars;
};

}  // namespace

TEST_F(SettingsFiles, UserFileAndEnvironmentOverlayTheAssetsKeepingUnknownKeys) {
    auto assets = write("settings.json", R"({
        "firstScene": "Scenes/Boot",
        "server": {"devUrl": "http://127.0.0.1:8642/korvane/api.php", "liveUrl": "https://live.invalid/korvane/api.php"},
        "http": {"connectTimeoutSeconds": 10, "allowPlainHttp": false},
        "adverts": {"rewarded": {"outcome": "rewardThenClose"}}
    })");
    // The user file names one member of server and one of http. The others, such as server.devUrl,
    // must survive, so objects are merged member by member and not replaced whole.
    auto user = write("mine.json", R"({"server": {"liveUrl": "https://mine.invalid/korvane/api.php"},
        "http": {"connectTimeoutSeconds": 3}})");
    vars["KORVANE_HTTP_ALLOW_PLAIN_HTTP"] = "1";
    // Text that parses as JSON is used as JSON, so this list replaces the string "rewardThenClose"
    // from the assets, even though the kind of value changes.
    vars["KORVANE_ADVERTS_REWARDED_OUTCOME"] = R"(["closeOnly","closeThenReward"])";
    std::string error;
    auto settings = Settings::load({assets, user}, error, env());
    ASSERT_TRUE(settings.has_value()) << error;

    EXPECT_EQ(settings->text("firstScene"), "Scenes/Boot");
    EXPECT_EQ(settings->text("server.devUrl"), "http://127.0.0.1:8642/korvane/api.php");
    EXPECT_EQ(settings->text("server.liveUrl"), "https://mine.invalid/korvane/api.php");
    EXPECT_EQ(settings->integer("http.connectTimeoutSeconds"), 3);
    EXPECT_TRUE(settings->flag("http.allowPlainHttp"));
    EXPECT_EQ(settings->json("adverts.rewarded.outcome"),
              testjson::parse(R"(["closeOnly","closeThenReward"])"));
    EXPECT_EQ(settings->text("missing.key", "fallback"), "fallback");
    EXPECT_FALSE(settings->has("missing.key"));
    EXPECT_TRUE(settings->has("http.allowPlainHttp"));
}

TEST_F(SettingsFiles, SecretsComeOnlyFromTheEnvironmentOrTheUserFile) {
    auto assets = write("settings.json", R"({"consent": {"ipCountryKey": "FROMREPOSITORY1"}})");
    std::string error;
    auto without = Settings::load({assets, std::nullopt}, error, env());
    ASSERT_TRUE(without.has_value());
    // The assets do hold this key, yet secret() answers nullopt: a secret written there is treated
    // as not set.
    EXPECT_EQ(without->secret("consent.ipCountryKey"), std::nullopt);

    auto user = write("mine.json", R"({"consent": {"ipCountryKey": "FROMUSERFILE123"}})");
    auto withUser = Settings::load({assets, user}, error, env());
    ASSERT_TRUE(withUser.has_value());
    EXPECT_EQ(withUser->secret("consent.ipCountryKey"), "FROMUSERFILE123");

    // With the key in all three places the environment wins, ahead of the user file that supplied
    // it just before.
    vars["KORVANE_CONSENT_IP_COUNTRY_KEY"] = "FROMENVIRONMENT";
    EXPECT_EQ(Settings::load({assets, user}, error, env())->secret("consent.ipCountryKey"),
              "FROMENVIRONMENT");
}

TEST_F(SettingsFiles, AMissingOrBrokenFileIsAnErrorThatNamesIt) {
    auto good = write("settings.json", "{}");
    auto broken = write("broken.json", R"({"server": )");
    auto notObject = write("list.json", "[1,2]");
    // Pairs the files to load with the file name the error must contain. The last two have good
    // assets, so the fault lies in the user file: leaving it out with nullopt is fine, but naming
    // one that is absent or isn't a JSON object fails the load.
    const std::pair<Settings::Files, std::string> cases[] = {
        {{dir / "absent.json", std::nullopt}, "absent.json"},
        {{broken, std::nullopt}, "broken.json"},
        {{good, dir / "nouser.json"}, "nouser.json"},
        {{good, notObject}, "list.json"},
    };
    for (const auto& [files, named] : cases) {
        std::string error;
        EXPECT_FALSE(Settings::load(files, error, env()).has_value()) << named;
        EXPECT_NE(error.find(named), std::string::npos) << error;
    }
}

// Dots become underscores, a capital inside a name starts a new word, and the whole is put in
// upper case after KORVANE_. So server.liveUrl gives SERVER, LIVE and URL.
TEST(Settings, EnvironmentNamesFollowThePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"server.liveUrl", "KORVANE_SERVER_LIVE_URL"},
        {"attribution.devKey", "KORVANE_ATTRIBUTION_DEV_KEY"},
        {"http.allowPlainHttp", "KORVANE_HTTP_ALLOW_PLAIN_HTTP"},
        {"firstScene", "KORVANE_FIRST_SCENE"},
        {"device.dpi", "KORVANE_DEVICE_DPI"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(Settings::environmentName(path), name);
}

TEST(Settings, EnvironmentTextsAreReadAsTheTypeAsked) {
    // Declared before settings because the lookup below holds it by reference.
    std::map<std::string, std::string> vars{{"KORVANE_A_N", "15"},    {"KORVANE_A_BAD", "x15"},
                                            {"KORVANE_A_ON", "true"}, {"KORVANE_A_OFF", "0"},
                                            {"KORVANE_A_F", "0.25"},  {"KORVANE_A_T", "plain"}};
    Settings settings(
        Json::object(), Json::object(), [&](const std::string& name) -> std::optional<std::string> {
            auto found = vars.find(name);
            return found == vars.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    EXPECT_EQ(settings.integer("a.n"), 15);
    // "x15" is no integer, so the caller's default of 7 comes back instead of an error or a partly
    // read number.
    EXPECT_EQ(settings.integer("a.bad", 7), 7);
    EXPECT_TRUE(settings.flag("a.on"));
    // "0" is a real answer of false, so the default of true must not be used.
    EXPECT_FALSE(settings.flag("a.off", true));
    EXPECT_EQ(settings.number("a.f"), 0.25);
    // The text "plain" is not valid JSON by itself, so json() returns it as a JSON string.
    EXPECT_EQ(settings.json("a.t"), Json("plain"));
}
