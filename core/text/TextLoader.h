#pragma once

#include <string>
#include <string_view>

#include "core/text/eLangCode.h"
#include "core/text/eLocalTextType.h"
#include "platform/engine/Component.h"
#include "platform/services/SystemLanguage.h"

// Chooses the text language and builds Global's text dictionary when it is created; every later
// creation chooses again from the current tables. Carried by the main scene.
class TextLoader : public platform::Component {
public:
    // The language of the texts; ENG until a loader has run, then kept for the rest of the run.
    static inline eLangCode _langCode = eLangCode::ENG;

    // Chooses the language and rebuilds the text dictionary from the StringTable rows.
    void generateTextDic();

    // The language rule: a "TEST" build follows the table's language code (exactly "KOR",
    // "ENG" or "CHN"; anything else, or none, is English); every other build follows the
    // device: Korean, the generic Chinese, else English, the simplified and traditional
    // Chinese included.
    static eLangCode ChooseLanguage(std::string_view buildType, std::string_view langCode,
                                    platform::SystemLanguage systemLanguage);

    // The name or description of the row `idx` of the table `ltType` selects, in the current
    // language; the empty text for an unknown type or a missing row.
    static std::string GetLocalizedText(eLocalTextType ltType, int idx);

protected:
    void Awake() override;
};
