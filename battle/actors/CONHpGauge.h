#pragma once

#include "battle/actors/CONEntity.h"

namespace platform {
class SpriteRenderer;
}
class CONCharacter;

// The HP bar that rides on a character (kind HPGauge, from the pool): invisible at full HP, black
// and green (the player's side) or black and red below it, the bar shrinking toward its pivot.
// Template fields: "_myGaugeSp" (the bar), "_myGaugeBgSp" (its background).
class CONHpGauge : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONHpGauge>& t);

    // Shows the character: full scale, drawn at once from its maximum and current HP.
    void InitHp(CONCharacter& character);
    // Draws the ratio current / maximum (0 when the maximum is 0), clamped to 0..1.
    void setHp(float maxHp, float curHp);

    platform::Ref<CONCharacter> _parentChar;
    float _pPrevHp = 0;
    platform::Ref<platform::Transform> _myGaugeTs;
    platform::Ref<platform::SpriteRenderer> _myGaugeSp;
    platform::Ref<platform::SpriteRenderer> _myGaugeBgSp;

protected:
    void Awake() override;
    void Update() override;
};
