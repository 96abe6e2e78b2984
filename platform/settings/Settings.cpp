/*
 * Answers lookups by dotted path from three layers: an environment variable first, then the user's
 * file, then the assets file. The two files are merged once in the constructor, while the
 * environment is asked again on each lookup. The typed getters share fromEnvironment() and find()
 * and return the caller's fallback when the value found does not fit. The user's layer is also
 * kept unmerged, because secret() must not read the assets.
 */
#include "platform/settings/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Objects are merged key by key at each depth; anything else, arrays and null included, is
// replaced whole. {"a":{"x":1,"y":2}} overlaid with {"a":{"y":3}} gives {"a":{"x":1,"y":3}}.
void mergeInto(Json& target, const Json& overlay) {
    if (!target.is_object() || !overlay.is_object()) {
        target = overlay;
        return;
    }
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        auto existing = target.find(it.key());
        if (existing != target.end() && existing->is_object() && it->is_object())
            mergeInto(*existing, *it);
        else
            target[it.key()] = *it;
    }
}

// Goes down one key per dot: "video.width" looks up "video", then "width" inside it. An empty path
// gives the root itself.
JsonView walk(const Json& root, std::string_view path) {
    JsonView view(root);
    while (!path.empty()) {
        auto dot = path.find('.');
        view = view[path.substr(0, dot)];
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return view;
}

// Sets error only on failure. A root that is not an object is refused, since the paths need named
// keys.
std::optional<Json> readFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read settings file " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto value = parseJson(text.str());
    if (!value || !value->is_object()) {
        error = "settings file " + file.string() + " is not a JSON object";
        return std::nullopt;
    }
    return value;
}

// Only objects and arrays are parsed. Other text stays a string, so 12 becomes "12" and not a
// number.
Json environmentValue(const std::string& text) {
    if (auto parsed = parseJson(text); parsed && (parsed->is_object() || parsed->is_array())) return *parsed;
    return text;
}

}  // namespace

Settings::Settings() : Settings(Json::object()) {}

Settings::Settings(Json assets, Json user, EnvLookup env)
    : merged_(std::move(assets)), user_(std::move(user)), env_(std::move(env)) {
    if (!merged_.is_object()) merged_ = Json::object();
    // Needed before the merge: a user value that is not an object, such as null, would otherwise
    // replace all the assets.
    if (!user_.is_object()) user_ = Json::object();
    mergeInto(merged_, user_);
}

std::optional<Settings> Settings::load(const Files& files, std::string& error, EnvLookup env) {
    auto assets = readFile(files.assets, error);
    if (!assets) return std::nullopt;
    Json user = Json::object();
    // The user's file is optional only by leaving its path out; once a path is given, a missing or
    // malformed file fails the whole load.
    if (files.user) {
        auto read = readFile(*files.user, error);
        if (!read) return std::nullopt;
        user = std::move(*read);
    }
    return Settings(std::move(*assets), std::move(user), std::move(env));
}

Settings::EnvLookup Settings::systemEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::string Settings::environmentName(std::string_view path) {
    std::string name = "KORVANE_";
    char previous = '_';
    for (char c : path) {
        if (c == '.') c = '_';
        // An underscore goes only between a lower-case letter and a capital, so
        // "video.prepareSeconds" gives KORVANE_VIDEO_PREPARE_SECONDS. After a dot, previous is
        // '_', which keeps a capital there from adding a second one.
        if (std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous)))
            name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        previous = c;
    }
    return name;
}

std::optional<std::string> Settings::fromEnvironment(std::string_view path) const {
    if (!env_) return std::nullopt;
    return env_(environmentName(path));
}

JsonView Settings::find(std::string_view path) const {
    return walk(merged_, path);
}

bool Settings::has(std::string_view path) const {
    return fromEnvironment(path) || find(path).exists();
}

std::string Settings::text(std::string_view path, std::string_view fallback) const {
    // A variable that is set but empty still wins here and gives an empty text, not the fallback.
    if (auto env = fromEnvironment(path)) return *env;
    return find(path).textOr(fallback);
}

std::int64_t Settings::integer(std::string_view path, std::int64_t fallback) const {
    // When the variable's text cannot be used as an integer, the result is the caller's fallback;
    // the files are not consulted. number() works the same way.
    if (auto env = fromEnvironment(path)) return JsonView(Json(*env)).integerOr(fallback);
    return find(path).integerOr(fallback);
}

double Settings::number(std::string_view path, double fallback) const {
    if (auto env = fromEnvironment(path)) return JsonView(Json(*env)).numberOr(fallback);
    return find(path).numberOr(fallback);
}

bool Settings::flag(std::string_view path, bool fallback) const {
    if (auto env = fromEnvironment(path)) {
        // These short forms are matched exactly, in lower case; other text is left to booleanOr().
        if (*env == "1" || *env == "yes") return true;
        if (*env == "0" || *env == "no") return false;
        return JsonView(Json(*env)).booleanOr(fallback);
    }
    return find(path).booleanOr(fallback);
}

Json Settings::json(std::string_view path) const {
    if (auto env = fromEnvironment(path)) return environmentValue(*env);
    const JsonView found = find(path);
    return found.exists() ? *found.raw() : Json();
}

std::optional<std::string> Settings::secret(std::string_view path) const {
    // Unlike text(), an empty variable is passed over and the user's file is tried next. A value
    // present only in the assets gives nullopt.
    if (auto env = fromEnvironment(path); env && !env->empty()) return env;
    if (auto text = walk(user_, path).text(); text && !text->empty()) return text;
    return std::nullopt;
}

}  // namespace platform
