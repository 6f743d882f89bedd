// The menu commands that reach the game, here below the game so that the menus' table, which
// sends them, needs no part of the game to name them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rumona {

// Menu commands that reach the game. The help and version commands belong to the window alone.
// In a match against a computer, first or second is the human's turn order and black or white
// the human's colour.
enum class Command : int {
    Humans,           // two people at one board
    OwnerFirstBlack,  // against the dog's owner
    OwnerSecondWhite,
    OwnerFirstWhite,
    OwnerSecondBlack,
    DogFirstBlack,  // against the dog
    DogSecondWhite,
    DogFirstWhite,
    DogSecondBlack,
    DogVsOwner,  // the two computers: the dog on black
    OwnerVsDog,  // the owner on black
    Missions,    // the run of seven missions against the robot
    ResetBoard,
    StopMatch,
    Save,    // to slot 1..3
    Load,    // from slot 1..3
    Design,  // colour design 1..5
};
inline constexpr int commandCount = 17;
static_assert(static_cast<int>(Command::Design) + 1 == commandCount);

inline constexpr auto commandNames = std::to_array<std::string_view>(
    {"humans", "ownerfirstblack", "ownersecondwhite", "ownerfirstwhite", "ownersecondblack",
     "dogfirstblack", "dogsecondwhite", "dogfirstwhite", "dogsecondblack", "dogvsowner",
     "ownervsdog", "missions", "resetboard", "stopmatch", "save", "load", "design"});
static_assert(commandNames.size() == commandCount);
constexpr std::string_view name(Command item) {
    return commandNames[static_cast<std::size_t>(item)];
}

}  // namespace rumona
