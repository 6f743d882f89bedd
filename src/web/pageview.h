// The page as the game's view and clock: every operation handed to the page's script
// (library.js), with the names screen readers hear worked out here, as the desktop does.
#pragma once

#include <array>
#include <string_view>

#include "game/stage.h"
#include "platform/clock.h"
#include "view/view.h"

namespace rumona::web {

class PageClock : public Clock {
  public:
    int secondsDigit() override;
    std::uint32_t seed() override;
};

class PageView : public View {
  public:
    PageView();

    void showPicture(int square, int picture) override;
    void showHint(int square, bool shown) override;
    void setHintWidth(int square, int pixels) override;
    void setPointer(int square, Pointer pointer) override;
    void setPlayable(int square, bool playable) override;
    void setText(Text label, std::string_view utf8) override;
    void setTurnColours(Rgb background, Rgb text) override;
    void showPortrait(int picture) override;
    void setBoardColour(Rgb colour) override;
    void setWindowColour(Rgb colour) override;
    void showMenus(const MenuState& menus) override;
    void announce(std::string_view utf8) override;
    void schedule(int milliseconds) override;
    void cancel() override;

  private:
    // What each square shows and whether it may be played, which its name says together.
    std::array<int, 64> pictures{};
    std::array<bool, 64> playable{};
    // Looked up once, after the language is chosen, as the desktop window does.
    std::array<std::string_view, pictureCount> portraitNames{};
    std::string_view rivalName;
    std::array<std::string_view, 2> countNames{};
    struct TurnName {
        std::string_view caption;
        std::string_view name;
    };
    std::array<TurnName, 3> turnNames{};
    std::string_view turnHeading;
};

// The game behind the page, alive for the page's life.
Stage& stage();

}  // namespace rumona::web
