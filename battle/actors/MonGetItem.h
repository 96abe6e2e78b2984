#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
class SpriteRenderer;
class Text;
class Transform;
}  // namespace platform

// The drop popup above a dead monster (on the MonGetItem effect): the item's icon jumps into place
// under a "+count" text and hides. The effect actor returns itself to the pool.
// Template fields: "_itemTs" (the icon, whose sprite renderer is taken on creation), "_txtCnt".
class MonGetItem : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MonGetItem>& t);

    void GetItem(int itemNo, int count);

    platform::Ref<platform::Transform> _itemTs;
    platform::Ref<platform::SpriteRenderer> _itemSpr;
    platform::Ref<platform::Text> _txtCnt;

protected:
    void Awake() override;
};
