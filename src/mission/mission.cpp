// Mission mode: seven fixed positions against the robot, judged at the end of each match.
#include "stage.h"

namespace rumona {

namespace {

// Both colours stay for the whole run: startmissions sets them, and endmissionrun puts the default
// colours back.
constexpr Rgb missionboardcolour{255, 255, 0};
constexpr Rgb missionwindowcolour{0, 0, 0};

// What achieved tests against the final counts; black is the human's side in every mission.
enum class Goal : int16_t { defeat, all64, fifteen, wipeout };

struct Mission {
    std::string_view title;
    std::string_view objective;
    Goal goal;
    // The type fixes eight rows but not their length, so a row of the wrong width still compiles.
    std::array<std::string_view, 8> rows;
};

// Each board is laid out as it stands, row 1 at the top.
// clang-format off
constexpr std::array<Mission, 7> missions{{
    {"ＭＩＳＳＩＯＮ １", "ワタシヲタオセ。", Goal::defeat, {
        "20000000",
        "00000000",
        "00000000",
        "00021000",
        "00012000",
        "00000000",
        "00000000",
        "00000000",
    }},
    {"ＭＩＳＳＩＯＮ ２", "コマ６４マイトレ。", Goal::all64, {
        "00200200",
        "02022020",
        "20000002",
        "02100120",
        "00200200",
        "02011020",
        "20000002",
        "02022020",
    }},
    {"ＭＩＳＳＩＯＮ ３", "コマ１５マイイジョウトレ。", Goal::fifteen, {
        "22222222",
        "20000002",
        "20000002",
        "20021002",
        "20012002",
        "20000002",
        "20000002",
        "22222222",
    }},
    {"ＭＩＳＳＩＯＮ ４", "ワタシヲタオセ。", Goal::defeat, {
        "20000002",
        "00000000",
        "00000000",
        "00021000",
        "00012000",
        "00000000",
        "00000000",
        "20000002",
    }},
    {"ＭＩＳＳＩＯＮ ５", "ワタシヲタオセ。", Goal::defeat, {
        "00000000",
        "00000000",
        "00000000",
        "00020000",
        "00012000",
        "00000000",
        "00000000",
        "00000000",
    }},
    {"ＭＩＳＳＩＯＮ ６", "シロヲスベテケセ。", Goal::wipeout, {
        "00000000",
        "00000000",
        "00000000",
        "00021000",
        "00012000",
        "00000000",
        "00000000",
        "00000000",
    }},
    {"ＭＩＳＳＩＯＮ ７", "ワタシヲタオセ。", Goal::defeat, {
        "02222220",
        "20000002",
        "20000002",
        "20021002",
        "20012002",
        "20000002",
        "20000002",
        "02222220",
    }},
}};
// clang-format on

bool achieved(Goal goal, int16_t b, int16_t w) {
    // Each goal looks only at the final counts: 15 black to 49 white meets fifteen but fails
    // defeat, and 40 to 0 meets wipeout but fails all64.
    switch (goal) {
        case Goal::defeat: return b > w;
        case Goal::all64: return b >= 64;
        case Goal::fifteen: return b >= 15;
        case Goal::wipeout: return w == 0;
    }
    // Reached only by a value outside the four enumerators, which counts as a missed goal.
    return false;
}

}  // namespace

void Stage::startmissions() {
    view.enablemenu(Menu::save, false);
    view.enablemenu(Menu::load, false);
    view.setboardcolour(missionboardcolour);
    view.setwindowcolour(missionwindowcolour);
    view.enablemenu(Menu::designs, false);
    blackplayer = human;
    // The robot has no player value of its own: dog makes its moves, and only the portrait shows
    // the robot.
    whiteplayer = dog;
    turnside = black;
    // Raised before setupmission, which picks the board by this number; from 0 a run opens at
    // mission 1.
    missionno = static_cast<int16_t>(missionno + 1);
    blacklook();
    view.enabletimer(Timer::turn, true);
    view.enablemenu(Menu::matches, false);
    view.enablemenu(Menu::resetboard, false);
    view.enablemenu(Menu::stopmatch, true);
    view.showportrait(robotslot);
    setupmission();
    setpointers(Pointer::uparrow);
}

// Lays out the mission missionno names, or closes the run when the number has gone one past the
// last. Any other number changes nothing.
void Stage::setupmission() {
    if (missionno >= 1 && missionno <= 7) {
        // Missions count from 1 and the table from 0, so mission 7 reads entry 6.
        setposition(missions[missionno - 1].rows);
        showmissionbanner();
        return;
    }
    // Winning mission 7 raises the number to 8, which stands for a completed run.
    if (missionno != 8) return;
    view.settext(Text::message, "ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。");
    editmode("あなたのリバースの腕はプロ級です。");
    endmissionrun();
}

// Whatever ends a run, the window returns in the default colours, not in a design chosen
// before it.
void Stage::endmissionrun() {
    // Tested before the number is cleared, so that a call outside a run leaves the present colours
    // alone.
    if (missionno > 0) defaultcolours();
    missionno = 0;
    view.enablemenu(Menu::designs, true);
}

void Stage::showmissionbanner() {
    if (missionno < 1 || missionno > 7) return;
    view.settext(Text::message, missions[missionno - 1].title);
    view.settext(Text::message2, missions[missionno - 1].objective);
}

// Returns true when the goal is met and the run has been moved on, which tells turncontroller to
// return without calling endmatch. On false the caller goes on to end the match.
bool Stage::judgemission(int16_t b, int16_t w) {
    if (missionno < 1 || missionno > 7) return false;
    if (achieved(missions[missionno - 1].goal, b, w)) {
        // The last match may have ended with either side to move, but black opens every mission.
        turnside = black;
        missionno = static_cast<int16_t>(missionno + 1);
        blacklook();
        view.enabletimer(Timer::turn, true);
        setupmission();
        return true;
    }
    endmissionrun();
    view.settext(Text::message, "ミッション失敗");
    return false;
}

}  // namespace rumona
