#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A component that writes "<object>:<hook>" for every hook it receives into a shared log.
class Recorder : public platform::Component {
public:
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }

protected:
    void note(const char* hook) { log().push_back(name() + ":" + hook); }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { note(f ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool p) override { note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
};

// Takes the log so far and empties it.
inline std::vector<std::string> takeLog() {
    std::vector<std::string> out;
    out.swap(Recorder::log());
    return out;
}
