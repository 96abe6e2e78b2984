#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/Sprite.h"

// Item icons by item number and a few shared sprites, one for the whole run (placed in the boot
// scene). Every sprite of `_itemList` is named by its item number in decimal (a folder before the
// name is allowed: "Items/10001").
class MGRes : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGRes>& t);

    // The live one; else one in the loaded scenes; else a new hidden persistent one with empty lists.
    static MGRes& instance();
    // Nothing: calling it makes the instance.
    void generate() {}

    // The icon of an item number (several numbers share one icon); the icon of 10001 when there is
    // none. The text form reads a decimal number; a text that is not one gives the icon of 10001.
    platform::Sprite GetItemSprite(int iNo) const;
    platform::Sprite GetItemSprite(std::string_view iNo) const;
    // The first base sprite of that name, else none.
    platform::Sprite GetBaseSprite(std::string_view baseName) const;

    // The grey-scale look of UI images, as the value of their grey flag (image.grey =
    // GetGrayMaterial()); clearing the flag restores the picture's own colours.
    bool GetGrayMaterial() const { return true; }

    // The icon number an item number shows.
    static int IconNumber(int iNo);

    std::vector<platform::Sprite> _itemList;
    std::map<int, platform::Sprite> _itemDic;
    std::vector<platform::Sprite> _baseList;
    platform::Sprite _grayBtn, _greenBtn, _enhanceBtn, _blueBtn, _grayBtn1, _greenBtn1, _blueBtn1,
        _btn1Orange;
    platform::Sprite _iconDps;
    platform::Sprite _stageBall, _stageSelectBall;

protected:
    void Awake() override;
    void OnDestroy() override;
};
