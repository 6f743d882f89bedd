// The computer's turn: choose a move by the player's strategy, comment on it, and hand it to the
// flip steps, or with no move back to the turn controller.
#include "ai/comment.h"
#include "game/stage.h"
#include "mission/missions.h"

namespace rumona {

void Stage::computermove() {
    const int side = state.match.turnside;
    const Player player = state.match.playerof(side);
    state.move.flips = {};
    Choice choice{nosquare, 0};
    if (player == owner) {
        view.showportrait(ownerportrait);
        choice = ownerchoice(state.board, side, clock);
    } else if (player == dog) {
        if (state.mission.number == 0) view.showportrait(dogportrait);
        choice = dogchoice(state.board, side, clock);
    }
    if (player == owner || player == dog) comment(player, choice);

    if (choice.square != nosquare) {
        const Square s = squarepos(choice.square);
        state.move.column = s.column;
        state.move.row = s.row;
        trymove(state.board, state.move.flips, s.column, s.row, side);
        schedule(Phase::placing, 1);
    } else {
        schedule(Phase::turnpending, 1);
    }
}

// In a mission run the robot, who plays with the dog's strategy, says nothing of its own: the
// mission's title and objective stay on the lines, and are not heard again. The other players'
// lines are heard after the move they come with.
void Stage::comment(Player player, Choice choice) {
    Lines lines{};
    if (player == owner) {
        lines = ownercomment(choice, dice, clock);
    } else if (player == dog) {
        if (state.mission.number != 0) {
            showmissionbanner();
            return;
        }
        lines = dogcomment(choice, dice, clock);
    } else {
        return;
    }
    showline(Text::message, translate(lines.message));
    showline(Text::message2, translate(lines.message2));
    remark = lines;
}

}  // namespace rumona
