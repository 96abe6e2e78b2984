/*
 * Checks which addresses are handed to the desktop and which are merely recorded. The launcher is
 * a callback, so no program is started and the tests can look at the argument list it would get.
 * Desktop detection is tested apart, with made-up environments.
 */
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(UrlOpener, HandsTheUrlToTheDesktopAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    UrlOpener opener(true, [&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    // Spaces, quotes and shell signs must arrive unchanged inside one argument; a launcher that
    // split or expanded the text would fail the comparison with launched[0].
    const std::string mail = "mailto:support@tessaly.invalid?subject=Hi%20there&body=a;b $(rm -rf ~) `x` | y";
    EXPECT_TRUE(opener.open(mail));
    EXPECT_TRUE(opener.open("https://help.tessaly.invalid/hc/en-us/community/topics"));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", mail}));
    EXPECT_EQ(opener.opened().size(), 2u);
}

TEST(UrlOpener, WithoutADesktopOrForOtherSchemesTheUrlIsOnlyRecorded) {
    int launches = 0;
    // The launcher reports success whenever it is called, so a false from open means that it was
    // not called.
    auto count = [&](const std::vector<std::string>&) { return ++launches > 0; };
    UrlOpener headless(false, count);
    EXPECT_FALSE(headless.open("https://store.invalid/details?id=x"));
    EXPECT_EQ(headless.opened(), std::vector<std::string>{"https://store.invalid/details?id=x"});

    UrlOpener desktop(true, count);
    // None of these starts a program, not even the https address, because it contains a line
    // break. All five still appear in opened().
    for (const char* url : {"file:///etc/passwd", "market://details?id=x", "--help", "javascript:alert(1)",
                            "https://ok.invalid/\nsecond-line"})
        EXPECT_FALSE(desktop.open(url)) << url;
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(desktop.opened().size(), 5u);
}

TEST(UrlOpener, ADesktopIsADisplayOrAWaylandSession) {
    auto env = [](std::map<std::string, std::string> vars) {
        return [vars](const std::string& name) -> std::optional<std::string> {
            auto found = vars.find(name);
            return found == vars.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
    };
    EXPECT_TRUE(UrlOpener::desktopPresent(env({{"DISPLAY", ":0"}})));
    EXPECT_TRUE(UrlOpener::desktopPresent(env({{"WAYLAND_DISPLAY", "wayland-0"}})));
    // A variable that is set but empty counts as no display.
    EXPECT_FALSE(UrlOpener::desktopPresent(env({{"DISPLAY", ""}})));
    EXPECT_FALSE(UrlOpener::desktopPresent(env({})));
}
