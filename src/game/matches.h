// The matches the menus start: who plays each side, who moves first, and whose portrait shows.
#pragma once

#include <array>
#include <cstdint>

#include "game/stage.h"

namespace rumona {

struct MatchRow {
    Command item;
    Player blackplayer;
    Player whiteplayer;
    int firstside;
    int portrait;
};

inline constexpr std::array<MatchRow, 11> matchrows{{
    {Command::humans, human, human, black, smileslot},
    {Command::ownerfirstblack, human, owner, black, ownerslot},
    {Command::ownersecondwhite, owner, human, black, ownerslot},
    {Command::ownerfirstwhite, owner, human, white, ownerslot},
    {Command::ownersecondblack, human, owner, white, ownerslot},
    {Command::dogfirstblack, human, dog, black, dogslot},
    {Command::dogsecondwhite, dog, human, black, dogslot},
    {Command::dogfirstwhite, dog, human, white, dogslot},
    {Command::dogsecondblack, human, dog, white, dogslot},
    {Command::dogvsowner, dog, owner, black, dogslot},
    {Command::ownervsdog, owner, dog, black, dogslot},
}};

// The row of a match command, or null for a command that starts none.
constexpr const MatchRow* matchrow(Command item) {
    for (const MatchRow& row : matchrows) {
        if (row.item == item) return &row;
    }
    return nullptr;
}

}  // namespace rumona
