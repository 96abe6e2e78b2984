/*
 * Checks how the text loader picks a language, builds the dictionary from id to text, and finds
 * localized names by table index. The tests that create a loader first fill the tables from JSON
 * text, then start an engine with a device locale, then add a TextLoader component, which does its
 * work on creation. That order matters, because the loader reads both the rows and the device
 * language at that moment. The results land in TextLoader::_langCode and Global::_textDic, shared
 * state that the next creation replaces.
 */
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "core/registry/Global.h"
#include "core/text/TextLoader.h"
#include "core/util/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/game/core/tables/TableFixture.h"
#include "tests/platform/TestDir.h"
#include "tests/support/TestJson.h"

namespace {

// An engine on a device whose language is the locale, as --lang gives it.
std::unique_ptr<platform::Engine> engineOnDevice(const std::string& locale = "en_US.UTF-8") {
    // The locale is the only input that differs between callers; the data directory is a test one
    // and the settings are default-constructed.
    platform::EngineConfig config;
    config.dataDir = korvane_test::freshTestDir();
    config.language = locale;
    config.settings = platform::Settings();
    return std::make_unique<platform::Engine>(config);
}

// What the main scene does when it is created.
void createTextLoader() {
    platform::GameObject::Create("MainScene").AddComponent<TextLoader>();
}

// Two texts, one row of every table GetLocalizedText reads, a GameVersion row when a build type
// is given and an ExtraValue row, with LangCode when a code is given.
void loadTexts(const std::optional<std::string>& buildType, const std::optional<std::string>& langCode) {
    // ordered_json keeps keys in insertion order, where plain json would sort them, so the dumped
    // text lists the rows as written here.
    nlohmann::ordered_json rows = testjson::parse(R"({
        "Lang_1": {"_gdeSchema": "StringTable", "index": 1, "id": "UI_Title", "Kor": "제목", "Eng": "Title", "Chn": "标题"},
        "Lang_2": {"_gdeSchema": "StringTable", "index": 2, "id": "UI_Ok", "Kor": "확인", "Eng": "OK", "Chn": "确定"},
        "i1": {"_gdeSchema": "Item", "Index": 10001, "NameKor": "item-kor", "NameEng": "item-eng", "NameChn": "item-chn"},
        "g1": {"_gdeSchema": "Gem", "Index": 50001, "DescKOR": "gem-kor", "DescENG": "gem-eng", "DescCHN": "gem-chn"},
        "e1": {"_gdeSchema": "Equipment", "Index": 10001, "Description": "equip-kor", "DescriptionENG": "equip-eng",
               "DescriptionCHN": "equip-chn"},
        "a1": {"_gdeSchema": "Abilties", "Index": 1, "Abilties": "abil-kor", "AbiltiesENG": "abil-eng",
               "AbiltiesCHN": "abil-chn"},
        "p1": {"_gdeSchema": "Prefix", "Index": 101, "PrefixKor": "prefix-kor", "PrefixEng": "prefix-eng",
               "PrefixChn": "prefix-chn"},
        "s1": {"_gdeSchema": "Suffix", "Index": 201, "SuffixKor": "suffix-kor", "SuffixEng": "suffix-eng",
               "SuffixChn": "suffix-chn", "ItemTarget": "target-kor", "ItemTargetEng": "target-eng",
               "ItemTargetChn": "target-chn"},
        "SKIN1": {"_gdeSchema": "SkinShop", "Index": 1000, "NameKor": "skin-kor", "NameEng": "skin-eng",
                  "NameChn": "skin-chn"}
    })");
    // An empty argument leaves out the whole row, so the loader also has to cope with a
    // GameVersion table without rows.
    if (buildType)
        rows["VERSION"] = {{"_gdeSchema", "GameVersion"}, {"BuildType", *buildType}, {"GameVer", "1.8.0"}};
    if (langCode) {
        // The ExtraValue row is there either way. Only its LangCode column comes and goes, so
        // nullopt stands for an absent column and not for an absent row.
        rows["EXTRA"] = {{"_gdeSchema", "ExtraValue"}, {"LangCode", *langCode}};
    } else {
        rows["EXTRA"] = {{"_gdeSchema", "ExtraValue"}};
    }
    loadTablesFromText(rows.dump());
}

// A TEST build takes LangCode from the table and ignores the device: CHN on a Korean device gives
// CHN. The other build types listed, and a missing row, go by the device: LIVE with CHN on the
// same device gives KOR. A code or locale that matches none of the three languages ends as ENG, as
// JPN and fr_FR do.
TEST(TextLoader, LanguageFromTheTableInTestBuildsAndFromTheDeviceOtherwise) {
    const struct {
        std::optional<std::string> buildType, langCode;
        const char* deviceLocale;
        eLangCode expected;
        const char* title;
    } cases[] = {
        {"TEST", "CHN", "ko_KR.UTF-8", eLangCode::CHN, "标题"},
        {"TEST", "KOR", "en_US.UTF-8", eLangCode::KOR, "제목"},
        {"TEST", "ENG", "zh", eLangCode::ENG, "Title"},
        {"TEST", "kor", "ko_KR.UTF-8", eLangCode::ENG, "Title"},  // the code is compared exactly
        {"TEST", std::nullopt, "ko_KR.UTF-8", eLangCode::ENG, "Title"},
        {"TEST", "JPN", "ja_JP", eLangCode::ENG, "Title"},
        {"LIVE", "CHN", "ko_KR.UTF-8", eLangCode::KOR, "제목"},
        {"LIVE", "KOR", "zh", eLangCode::CHN, "标题"},
        {"LIVE", "KOR", "zh_CN.UTF-8", eLangCode::CHN, "标题"},  // a region names the generic Chinese
        {"LIVE", "KOR", "zh-Hans", eLangCode::ENG, "Title"},     // the written forms are not it
        {"LIVE", "KOR", "zh_TW.UTF-8", eLangCode::ENG, "Title"},
        {"LIVE", "KOR", "en_GB", eLangCode::ENG, "Title"},
        {"LIVE", "KOR", "fr_FR", eLangCode::ENG, "Title"},
        {"test", "KOR", "zh", eLangCode::CHN, "标题"},  // only "TEST" is a test build
        {std::nullopt, "KOR", "ko", eLangCode::KOR, "제목"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("BuildType {}, LangCode {}, device \"{}\"", c.buildType.value_or("(no row)"),
                                 c.langCode.value_or("(absent)"), c.deviceLocale));
        loadTexts(c.buildType, c.langCode);
        // Local to the loop body, so each case gets an engine with its own device language and the
        // previous one is already destroyed.
        auto engine = engineOnDevice(c.deviceLocale);
        createTextLoader();  // chooses when created

        EXPECT_EQ(TextLoader::_langCode, c.expected);
        EXPECT_EQ(Util::GetSystemLanguage(), EnumName(c.expected));
        EXPECT_EQ(Global::getText("UI_Title"), c.title);
        // Durations follow the text language.
        EXPECT_EQ(Util::GetReplaceTime(61) == Util::GetReplaceTime(61, true), c.expected == eLangCode::KOR);
    }
}

TEST(TextLoader, UnknownIdIsEmptyInEveryLanguage) {
    EXPECT_EQ(Global::getText("UI_Title"), "");  // before any loader ran
    for (const char* code : {"KOR", "ENG", "CHN"}) {
        SCOPED_TRACE(code);
        loadTexts("TEST", code);
        auto engine = engineOnDevice();
        createTextLoader();
        EXPECT_EQ(Global::getText("UI_Missing"), "");
        EXPECT_EQ(Global::getText(""), "");
        // Two StringTable rows make two entries, and the count is still two after the lookups
        // above, so asking for a missing id inserts nothing. A lookup through a map's operator[]
        // would make it grow.
        EXPECT_EQ(Global::_textDic.size(), 2u);
    }
}

TEST(TextLoader, EveryCreationRebuildsFromTheCurrentRows) {
    loadTexts("TEST", "KOR");
    auto engine = engineOnDevice();
    createTextLoader();
    EXPECT_EQ(Global::getText("UI_Ok"), "확인");

    // The new rows share no id with the old ones, so a loader that merged would still answer for
    // UI_Ok. The language changes too, which shows that it is chosen again.
    loadTablesFromText(R"({"VERSION": {"_gdeSchema": "GameVersion", "BuildType": "TEST"},
        "EXTRA": {"_gdeSchema": "ExtraValue", "LangCode": "ENG"},
        "Lang_9": {"_gdeSchema": "StringTable", "id": "UI_New", "Kor": "새", "Eng": "New", "Chn": "新"}})");
    createTextLoader();
    EXPECT_EQ(TextLoader::_langCode, eLangCode::ENG);
    EXPECT_EQ(Global::getText("UI_New"), "New");
    EXPECT_EQ(Global::getText("UI_Ok"), "");  // the old dictionary is gone
}

// Both rows carry the same id and the earlier one wins. Filling the dictionary by plain assignment
// would leave Okay instead of OK.
TEST(TextLoader, RepeatedIdKeepsTheFirstRow) {
    loadTablesFromText(R"({"VERSION": {"_gdeSchema": "GameVersion", "BuildType": "TEST"},
        "EXTRA": {"_gdeSchema": "ExtraValue", "LangCode": "ENG"},
        "Lang_1": {"_gdeSchema": "StringTable", "id": "UI_Ok", "Eng": "OK"},
        "Lang_2": {"_gdeSchema": "StringTable", "id": "UI_Ok", "Eng": "Okay"}})");
    auto engine = engineOnDevice();
    createTextLoader();
    EXPECT_EQ(Global::getText("UI_Ok"), "OK");
}

// Expected values come from the fixture's naming, stem plus lower-case language name: GEM 50001 in
// CHN must give gem-chn. SUFFIX and ITEMSUFFIX both look up row 201 but read different columns of
// it, suffix-chn and target-chn.
TEST(TextLoader, LocalizedNamesFromEachTablesLanguageColumns) {
    loadTexts("TEST", "ENG");
    const struct {
        eLocalTextType type;
        int idx;
        const char* stem;
    } cases[] = {
        {eLocalTextType::ITEM, 10001, "item"},       {eLocalTextType::GEM, 50001, "gem"},
        {eLocalTextType::EQUIP, 10001, "equip"},     {eLocalTextType::ABLITI, 1, "abil"},
        {eLocalTextType::PREFIX, 101, "prefix"},     {eLocalTextType::SUFFIX, 201, "suffix"},
        {eLocalTextType::ITEMSUFFIX, 201, "target"}, {eLocalTextType::SKINSHOP, 1000, "skin"},
    };
    for (eLangCode lang : {eLangCode::KOR, eLangCode::ENG, eLangCode::CHN}) {
        // Set directly, with no new loader: GetLocalizedText looks at the current language on each
        // call, so a switch needs no rebuild.
        TextLoader::_langCode = lang;
        std::string suffix = EnumName(lang);
        // std::tolower is undefined for negative values other than EOF, and char may be signed,
        // hence the cast to unsigned char first.
        for (char& ch : suffix) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} {} in {}", static_cast<int>(c.type), c.idx, EnumName(lang)));
            EXPECT_EQ(TextLoader::GetLocalizedText(c.type, c.idx), fmt::format("{}-{}", c.stem, suffix));
            EXPECT_EQ(TextLoader::GetLocalizedText(c.type, 77), "");  // no such row
        }
        // A type value that selects no table gives the empty text, even though index 10001 exists
        // in the Item and Equipment rows.
        EXPECT_EQ(TextLoader::GetLocalizedText(static_cast<eLocalTextType>(8), 10001), "");
    }
}

}  // namespace
