/*
 * Runs one table of picture changes on a focused square through focusedNameToldAtOnce and checks
 * whether each is told at once, with the row's last field as the label of a failure.
 */
#include "face/focusedsquare.h"

#include <gtest/gtest.h>

namespace rumona::face {
namespace {

TEST(FocusedSquare, IsToldAtOnceOnlyWhatNoAnnouncementSays) {
    struct Case {
        int before, after;
        bool editing, atOnce;
        const char* what;
    };
    // A turned piece is told once: black to turning white stays silent, and turning white to
    // white, its end, is told.
    const Case cases[] = {
        {NoPicture, BlackPiece, false, false, "a move onto it, which its announcement names"},
        {NoPicture, NoPicture, false, false, "its playable mark alone, told by the turn"},
        {BlackPiece, BlackPiece, false, false, "a taken square's mark alone"},
        {BlackPiece, TurningWhite, false, false, "a piece halfway over"},
        {TurningWhite, WhitePiece, false, true, "the piece turned over, settled"},
        {NoPicture, WhitePiece, true, true, "a piece put on it in the editor"},
        {WhitePiece, NoPicture, true, true, "a piece taken off in the editor"},
        {BlackPiece, NoPicture, false, true, "a board cleared under it"},
        {9, BlackPiece, false, true, "a hand-edited file's unknown piece replaced"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(focusedNameToldAtOnce(c.before, c.after, c.editing), c.atOnce) << c.what;
}

}  // namespace
}  // namespace rumona::face
