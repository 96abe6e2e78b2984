#pragma once

// Which part of the game is shown.
enum class eNowGameMode : int {
    None = 0,
    GateLobby = 1,     // the lobby root is shown
    BattleGround = 2,  // the battle screen root exists
};
