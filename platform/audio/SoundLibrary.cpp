/*
 * Loads the sound manifest of the current engine's assets root, caches its clips and finds them by
 * name, also for template fields. A lookup goes from find through all to clipsOfCurrentEngine,
 * which calls readManifest the first time it sees a root. readManifest is strict and throws at the
 * first bad entry, while the cached route logs that error and carries on with no clips.
 */
#include "platform/audio/SoundLibrary.h"

#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"

namespace platform {

namespace {

[[noreturn]] void bad(const std::string& what) {
    throw std::runtime_error(what);
}

// Manifests by assets root.
const std::vector<AudioClipPtr>& clipsOfCurrentEngine() {
    // References handed out by all() stay valid when another root is added, because std::map does
    // not move its elements.
    static std::map<std::filesystem::path, std::vector<AudioClipPtr>> loaded;
    static const std::vector<AudioClipPtr> none;
    Engine* engine = Engine::tryCurrent();
    if (!engine) return none;
    const std::filesystem::path root = engine->assetsRoot();
    if (auto it = loaded.find(root); it != loaded.end()) return it->second;
    // The empty entry is made before reading, so a missing or broken manifest is remembered and
    // not tried or logged again. If readManifest throws, the assignment does not happen and the
    // list stays empty.
    std::vector<AudioClipPtr>& clips = loaded[root];
    const std::filesystem::path manifest = root / "Sound" / "manifest.json";
    if (!std::filesystem::exists(manifest)) {
        spdlog::warn("no sound manifest at {}", manifest.string());
        return clips;
    }
    try {
        clips = SoundLibrary::readManifest(manifest);
    } catch (const std::exception& e) {
        spdlog::error("{}: {}", manifest.string(), e.what());
    }
    return clips;
}

}  // namespace

std::vector<AudioClipPtr> SoundLibrary::readManifest(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in) bad("cannot read the file");
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::exception& e) {
        // Rethrown as the std::runtime_error that callers of readManifest are promised.
        bad(std::string("not JSON: ") + e.what());
    }
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_array())
        bad("expected {\"clips\": [...]}");
    std::vector<AudioClipPtr> clips;
    const Json& list = json["clips"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        const std::string where = "clips[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
            bad(where + ": expected a named clip");
        AudioClip clip;
        clip.name = c["name"].get<std::string>();
        // Written as a negated >= so that NaN fails as well. The tests run left to right, so get
        // is reached only for a number.
        if (!c.contains("duration") || !c["duration"].is_number() || !(c["duration"].get<double>() >= 0) ||
            !std::isfinite(c["duration"].get<double>())) {
            bad(where + ": expected a duration of 0 or more");
        }
        clip.duration = c["duration"].get<float>();
        if (c.contains("file")) {
            if (!c["file"].is_string()) bad(where + ".file: expected a file name");
            // Names like "sub/x.wav" and "../x.wav" have a parent path, but "." and ".." have none
            // and are therefore tested by name.
            const std::filesystem::path file(c["file"].get<std::string>());
            // A plain name in the folder: the manifest cannot point elsewhere on the machine.
            if (file.empty() || file.has_parent_path() || file.is_absolute() || file == "." || file == "..") {
                bad(where + ".file: expected a plain file name in the Sound folder");
            }
            clip.file = manifest.parent_path() / file;
        }
        // find returns the first match, so a second clip of the same name could never be reached.
        for (const auto& known : clips) {
            if (known->name == clip.name) bad(where + ": clip \"" + clip.name + "\" is listed twice");
        }
        clips.push_back(std::make_shared<const AudioClip>(std::move(clip)));
    }
    return clips;
}

const std::vector<AudioClipPtr>& SoundLibrary::all() {
    return clipsOfCurrentEngine();
}

AudioClipPtr SoundLibrary::find(std::string_view name) {
    for (const auto& clip : all()) {
        if (clip->name == name) return clip;
    }
    spdlog::warn("no sound clip \"{}\"", name);
    return nullptr;
}

FieldSetter<AudioClipPtr> FieldCodec<AudioClipPtr>::parse(const Json& value, ParseContext& ctx) {
    // An explicit null means no clip and is accepted, unlike a name that find does not know.
    if (value.is_null()) return assignValue(AudioClipPtr{});
    std::string name = parseString(value, ctx);
    AudioClipPtr clip = SoundLibrary::find(name);
    if (!clip) ctx.fail("no sound clip \"" + name + "\" in Sound/manifest.json");
    return assignValue(std::move(clip));
}

}  // namespace platform
