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
enum class Text : int { message, message2, turn, blackcount, whitecount };
inline constexpr int textcount = 5;

// The menu items whose enabled state the game changes.
enum class Menu : int { matches, resetboard, stopmatch, save, load, designs };
inline constexpr int menucount = 6;

enum class Pointer : int { crosshair, uparrow, hourglass };

// The pictures by their number. A cell's value is the number of its picture (empty, black,
// white), so they stay plain numbers: a hand-edited board file may hold any digit. A piece turning
// over shows, for a moment, the side it turns to edge-on.
enum Picture : int {
    nopicture = 0,
    blackpiece = 1,
    whitepiece = 2,
    turningblack = 3,  // turning over to black
    turningwhite = 4,
    smileportrait = 5,  // the portraits: a human rival
    ownerportrait = 6,
    dogportrait = 7,
    robotportrait = 8,
};

class View {
  public:
    virtual ~View() = default;

    // Any number may arrive (a hand-edited board file can hold a 9); one without a picture shows
    // an empty square.
    virtual void showpicture(int square, int picture) = 0;
    virtual void showhint(int square, bool shown) = 0;
    virtual void sethintwidth(int square, int pixels) = 0;
    virtual void setpointer(int square, Pointer pointer) = 0;
    virtual void settext(Text label, std::string_view utf8) = 0;
    virtual void setturncolours(Rgb background, Rgb text) = 0;
    virtual void showportrait(int picture) = 0;
    virtual void setboardcolour(Rgb colour) = 0;
    virtual void setwindowcolour(Rgb colour) = 0;
    virtual void enablemenu(Menu item, bool enabled) = 0;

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
