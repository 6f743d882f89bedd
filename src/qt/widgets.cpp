#include "qt/widgets.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <charconv>
#include <utility>

#include "board/squarename.h"
#include "face/colours.h"
#include "face/focusedsquare.h"
#include "qt/accessibility.h"
#include "qt/language.h"
#include "qt/pictures.h"
#include "view/texts.h"
#include "view/view.h"

namespace rumona::qt {

namespace {

// What a square holds, as screen readers say it after the square's name. Looked up once, when
// the first square is built: the names change with every move, and gettext allocates its cache
// entry on a text's first lookup.
struct SquareWords {
    std::array<QString, squareWords.size()> pictures;
    std::string_view unknown;  // takes the picture's number
    QString playable;          // takes the name and content, as %1
};

const SquareWords& squareContents() {
    static const SquareWords words = [] {
        SquareWords w;
        for (std::size_t i = 0; i < squareWords.size(); ++i)
            w.pictures[i] = qText(translate(squareWords[i]));
        w.unknown = translate(unknownPiece);
        w.playable =
            qText(translate(playableName)).replace(QLatin1String("%s"), QLatin1String("%1"));
        return w;
    }();
    return words;
}

// A picture without a word of its own, from a hand-edited board file, is read as a piece that is
// not known, with its number: the number alone would say nothing to a listener. A file's 3 or 4
// shows the picture of a piece turning over, and is read as what the eye sees.
QString sayName(int index, int picture, bool playable) {
    const SquareWords& words = squareContents();
    QString content;
    if (picture >= 0 && static_cast<std::size_t>(picture) < words.pictures.size()) {
        content = words.pictures[static_cast<std::size_t>(picture)];
    } else {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, picture).ptr;
        content = qText(
            fill(words.unknown, std::string_view(digits, static_cast<std::size_t>(end - digits)))
                .text());
    }
    const SquareName name = squareName(squarePos(index));
    const QString said =
        QString::fromLatin1(name.bytes, sizeof name.bytes) + QLatin1Char(' ') + content;
    return playable ? words.playable.arg(said) : said;
}

}  // namespace

QColor colour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

void setColours(QWidget* widget, QColor background, QColor text) {
    QPalette palette = widget->palette();
    if (background.isValid()) palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(background.isValid());
}

SquareWidget::SquareWidget(int index, QWidget* parent) : QAbstractButton(parent), square(index) {
    setObjectName(QStringLiteral("square%1").arg(index));
    setFocusPolicy(Qt::TabFocus);
    installAccessibleInterfaces();
    spoken = sayName(square, current, playable);
}

void SquareWidget::setPicture(int picture) {
    if (picture == current) return;
    const int before = std::exchange(current, picture);
    update();
    // The editor's pointer over the squares is its crosshair, a match's another.
    rename(face::focusedNameToldAtOnce(before, picture, cursor().shape() == Qt::CrossCursor));
}

void SquareWidget::setPlayable(bool on) {
    if (on == playable) return;
    playable = on;
    rename(face::focusedNameToldAtOnce(current, current, false));
}

// Screen readers are told of a focused square's new name when face::focusedNameToldAtOnce says
// so, or else once the focus has left it. Its name is true all along to whoever asks (see the
// square's accessible interface).
void SquareWidget::rename(bool atOnce) {
    spoken = sayName(square, current, playable);
    if (hasFocus() && !atOnce) {
        nameUntold = true;
        return;
    }
    nameUntold = false;
    tellNameChanged();
    if (hasFocus()) emit focusedSettled(spoken);
}

void SquareWidget::tellNameChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void SquareWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& image = Pictures::get().image(current);
    if (!image.isNull()) p.drawPixmap(1, 1, image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    if (hasFocus()) {
        p.setPen(QPen(colour(face::focusRing), 2));
        p.drawRect(QRectF(3, 3, width() - 6, height() - 6));
    }
}

void SquareWidget::mousePressEvent(QMouseEvent* event) {
    // The mouse takes over from the keyboard: the focus frame goes.
    if (hasFocus() && parentWidget() != nullptr) parentWidget()->setFocus(Qt::MouseFocusReason);
    // A click counts once the primary button comes up over the square it went down on; a
    // double click arrives as a second press, so it counts twice.
    QAbstractButton::mousePressEvent(event);
}

void SquareWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: click(); return;
        case Qt::Key_Left: emit arrow(square, -1, 0, event->isAutoRepeat()); return;
        case Qt::Key_Right: emit arrow(square, 1, 0, event->isAutoRepeat()); return;
        case Qt::Key_Up: emit arrow(square, 0, -1, event->isAutoRepeat()); return;
        case Qt::Key_Down: emit arrow(square, 0, 1, event->isAutoRepeat()); return;
        default: QAbstractButton::keyPressEvent(event);
    }
}

void SquareWidget::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    update();
}

void SquareWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
    // Queued: after the control that takes the focus has been told of, so that the name is no
    // longer the focused control's.
    if (std::exchange(nameUntold, false))
        QMetaObject::invokeMethod(this, &SquareWidget::tellNameChanged, Qt::QueuedConnection);
}

HintCircle::HintCircle(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void HintCircle::setWidth(int pixels) {
    penWidth = pixels;
    update();
}

void HintCircle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour(face::hintColour), penWidth));
    p.setBrush(Qt::NoBrush);
    const qreal inset = penWidth / 2.0;
    p.drawEllipse(QRectF(inset, inset, QWidget::width() - penWidth, height() - penWidth));
}

Shape::Shape(Kind kind, QColor fill, QColor border, int borderWidth, QWidget* parent)
    : QWidget(parent),
      kind(kind),
      fillColour(fill),
      borderColour(border),
      borderWidth(borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setfill(QColor colour) {
    fillColour = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal inset = borderWidth / 2.0;
    const QRectF area(inset, inset, width() - borderWidth, height() - borderWidth);
    p.setPen(borderWidth > 0 ? QPen(borderColour, borderWidth) : QPen(Qt::NoPen));
    p.setBrush(fillColour.isValid() ? QBrush(fillColour) : QBrush(Qt::NoBrush));
    switch (kind) {
        case Kind::Rectangle: p.drawRect(area); break;
        case Kind::Rounded:
            p.setRenderHint(QPainter::Antialiasing);
            p.drawRoundedRect(area, 6, 6);
            break;
        case Kind::Circle:
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(area);
            break;
    }
}

BorderedLabel::BorderedLabel(QWidget* parent) : QLabel(parent) {
    setContentsMargins(1, 1, 1, 1);
}

void BorderedLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter p(this);
    qDrawPlainRect(&p, rect(), Qt::black, 1);
}

}  // namespace rumona::qt
