// The drawn controls of the main window: the squares, the hint circles, the plain shapes and
// the labels in a black line.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>

#include "view/view.h"

namespace rumona::qt {

QColor colour(Rgb c);

// Text in `text` on `background`, or on what lies behind where the background is invalid.
void setColours(QWidget* widget, QColor background, QColor text);

// One square of the board: a single-line border around a 32 x 32 picture that lets the board
// colour show through. A button: a primary click, a double click (two clicks), the keyboard and
// an accessibility tool's press all come out as clicked().
class SquareWidget : public QAbstractButton {
    Q_OBJECT
  public:
    SquareWidget(int index, QWidget* parent);
    void setPicture(int picture);
    int picture() const { return current; }
    // During a human's turn: the side to move may play here, and the name says so.
    void setPlayable(bool playable);
    bool isPlayable() const { return playable; }
    int index() const { return square; }
    // What the square is called for screen readers: its name, what stands on it, and whether
    // the side to move may play it.
    const QString& spokenName() const { return spoken; }

  signals:
    // An arrow key asks for a neighbouring square; `repeated` when the key is held down.
    void arrow(int index, int dx, int dy, bool repeated);
    // The square has the focus, and screen readers are told of its new name at once.
    void focusedSettled(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void rename(bool atOnce);
    void tellNameChanged();
    int square;
    int current = 0;
    bool playable = false;
    QString spoken;
    // Screen readers have not yet been told the focused square's new name.
    bool nameUntold = false;
};

// A red outline circle drawn in front of its square; the mouse goes through it. Whether it is
// shown is the game's to say, from the start-up on.
class HintCircle : public QWidget {
    Q_OBJECT
  public:
    explicit HintCircle(QWidget* parent);
    void setWidth(int pixels);
    int width() const { return penWidth; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int penWidth = 1;
};

// A filled rectangle, rounded rectangle or circle with an optional border; without a valid fill
// colour only the border is drawn.
class Shape : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Rectangle, Rounded, Circle };
    Shape(Kind kind, QColor fill, QColor border, int borderWidth, QWidget* parent);
    void setfill(QColor colour);
    QColor fill() const { return fillColour; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind;
    QColor fillColour;
    QColor borderColour;
    int borderWidth;
};

// A label inside a single black line, whatever its text colour: a plain frame would be drawn in
// the text colour. The text or picture stands inside the line, as it would inside a frame.
class BorderedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit BorderedLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rumona::qt
