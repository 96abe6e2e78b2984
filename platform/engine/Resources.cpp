/*
 * Turns a resource path and an asset class into a shared, cached object. A request is checked
 * against the loader table and safePath, matched to a file by extension, and passed to loadFile,
 * which runs the class's loader and stores the result. Templates may re-enter this path while
 * loading, because a template's base is itself loaded as a resource. Unloading is only queued on
 * request and takes effect in finishUnloads.
 */
#include "platform/engine/Resources.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/engine/Template.h"
#include "platform/engine/TemplateError.h"
#include "platform/engine/TemplateLoader.h"
#include "platform/engine/TextAsset.h"

namespace platform {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// The table is shared by all Resources instances and built on first use, so registerType works
// even from a static initialiser that runs before main.
std::unordered_map<std::type_index, Resources::TypeEntry>& Resources::types() {
    static std::unordered_map<std::type_index, TypeEntry> table = [] {
        std::unordered_map<std::type_index, TypeEntry> t;
        t[std::type_index(typeid(Template))] = {{".json"}, &Resources::loadTemplate};
        t[std::type_index(typeid(TextAsset))] = {{".json", ".txt", ".csv", ".bytes"},
                                                 [](const AssetFile& f, Resources&) -> std::shared_ptr<void> {
                                                     return std::make_shared<TextAsset>(f.name, f.readText());
                                                 }};
        return t;
    }();
    return table;
}

// The test is on the text alone and compares whole segments: "a/../b" is refused, while "a..b"
// passes.
bool Resources::safePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (std::string_view rest = path; !rest.empty();) {
        std::size_t slash = rest.find('/');
        if (rest.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::shared_ptr<void> Resources::loadTemplate(const AssetFile& file, Resources& resources) {
    std::string fileName = file.path + ".json";
    Json document;
    try {
        document = Json::parse(file.readText());
    } catch (const std::exception& e) {
        // Rethrown as TemplateError so that the message names the file.
        throw TemplateError(fmt::format("{}: not valid JSON: {}", fileName, e.what()));
    }
    return resources.compileTemplate(std::move(document), fileName, file.path);
}

std::shared_ptr<Template> Resources::compileTemplate(Json document, const std::string& fileName,
                                                     const std::string& path) {
    if (!document.is_object())
        throw TemplateError(fmt::format("{}: a template must be a JSON object", fileName));
    if (document.contains("base")) {
        const Json& base = document["base"];
        if (!base.is_string())
            throw TemplateError(fmt::format("{}: \"base\" must be a template path", fileName));
        std::string basePath = base.get<std::string>();
        // loadingTemplates_ holds the templates whose base is being loaded right now. If A extends
        // B and B extends A, compiling B finds A in the list and stops the recursion. A template
        // that names itself is caught one level down, on its second compile, because its path is
        // pushed only after this check.
        if (std::find(loadingTemplates_.begin(), loadingTemplates_.end(), basePath) !=
            loadingTemplates_.end()) {
            throw TemplateError(fmt::format("{}: base \"{}\" extends itself", fileName, basePath));
        }
        loadingTemplates_.push_back(path);
        std::shared_ptr<Template> baseTemplate;
        try {
            baseTemplate = load<Template>(basePath);
        } catch (...) {
            // The entry must go on failure too, or a later attempt to extend this template would
            // be reported as a cycle.
            loadingTemplates_.pop_back();
            throw;
        }
        loadingTemplates_.pop_back();
        if (!baseTemplate) throw TemplateError(fmt::format("{}: base \"{}\" not found", fileName, basePath));
        Json merged = TemplateLoader::merge(baseTemplate->resolved(), document, fileName);
        // The derived template is named after itself, not after its base.
        if (!document.contains("name")) merged.erase("name");
        document = std::move(merged);
    }
    return TemplateLoader::compile(document, fileName, path,
                                   [this](std::string_view p) { return exists(p); });
}

bool Resources::exists(std::string_view path) const {
    if (!safePath(path)) return false;
    for (const auto& [type, entry] : types()) {
        for (const std::string& ext : entry.extensions) {
            // The error_code overload does not throw, so a path that cannot be examined counts as
            // absent.
            std::error_code ec;
            if (std::filesystem::is_regular_file(root_ / (std::string(path) + ext), ec)) return true;
        }
    }
    return false;
}

std::shared_ptr<void> Resources::loadFile(std::type_index type, const TypeEntry& entry,
                                          const AssetFile& file) {
    // The class is part of the key because one .json file can be cached both as a Template and as
    // a TextAsset.
    auto key = std::make_pair(type, file.path);
    // Checked here as well as in loadErased, since loadAllErased comes straight to this method.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::shared_ptr<void> asset = entry.load(file, *this);
    // A null result is not cached, so the next request runs the loader again.
    if (asset) cache_[key] = asset;
    return asset;
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
    auto known = types().find(type);
    if (known == types().end()) {
        spdlog::error("no loader for asset class {} (\"{}\")", type.name(), path);
        return nullptr;
    }
    if (!safePath(path)) {
        spdlog::error("resource path \"{}\" refused: it must stay inside the assets folder", path);
        return nullptr;
    }
    if (auto it = cache_.find({type, std::string(path)}); it != cache_.end()) return it->second;
    // The order of registered extensions decides: a TextAsset "notes" with both notes.json and
    // notes.txt on disk loads notes.json.
    for (const std::string& ext : known->second.extensions) {
        std::filesystem::path file = root_ / (std::string(path) + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::string p(path);
        std::size_t slash = p.find_last_of('/');
        // The asset name is the last path segment: "UI/Root" gives "Root", and a path without a
        // slash is its own name.
        return loadFile(type, known->second, {p, slash == std::string::npos ? p : p.substr(slash + 1), file});
    }
    return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::loadAllErased(std::type_index type, std::string_view folder) {
    std::vector<std::shared_ptr<void>> result;
    auto known = types().find(type);
    std::string dir(folder);
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    // An empty folder means the assets root itself, so it skips safePath, which would refuse it.
    if (known == types().end() || (!dir.empty() && !safePath(dir))) {
        spdlog::error("cannot load folder \"{}\"", folder);
        return result;
    }
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Lists the folder without descending into subfolders. If it cannot be opened, ec takes the
    // error and the result is empty.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / dir, ec)) {
        if (!entry.is_regular_file()) continue;
        const auto& exts = known->second.extensions;
        if (std::find(exts.begin(), exts.end(), entry.path().extension().string()) != exts.end()) {
            files.push_back(entry.path());
        }
    }
    // One documented order: by file name, byte by byte.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    for (const auto& file : files) {
        std::string stem = file.stem().string();
        std::string path = dir.empty() ? stem : dir + "/" + stem;
        // An asset whose loader returns null is left out, so callers receive no null entries.
        if (auto asset = loadFile(type, known->second, {path, stem, file}))
            result.push_back(std::move(asset));
    }
    return result;
}

// Only records the request; the cache stays as it is until the frame loop calls endOfFrame.
AsyncOperation Resources::unloadUnused() {
    AsyncOperation op;
    unloads_.push_back(op);
    return op;
}

void Resources::finishUnloads() {
    // A count of 1 means the cache is the sole owner. An asset that is also held by another cached
    // asset has a higher count when visited before its holder is erased, and then stays until a
    // later unload.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // Completed after the erase, so whoever waits on the operation finds the cache already
    // trimmed.
    for (AsyncOperation& op : unloads_) op.complete();
    unloads_.clear();
}

}  // namespace platform
