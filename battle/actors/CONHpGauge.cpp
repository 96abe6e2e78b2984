/*
 * Draws a character's HP as a bar whose x scale is the ratio of current to maximum HP. InitHp
 * binds the character and draws once; from then on Update polls the HP and redraws through setHp
 * when it differs from the value remembered last.
 */
#include "battle/actors/CONHpGauge.h"

#include <algorithm>

#include "battle/actors/CONCharacter.h"
#include "core/registry/Environments.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

void CONHpGauge::describe(platform::TypeBuilder<CONHpGauge>& t) {
    t.base<CONEntity>()
        .field("_myGaugeSp", &CONHpGauge::_myGaugeSp)
        .field("_myGaugeBgSp", &CONHpGauge::_myGaugeBgSp);
}

void CONHpGauge::Awake() {
    CONEntity::Awake();
    if (_myGaugeSp) _myGaugeTs = _myGaugeSp->transform();
}

void CONHpGauge::InitHp(CONCharacter& character) {
    transform().setLocalScale({1, 1, 1});
    _parentChar = character;
    const float maxHp = character._myCharDt.getHP();
    setHp(maxHp, character._myCurHP);
    // The maximum, not the HP just drawn: a character that starts at 60 of 100 is drawn once more
    // by the next Update, with the same ratio of 0.6.
    _pPrevHp = maxHp;
}

void CONHpGauge::setHp(float maxHp, float curHp) {
    const float ratio = maxHp > 0 ? std::clamp(curHp / maxHp, 0.0f, 1.0f) : 0.0f;
    const bool team1 = _parentChar && _parentChar->_myTeam == eTeam::Team1;
    if (_myGaugeBgSp && _myGaugeSp) {
        if (ratio == 1.0f) {
            // The background's alpha tells which pair of colours is on, so both are written only
            // when the HP reaches or leaves full.
            if (_myGaugeBgSp->color.a != 0.0f) {
                _myGaugeBgSp->color = Environments::_colorBlackAlpha;
                _myGaugeSp->color = team1 ? Environments::_colorGreenAlpha : Environments::_colorRedAlpha;
            }
        } else if (_myGaugeBgSp->color.a != 1.0f) {
            _myGaugeBgSp->color = Environments::_colorBlack;
            _myGaugeSp->color = team1 ? Environments::_colorGreen : Environments::_colorRed;
        }
    }
    if (_myGaugeTs) _myGaugeTs->setLocalScale({ratio, 1, 1});
}

void CONHpGauge::Update() {
    firstUpdateOnce();
    CONCharacter* character = _parentChar.get();
    if (!character || _pPrevHp == character->_myCurHP) return;
    setHp(character->_myCharDt.getHP(), character->_myCurHP);
    _pPrevHp = character->_myCurHP;
}
