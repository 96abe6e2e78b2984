// The settings: the assets file, the user file laid over it and the environment over both. The
// input holds the three parts separated by lines "--"; the environment part is NAME=value lines.
// Any input either fails to load with a message or gives settings every read takes safely.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Json.h"
#include "platform/settings/Settings.h"

namespace {

std::filesystem::path dir;

void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

// Every dotted path of the leaves and inner members of value.
void paths(const platform::Json& value, const std::string& prefix, std::vector<std::string>& out) {
    if (!value.is_object()) return;
    for (const auto& [name, member] : value.items()) {
        const std::string path = prefix.empty() ? name : prefix + "." + name;
        out.push_back(path);
        if (out.size() > 256) return;
        paths(member, path, out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char made[] = "/tmp/korvane-fuzz-XXXXXX";
    if (!::mkdtemp(made)) std::abort();
    dir = made;
    std::atexit([] { std::filesystem::remove_all(dir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string_view> parts;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (parts.size() < 2) {
        const auto cut = rest.find("\n--\n");
        if (cut == std::string_view::npos) break;
        parts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 4);
    }
    parts.push_back(rest);
    std::map<std::string, std::string> env;
    if (parts.size() == 3) {
        std::string_view lines = parts[2];
        while (!lines.empty()) {
            const auto end = lines.find('\n');
            const std::string_view line = lines.substr(0, end);
            const auto eq = line.find('=');
            if (eq != std::string_view::npos)
                env[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
            if (end == std::string_view::npos) break;
            lines.remove_prefix(end + 1);
        }
    }
    writeFile(dir / "settings.json", parts[0]);
    platform::Settings::Files files{dir / "settings.json", std::nullopt};
    if (parts.size() > 1) {
        writeFile(dir / "user.json", parts[1]);
        files.user = dir / "user.json";
    }
    std::string error;
    const auto settings = platform::Settings::load(files, error, [&env](const std::string& name) {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    if (!settings) {
        if (error.empty()) __builtin_trap();  // a failure always says why
        return 0;
    }
    std::vector<std::string> names{"", ".", "a..b", "engine.targetFrameRate", "server.liveUrl"};
    for (const auto& part : parts) {
        if (const auto json = platform::parseJson(part)) paths(*json, "", names);
    }
    for (const auto& path : names) {
        (void)settings->has(path);
        (void)settings->text(path, "fallback");
        (void)settings->integer(path, -1);
        (void)settings->number(path, -1);
        (void)settings->flag(path, true);
        (void)settings->json(path);
        (void)settings->secret(path);
    }
    return 0;
}
