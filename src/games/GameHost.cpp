/*
 * Connects the view's events to the environment's single game. NewBlockGame replaces the game and
 * starts it. Tick feeds each timer tick to the game as a RETURN key press. Key forwards key
 * presses only while a game runs. A GAME_OVER from either path stops the game and sets the
 * translated message in the reply, which also tells the caller whether the event was handled and
 * whether to repaint.
 */
#include "games/GameHost.h"

#include <QCoreApplication>

#include "expr/TextError.h"
#include "games/GameKeys.h"
#include "games/GameTimer.h"
#include "plot/GraphEnvironment.h"

CGameHost::CGameHost(CGraphEnvironment& environment, std::weak_ptr<IGameTimer> gameTimer,
                     CBoardFactory boards)
    : env(environment), timer(std::move(gameTimer)), makeBoard(std::move(boards)) {}

CGameReply CGameHost::NewBlockGame() {
    CGameReply reply;
    reply.redraw = true;
    // The old game goes first, so that there is never more than one board and one timer.
    env.SetGame(nullptr);
    auto game = std::make_unique<CGui3DBlock>(env, timer, makeBoard);
    // The reference is taken before the move, because the environment owns the game afterwards.
    CGui3DBlock& current = *game;
    env.SetGame(std::move(game));
    try {
        current.Start();
    } catch (const CTextError& error) {
        reply.message = error.Text();
    }
    return reply;
}

CGameReply CGameHost::GameOver(CGameReply reply) {
    // Stopped before the message is shown: the paints behind the box show the graph.
    env.Game()->Stop();
    reply.message = QCoreApplication::translate("CGameHost", kGameOverText).toStdString();
    return reply;
}

CGameReply CGameHost::Tick() {
    CGameReply reply;
    reply.handled = true;
    reply.redraw = true;
    COrvGameTemplate* game = env.Game();
    // With no game, the tick still counts as handled and asks for a repaint.
    if (game != nullptr && game->HandleKey(VK_RETURN, 1, 0) == GameResult::GAME_OVER) {
        return GameOver(reply);
    }
    return reply;
}

CGameReply CGameHost::Key(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    CGameReply reply;
    if (!OwnsView()) {
        return reply;
    }
    reply.handled = true;
    const GameResult r = env.Game()->HandleKey(nChar, nRepCnt, nFlags);
    // A repaint is asked for only when the key changed something.
    reply.redraw = r != GameResult::GAME_NOCHANGE;
    if (r == GameResult::GAME_OVER) {
        return GameOver(reply);
    }
    return reply;
}

bool CGameHost::OwnsView() const {
    return env.IsGameRunning();
}

void CGameHost::StopGame() {
    if (COrvGameTemplate* game = env.Game()) {
        game->Stop();
    }
    // The timer is held weakly: if it is already gone, there is nothing to stop.
    if (const auto t = timer.lock()) {
        t->Stop(GAME_TIMER_ID);
    }
}
