// The turn controller: after every move, who is to move and who makes that move.
#include "stage.h"

namespace rumona {

namespace {

bool hasmove(const Stage& stage, int16_t side) {
    for (int16_t i = 0; i < 64; ++i) {
        const Square s = squarepos(i);
        if (stage.islegal(s.column, s.row, side)) return true;
    }
    return false;
}

}  // namespace

void Stage::turncontroller() {
    if (hasmove(*this, turnside)) {
        view.enabletimer(Timer::turn, false);
        passflag = 0;
    } else if (passflag == 1) {
        const Counts counts = countpieces();
        if (missionno != 0) {
            if (judgemission(counts.black, counts.white)) return;
        } else if (counts.black == counts.white) {
            view.settext(Text::message, "勝敗！  同点！ ");
        } else if (counts.black > counts.white) {
            view.settext(Text::message, "勝敗！  黒の勝ち！");
        } else {
            view.settext(Text::message, "勝敗！  白の勝ち！");
        }
        endmatch();
        return;
    } else {
        view.settext(Text::message, turnside == black ? "黒パス" : "白パス");
        view.settext(Text::message2, "");
        turnside = turnside == black ? white : black;
        passflag = 1;
        // softcontrol stays enabled: a human's side is tested again on the next tick.
    }

    sidelook(turnside);
    if (computertomove()) {
        view.enabletimer(Timer::turn, false);
        view.enabletimer(Timer::computer, true);
        view.enablemenu(Menu::stopmatch, false);
        setpointers(Pointer::hourglass);
    } else {
        setpointers(Pointer::uparrow);
        view.enablemenu(Menu::stopmatch, true);
    }
}

}  // namespace rumona
