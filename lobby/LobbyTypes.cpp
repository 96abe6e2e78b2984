#include "lobby/LobbyTypes.h"

#include "lobby/MGLayer.h"
#include "lobby/UIGetItemPopup.h"
#include "lobby/UIPopup.h"
#include "lobby/UIRewardPopup.h"
#include "lobby/UIRoot.h"
#include "lobby/UIRootLobby.h"
#include "platform/engine/TypeRegistry.h"

void LobbyTypes::registerAll() {
    platform::TypeRegistry::add<MGLayer>();
    platform::TypeRegistry::add<UIPopup>();
    platform::TypeRegistry::add<UIRoot>();
    platform::TypeRegistry::add<UIRootLobby>();
    platform::TypeRegistry::add<UIGetItemPopup>();
    platform::TypeRegistry::add<UIRewardPopup>();
}
