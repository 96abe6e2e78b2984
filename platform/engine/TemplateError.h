#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A template or scene that cannot be loaded. The message names the file, the object path and the
// problem ("Prefabs/UI/UIPopupQuit.json: UIPopupQuit/Frame: Button.onClick[0].target: no object at
// path \"Fram\""), so content errors fail at load, never at play.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
