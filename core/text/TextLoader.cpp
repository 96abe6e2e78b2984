/*
 * Decides which language the game shows and serves texts in it. On creation the loader settles
 * _langCode from the version table, the extra-value table and the device, then copies one column
 * of each StringTable row into Global's dictionary. Names and descriptions held in other tables
 * are not copied: GetLocalizedText fetches the row and picks the column on each call. Both routes
 * read the shared _langCode, so the tables must be loaded before the loader wakes.
 */
#include "core/text/TextLoader.h"

#include <spdlog/spdlog.h>

#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEAbiltiesData.h"
#include "core/tables/GDEEquipmentData.h"
#include "core/tables/GDEExtraValueData.h"
#include "core/tables/GDEGameVersionData.h"
#include "core/tables/GDEGemData.h"
#include "core/tables/GDEItemData.h"
#include "core/tables/GDEPrefixData.h"
#include "core/tables/GDESkinShopData.h"
#include "core/tables/GDEStringTableData.h"
#include "core/tables/GDESuffixData.h"
#include "core/util/Util.h"
#include "platform/engine/Engine.h"
#include "platform/services/EngineServices.h"

namespace {

// The column of the current language among a row's three.
const std::string& pick(const std::string& kor, const std::string& eng, const std::string& chn) {
    // English leaves the switch and returns at the end, so a value outside the three languages
    // also reads the English column. The result refers to one of the arguments; the lambdas below
    // return it by value, which copies the text before those arguments can go away.
    switch (TextLoader::_langCode) {
        case eLangCode::KOR:
            return kor;
        case eLangCode::CHN:
            return chn;
        case eLangCode::ENG:
            break;
    }
    return eng;
}

// Each table has its own row type and column names, so the caller passes a lambda that reads its
// three columns. It is called only after the null check, so the lambdas may dereference the row
// freely.
template <class Row, class Columns>
std::string localized(const Row* row, eLocalTextType ltType, int idx, Columns columns) {
    if (row == nullptr) {
        spdlog::warn("GetLocalizedText: no row {} for text type {}", idx, static_cast<int>(ltType));
        return {};
    }
    return columns(*row);
}

}  // namespace

void TextLoader::Awake() {
    generateTextDic();
}

eLangCode TextLoader::ChooseLanguage(std::string_view buildType, std::string_view langCode,
                                     platform::SystemLanguage systemLanguage) {
    if (buildType == "TEST") {
        if (langCode == "KOR") return eLangCode::KOR;
        if (langCode == "CHN") return eLangCode::CHN;
        return eLangCode::ENG;
    }
    switch (systemLanguage) {
        case platform::SystemLanguage::Korean:
            return eLangCode::KOR;
        case platform::SystemLanguage::Chinese:
            return eLangCode::CHN;
        default:
            return eLangCode::ENG;
    }
}

void TextLoader::generateTextDic() {
    // try_emplace below does not overwrite, so without this clear a second run would keep the
    // texts of the earlier language.
    Global::_textDic.clear();

    const auto& versions = DBLoader::gameVersionDts();
    const auto& extras = DBLoader::extraValDts();
    // Only the first row of each table counts. With no version row the build type is empty, which
    // is not "TEST", so the device's language decides.
    const std::string_view buildType = versions.empty() ? std::string_view() : versions.front().BuildType();
    const std::string_view langCode = extras.empty() ? std::string_view() : extras.front().LangCode();
    const platform::SystemLanguage device =
        engine().service<platform::EngineServices>().services().device().systemLanguage();
    // Must be set before the loop below, because pick reads it for each row.
    _langCode = ChooseLanguage(buildType, langCode, device);
    // Durations follow the text language.
    Util::SetKoreanUnitsSource([] { return _langCode == eLangCode::KOR; });

    for (const GDEStringTableData& row : DBLoader::stringDts()) {
        // The data has no repeated ids; should one appear, the first row keeps it.
        if (!Global::_textDic.try_emplace(row.id(), pick(row.Kor(), row.Eng(), row.Chn())).second) {
            spdlog::warn("StringTable id \"{}\" repeats; the first row is kept", row.id());
        }
    }
}

std::string TextLoader::GetLocalizedText(eLocalTextType ltType, int idx) {
    switch (ltType) {
        case eLocalTextType::ITEM:
            return localized(DBLoader::GetItemData(idx), ltType, idx,
                             [](const auto& r) { return pick(r.NameKor(), r.NameEng(), r.NameChn()); });
        case eLocalTextType::GEM:
            return localized(DBLoader::GetGemData(idx), ltType, idx,
                             [](const auto& r) { return pick(r.DescKOR(), r.DescENG(), r.DescCHN()); });
        case eLocalTextType::EQUIP:
            return localized(DBLoader::GetEquipmentData(idx), ltType, idx, [](const auto& r) {
                return pick(r.Description(), r.DescriptionENG(), r.DescriptionCHN());
            });
        case eLocalTextType::ABLITI:
            return localized(DBLoader::GetAbilData(idx), ltType, idx, [](const auto& r) {
                return pick(r.Abilties(), r.AbiltiesENG(), r.AbiltiesCHN());
            });
        case eLocalTextType::PREFIX:
            return localized(DBLoader::GetPrefixData(idx), ltType, idx,
                             [](const auto& r) { return pick(r.PrefixKor(), r.PrefixEng(), r.PrefixChn()); });
        case eLocalTextType::SUFFIX:
            return localized(DBLoader::GetSuffixData(idx), ltType, idx,
                             [](const auto& r) { return pick(r.SuffixKor(), r.SuffixEng(), r.SuffixChn()); });
        // Uses the same Suffix row as SUFFIX but reads its item target columns, so one idx yields
        // two different texts.
        case eLocalTextType::ITEMSUFFIX:
            return localized(DBLoader::GetSuffixData(idx), ltType, idx, [](const auto& r) {
                return pick(r.ItemTarget(), r.ItemTargetEng(), r.ItemTargetChn());
            });
        case eLocalTextType::SKINSHOP:
            return localized(DBLoader::GetSkinData(idx), ltType, idx,
                             [](const auto& r) { return pick(r.NameKor(), r.NameEng(), r.NameChn()); });
    }
    // Reached only by a number that matches no enumerator, such as a cast 8; unlike a missing row,
    // this is not logged.
    return {};
}
