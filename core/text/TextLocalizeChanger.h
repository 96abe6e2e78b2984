#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/enums/EnumText.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

// Fills a screen's texts with their localised versions: every time the object is shown, or once
// when it is created. Entry i of _localizeId is the text id of entry i of _localizeText.
class TextLocalizeChanger : public platform::Component {
public:
    enum class eTextLocal : int {
        EveryShow = 0,
        OnCreate = 1,
    };

    static void describe(platform::TypeBuilder<TextLocalizeChanger>& t);

    // Sets text i to the current language's text of id i. Ids without a text are logged and left
    // out instead of reading past the texts.
    void Localize();

    std::vector<platform::Ref<platform::Text>> _localizeText;
    std::vector<std::string> _localizeId;
    eTextLocal _type = eTextLocal::EveryShow;

protected:
    void Awake() override;
    void OnEnable() override;
};

template <>
struct platform::EnumNames<TextLocalizeChanger::eTextLocal> {
    static constexpr std::pair<const char*, int> entries[] = {{"EveryShow", 0}, {"OnCreate", 1}};
};
