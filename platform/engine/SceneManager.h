#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace platform {

class Engine;
class Template;

// Scenes are ordered lists of templates, assets/Scenes/<name>.json:
//   { "objects": [ "Prefabs/ETC/Boot", { "name": "Camera", "components": [...] } ] }
// Each entry is a template path or an inline template (which may have a "base"). A load runs at the end of
// the frame: every non-persistent root object is destroyed at once, then the scene's objects are made in
// order. A scene whose templates do not load is not loaded at all (logged), so nothing is lost.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // On the current engine. LoadScene returns false (logged) when there is no such scene.
    static bool LoadScene(std::string_view name);
    // A background load: its templates are read one per frame (progress up to 0.9); when all are read
    // and activation is allowed, the scene replaces the current one at the end of that frame and the
    // operation is done. While activation is held the operation stays at 0.9.
    static AsyncOperation LoadSceneAsync(std::string_view name);
    static std::string activeSceneName();

    bool load(std::string_view name);
    // Loads a scene at once, outside the frame (the program's first scene); false (logged) on failure.
    bool loadNow(std::string_view name);
    AsyncOperation loadAsync(std::string_view name);
    bool exists(std::string_view name) const;
    // The name of the last scene that was loaded; empty before any.
    const std::string& activeScene() const { return active_; }
    // Runs pending loads; called by the frame loop at the end of the frame.
    void endOfFrame() {
        if (immediate_ || !background_.empty()) loadPending();
    }

private:
    struct Pending {
        std::string name;
        std::vector<std::shared_ptr<const Template>> templates;
        std::size_t total = 0;
        bool parsed = false;
        std::optional<AsyncOperation> op;
        std::vector<std::string> entries;  // resource paths; empty string for inline entries
        std::vector<std::shared_ptr<const Template>> inlines;
    };

    // Reads the scene file; false (logged) when it cannot be read.
    bool readScene(Pending& pending);
    // Loads the next template of the scene; false (logged) when it is broken.
    bool loadNext(Pending& pending);
    bool readAll(Pending& pending);
    void activate(Pending& pending);
    void loadPending();

    Engine& engine_;
    std::optional<Pending> immediate_;
    std::vector<Pending> background_;
    std::string active_;
};

}  // namespace platform
