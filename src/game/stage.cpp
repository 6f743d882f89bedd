#include "game/stage.h"

namespace rumona {

void Stage::command(Command item, int16_t index) {
    switch (item) {
        case Command::missions: startmissions(); return;
        case Command::resetboard: resetboard(); return;
        case Command::stopmatch: stopmatch(); return;
        case Command::save: saveboard(index); return;
        case Command::load: loadboard(index); return;
        case Command::design: design(index); return;
        default: startmatch(item); return;
    }
}

void Stage::tick(Timer timer) {
    switch (timer) {
        case Timer::turn: turncontroller(); return;
        case Timer::computer: computermove(); return;
        case Timer::flip: flipstep(); return;
    }
}

}  // namespace rumona
