#pragma once

#include <string>
#include <vector>

namespace platform {

// What a UI driver action did: ok, or why nothing happened ("YesButton is inactive: Frame is switched
// off", "covered by UIRoot/Shadow").
struct UiResult {
    bool ok = false;
    std::string why;
    // The events delivered, as the pointer router traced them ("down UIRoot/Popup", "click ...").
    std::vector<std::string> delivered;

    explicit operator bool() const { return ok; }
};

}  // namespace platform
