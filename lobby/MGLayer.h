#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

class UIPopup;

// The stack of open popups, one for the whole run: a popup pushes itself when it is shown and
// pops itself when it closes or is hidden. The list holds references only.
class MGLayer : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGLayer>& t);

    // The live stack; else one in the loaded scenes; else a new hidden one kept across scene loads.
    static MGLayer& instance();
    // Nothing: the boot calls it only so that the stack exists.
    void generate() {}

    void PushLayer(UIPopup& popup);
    // Removes the first occurrence; nothing when the popup is not on the stack.
    void PopLayer(UIPopup& popup);
    // Forgets every open popup without closing or hiding any.
    void ClearLayerList();
    // The back key: closes the top popup, else walks the lobby, battle and quit states; the first
    // state that matches acts.
    void TopLayerClose();

    // Open popups in the order they were shown; the last is the top.
    std::vector<platform::Ref<UIPopup>> _layerList;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Drops the entries whose popup was destroyed; the top that remains, or nullptr.
    UIPopup* liveTop();
};
