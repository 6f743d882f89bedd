// The window as a user first sees it, before any click or command.
#include <gtest/gtest.h>

#include "game/texts.h"
#include "support/fakeview.h"

namespace rumona::test {
namespace {

TEST(Startup, OpensInEditModeOnTheStartPosition) {
    FakeView view;
    FakeClock clock;
    Stage stage{view, clock};
    view.stage = &stage;
    // The fake starts on values the start-up never writes (no picture, hints shown, hourglass
    // pointers, no hint width, unwritten texts, colours of no look or design, no portrait, the
    // menus the other way round, no timer interval): each one read below is the start-up's own.
    ASSERT_EQ(view.pictures[0], FakeView::nopicture);
    ASSERT_EQ(view.pointers[0], Pointer::hourglass);
    ASSERT_EQ(view.hintwidths[0], FakeView::nowidth);
    ASSERT_EQ(view.turnbackground, FakeView::nocolour);
    ASSERT_EQ(view.text(Text::blackcount), FakeView::notext);
    ASSERT_TRUE(view.hints[0]);
    ASSERT_EQ(view.boardcolour, FakeView::nocolour);
    ASSERT_EQ(view.windowcolour, FakeView::nocolour);
    ASSERT_EQ(view.portrait, FakeView::noportrait);
    ASSERT_FALSE(view.menu(Menu::matches));
    ASSERT_TRUE(view.menu(Menu::stopmatch));
    ASSERT_EQ(view.delay, FakeView::nodelay);
    stage.startup();

    for (int i = 0; i < 64; ++i) {
        const int expected = i == 27 || i == 36 ? white : i == 28 || i == 35 ? black : empty;
        EXPECT_EQ(view.pictures[i], expected) << "square " << i;
        EXPECT_FALSE(view.hints[i]) << "hint " << i;
        EXPECT_EQ(view.hintwidths[i], 2) << "hint " << i;
    }
    EXPECT_TRUE(view.allpointers(Pointer::crosshair));
    EXPECT_EQ(view.text(Text::blackcount), "2");
    EXPECT_EQ(view.text(Text::whitecount), "2");
    EXPECT_EQ(view.text(Text::turn), "EDIT");
    EXPECT_EQ(view.turnbackground, (Rgb{192, 192, 192}));
    EXPECT_EQ(view.turntext, (Rgb{0, 0, 128}));
    EXPECT_EQ(view.text(Text::message), "ルモナ を楽しんでください。 ");
    EXPECT_EQ(view.text(Text::message2), edithint);
    EXPECT_EQ(view.portrait, 0);
    for (const Menu m : {Menu::matches, Menu::resetboard, Menu::save, Menu::load, Menu::designs}) {
        EXPECT_TRUE(view.menu(m)) << "menu " << static_cast<int>(m);
    }
    EXPECT_FALSE(view.menu(Menu::stopmatch));
    EXPECT_EQ(view.boardcolour, (Rgb{128, 128, 0}));
    EXPECT_EQ(view.windowcolour, (Rgb{255, 255, 192}));
    EXPECT_EQ(view.stepsdue(), 0);

    const State& state = stage.snapshot();
    EXPECT_EQ(state.phase, Phase::editing);
    EXPECT_EQ(state.match.blackplayer, human);
    EXPECT_EQ(state.match.whiteplayer, human);
    EXPECT_EQ(state.mission.number, 0);
    EXPECT_EQ(state.match.passed, false);
    EXPECT_EQ(state.board, positionof(standardstart));

    // Nothing is pending: time passing brings no tick.
    view.runfor(10'000);
    EXPECT_EQ(view.ticks, 0);
}

}  // namespace
}  // namespace rumona::test
