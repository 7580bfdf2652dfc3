// The game in the graph environment: while it runs it draws the whole view and its picture
// is the cached one; its start and stop bring the graph back in full.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "games/GameKeys.h"
#include "games_fixture.h"
#include "plot/ViewWindow.h"
#include "surface/PainterSurface.h"

namespace {

constexpr COLORREF kGridColor = RGB(204, 204, 255);

using GameInEnvironment = GameFixture;

bool DrewGraph(const std::vector<CRecordedOp>& ops) {
    return std::any_of(ops.begin(), ops.end(), [](const CRecordedOp& op) {
        return (op.kind == CRecordedOp::Line && op.pen.color == kGridColor) ||
               (op.kind == CRecordedOp::Text && (op.text == "x" || op.text == "y"));
    });
}

bool DrewGame(const std::vector<CRecordedOp>& ops) {
    return std::any_of(ops.begin(), ops.end(), [](const CRecordedOp& op) {
        return op.kind == CRecordedOp::Text && op.text.rfind("当前得分：", 0) == 0;
    });
}

TEST_F(GameInEnvironment, ARunningGameDrawsTheWholeViewInsteadOfTheGraph) {
    env.Render();  // the graph, cached
    dc.Clear();
    StartGame({0});
    PrepareStart();
    env.Render();
    EXPECT_TRUE(DrewGame(dc.Ops()));
    EXPECT_FALSE(DrewGraph(dc.Ops()));
    // Composed off-screen and copied whole, never from the graph's cached picture.
    EXPECT_EQ(dc.Ops().back().kind, CRecordedOp::BitBlt);
    EXPECT_EQ(dc.Ops().back().surface, 0);
    EXPECT_EQ(dc.Ops().back().points, (std::vector<ScreenPoint>{{0, 0}, {800, 600}}));
    EXPECT_EQ(OpsOfKind(CRecordedOp::BitBlt).size(), 1u);

    // Every paint draws it anew.
    dc.Clear();
    PrepareStart();
    env.Render();
    EXPECT_TRUE(DrewGame(dc.Ops()));
}

TEST_F(GameInEnvironment, StartAndStopBringBackTheGraphInFull) {
    env.Render();
    ASSERT_FALSE(env.IsDirty());
    StartGame({0});
    EXPECT_TRUE(env.IsDirty());
    PrepareStart();
    env.Render();

    game->Stop();
    EXPECT_TRUE(env.IsDirty());
    dc.Clear();
    PrepareStart();
    env.Render();
    EXPECT_TRUE(DrewGraph(dc.Ops()));
    EXPECT_FALSE(DrewGame(dc.Ops()));
    EXPECT_FALSE(env.IsDirty());
    // The stopped game stays current without owning the view.
    EXPECT_EQ(env.Game(), game);
    EXPECT_FALSE(env.IsGameRunning());
}

TEST_F(GameInEnvironment, AHiddenViewIsNotDrawnEvenWithAGame) {
    class Hidden : public IViewWindow {
    public:
        bool IsWindowVisible() const override { return false; }
    } hidden;
    StartGame({0});
    const ScreenRect rect{0, 0, 800, 600};
    env.Prepare(&hidden, &dc, rect, -5, 5, 3, -3, 0, 4);
    env.Render();
    EXPECT_TRUE(dc.Ops().empty());
}

TEST_F(GameInEnvironment, SavingAsADrawingDrawsTheGame) {
    StartGame({0});
    CRecordingSurface drawing;
    env.DrawScene(drawing);
    EXPECT_TRUE(DrewGame(drawing.Ops()));
    EXPECT_FALSE(DrewGraph(drawing.Ops()));
}

TEST_F(GameInEnvironment, ReplacingTheGameStopsTheOldOneFirst) {
    StartGame({0});
    env.SetGame(nullptr);
    EXPECT_EQ(env.Game(), nullptr);
    EXPECT_FALSE(env.IsGameRunning());
    EXPECT_EQ(timer->calls,
              (std::vector<CFakeTimer::Call>{CFakeTimer::Started(), CFakeTimer::Stopped()}));
}

TEST(GameEnvironmentLifetime, DestroysARunningGameWhateverBecameOfTheTimer) {
    auto timer = std::make_shared<CFakeTimer>();
    {
        CGraphEnvironment env;
        env.SetGame(std::make_unique<CGui3DBlock>(env, timer, BoardsOf({0})));
        env.Game()->Start();
    }
    EXPECT_EQ(timer->calls,
              (std::vector<CFakeTimer::Call>{CFakeTimer::Started(), CFakeTimer::Stopped()}));

    // At program exit the main frame, and its timer, are gone before the environment.
    {
        CGraphEnvironment env;
        auto shortLived = std::make_shared<CFakeTimer>();
        env.SetGame(std::make_unique<CGui3DBlock>(env, shortLived, BoardsOf({0})));
        env.Game()->Start();
        shortLived.reset();
    }
}

// The game picture in real pixels: it is what the view shows and what saving writes.
TEST(GamePicturePixels, TheGamePictureBecomesTheCachedPicture) {
    QImage window(800, 600, QImage::Format_RGB32);
    window.fill(Qt::black);
    CGraphEnvironment env;
    auto timer = std::make_shared<CFakeTimer>();
    auto paint = [&] {
        QPainter painter(&window);
        CPainterSurface surface(painter);
        const ScreenRect rect{0, 0, 800, 600};
        env.SetPaintRect(rect);
        env.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, 0, 4);
        env.Render();
    };
    auto pixel = [](const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
    paint();
    ASSERT_EQ(pixel(env.CachedPicture(), 0, 0), 0xFFFFFFu);  // the graph's white corner

    env.SetGame(std::make_unique<CGui3DBlock>(env, timer, BoardsOf({0})));
    env.Game()->Start();
    paint();
    const QImage& cached = env.CachedPicture();
    ASSERT_EQ(cached.size(), QSize(800, 600));
    // The blue frame in the corner; the middle of the top face of the piece's cell (3, 3, 11)
    // in the top layer's colour; the grey preview of that cell on the floor.
    EXPECT_EQ(pixel(cached, 0, 0), 0x3333FFu);
    EXPECT_EQ(pixel(cached, 454, 77), 0x3E00C1u);
    EXPECT_EQ(pixel(cached, 454, 391), 0xC8C8C8u);
    EXPECT_EQ(pixel(window, 454, 77), 0x3E00C1u);

    env.Game()->Stop();
    paint();
    EXPECT_EQ(pixel(env.CachedPicture(), 0, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(env.CachedPicture(), 454, 77), 0xFFFFFFu);
}

}  // namespace
