// The matches the menus start: who plays each side, who moves first, and whose portrait shows.
#pragma once

#include <array>

#include "game/stage.h"

namespace rumona {

struct MatchRow {
    Command item;
    Player blackPlayer;
    Player whitePlayer;
    int firstSide;
    int portrait;
};

inline constexpr std::array<MatchRow, 11> matchRows{{
    {Command::Humans, Human, Human, black, SmilePortrait},
    {Command::OwnerFirstBlack, Human, Owner, black, OwnerPortrait},
    {Command::OwnerSecondWhite, Owner, Human, black, OwnerPortrait},
    {Command::OwnerFirstWhite, Owner, Human, white, OwnerPortrait},
    {Command::OwnerSecondBlack, Human, Owner, white, OwnerPortrait},
    {Command::DogFirstBlack, Human, Dog, black, DogPortrait},
    {Command::DogSecondWhite, Dog, Human, black, DogPortrait},
    {Command::DogFirstWhite, Dog, Human, white, DogPortrait},
    {Command::DogSecondBlack, Human, Dog, white, DogPortrait},
    {Command::DogVsOwner, Dog, Owner, black, DogPortrait},
    {Command::OwnerVsDog, Owner, Dog, black, DogPortrait},
}};

// The row of a match command, or null for a command that starts none.
constexpr const MatchRow* matchRow(Command item) {
    for (const MatchRow& row : matchRows) {
        if (row.item == item) return &row;
    }
    return nullptr;
}

}  // namespace rumona
