#pragma once

#include <deque>

#include "battle/managers/sGSD.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

// The kill statistics of the battles, one for the whole run: the counters the game root resets.
class MGGameStatistics : public platform::Component {
public:
    static void describe(platform::TypeBuilder<MGGameStatistics>& t);
    // The live one; else one in the loaded scenes; else a new hidden one kept across scene loads.
    static MGGameStatistics& instance();

    // Kill and pickup counters back to 0 and the queue emptied, at every battle root and automatic
    // restart.
    void initData();
    // Queues a message; every character sends one when it dies.
    void sendMessage(const sGSD& message);
    // Enemy kills in the current wave.
    int checkKillMonster() const { return _userTeamKillCount; }

    int _userTeamKillCount = 0;
    int _killSameTimeCount = 0;
    int _nowWpCount = 0;
    // Messages not yet handled, oldest first.
    std::deque<sGSD> _msgQueue;

protected:
    void Awake() override;
    void OnDestroy() override;
};
