// The narrow surface through which the game reaches the screen and schedules its own next step.
// The Qt window implements it for people, a recording fake implements it for tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumona {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The labels whose text the game writes.
enum class Text : int { Message, Message2, Turn, BlackCount, WhiteCount };
inline constexpr int textCount = 5;

// The menu items whose enabled state the game changes.
enum class Menu : int { Matches, ResetBoard, StopMatch, Save, Load, Designs };
inline constexpr int menuCount = 6;

enum class Pointer : int { Crosshair, UpArrow, Hourglass };

// The pictures by their number. A cell's value is the number of its picture (empty, black,
// white), so they stay plain numbers: a hand-edited board file may hold any digit. A piece turning
// over shows, for a moment, the side it turns to edge-on.
enum Picture : int {
    NoPicture = 0,
    BlackPiece = 1,
    WhitePiece = 2,
    TurningBlack = 3,  // turning over to black
    TurningWhite = 4,
    SmilePortrait = 5,  // the portraits: a human rival
    OwnerPortrait = 6,
    DogPortrait = 7,
    RobotPortrait = 8,
};
inline constexpr int pictureCount = 9;

class View {
  public:
    virtual ~View() = default;

    // Any number may arrive (a hand-edited board file can hold a 9); one without a picture shows
    // an empty square.
    virtual void showPicture(int square, int picture) = 0;
    virtual void showHint(int square, bool shown) = 0;
    virtual void setHintWidth(int square, int pixels) = 0;
    virtual void setPointer(int square, Pointer pointer) = 0;
    virtual void setText(Text label, std::string_view utf8) = 0;
    virtual void setTurnColours(Rgb background, Rgb text) = 0;
    virtual void showPortrait(int picture) = 0;
    virtual void setBoardColour(Rgb colour) = 0;
    virtual void setWindowColour(Rgb colour) = 0;
    virtual void enableMenu(Menu item, bool enabled) = 0;

    // Says the text to screen readers, in the order the announcements come; the window shows
    // nothing of it. Each call is one announcement, which may be a few sentences long.
    virtual void announce(std::string_view utf8) = 0;

    // The game's next step, due `milliseconds` from now: Stage::proceed then runs it. A new
    // schedule replaces the one before; after cancel() nothing is due, even a step whose time
    // had already come. The game has one step pending at most, and its phase says which.
    virtual void schedule(int milliseconds) = 0;
    virtual void cancel() = 0;
};

}  // namespace rumona
