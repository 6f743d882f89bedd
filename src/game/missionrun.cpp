// A mission run: seven boards against the robot, each judged at the end of its match.
#include "game/stage.h"
#include "mission/missions.h"

namespace rumona {

namespace {

// A mission run paints the board yellow on a black window.
constexpr Rgb missionboardcolour{255, 255, 0};
constexpr Rgb missionwindowcolour{0, 0, 0};

}  // namespace

void Stage::startmissions() {
    enablemenu(Menu::save, false);
    enablemenu(Menu::load, false);
    view.setboardcolour(missionboardcolour);
    view.setwindowcolour(missionwindowcolour);
    enablemenu(Menu::designs, false);
    state.match.blackplayer = human;
    state.match.whiteplayer = dog;
    state.match.turnside = black;
    ++state.mission.number;
    blacklook();
    schedule(Phase::turnpending, 1);
    enablemenu(Menu::matches, false);
    enablemenu(Menu::resetboard, false);
    enablemenu(Menu::stopmatch, true);
    view.showportrait(robotportrait);
    setupmission();
    setpointers(Pointer::uparrow);
}

// The board and banner of the mission under way, or after the seventh the end of the run.
void Stage::setupmission() {
    const int number = state.mission.number;
    if (number >= 1 && number <= missioncount) {
        setposition(missions[number - 1].rows);
        showmissionbanner();
        saymissionbanner();
        return;
    }
    if (number != missioncount + 1) return;
    showline(Text::message, translate(allmissionscomplete));
    speech.say(translate(allmissionscompletesaid));
    editmode(allmissionsverdict);
    endmissionrun();
    speak();
}

// Whatever ends a run, the window returns in the default colours, not in a design chosen
// before it.
void Stage::endmissionrun() {
    if (state.mission.number > 0) defaultcolours();
    state.mission.number = 0;
    enablemenu(Menu::designs, true);
}

void Stage::showmissionbanner() {
    const int number = state.mission.number;
    if (number < 1 || number > missioncount) return;
    const Mission& mission = missions[number - 1];
    showline(Text::message, fill(translate(missiontitle), mission.numeral).text());
    showline(Text::message2, translate(mission.objective));
}

// Heard once, as the mission is set up; the robot shows the banner again with each of its moves.
void Stage::saymissionbanner() {
    const int number = state.mission.number;
    if (number < 1 || number > missioncount) return;
    const char digit[] = {static_cast<char>('0' + number)};
    speech.say(translate(missiontitlesaid), std::string_view(digit, 1));
    speech.say(translate(missions[number - 1].objective));
}

bool Stage::judgemission(Counts counts) {
    const int number = state.mission.number;
    if (number < 1 || number > missioncount) return false;
    if (achieved(missions[number - 1].goal, counts)) {
        speech.say(translate(missionaccomplished));
        state.match.turnside = black;
        ++state.mission.number;
        blacklook();
        schedule(Phase::turnpending, 1);
        setupmission();
        return true;
    }
    endmissionrun();
    showline(Text::message, translate(missionfailed));
    speech.say(translate(missionfailed));
    return false;
}

}  // namespace rumona
