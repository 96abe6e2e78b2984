#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeBuilder.h"

enum class eStageStatus {
    None = 0,
    FadeOut = 1,
    ChangeBg = 2,
    FadeIn = 3,
    Done = 4,
};

template <>
struct platform::EnumNames<eStageStatus> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"None", 0}, {"FadeOut", 1}, {"ChangeBg", 2}, {"FadeIn", 3}, {"Done", 4}};
};

struct INTERSTITIAL_AD_INFO;

// The battle background (child "MGBg" of the game root): it shows the picture of the current map and
// runs the transition after a won battle. The screen fades to black, then either the result panel
// is shown or, in automatic battle, the next wave is made ready and started (possibly after an
// interstitial advert the server's rules ask for), and the screen fades back in. One routine per
// state, started by the state's name.
class MGBg : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGBg>& t);

    // Starts the routine named after the current state.
    void NextState();
    // Shows the background of that name and hides the others.
    void setSubStageBg(std::string_view mapName);

    eStageStatus _stageStat = eStageStatus::None;
    // The background pictures by name: the direct children of the container BgStage03.
    std::map<std::string, platform::Ref<platform::GameObject>, std::less<>> _subObjList;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Routine None();
    platform::Routine FadeOut();
    platform::Routine ChangeBg();
    platform::Routine FadeIn();
    platform::Routine Done();

    // The fade from `from` to the other end; the state becomes `next` once it is reached.
    platform::Routine fade(eStageStatus self, float from, eStageStatus next);
    // The restart of an automatic battle while the screen is black.
    void restartAutoBattle();
    // The interstitial step between automatic waves; true when an advert is on screen.
    bool showAutoInterstitial();
    // The advert of a rule that fired: shown when loaded and past the rule's grace time; the view
    // is logged to the server either way.
    bool showRuleAdvert(int type, const INTERSTITIAL_AD_INFO& info);
};
