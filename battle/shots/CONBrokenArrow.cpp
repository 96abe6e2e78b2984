/*
 * Runs the fade of a pooled piece of debris: each activation refills the life to one second, and
 * the remaining life doubles as the sprite's alpha.
 */
#include "battle/shots/CONBrokenArrow.h"

#include "battle/shots/CONProjectile.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

void CONBrokenArrow::describe(platform::TypeBuilder<CONBrokenArrow>& t) {
    t.base<CONEntity>().field("_mySprite", &CONBrokenArrow::_mySprite);
}

void CONBrokenArrow::OnEnable() {
    CONEntity::OnEnable();
    _myLifeTime = 1;
    setAlpha(1);
}

void CONBrokenArrow::Update() {
    firstUpdateOnce();
    // The test comes before the subtraction, so the step that uses up the life still sets the
    // alpha and the retirement follows on the next update.
    if (_myLifeTime <= 0) {
        CONProjectile::retire(*this, "time");
        return;
    }
    _myLifeTime -= platform::Time::deltaTime();
    setAlpha(_myLifeTime);
}

void CONBrokenArrow::setAlpha(float alpha) {
    if (platform::SpriteRenderer* sprite = _mySprite.get()) sprite->color.a = alpha;
}
