/*
 * Builds a dictionary of item icons from the sprite list once, on waking, and answers icon
 * requests from it. A request first maps the item number to the number whose icon it shares, then
 * falls back to a default icon. Base sprites are few enough to be searched by name in their list
 * instead.
 */
#include "core/registry/MGRes.h"

#include <spdlog/spdlog.h>

#include "core/registry/AssetKeys.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/text/NetParse.h"

// _itemDic is not described here because Awake derives it from _itemList.
void MGRes::describe(platform::TypeBuilder<MGRes>& t) {
    t.field("_itemList", &MGRes::_itemList)
        .field("_baseList", &MGRes::_baseList)
        .field("_grayBtn", &MGRes::_grayBtn)
        .field("_greenBtn", &MGRes::_greenBtn)
        .field("_enhanceBtn", &MGRes::_enhanceBtn)
        .field("_blueBtn", &MGRes::_blueBtn)
        .field("_grayBtn1", &MGRes::_grayBtn1)
        .field("_greenBtn1", &MGRes::_greenBtn1)
        .field("_blueBtn1", &MGRes::_blueBtn1)
        .field("_btn1Orange", &MGRes::_btn1Orange)
        .field("_iconDps", &MGRes::_iconDps)
        .field("_stageBall", &MGRes::_stageBall)
        .field("_stageSelectBall", &MGRes::_stageSelectBall);
}

MGRes& MGRes::instance() {
    return platform::PersistentInstance<MGRes>::get("MGRes");
}

void MGRes::Awake() {
    // An instance that fails to claim the single place stops here and leaves its dictionary
    // unbuilt.
    if (!platform::PersistentInstance<MGRes>::claim(*this)) return;
    _itemDic.clear();
    for (const platform::Sprite& sprite : _itemList) {
        // Only the part after the folder counts, so "Items/10001" is filed under 10001.
        auto number = platform::NetParse::Int(assetLeafName(sprite));
        if (!number.ok) {
            spdlog::warn("item icon \"{}\" is not named by an item number", sprite.name());
            continue;
        }
        // emplace leaves an existing entry untouched, so the order of _itemList decides which
        // duplicate wins.
        if (!_itemDic.emplace(number.value, sprite).second) {
            spdlog::warn("item icon {} is listed twice; the first one is kept", number.value);
        }
    }
}

void MGRes::OnDestroy() {
    platform::PersistentInstance<MGRes>::release(*this);
}

// Item 30001 shows the icon of 30003, for instance. The mapping is applied once, so a result is
// not mapped again.
int MGRes::IconNumber(int iNo) {
    switch (iNo) {
        case 30001:
        case 30002:
            return 30003;
        case 30004:
        case 30005:
            return 30006;
        case 30007:
            return 30008;
        case 30011:
            return 30012;
        case 30013:
            return 30014;
        case 30015:
            return 30016;
        case 30020:
            return 30021;
        case 30022:
            return 30023;
        default:
            return iNo;
    }
}

platform::Sprite MGRes::GetItemSprite(int iNo) const {
    // The icon is looked up under the mapped number, so _itemList must hold the shared icon's
    // number. If the default is missing too, the result is an empty sprite.
    if (auto it = _itemDic.find(IconNumber(iNo)); it != _itemDic.end()) return it->second;
    if (auto it = _itemDic.find(10001); it != _itemDic.end()) return it->second;
    return {};
}

platform::Sprite MGRes::GetItemSprite(std::string_view iNo) const {
    // The second argument is the number used when the text cannot be read.
    return GetItemSprite(platform::NetParse::Int(iNo, 10001).value);
}

platform::Sprite MGRes::GetBaseSprite(std::string_view baseName) const {
    for (const platform::Sprite& sprite : _baseList) {
        if (assetLeafName(sprite) == baseName) return sprite;
    }
    return {};
}
