/*
 * Plays music and effects through audio sources that Awake collects from the template's objects,
 * with clips looked up by name in a map filled at the same time. Music alternates between two
 * sources while a coroutine fades one out and the other in. Effects take the next source in a
 * ring, and champion effects have a source of their own. The switches in Environments are tested
 * at each start of a sound, so init should have read them before the first one.
 */
#include "core/sound/MGSound.h"

#include "platform/engine/EventLog.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/registry/Environments.h"
#include "core/saved/PlayerPrefEx.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PersistentInstance.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/store/PlayerPrefs.h"

using platform::AudioSource;
using platform::Ref;

namespace {

constexpr const char* kTemplate = "Prefabs/ETC/MGSound";

// A missing key counts as switched on and is stored at once, so the next start finds it. A stored
// 0 is kept, which is why the key's presence is tested and not its value.
void readSwitch(const char* key, int& value) {
    if (platform::store::PlayerPrefs::HasKey(key)) {
        value = PlayerPrefEx::getInt(key);
    } else {
        value = 1;
        PlayerPrefEx::setInt(key, 1);
    }
}

// A missing object gives an empty reference instead of being dropped, so the source lists keep the
// same positions as the object lists.
Ref<AudioSource> sourceOf(const Ref<platform::GameObject>& object) {
    if (!object) return {};
    return Ref<AudioSource>(object->GetComponent<AudioSource>());
}

}  // namespace

void MGSound::describe(platform::TypeBuilder<MGSound>& t) {
    t.field("_bgmObj", &MGSound::_bgmObj)
        .field("_effObj", &MGSound::_effObj)
        .field("_bossEffObj", &MGSound::_bossEffObj);
}

MGSound& MGSound::instance() {
    return platform::PersistentInstance<MGSound>::get("MGSound", []() -> MGSound& {
        if (auto original = platform::Resources::Load<platform::Template>(kTemplate)) {
            platform::GameObject& made = platform::Instantiate(*original);
            MGSound* sound = made.GetComponent<MGSound>();
            // The new object is accepted only if its component is also the registered instance,
            // which Awake claims. Otherwise it is destroyed and a bare manager takes its place;
            // that one has no sources, so every play call returns without a sound.
            if (sound != nullptr && platform::PersistentInstance<MGSound>::current() == sound) return *sound;
            spdlog::error("{} has no sound manager on its root", kTemplate);
            platform::Destroy(made);
        } else {
            spdlog::error("the sound manager's template {} is missing; sounds stay silent", kTemplate);
        }
        return platform::GameObject::Create("MGSound").AddComponent<MGSound>();
    });
}

void MGSound::Awake() {
    // An instance that does not obtain the claim stops here and builds no source lists or clip
    // map.
    if (!platform::PersistentInstance<MGSound>::claim(*this)) return;

    _bgmSource.clear();
    for (const auto& object : _bgmObj) _bgmSource.push_back(sourceOf(object));
    _effSource.clear();
    _effMaxNum = static_cast<int>(_effObj.size());
    for (const auto& object : _effObj) _effSource.push_back(EffectSource{sourceOf(object)});
    _bossEff = EffectSource{sourceOf(_bossEffObj)};

    _audioClipDic.clear();
    // emplace keeps the first clip when two share a name.
    for (const auto& clip : platform::SoundLibrary::all()) _audioClipDic.emplace(clip->name, clip);
}

void MGSound::OnDestroy() {
    platform::PersistentInstance<MGSound>::release(*this);
}

void MGSound::init() {
    readSwitch("BgmOn", Environments::_bgmOn);
    readSwitch("EffOn", Environments::_effOn);
}

platform::AudioClipPtr MGSound::clip(std::string_view name) const {
    auto it = _audioClipDic.find(name);
    if (it != _audioClipDic.end()) return it->second;
    spdlog::warn("no sound clip \"{}\" in the folder Sound", name);
    return nullptr;
}

bool MGSound::hasBgmSource(int index) const {
    return index >= 0 && index < static_cast<int>(_bgmSource.size()) && _bgmSource[index];
}

void MGSound::playBgm(std::string_view bgmName) {
    if (Environments::_bgmOn == 0) return;
    // The index flips between 0 and 1. It starts at 0, so the first music plays on source 1 and
    // the second on source 0.
    _bgmIdx = (_bgmIdx + 1) % 2;
    if (!hasBgmSource(_bgmIdx)) {
        spdlog::warn("the sound manager has no music source {}", _bgmIdx);
        return;
    }
    AudioSource& source = *_bgmSource[_bgmIdx];
    source.setVolume(0.6f);
    source.setClip(clip(bgmName));
    source.setLoop(true);
    source.Play();
    StartCoroutine(crossBgm(), "crossBgm");
}

platform::Routine MGSound::crossBgm() {
    float v = 0;
    // Both indexes are fixed when the fade begins, because _bgmIdx changes if another piece starts
    // while this coroutine is still waiting. With _bgmIdx at 0 the previous source is 1, and with
    // 1 it is 0.
    const int current = _bgmIdx;
    const int previous = _bgmIdx - 1 < 0 ? 1 : _bgmIdx - 1;
    while (v < 1) {
        // v grows by the frame time, so the fade takes about one second. At v = 0.25 the old
        // source has volume 0.375 and the new one 0.25. The clamp makes the last step land on
        // exactly 1, leaving the old source at 0.
        v = std::clamp(v + platform::Time::deltaTime(), 0.0f, 1.0f);
        if (hasBgmSource(previous) && _bgmSource[previous]->clip())
            _bgmSource[previous]->setVolume((1 - v) * 0.5f);
        if (hasBgmSource(current)) _bgmSource[current]->setVolume(v);
        co_await platform::NextFrame{};
    }
}

void MGSound::stopBgm() {
    if (hasBgmSource(_bgmIdx)) _bgmSource[_bgmIdx]->Stop();
}

std::optional<EffectSource> MGSound::playEff(std::string_view effName, float volume, bool loopCheck) {
    // Recorded before the switch is tested, so the log also shows effects that are not heard.
    platform::EventLog::record("sound", "{} {:.4f}", effName, volume);
    if (Environments::_effOn == 0 || _effMaxNum <= 0) return std::nullopt;
    platform::AudioClipPtr effect = clip(effName);
    if (!effect) return std::nullopt;
    // Each source is tried once: when every one holds a looping sound, a one-shot is dropped.
    for (int tried = 0; tried < _effMaxNum; ++tried) {
        // With three sources and _effIdx at 2, the order tried is 2, 0, 1. The index moves on
        // before the source is examined, so skipped sources also count and the next call starts
        // behind the last one tried. A looping request may take over a source that already loops;
        // a one-shot may not.
        EffectSource s = _effSource[_effIdx];
        _effIdx = (_effIdx + 1) % _effMaxNum;
        if (!s.mySource) continue;
        if (s.mySource->loop() && !loopCheck) continue;
        AudioSource& source = *s.mySource;
        source.setClip(effect);
        source.setLoop(loopCheck);
        source.setVolume(volume);
        source.Play();
        return s;
    }
    spdlog::debug("every effect source holds a looping sound; \"{}\" is dropped", effName);
    return std::nullopt;
}

// There is one source for these effects, so a new champion effect replaces the clip of the one
// before it. The ring used by playEff is not touched.
void MGSound::PlayChampEff(std::string_view effName, float volume) {
    if (Environments::_effOn == 0 || !_bossEff.mySource) return;
    AudioSource& source = *_bossEff.mySource;
    source.setClip(clip(effName));
    source.setLoop(false);
    source.setVolume(volume);
    source.Play();
}
