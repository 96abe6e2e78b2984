/*
 * Adds the lobby's popup stack, roots, tab board and popups to the type registry by class, without
 * creating any instance.
 */
#include "lobby/LobbyTypes.h"

#include "lobby/MGLayer.h"
#include "lobby/UIGetItemPopup.h"
#include "lobby/UILobbyTabBoard.h"
#include "lobby/UIPopup.h"
#include "lobby/UIPopupQuit.h"
#include "lobby/UIRewardPopup.h"
#include "lobby/UIRoot.h"
#include "lobby/UIRootLobby.h"
#include "lobby/UISimpleAlert.h"
#include "platform/engine/TypeRegistry.h"

void LobbyTypes::registerAll() {
    platform::TypeRegistry::add<MGLayer>();
    // UIPopup goes in ahead of UIGetItemPopup, whose describe names it as base. UIBoard has no
    // entry: its RefreshTextColor is pure virtual, so it cannot be instantiated.
    platform::TypeRegistry::add<UIPopup>();
    platform::TypeRegistry::add<UIRoot>();
    platform::TypeRegistry::add<UIRootLobby>();
    platform::TypeRegistry::add<UILobbyTabBoard>();
    platform::TypeRegistry::add<UIGetItemPopup>();
    platform::TypeRegistry::add<UIRewardPopup>();
    platform::TypeRegistry::add<UIPopupQuit>();
    platform::TypeRegistry::add<UISimpleAlert>();
}
