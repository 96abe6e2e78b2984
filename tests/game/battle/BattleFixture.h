#pragma once

#include <climits>
#include <deque>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "battle/BattleTypes.h"
#include "battle/actors/CONEntity.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UiTypes.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

// A headless engine at 50 frames a second (0.02 s a frame), the preference store in a fresh folder
// with the player-state tables, and the battlefield templates of assets/Prefabs/Game registered
// by kind, as the title screen registers them.
class BattleFixture : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        platform::RenderTypes::registerAll();
        platform::UiTypes::registerAll();
        BattleTypes::registerAll();
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
    }

    // The pool and then the game root, from their templates, as entering the lobby makes them.
    MGGame& enterLobby() {
        Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
        platform::GameObject& root = Global::_prefabDic.at(ePrefabs::GameManager)->instantiate(engine.core());
        return *root.GetComponent<MGGame>();
    }

    // Registers a template compiled from text under a kind, for kinds whose content does not exist.
    void addTemplate(ePrefabs kind, const std::string& json) {
        Global::_prefabDic[kind] =
            engine.core().resources().compileTemplate(platform::Json::parse(json), "test", "Test/Template");
    }

    // A plain entity template of the kind, optionally with a BeHit area.
    static std::string entityJson(const std::string& kindName, const std::string& children = "[]") {
        return R"({"name": ")" + kindName +
               R"(", "components": [{"type": "CONEntity", "fields": {"_myKind": ")" + kindName +
               R"("}}], "children": )" + children + "}";
    }

    // Input events applied at the start of the next frames, one list per frame.
    void scriptInput(std::deque<std::function<void(platform::InputState&)>> frames) {
        script_ = std::move(frames);
        inputHook_ = engine.core().hooks().add(
            platform::FramePhase::Input,
            [this] {
                if (script_.empty()) return;
                script_.front()(engine.core().service<platform::InputState>());
                script_.pop_front();
            },
            INT_MIN + 1);
    }

    platform::HeadlessEngine engine{.seed = 3, .frameRate = 50};

private:
    std::deque<std::function<void(platform::InputState&)>> script_;
    platform::HookToken inputHook_;
};
