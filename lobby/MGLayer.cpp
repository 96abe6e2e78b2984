#include "lobby/MGLayer.h"

#include <algorithm>

#include "lobby/UIPopup.h"
#include "platform/engine/PersistentInstance.h"

void MGLayer::describe(platform::TypeBuilder<MGLayer>&) {}

MGLayer& MGLayer::instance() {
    return platform::PersistentInstance<MGLayer>::get("MGLayer");
}

void MGLayer::Awake() {
    platform::PersistentInstance<MGLayer>::claim(*this);
}

void MGLayer::OnDestroy() {
    platform::PersistentInstance<MGLayer>::release(*this);
}

void MGLayer::PushLayer(UIPopup& popup) {
    _layerList.emplace_back(popup);
}

void MGLayer::PopLayer(UIPopup& popup) {
    auto it = std::find(_layerList.begin(), _layerList.end(), platform::Ref<UIPopup>(popup));
    if (it != _layerList.end()) _layerList.erase(it);
}

void MGLayer::ClearLayerList() {
    _layerList.clear();
}
