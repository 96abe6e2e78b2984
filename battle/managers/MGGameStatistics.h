#pragma once

#include <deque>
#include <vector>

#include "battle/managers/sGSD.h"
#include "core/registry/WpPickupSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"

class CONEntity;

// The kill statistics of the battles, one for the whole run: every frame it handles the queued
// deaths of enemies in message order (drops, kill count, WP pickups, the end of the wave), and it is
// the maker of the WP pickups.
class MGGameStatistics : public platform::Component, public WpPickupSource {
public:
    static void describe(platform::TypeBuilder<MGGameStatistics>& t);
    // The live one; else one in the loaded scenes; else a new hidden one kept across scene loads.
    static MGGameStatistics& instance();

    // Kill counter back to 0 and the queue emptied, at every battle root and automatic restart. The
    // pickup count becomes the number of pickups still out, which each still takes off when it goes.
    void initData();
    // Queues a message; every character sends one when it dies.
    void sendMessage(const sGSD& message);
    // Enemy kills in the current wave.
    int checkKillMonster() const { return _userTeamKillCount; }
    // Handles the queued messages.
    void checkMsgs();
    void genWPObj(const platform::Vector3& position) override;

    int _userTeamKillCount = 0;
    int _killSameTimeCount = 0;
    int _nowWpCount = 0;
    // Messages not yet handled, oldest first.
    std::deque<sGSD> _msgQueue;
    // The units whose deaths the current step handled.
    std::vector<platform::Ref<CONEntity>> _senderList;
    platform::Vector3 _stPos;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void handleDeath(const sGSD& message);
    void dropGem(const platform::Vector3& at);
    void dropBossBoxes(const platform::Vector3& at);
    void dropChampBoxes(const platform::Vector3& at);
    void addBoxes(int boxNo, int count);
    void showDrop(const platform::Vector3& at, int itemNo, int count);
    // The multi-kill bonus pickups.
    void checkWP();

    platform::HookToken wpSource_;
};
