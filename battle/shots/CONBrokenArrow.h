#pragma once

#include "battle/actors/CONEntity.h"

namespace platform {
class SpriteRenderer;
}

// What a landed arrow leaves: it fades out over one second and retires. It has no area.
// Template field: "_mySprite".
class CONBrokenArrow : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONBrokenArrow>& t);

    float _myLifeTime = 0;
    platform::Ref<platform::SpriteRenderer> _mySprite;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void setAlpha(float alpha);
};
