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
    {Command::humans, human, human, black, smileportrait},
    {Command::ownerfirstblack, human, owner, black, ownerportrait},
    {Command::ownersecondwhite, owner, human, black, ownerportrait},
    {Command::ownerfirstwhite, owner, human, white, ownerportrait},
    {Command::ownersecondblack, human, owner, white, ownerportrait},
    {Command::dogfirstblack, human, dog, black, dogportrait},
    {Command::dogsecondwhite, dog, human, black, dogportrait},
    {Command::dogfirstwhite, dog, human, white, dogportrait},
    {Command::dogsecondblack, human, dog, white, dogportrait},
    {Command::dogvsowner, dog, owner, black, dogportrait},
    {Command::ownervsdog, owner, dog, black, dogportrait},
}};

// The row of a match command, or null for a command that starts none.
constexpr const MatchRow* matchrow(Command item) {
    for (const MatchRow& row : matchrows) {
        if (row.item == item) return &row;
    }
    return nullptr;
}

}  // namespace rumona
