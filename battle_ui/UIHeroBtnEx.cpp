/*
 * Fills in a hero badge once, at start: the object's name is read as a hero kind, and that kind's
 * summon cost sets both the text and the icon's place. The object must carry its final name before
 * Start runs.
 */
#include "battle_ui/UIHeroBtnEx.h"

#include <spdlog/spdlog.h>

#include "core/enums/EnumText.h"
#include "core/registry/Global.h"
#include "core/registry/ePrefabs.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "platform/engine/Transform.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UIHeroBtnEx::describe(platform::TypeBuilder<UIHeroBtnEx>& t) {
    t.field("_wpObj", &UIHeroBtnEx::_wpObj)
        .field("_wpCostText", &UIHeroBtnEx::_wpCostText)
        .field("_wpIcon", &UIHeroBtnEx::_wpIcon);
}

void UIHeroBtnEx::Start() {
    float cost = 0;
    const std::optional<ePrefabs> kind = EnumFromName<ePrefabs>(name());
    // An unknown name yields end(), so the one test below covers both a bad name and a missing
    // row.
    const auto row = kind ? Global::_charGrowthDtDic.find(*kind) : Global::_charGrowthDtDic.end();
    if (row != Global::_charGrowthDtDic.end() && row->second) {
        cost = row->second->SummonCost();
    } else {
        spdlog::warn("{}: no hero kind with a CharacterGrowth row of that name; its cost reads 0", name());
    }
    if (platform::Text* text = _wpCostText.get()) text->setText(platform::NetFormat::Format("{0}", cost));
    // A cost above 9 moves the icon left: 9 puts it at x 14, 10 at x 0.
    if (platform::Image* icon = _wpIcon.get())
        icon->transform().setLocalPosition(cost > 9 ? platform::Vector3{0, -38, 0}
                                                    : platform::Vector3{14, -38, 0});
}
