/*
 * Shows the title art for the current language, plays the intro sound and animation, and then
 * moves on to the lobby. Awake finds the animator that Start triggers.
 */
#include "boot/UIRootTitle.h"

#include <spdlog/spdlog.h>

#include "boot/MGScene.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "core/text/TextLoader.h"
#include "core/util/Util.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeBuilder.h"

namespace {

constexpr const char* kGameFolder = "Prefabs/Game/";

}  // namespace

void UIRootTitle::describe(platform::TypeBuilder<UIRootTitle>& t) {
    t.field("_titleNormalImg", &UIRootTitle::_titleNormalImg)
        .field("_titleChnImg", &UIRootTitle::_titleChnImg);
}

void UIRootTitle::Awake() {
    myAni = GetComponent<platform::Animator>();
    // Hidden first, then switched back on below for every language but CHN.
    if (_titleNormalImg) _titleNormalImg->SetActive(false);
    const auto& shown = TextLoader::_langCode == eLangCode::CHN ? _titleChnImg : _titleNormalImg;
    if (shown) shown->SetActive(true);
}

void UIRootTitle::Start() {
    MGSound::instance().playEff("kv_sfx_etc_intro", 1.0f, false);
    if (myAni) myAni->SetTrigger("StartTitle");
    // goToLobby is called only from this callback, so the title stays until it fires.
    Util::CallFuncAfterChangedAnimEnd(*this, myAni, [this] { goToLobby(); });
}

void UIRootTitle::goToLobby() {
    spdlog::warn("{}", kGameFolder);
    // The templates are registered before the lobby is requested, so they are in DBLoader by then.
    DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>(kGameFolder));
    MGScene::instance().changeSceneWithLoading(eSceneName::Lobby);
}
