// Helpers of the game tests: chosen piece shapes, a timer that records what the game asks of
// it, and a game in a prepared environment drawing onto a recording surface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "PlotFixture.h"
#include "games/BlockBoard.h"
#include "games/GameTimer.h"
#include "games/Gui3DBlock.h"

inline void PrintTo(const BlockCell& c, std::ostream* os) {
    *os << "(" << int{c.x} << ", " << int{c.y} << ", " << int{c.z} << ")";
}

using CellSet = std::set<std::tuple<int, int, int>>;

inline CellSet CellsOf(const BlockPiece& piece) {
    CellSet cells;
    for (const BlockCell& c : piece.cells) {
        cells.insert({c.x, c.y, c.z});
    }
    return cells;
}

// The shapes in this order, the last one over and over.
inline CShapeSource Shapes(std::vector<int> order) {
    auto next = std::make_shared<std::size_t>(0);
    return [order = std::move(order), next] {
        const int k = order[std::min(*next, order.size() - 1)];
        ++*next;
        return k;
    };
}

inline CBoardFactory BoardsOf(std::vector<int> order) {
    return [order] { return std::make_unique<CBlockBoard>(6, 6, 12, Shapes(order)); };
}

// The occupied cells of layer z.
inline CellSet Layer(const CBlockBoard& board, int z) {
    int w = 0;
    int d = 0;
    int h = 0;
    board.GetSize(w, d, h);
    CellSet cells;
    for (int y = 0; y < d; ++y) {
        for (int x = 0; x < w; ++x) {
            if (*board.CellAt(x, y, z) != 0) {
                cells.insert({x, y, z});
            }
        }
    }
    return cells;
}

class CFakeTimer : public IGameTimer {
public:
    struct Call {
        bool start;
        int id;
        int period;
        friend bool operator==(const Call&, const Call&) = default;
    };
    static Call Started() { return {true, GAME_TIMER_ID, GAME_TIMER_PERIOD_MS}; }
    static Call Stopped() { return {false, GAME_TIMER_ID, 0}; }

    void Start(int id, int periodMs) override {
        calls.push_back({true, id, periodMs});
        running = true;
    }
    void Stop(int id) override {
        calls.push_back({false, id, 0});
        running = false;
    }

    std::vector<Call> calls;
    bool running = false;
};

inline std::ostream& operator<<(std::ostream& os, const CFakeTimer::Call& c) {
    return os << (c.start ? "Start(" : "Stop(") << c.id << ", " << c.period << ")";
}

// A falling-block game with chosen shapes in the start window of 800 x 600 pixels.
class GameFixture : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }

    // A new game, not started, as the environment's current game.
    CGui3DBlock& MakeGame(CBoardFactory boards) {
        auto made = std::make_unique<CGui3DBlock>(env, timer, std::move(boards));
        game = made.get();
        env.SetGame(std::move(made));
        return *game;
    }
    CGui3DBlock& StartGame(std::vector<int> shapes) {
        MakeGame(BoardsOf(std::move(shapes))).Start();
        return *game;
    }
    const BlockPiece& Piece() const { return game->Board()->Piece(); }

    std::shared_ptr<CFakeTimer> timer = std::make_shared<CFakeTimer>();
    CGui3DBlock* game = nullptr;  // owned by the environment
};
