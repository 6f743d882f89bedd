/*
 * Passes each menu command or timer tick to one handler; only the board slot and design commands
 * use the index.
 */
#include "stage.h"

namespace rumona {

void Stage::command(Command item, int16_t index) {
    switch (item) {
        case Command::mission: missioncommand(); return;
        case Command::allclear: allclear(); return;
        case Command::gamestop: gamestop(); return;
        case Command::data1: saveboard(index); return;
        case Command::data2: loadboard(index); return;
        case Command::c4: design(index); return;
        // Any command without its own case ends up here, so a new one that starts no match needs a
        // case above.
        default: startmatch(item); return;
    }
}

// With no default, a value outside these cases does nothing.
void Stage::tick(Timer timer) {
    switch (timer) {
        case Timer::softcontrol: softcontroltick(); return;
        case Timer::cpucontrol: cpucontroltick(); return;
        case Timer::animation: animationtick(); return;
    }
}

}  // namespace rumona
