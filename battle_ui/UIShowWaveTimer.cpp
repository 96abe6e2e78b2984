/*
 * Draws the wave number as soon as the bar is enabled, then refreshes number and slider each frame
 * while a game is registered. Both paths share drawWaveText, which keeps the last formatted string
 * in _mySb.
 */
#include "battle_ui/UIShowWaveTimer.h"

#include "battle/managers/MGGame.h"
#include "battle/managers/MGWave.h"
#include "battle_ui/GaugeRate.h"
#include "core/registry/GameSceneClass.h"
#include "core/saved/UserData.h"
#include "platform/text/NetFormat.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void UIShowWaveTimer::describe(platform::TypeBuilder<UIShowWaveTimer>& t) {
    t.field("_wavSlider", &UIShowWaveTimer::_wavSlider).field("_waveNumText", &UIShowWaveTimer::_waveNumText);
}

void UIShowWaveTimer::Awake() {
    _mySb.clear();
}

// The empty buffer forces the first formatting even for wave 0, which equals the initial
// _prevWavInt.
void UIShowWaveTimer::drawWaveText() {
    _curWavInt = UserData::_myWaveData.idx;
    // Formatted again only when the wave changes: the text it would write is the one it shows.
    if (_mySb.empty() || _curWavInt != _prevWavInt) {
        _prevWavInt = _curWavInt;
        _mySb = platform::NetFormat::Format("WAVE {0}", _curWavInt);
    }
    if (_waveNumText) _waveNumText->setText(_mySb);
}

void UIShowWaveTimer::OnEnable() {
    drawWaveText();
    // Set at each enabling, so this position replaces the one from the template.
    if (_waveNumText) _waveNumText->transform().setLocalPosition(platform::Vector3{0.0f, 2.8f, 0.0f});
}

void UIShowWaveTimer::Update() {
    MGGame* game = GameSceneClass::_gMGGame.get();
    if (game == nullptr) return;
    drawWaveText();
    const MGWave* wave = game->_gWaveManager.get();
    // Without a wave manager the number is still drawn and the slider keeps its last value.
    if (_wavSlider && wave != nullptr)
        _wavSlider->setValue(GaugeRate(wave->remainWaveTime, wave->remainWaveMaxTime));
}
