#pragma once

#include "battle/actors/CONCharacter.h"

// The castle decoration (kind BaseDeco): a character that shows the equipped castle skin's base.
class CONBaseDeco : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONBaseDeco>& t) { t.base<CONCharacter>(); }

protected:
    void Awake() override;
};
