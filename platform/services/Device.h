#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/SystemLanguage.h"
#include "platform/settings/Settings.h"

namespace platform {

// Facts of the machine the game runs on. Each comes from the settings when set
// there, else from the machine.
class Device {
public:
    struct Options {
        std::filesystem::path dataDir;  // where the unique id is kept
        std::string model;              // empty: the machine's product name
        std::string operatingSystem;    // empty: the kernel's name, release and machine
        std::string languageCode;       // empty: the locale of the environment
        double dpi = 96;
        bool handheld = false;
        Settings::EnvLookup env = Settings::systemEnvironment();
    };
    // From device.model, .os, .language, .dpi and .handheld; `lang` (the --lang
    // option) wins over the setting.
    static Options optionsFromSettings(const Settings& settings, const std::filesystem::path& dataDir,
                                       const std::optional<std::string>& lang);

    explicit Device(Options options);

    // Generated once and kept in the data folder. An id: log it at debug level only.
    const std::string& uniqueId() const { return uniqueId_; }
    const std::string& model() const { return model_; }
    const std::string& operatingSystem() const { return operatingSystem_; }
    SystemLanguage systemLanguage() const { return language_; }
    const std::string& languageCode() const { return languageCode_; }
    double screenDpi() const { return dpi_; }
    bool isHandheld() const { return handheld_; }

private:
    std::string uniqueId_;
    std::string model_;
    std::string operatingSystem_;
    std::string languageCode_;
    SystemLanguage language_ = SystemLanguage::Unknown;
    double dpi_ = 96;
    bool handheld_ = false;
};

}  // namespace platform
