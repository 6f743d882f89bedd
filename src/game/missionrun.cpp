// A mission run: seven boards against the robot, each judged at the end of its match.
#include "game/designs.h"
#include "game/stage.h"
#include "mission/missions.h"

namespace rumona {

void Stage::startMissions() {
    showDesign(missionDesign);
    state.match.blackPlayer = Human;
    state.match.whitePlayer = Dog;
    state.match.turnSide = black;
    state.match.handed = 0;
    ++state.mission.number;
    blackLook();
    schedule(Phase::TurnPending, delay::handOff);
    view.showPortrait(RobotPortrait);
    setupMission();
    setPointers(Pointer::UpArrow);
}

// The board and banner of the mission under way, or after the seventh the end of the run.
void Stage::setupMission() {
    const int number = state.mission.number;
    playedCount = 0;
    if (number >= 1 && number <= missionCount) {
        setPosition(missions[number - 1].rows);
        showMissionBanner();
        sayMissionBanner();
        return;
    }
    if (number != missionCount + 1) return;
    showLine(Text::Message, translate(allMissionsComplete));
    markVerdict(Text::Message);
    speech.say(translate(allMissionsCompleteSaid));
    editMode(allMissionsVerdict);
    markVerdict(Text::Message2);
    endMissionRun();
    speak();
}

// Whatever ends a run, the window returns in the default colours, not in a design chosen
// before it.
void Stage::endMissionRun() {
    if (state.mission.number > 0) defaultColours();
    state.mission.number = 0;
}

void Stage::showMissionBanner() {
    const int number = state.mission.number;
    if (number < 1 || number > missionCount) return;
    const Mission& mission = missions[number - 1];
    showLine(Text::Message, translate(mission.title));
    showLine(Text::Message2, translate(mission.objective));
}

// Heard once, as the mission is set up; the robot shows the banner again with each of its moves.
void Stage::sayMissionBanner() {
    const int number = state.mission.number;
    if (number < 1 || number > missionCount) return;
    const char digit[] = {static_cast<char>('0' + number)};
    speech.say(translate(missionTitleSaid), std::string_view(digit, 1));
    speech.say(translate(missions[number - 1].objective));
}

bool Stage::judgeMission(Counts counts) {
    const int number = state.mission.number;
    if (number < 1 || number > missionCount) return false;
    if (achieved(missions[number - 1].goal, counts)) {
        speech.say(translate(missionAccomplished));
        state.match.turnSide = black;
        ++state.mission.number;
        blackLook();
        schedule(Phase::TurnPending, delay::handOff);
        setupMission();
        return true;
    }
    endMissionRun();
    showLine(Text::Message, translate(missionFailed));
    markVerdict(Text::Message);
    speech.say(translate(missionFailed));
    return false;
}

}  // namespace rumona
