/*
 * Shows a collected item: GetItem writes the count, switches the icon on with the item's sprite
 * and starts a tween sequence that brings it to its parent's origin and then hides it. Awake must
 * have found the icon's sprite renderer first, or the sprite stays as it was.
 */
#include "battle/actors/MonGetItem.h"

#include "core/registry/MGRes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/NetFormat.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void MonGetItem::describe(platform::TypeBuilder<MonGetItem>& t) {
    t.field("_itemTs", &MonGetItem::_itemTs).field("_txtCnt", &MonGetItem::_txtCnt);
}

void MonGetItem::Awake() {
    if (platform::Transform* icon = _itemTs.get())
        _itemSpr = icon->gameObject().GetComponent<platform::SpriteRenderer>();
}

void MonGetItem::GetItem(int itemNo, int count) {
    if (platform::Text* text = _txtCnt.get()) text->setText(platform::NetFormat::Format("+{0}", count));
    platform::Transform* icon = _itemTs.get();
    if (!icon) return;
    // The callback of an earlier call left the icon switched off.
    icon->gameObject().SetActive(true);
    icon->setLocalScale({1.5f, 1.5f, 1.5f});
    if (platform::SpriteRenderer* sprite = _itemSpr.get())
        sprite->sprite = MGRes::instance().GetItemSprite(itemNo);
    // The callback runs after this method has returned, so it holds a Ref and asks it again
    // instead of keeping the raw pointer.
    platform::Ref<platform::Transform> target = *icon;
    auto sequence = platform::Tweens::sequence();
    sequence->append(
        platform::Tweens::localJump(*icon, {0, 0, 0}, 2.5f, 1, 1.3f * platform::Time::timeScale()));
    sequence->appendCallback([target] {
        if (platform::Transform* t = target.get()) t->gameObject().SetActive(false);
    });
}
