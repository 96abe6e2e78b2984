#pragma once

#include <string_view>

namespace platform {

enum class SystemLanguage {
    Unknown,
    English,
    Korean,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese
};

// The language of a locale or language code: "ko_KR.UTF-8", "en", "zh_TW", "zh-Hans", "ja_JP".
SystemLanguage languageFromCode(std::string_view code);

}  // namespace platform
