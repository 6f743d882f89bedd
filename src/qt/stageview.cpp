// The main window as the game's view: what the game asks to show or say, shown, and the names
// screen readers hear of what changes.
#include <QAccessible>

#include "face/texts.h"
#include "qt/language.h"
#include "qt/pictures.h"
#include "qt/stagewindow.h"
#include "view/texts.h"

namespace rumona::qt {

namespace {

Qt::CursorShape cursorOf(Pointer pointer) {
    switch (pointer) {
        case Pointer::Crosshair: return Qt::CrossCursor;
        case Pointer::UpArrow: return Qt::UpArrowCursor;
        case Pointer::Hourglass: return Qt::WaitCursor;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void StageWindow::showPicture(int square, int picture) {
    squares[static_cast<std::size_t>(square)]->setPicture(picture);
}

void StageWindow::showHint(int square, bool shown) {
    hints[static_cast<std::size_t>(square)]->setVisible(shown);
}

void StageWindow::setHintWidth(int square, int pixels) {
    hints[static_cast<std::size_t>(square)]->setWidth(pixels);
}

void StageWindow::setPointer(int square, Pointer pointer) {
    squares[static_cast<std::size_t>(square)]->setCursor(cursorOf(pointer));
}

void StageWindow::setPlayable(int square, bool playable) {
    squares[static_cast<std::size_t>(square)]->setPlayable(playable);
}

void StageWindow::setText(Text text, std::string_view utf8) {
    QLabel* target = label(text);
    const QString value = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    target->setText(value);
    // A side control says what it is, as its heading does for the eye; a message line is its
    // text.
    QString name = value;
    if (text == Text::BlackCount || text == Text::WhiteCount) {
        name = qText(fill(countNames[text == Text::BlackCount ? 0 : 1], utf8).text());
    } else if (text == Text::Turn) {
        name = turnHeading + QLatin1Char(' ') + value;
        for (const TurnName& t : turnNames) {
            if (t.caption == utf8) name = t.name;
        }
    }
    target->setAccessibleName(name);
}

void StageWindow::announce(std::string_view utf8) {
    // Nothing is made of it unless someone listens.
    if (!QAccessible::isActive()) return;
    speaker->say(qText(utf8));
}

void StageWindow::setTurnColours(Rgb background, Rgb text) {
    setColours(turn, colour(background), colour(text));
}

void StageWindow::showPortrait(int picture) {
    portraitLabel->setPixmap(
        Pictures::sharp(Pictures::get().image(picture), portraitLabel->devicePixelRatio()));
    const bool known = picture >= 0 && static_cast<std::size_t>(picture) < portraitNames.size();
    portraitLabel->setAccessibleName(known ? portraitNames[static_cast<std::size_t>(picture)]
                                           : rivalName);
}

void StageWindow::namePortraits() {
    // Looked up once, as the window is built: the portrait changes during play, and a first
    // lookup would have gettext allocate its cache entry then.
    portraitNames[0] = qText(translate(noRivalName));
    portraitNames[5] = qText(translate(humanRivalName));
    portraitNames[6] = qText(translate(ownerRivalName));
    portraitNames[7] = qText(translate(dogRivalName));
    portraitNames[8] = qText(translate(robotRivalName));
    rivalName = qText(translate(rivalHeading));
}

void StageWindow::nameControls() {
    // Looked up once, as the portrait's names are. The counts' names take the count; the turn
    // label's are whole words where its caption is clipped to fit (BLK in English).
    countNames[0] = translate(blackCountName);
    countNames[1] = translate(whiteCountName);
    turnNames = {{
        {translate(blackTurn), qText(translate(blackTurnName))},
        {translate(whiteTurn), qText(translate(whiteTurnName))},
        {translate(editTurn), qText(translate(editTurnName))},
    }};
    turnHeading = qText(translate(turnCaption));
}

void StageWindow::setBoardColour(Rgb c) {
    board->setfill(colour(c));
}

void StageWindow::setWindowColour(Rgb c) {
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, colour(c));
    centralWidget()->setPalette(palette);
}

void StageWindow::showMenus(const MenuState& shown) {
    for (int i = 0; i < menuCount; ++i)
        menus[static_cast<std::size_t>(i)]->setEnabled(shown.enabled(static_cast<Menu>(i)));
}

void StageWindow::schedule(int milliseconds) {
    steps.start(milliseconds < 1 ? 1 : milliseconds);
}

void StageWindow::cancel() {
    steps.stop();
}

}  // namespace rumona::qt
