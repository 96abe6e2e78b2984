#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/EffectSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

// The sound manager, one for the whole run (template "Prefabs/ETC/MGSound"): music on two sources
// that cross-fade, effects on a rotating set of sources, and one source kept for champion effects.
// Template fields: "_bgmObj" and "_effObj" (lists of objects carrying an AudioSource) and
// "_bossEffObj". The switches are Environments::_bgmOn and _effOn.
class MGSound : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGSound>& t);

    // The live manager; else one in the loaded scenes; else a new one from its template.
    static MGSound& instance();

    // Reads the switches "BgmOn" and "EffOn" (1 and stored when absent).
    void init();
    // Plays the clip as looping music on the other music source, cross-fading from the current one.
    void playBgm(std::string_view bgmName);
    void stopBgm();
    // Plays an effect on the next effect source; a one-shot skips sources that loop. None when
    // effects are off, the clip is unknown or every source holds a looping sound.
    std::optional<EffectSource> playEff(std::string_view effName, float volume, bool loopCheck);
    // Plays a champion effect once on the reserved source.
    void PlayChampEff(std::string_view effName, float volume);

    std::vector<platform::Ref<platform::GameObject>> _bgmObj;
    std::vector<platform::Ref<platform::GameObject>> _effObj;
    platform::Ref<platform::GameObject> _bossEffObj;

    std::map<std::string, platform::AudioClipPtr, std::less<>> _audioClipDic;
    std::vector<platform::Ref<platform::AudioSource>> _bgmSource;
    std::vector<EffectSource> _effSource;
    EffectSource _bossEff;
    int _bgmIdx = 0;
    int _effIdx = 0;
    int _effMaxNum = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine crossBgm();
    platform::AudioClipPtr clip(std::string_view name) const;
    bool hasBgmSource(int index) const;
};
