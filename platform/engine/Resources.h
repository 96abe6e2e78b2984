#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/AssetFile.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"

namespace platform {

class Template;

// The engine's assets, read from the assets root by resource path without extension
// ("Prefabs/UI/UIRoot"). Each asset class is registered with its file extensions and a loader; Template
// (.json) and TextAsset (.json .txt .csv .bytes) come built in, other modules add sprites, skeletons,
// clips. Loaded assets are cached per class and path until UnloadUnusedAssets finds them unused.
// Paths that climb out of the root ("..", absolute) are refused.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const AssetFile& file, Resources& resources)>;

    template <class T>
    static void registerType(std::vector<std::string> extensions, Loader<T> load) {
        types()[std::type_index(typeid(T))] = {
            std::move(extensions),
            [load = std::move(load)](const AssetFile& f, Resources& r) -> std::shared_ptr<void> {
                return load(f, r);
            }};
    }

    // On the current engine: one asset (nullptr when there is none; a broken template throws
    // TemplateError), or every asset of the class directly in a folder, ordered by file name.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Engine::current().resources().load<T>(path);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        return Engine::current().resources().loadAll<T>(folder);
    }
    // Drops cached assets nobody holds any more, at the end of the frame.
    static AsyncOperation UnloadUnusedAssets() { return Engine::current().resources().unloadUnused(); }

    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadErased(std::type_index(typeid(T)), path));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> result;
        for (auto& asset : loadAllErased(std::type_index(typeid(T)), folder)) {
            result.push_back(std::static_pointer_cast<T>(asset));
        }
        return result;
    }
    // Compiles a template document (merging its "base", loaded from here); `fileName` names it in errors.
    std::shared_ptr<Template> compileTemplate(Json document, const std::string& fileName,
                                              const std::string& path);
    // Whether a file for the path exists with an extension any asset class knows.
    bool exists(std::string_view path) const;
    AsyncOperation unloadUnused();
    std::size_t cachedCount() const { return cache_.size(); }
    // Runs the pending unloads; called by the frame loop at the end of the frame.
    void endOfFrame() {
        if (!unloads_.empty()) finishUnloads();
    }

private:
    struct TypeEntry {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<void>(const AssetFile&, Resources&)> load;
    };
    static std::unordered_map<std::type_index, TypeEntry>& types();
    void finishUnloads();
    std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);
    std::vector<std::shared_ptr<void>> loadAllErased(std::type_index type, std::string_view folder);
    std::shared_ptr<void> loadFile(std::type_index type, const TypeEntry& entry, const AssetFile& file);
    static bool safePath(std::string_view path);
    static std::shared_ptr<void> loadTemplate(const AssetFile& file, Resources& resources);

    std::filesystem::path root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::vector<std::string> loadingTemplates_;
    std::vector<AsyncOperation> unloads_;
};

}  // namespace platform
