#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

// The boot component of "MainScene", created after the game-server client and the text loader.
// Every creation rebuilds the sine table and the character-row dictionaries; the first creation of
// the process also sets the screen options, loads the resource dictionaries, checks the saved
// store, creates the persistent managers, restores the saved state, reads the wave timings, sends
// the login request and keeps the daily reminder scheduled in live builds.
class UIGameAwake : public platform::Component {
public:
    static void describe(platform::TypeBuilder<UIGameAwake>& t);

    // True once the once-per-process part has run; never cleared.
    static inline bool bInitGame = false;

    std::string _folderSlash = "/";
    // Copied to Environments::_tabletOn, which nothing reads.
    int _tabletMode = 1;

    // The live-build reminder: scheduled on the first start and again whenever the stored renewal
    // is more than a day old. `localNow` is the device's local clock in seconds since 1970.
    static void LocalPushCheck(double localNow, const std::string& title, const std::string& message);

protected:
    void Awake() override;

private:
    void initBasicData();
    void generateCharDtsDic();
    void setGameOptionsOnce();
    void initValuesOnce();
    void loadUIPrefDic();
    void loadSprDic();
    void loadSSdDic();
    void callFirstProtocol();
};
