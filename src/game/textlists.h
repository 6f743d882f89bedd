// Every text of the game's parts gathered into one list at compile time: the game's own list
// (coretexts.h) and the fit tool (po/tools/fit.cpp), which measures each against its control,
// take it from here, so that neither keeps a copy of a text.
#pragma once

#include "ai/texts.h"
#include "files/texts.h"
#include "game/texts.h"
#include "mission/missions.h"
#include "text/textlist.h"
#include "view/texts.h"

namespace rumona {

constexpr TextList gatherCoreTexts() {
    TextList list;
    listAiTexts(list);
    listGameTexts(list);
    listFilesTexts(list);
    listMissionTexts(list);
    listViewTexts(list);
    return list;
}

}  // namespace rumona
