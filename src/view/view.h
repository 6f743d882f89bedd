// The narrow surface through which the game reaches the screen and schedules its own next step.
// The Qt window implements it for people, a recording fake implements it for tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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
static_assert(static_cast<int>(Menu::Designs) + 1 == menuCount);

// Each item by the name of its control in the window, which tools outside read, and by which
// tests write it.
inline constexpr auto menuNames = std::to_array<std::string_view>(
    {"matches", "resetboard", "stopmatch", "save", "load", "designs"});
static_assert(menuNames.size() == menuCount);
constexpr std::string_view name(Menu item) {
    return menuNames[static_cast<std::size_t>(item)];
}

// What every menu item the game controls shows, given to the window as a whole.
class MenuState {
  public:
    constexpr MenuState() = default;
    constexpr MenuState(std::initializer_list<Menu> enabledItems) {
        for (const Menu item : enabledItems)
            enable(item, true);
    }
    constexpr bool enabled(Menu item) const { return items[static_cast<std::size_t>(item)]; }
    constexpr void enable(Menu item, bool on) { items[static_cast<std::size_t>(item)] = on; }
    friend constexpr bool operator==(const MenuState&, const MenuState&) = default;

  private:
    std::array<bool, menuCount> items{};
};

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
static_assert(RobotPortrait + 1 == pictureCount);

// Each picture by the name of its file among the window's pictures; an empty square shows none.
inline constexpr auto pictureNames =
    std::to_array<std::string_view>({"empty", "disc_black", "disc_white", "edge_black",
                                     "edge_white", "face_smile", "owner", "dog", "robot"});
static_assert(pictureNames.size() == pictureCount);
constexpr std::string_view name(Picture picture) {
    return pictureNames[static_cast<std::size_t>(picture)];
}

class View {
  public:
    virtual ~View() = default;

    // Any number may arrive (a hand-edited board file can hold a 9); one without a picture shows
    // an empty square.
    virtual void showPicture(int square, int picture) = 0;
    virtual void showHint(int square, bool shown) = 0;
    virtual void setHintWidth(int square, int pixels) = 0;
    virtual void setPointer(int square, Pointer pointer) = 0;
    // Whether the side to move may play the square, during a human's turn: its name for screen
    // readers says so. Told only when it changes.
    virtual void setPlayable(int square, bool playable) = 0;
    virtual void setText(Text label, std::string_view utf8) = 0;
    virtual void setTurnColours(Rgb background, Rgb text) = 0;
    virtual void showPortrait(int picture) = 0;
    virtual void setBoardColour(Rgb colour) = 0;
    virtual void setWindowColour(Rgb colour) = 0;
    // Every item the game controls at once, after each event that can change one.
    virtual void showMenus(const MenuState& menus) = 0;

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
