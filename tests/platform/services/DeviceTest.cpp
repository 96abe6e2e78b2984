/*
 * Checks how a device gets its lasting id, its language and its description. The id depends on
 * what lies in the data folder, so tests build several devices on one folder and compare their
 * ids. The language can come from an explicit option, a setting or locale variables, and a
 * replaceable lookup keeps the real environment out of the locale cases.
 */
#include "platform/services/Device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>

#include "tests/platform/TestDir.h"
#include "tests/support/TestJson.h"

using namespace platform;

namespace {

// The map is captured by value, so the lookup stays valid after the argument is gone. A missing
// name gives nullopt while a variable set to nothing gives an empty string, and the language test
// needs both.
Settings::EnvLookup environment(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto found = vars.find(name);
        return found == vars.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

}  // namespace

TEST(Device, TheUniqueIdIsMadeOnceAndKeptInTheDataFolder) {
    const auto dir = korvane_test::freshTestDir();
    Device::Options options;
    options.dataDir = dir;
    // Each Device here is a temporary, so an equal id later can only have come from the folder,
    // not from memory.
    const std::string first = Device(options).uniqueId();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Device(options).uniqueId(), first);

    options.dataDir = dir / "other";
    EXPECT_NE(Device(options).uniqueId(), first);

    // Content that is not a valid id is replaced by a new one, and the second read shows that the
    // replacement was kept.
    korvane_test::writeFile(dir / "device-id", "not an id\n");
    options.dataDir = dir;
    const std::string replaced = Device(options).uniqueId();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(Device(options).uniqueId(), replaced);
}

// Without a data folder (a tool or a benchmark) the id is made for the run and nothing is written
// into the working directory; a folder that cannot be made leaves no temporary file behind.
TEST(Device, AnIdThatCannotBeKeptLeavesNothingOnDisk) {
    const auto dir = korvane_test::freshTestDir();
    const auto cwd = std::filesystem::current_path();
    // A relative path would resolve here, so a file written without a data folder would appear in
    // this empty directory. The working directory belongs to the whole process and is set back
    // before the folder is checked.
    std::filesystem::current_path(dir);
    EXPECT_EQ(Device(Device::Options{}).uniqueId().size(), 32u);
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(std::filesystem::is_empty(dir));

    // A regular file in the middle of the path makes creating the folder fail whatever the user's
    // permissions are.
    korvane_test::writeFile(dir / "file", "a file where the folder would be\n");
    Device::Options options;
    options.dataDir = dir / "file" / "data";
    EXPECT_EQ(Device(options).uniqueId().size(), 32u);
    // Only the blocking file itself may be there; a temporary left beside it would make the count
    // 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
}

TEST(Device, LanguageComesFromTheOptionTheSettingOrTheEnvironment) {
    const auto dir = korvane_test::freshTestDir();
    Settings settings(testjson::parse(R"({"device": {"language": "zh_CN", "dpi": 326, "handheld": true,
                                                  "model": "Test Phone", "os": "Test OS 1"}})"));
    auto fromSetting = Device::optionsFromSettings(settings, dir, std::nullopt);
    EXPECT_EQ(Device(fromSetting).systemLanguage(), SystemLanguage::Chinese);
    // The option beats the zh_CN of the setting, while the other device settings still apply.
    auto fromOption = Device::optionsFromSettings(settings, dir, std::string("ko"));
    Device korean(fromOption);
    EXPECT_EQ(korean.systemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(korean.screenDpi(), 326);
    EXPECT_TRUE(korean.isHandheld());
    EXPECT_EQ(korean.model(), "Test Phone");
    EXPECT_EQ(korean.operatingSystem(), "Test OS 1");

    Device::Options fromEnvironment;
    fromEnvironment.dataDir = dir;
    // The empty LANGUAGE and the "C" locale name no language and are passed over. LC_MESSAGES then
    // wins over LANG, which gives Japanese and not English.
    fromEnvironment.env =
        environment({{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US"}});
    EXPECT_EQ(Device(fromEnvironment).systemLanguage(), SystemLanguage::Japanese);
    // LANGUAGE may hold a list separated by colons, and its first entry is taken.
    fromEnvironment.env = environment({{"LANGUAGE", "ko:en"}});
    EXPECT_EQ(Device(fromEnvironment).languageCode(), "ko");
    fromEnvironment.env = environment({});
    Device bare(fromEnvironment);
    EXPECT_EQ(bare.systemLanguage(), SystemLanguage::Unknown);
    EXPECT_FALSE(bare.isHandheld()) << "a desktop is not handheld unless set";
    EXPECT_FALSE(bare.model().empty());
    EXPECT_FALSE(bare.operatingSystem().empty());
}

TEST(Device, LanguagesOfLocaleCodes) {
    // The encoding after a dot and the modifier after an at sign do not matter, and both
    // underscore and hyphen separate the parts. For Chinese, a script tag or the region decides:
    // Hans gives simplified, while Hant, TW and HK give traditional. Plain zh, CN and SG stay the
    // general Chinese.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::Chinese},
        {"zh_CN.GB2312", SystemLanguage::Chinese},
        {"zh_SG", SystemLanguage::Chinese},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
        {"ja_JP", SystemLanguage::Japanese},
        {"de_DE", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(languageFromCode(code), language) << code;
}
