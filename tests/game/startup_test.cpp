// The window as a user first sees it, before any click or command.
#include <gtest/gtest.h>

#include "game/designs.h"
#include "game/texts.h"
#include "support/fakeview.h"
#include "support/turncolours.h"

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
    ASSERT_EQ(view.pictures[0], FakeView::noPicture);
    ASSERT_EQ(view.pointers[0], Pointer::Hourglass);
    ASSERT_EQ(view.hintWidths[0], FakeView::noWidth);
    ASSERT_EQ(view.turnBackground, FakeView::noColour);
    ASSERT_EQ(view.text(Text::BlackCount), FakeView::noText);
    ASSERT_TRUE(view.hints[0]);
    ASSERT_EQ(view.boardColour, FakeView::noColour);
    ASSERT_EQ(view.windowColour, FakeView::noColour);
    ASSERT_EQ(view.portrait, FakeView::noPortrait);
    ASSERT_FALSE(view.menu(Menu::Matches));
    ASSERT_TRUE(view.menu(Menu::StopMatch));
    ASSERT_EQ(view.delay, FakeView::noDelay);
    stage.startup();

    for (int i = 0; i < 64; ++i) {
        const int expected = i == 27 || i == 36 ? white : i == 28 || i == 35 ? black : empty;
        EXPECT_EQ(view.pictures[i], expected) << "square " << i;
        EXPECT_FALSE(view.hints[i]) << "hint " << i;
        EXPECT_EQ(view.hintWidths[i], 2) << "hint " << i;
    }
    EXPECT_TRUE(view.allPointers(Pointer::Crosshair));
    EXPECT_EQ(view.text(Text::BlackCount), "2");
    EXPECT_EQ(view.text(Text::WhiteCount), "2");
    EXPECT_EQ(view.text(Text::Turn), "EDIT");
    EXPECT_EQ(view.turnBackground, editTurnColours.background);
    EXPECT_EQ(view.turnText, editTurnColours.text);
    EXPECT_EQ(view.text(Text::Message), welcome);
    EXPECT_EQ(view.text(Text::Message2), editHint);
    EXPECT_EQ(view.portrait, 0);
    for (const Menu m : {Menu::Matches, Menu::ResetBoard, Menu::Save, Menu::Load, Menu::Designs}) {
        EXPECT_TRUE(view.menu(m)) << "menu " << name(m);
    }
    EXPECT_FALSE(view.menu(Menu::StopMatch));
    // The default design's colours, from the game's table, which designs_test holds to what a
    // user sees.
    EXPECT_EQ(view.boardColour, designOf(defaultDesign).board);
    EXPECT_EQ(view.windowColour, designOf(defaultDesign).window);
    EXPECT_EQ(view.stepsDue(), 0);

    const State& state = stage.snapshot();
    EXPECT_EQ(state.phase, Phase::Editing);
    EXPECT_EQ(state.match.blackPlayer, Human);
    EXPECT_EQ(state.match.whitePlayer, Human);
    EXPECT_EQ(state.mission.number, 0);
    EXPECT_EQ(state.match.passed, false);
    EXPECT_EQ(state.board, positionOf(standardStart));

    // Nothing is pending: time passing brings no tick.
    view.runFor(10'000);
    EXPECT_EQ(view.ticks, 0);
}

}  // namespace
}  // namespace rumona::test
