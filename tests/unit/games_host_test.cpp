// The game host without widgets: the game command, timer ticks, keys, the game-over and
// "Init ERROR!" messages, stopping from a curve dialog; the Qt timer and key codes.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "expr/TextError.h"
#include "games/GameHost.h"
#include "games/GameKeys.h"
#include "games/QtGameTimer.h"
#include "games_fixture.h"

namespace {

// Each test gets a host bound to the prepared environment and a recording timer; every board
// spawns shape 0, the row along x at the top layer z 11.
class Host : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }

    // Downcasts the environment's current game with no check, so callers use it only after
    // NewBlockGame has put a game there.
    CGui3DBlock* Game() const { return static_cast<CGui3DBlock*>(env.Game()); }
    // Highest z among the piece's four cells; right after a spawn it is 11, and one fall makes it
    // 10.
    int PieceTop() const {
        int top = -1;
        for (const BlockCell& c : Game()->Board()->Piece().cells) {
            top = std::max(top, int{c.z});
        }
        return top;
    }
    // Ticks until the game reports something to show.
    CGameReply TickToMessage() {
        // The bound stops a game that never ends from hanging the test; stacking rows in one
        // column ends the game well within it.
        for (int i = 0; i < 500; ++i) {
            CGameReply reply = host.Tick();
            if (!reply.message.empty()) {
                return reply;
            }
        }
        ADD_FAILURE() << "no message";
        // An empty reply makes the caller's message check fail instead of reading past a missing
        // game.
        return {};
    }

    // The timer is declared before the host because members are built in declaration order and the
    // host's initialiser takes the timer.
    std::shared_ptr<CFakeTimer> timer = std::make_shared<CFakeTimer>();
    CGameHost host{env, timer, BoardsOf({0})};
};

TEST_F(Host, NewGameTakesOverTheViewWithTheTimerRunning) {
    EXPECT_FALSE(host.OwnsView());
    const CGameReply reply = host.NewBlockGame();
    EXPECT_TRUE(reply.redraw);
    EXPECT_TRUE(reply.message.empty());
    EXPECT_TRUE(host.OwnsView());
    EXPECT_TRUE(env.IsGameRunning());
    EXPECT_EQ(timer->calls, std::vector<CFakeTimer::Call>{CFakeTimer::Started()});
}

TEST_F(Host, NewGameWhileOneRunsReplacesItWithAFreshScore) {
    host.NewBlockGame();
    // Twelve ticks: eleven falls bring the row from z 11 to z 0 and the twelfth lands it, scoring
    // 1.
    for (int i = 0; i < 12; ++i) {
        host.Tick();
    }
    ASSERT_EQ(Game()->Board()->Score(), 1);
    // The second NewBlockGame builds a fresh board, so the score goes back to 0.
    host.NewBlockGame();
    EXPECT_EQ(Game()->Board()->Score(), 0);
    // The old game's timer was killed before the new one set it: one timer at a time.
    EXPECT_EQ(timer->calls,
              (std::vector<CFakeTimer::Call>{CFakeTimer::Started(), CFakeTimer::Stopped(),
                                             CFakeTimer::Started()}));
}

TEST_F(Host, ATickIsEnter) {
    host.NewBlockGame();
    const CGameReply tick = host.Tick();
    EXPECT_TRUE(tick.redraw);
    EXPECT_TRUE(tick.message.empty());
    // One tick is one fall, 11 to 10; Enter then moves the piece one more layer, to 9.
    EXPECT_EQ(PieceTop(), 10);
    const CGameReply enter = host.Key(VK_RETURN);
    EXPECT_TRUE(enter.handled);
    EXPECT_TRUE(enter.redraw);
    EXPECT_EQ(PieceTop(), 9);
}

TEST_F(Host, KeysGoToTheGameOnlyWhileItRuns) {
    EXPECT_FALSE(host.Key(VK_LEFT).handled);  // no game
    host.NewBlockGame();
    const CGameReply moved = host.Key(VK_LEFT);
    EXPECT_TRUE(moved.handled);
    EXPECT_TRUE(moved.redraw);
    const CGameReply ignored = host.Key('A');
    // 'A' is consumed while the game runs but changes nothing, so the reply is handled without a
    // redraw.
    EXPECT_TRUE(ignored.handled);
    EXPECT_FALSE(ignored.redraw);  // nothing changed: no redraw

    // Stopping the game directly, not through the host, is enough for the host to stop taking
    // keys.
    Game()->Stop();
    const CGameReply stopped = host.Key(VK_LEFT);
    EXPECT_FALSE(stopped.handled);  // the view pans again
    EXPECT_FALSE(stopped.redraw);
}

TEST_F(Host, GameOverFromATickStopsTheGameBeforeTheMessage) {
    host.NewBlockGame();
    const CGameReply reply = TickToMessage();
    EXPECT_EQ(reply.message, "游戏结束");
    EXPECT_TRUE(reply.redraw);
    EXPECT_FALSE(host.OwnsView());
    EXPECT_TRUE(env.IsDirty());
    EXPECT_FALSE(timer->running);
    // The host stops the game and its timer before returning the message, so the message is shown
    // with nothing ticking.
    EXPECT_NE(env.Game(), nullptr);  // stays current, not running

    // Stray ticks afterwards only ask for a redraw.
    const CGameReply late = host.Tick();
    EXPECT_TRUE(late.message.empty());
    EXPECT_FALSE(host.OwnsView());
}

TEST_F(Host, GameOverFromTheEnterKey) {
    host.NewBlockGame();
    CGameReply reply;
    for (int i = 0; i < 500 && reply.message.empty(); ++i) {
        reply = host.Key(VK_RETURN);
    }
    EXPECT_EQ(reply.message, "游戏结束");
    EXPECT_TRUE(reply.handled);
    EXPECT_TRUE(reply.redraw);
    EXPECT_FALSE(host.OwnsView());
    EXPECT_FALSE(timer->running);
    // After game over the game no longer runs, so Enter falls through to the view.
    EXPECT_FALSE(host.Key(VK_RETURN).handled);
}

TEST_F(Host, AcceptedCurveDialogStopsTheGame) {
    host.NewBlockGame();
    host.StopGame();
    EXPECT_FALSE(host.OwnsView());
    EXPECT_FALSE(timer->running);
    EXPECT_TRUE(env.IsDirty());
    host.StopGame();  // again, and without a running game: harmless
    EXPECT_FALSE(timer->running);
}

// With no game the host still tells the timer to stop, which the fake records as one Stopped call.
TEST_F(Host, StopGameWithoutAGameOnlyKillsTheTimer) {
    host.StopGame();
    EXPECT_EQ(env.Game(), nullptr);
    EXPECT_EQ(timer->calls, std::vector<CFakeTimer::Call>{CFakeTimer::Stopped()});
}

TEST_F(Host, ABoardThatCannotBeMadeIsReportedAndNothingRuns) {
    // A board of height 0 cannot be made; the host catches the error, returns its text and starts
    // no timer.
    CGameHost failing(env, timer, [] { return std::make_unique<CBlockBoard>(6, 6, 0); });
    const CGameReply reply = failing.NewBlockGame();
    EXPECT_EQ(reply.message, "Init ERROR!");
    EXPECT_FALSE(failing.OwnsView());
    EXPECT_TRUE(timer->calls.empty());
    EXPECT_FALSE(failing.Key(VK_RETURN).handled);
    EXPECT_TRUE(failing.Tick().message.empty());
}

// --- the Qt side ---

TEST(GameKeyFromQtKey, TranslatesTheGameKeysAndNothingElse) {
    // Both Return and the keypad Enter become VK_RETURN; any other Qt key, and 0, becomes 0.
    const std::pair<int, unsigned> cases[] = {
        {Qt::Key_Return, VK_RETURN},
        {Qt::Key_Enter, VK_RETURN},
        {Qt::Key_Space, VK_SPACE},
        {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT},
        {Qt::Key_Down, VK_DOWN},
        {Qt::Key_A, 0},
        {Qt::Key_Escape, 0},
        {Qt::Key_PageUp, 0},
        {0, 0},
    };
    for (const auto& [qtKey, vk] : cases) {
        EXPECT_EQ(GameKeyFromQtKey(qtKey), vk) << std::hex << qtKey;
    }
}

TEST(QtGameTimer, RunsWithThePeriodAskedForUntilKilled) {
    std::vector<int> ticks;
    CQtGameTimer timer([&ticks](int id) { ticks.push_back(id); });
    EXPECT_FALSE(timer.IsActive());
    timer.Stop(GAME_TIMER_ID);  // not running: stays stopped
    timer.Start(GAME_TIMER_ID, GAME_TIMER_PERIOD_MS);
    EXPECT_TRUE(timer.IsActive());
    // GAME_TIMER_PERIOD_MS is 1800 milliseconds, the period the Qt timer is started with.
    EXPECT_EQ(timer.Period(), 1800);
    timer.Stop(GAME_TIMER_ID);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_TRUE(ticks.empty());
}

TEST(QtGameTimer, TicksReachTheCallbackWithTheTimerId) {
    std::vector<int> ticks;
    CQtGameTimer timer([&ticks](int id) { ticks.push_back(id); });
    // A period of 0 makes the timer due at once, so the tick arrives only while the loop below
    // runs the event loop.
    timer.Start(GAME_TIMER_ID, 0);  // due at once: the event loop delivers it
    for (int i = 0; i < 1000 && ticks.empty(); ++i) {
        QCoreApplication::processEvents();
    }
    timer.Stop(GAME_TIMER_ID);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), GAME_TIMER_ID);
}

}  // namespace
