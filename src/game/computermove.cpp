// The computer's turn: choose a move by the player's strategy, comment on it, and hand it to the
// flip steps, or with no move back to the turn controller.
#include "ai/comment.h"
#include "game/stage.h"
#include "mission/missions.h"

namespace rumona {

void Stage::computerMove() {
    const int side = state.match.turnSide;
    const Player player = state.match.playerOf(side);
    state.move.flips = {};
    Choice choice{noSquare, 0};
    if (player == Owner) {
        view.showPortrait(OwnerPortrait);
        choice = ownerChoice(state.board, side, clock);
    } else if (player == Dog) {
        if (state.mission.number == 0) view.showPortrait(DogPortrait);
        choice = dogChoice(state.board, side, clock);
    }
    if (player == Owner || player == Dog) comment(player, choice);

    if (choice.square != noSquare) {
        const Square s = squarePos(choice.square);
        state.move.column = s.column;
        state.move.row = s.row;
        tryMove(state.board, state.move.flips, s.column, s.row, side);
        schedule(Phase::Placing, delay::handOff);
    } else {
        schedule(Phase::TurnPending, delay::handOff);
    }
}

// In a mission run the robot, who plays with the dog's strategy, says nothing of its own: the
// mission's title and objective stay on the lines, and are not heard again. The other players'
// lines are heard after the move they come with.
void Stage::comment(Player player, Choice choice) {
    Lines lines{};
    if (player == Owner) {
        lines = ownerComment(choice, dice, clock);
    } else if (player == Dog) {
        if (state.mission.number != 0) {
            showMissionBanner();
            return;
        }
        lines = dogComment(choice, dice, clock);
    } else {
        return;
    }
    showLine(Text::Message, translate(lines.message));
    showLine(Text::Message2, translate(lines.message2));
    remark = lines;
}

}  // namespace rumona
