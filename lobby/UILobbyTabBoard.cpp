/*
 * Binds the board reference and ShowBoard by name; with no board set, ShowBoard does nothing.
 */
#include "lobby/UILobbyTabBoard.h"

void UILobbyTabBoard::describe(platform::TypeBuilder<UILobbyTabBoard>& t) {
    t.field("_board", &UILobbyTabBoard::_board).method("ShowBoard", &UILobbyTabBoard::ShowBoard);
}

void UILobbyTabBoard::ShowBoard(bool on) {
    if (platform::GameObject* board = _board.get()) board->SetActive(on);
}
