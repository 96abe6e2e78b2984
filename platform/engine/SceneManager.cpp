/*
 * Replaces the engine's non-persistent root objects with those of a scene read from a JSON file.
 * load and loadAsync check that the file exists and queue a Pending; loadPending later runs the
 * immediate one whole, then moves the front background load on by at most one template. Every load
 * goes through readScene, loadNext and activate in that order, so nothing is destroyed until all
 * templates are read. loadNow takes the same path without queueing.
 */
#include "platform/engine/SceneManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateError.h"

namespace platform {
namespace {

constexpr float kHeldProgress = 0.9f;

// The name is joined into a path below Scenes, so "Town/Inn" and ".." are refused while "Town.v2"
// passes.
bool safeSceneName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

bool SceneManager::LoadScene(std::string_view name) {
    return Engine::current().scenes().load(name);
}
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::current().scenes().loadAsync(name);
}
std::string SceneManager::activeSceneName() {
    return Engine::current().scenes().activeScene();
}

bool SceneManager::exists(std::string_view name) const {
    // With an error code, a failing file query counts as no such scene instead of throwing.
    std::error_code ec;
    return safeSceneName(name) && std::filesystem::is_regular_file(
                                      engine_.assetsRoot() / "Scenes" / (std::string(name) + ".json"), ec);
}

bool SceneManager::load(std::string_view name) {
    if (!exists(name)) {
        spdlog::error("no scene \"{}\" in {}", name, (engine_.assetsRoot() / "Scenes").string());
        return false;
    }
    // Overwrites an immediate request that has not run yet: of two calls before the end of the
    // frame, the last wins.
    immediate_ = Pending{};
    immediate_->name = std::string(name);
    return true;
}

bool SceneManager::loadNow(std::string_view name) {
    if (!exists(name)) {
        spdlog::error("no scene \"{}\" in {}", name, (engine_.assetsRoot() / "Scenes").string());
        return false;
    }
    Pending pending;
    pending.name = std::string(name);
    if (!readAll(pending)) return false;
    activate(pending);
    return true;
}

bool SceneManager::readAll(Pending& pending) {
    bool ok = readScene(pending);
    while (ok && pending.templates.size() < pending.total) ok = loadNext(pending);
    return ok;
}

AsyncOperation SceneManager::loadAsync(std::string_view name) {
    Pending pending;
    pending.name = std::string(name);
    pending.op = AsyncOperation();
    AsyncOperation op = *pending.op;
    if (!exists(name)) {
        spdlog::error("no scene \"{}\" in {}", name, (engine_.assetsRoot() / "Scenes").string());
        op.fail();
        return op;
    }
    background_.push_back(std::move(pending));
    return op;
}

bool SceneManager::readScene(Pending& pending) {
    pending.parsed = true;
    std::string fileName = "Scenes/" + pending.name + ".json";
    std::ifstream in(engine_.assetsRoot() / fileName);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed or empty text gives a discarded value, which the check below
    // reports.
    Json scene = Json::parse(text.str(), nullptr, false);
    try {
        if (scene.is_discarded() || !scene.is_object()) throw TemplateError(fileName + ": not a JSON object");
        for (const auto& [key, value] : scene.items()) {
            if (key != "objects" && key != "name")
                throw TemplateError(fmt::format("{}: unknown key \"{}\"", fileName, key));
        }
        const Json& objects = scene.contains("objects") ? scene["objects"] : Json::array();
        if (!objects.is_array()) throw TemplateError(fileName + ": \"objects\" must be an array");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const Json& entry = objects[i];
            if (entry.is_string()) {
                // entries and inlines grow together, so index i means the same object in both; a
                // null inline marks a path entry.
                pending.entries.push_back(entry.get<std::string>());
                pending.inlines.push_back(nullptr);
            } else if (entry.is_object()) {
                std::string where = fmt::format("{} objects[{}]", fileName, i);
                if (!entry.contains("name"))
                    throw TemplateError(where + ": an inline object needs a \"name\"");
                pending.entries.emplace_back();
                pending.inlines.push_back(engine_.resources().compileTemplate(entry, where, where));
            } else {
                throw TemplateError(
                    fmt::format("{}: objects[{}]: expected a template path or object", fileName, i));
            }
        }
    } catch (const std::exception& e) {
        spdlog::error("scene \"{}\" not loaded: {}", pending.name, e.what());
        return false;
    }
    // Stays 0 until every entry was accepted; loadNext relies on it as the bound for its index.
    pending.total = pending.entries.size();
    return true;
}

bool SceneManager::loadNext(Pending& pending) {
    // The count of templates already read is the index of the next entry, which keeps templates in
    // scene order.
    std::size_t i = pending.templates.size();
    if (pending.inlines[i]) {
        pending.templates.push_back(pending.inlines[i]);
        return true;
    }
    try {
        auto t = engine_.resources().load<Template>(pending.entries[i]);
        if (!t) throw TemplateError(fmt::format("no template \"{}\"", pending.entries[i]));
        pending.templates.push_back(std::move(t));
        return true;
    } catch (const std::exception& e) {
        spdlog::error("scene \"{}\" not loaded: {}", pending.name, e.what());
        return false;
    }
}

void SceneManager::activate(Pending& pending) {
    // Collected first, since destroying objects changes the roots being walked. The references are
    // checked again below because destroying one object may already have ended another.
    std::vector<Ref<GameObject>> doomed;
    for (GameObject* root : engine_.roots()) {
        if (!root->persistent()) doomed.emplace_back(root);
    }
    for (const Ref<GameObject>& g : doomed) {
        if (GameObject* live = g.get()) engine_.destroyObjectNow(*live);
    }
    // Set before the objects are made, so that their Awake already sees the new scene's name.
    active_ = pending.name;
    for (const auto& t : pending.templates) t->instantiate(engine_);
    spdlog::info("scene \"{}\" loaded", pending.name);
}

void SceneManager::loadPending() {
    if (immediate_) {
        // Moved out and the slot emptied before activation: a load requested by a new object's
        // Awake then stays queued for the next pass.
        Pending pending = std::move(*immediate_);
        immediate_.reset();
        if (readAll(pending)) activate(pending);
    }
    if (background_.empty()) return;
    Pending& pending = background_.front();
    bool ok = pending.parsed || readScene(pending);
    // The pass that reads the scene file also reads its first template, so three templates give
    // progress 0.3, 0.6 and 0.9 over three frames.
    if (ok && pending.templates.size() < pending.total) ok = loadNext(pending);
    if (!ok) {
        pending.op->fail();
        background_.erase(background_.begin());
        return;
    }
    std::size_t loaded = pending.templates.size();
    pending.op->setProgress(pending.total == 0 ? kHeldProgress
                                               : kHeldProgress * static_cast<float>(loaded) /
                                                     static_cast<float>(pending.total));
    // While activation is held, this load stays at the front and the background loads behind it
    // wait.
    if (loaded == pending.total && pending.op->allowSceneActivation()) {
        // Taken off the list before activate, since an Awake that calls loadAsync may reallocate
        // background_ and leave the reference dangling. The operation completes only once the
        // objects exist.
        Pending ready = std::move(pending);
        background_.erase(background_.begin());
        activate(ready);
        ready.op->complete();
    }
}

}  // namespace platform
