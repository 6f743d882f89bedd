#include "qt/windows.h"
#include "face/colours.h"
#include "face/texts.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <optional>

#include "face/menus.h"
#include "qt/accessibility.h"
#include "qt/fonts.h"
#include "qt/geometry.h"
#include "qt/helptext.h"
#include "qt/language.h"
#include "qt/pictures.h"
#include "qt/widgets.h"
#include "qt/windowsystem.h"

namespace rumona::qt {

namespace {

// Centres a window on `area` by its outer size, frame included, at the size that `size` gives
// for that frame; where the frame is known only once the window is framed, again then.
void centreOn(QWidget* window, const QRect& area,
              const std::function<QSize(const QMargins&)>& size) {
    const std::optional<QMargins> frame = frameMargins(window);
    const QMargins known = frame.value_or(QMargins());
    window->setGeometry(centredClient(area, size(known), known));
    if (!frame) {
        placeWhenFramed(window, [area, size](const QMargins& framed) {
            return centredClient(area, size(framed), framed);
        });
    }
    keepPlace(window);
}

}  // namespace

void centreOnScreen(QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = window->size();
    centreOn(window, screen, [size](const QMargins&) { return size; });
}

const QColor FramedWindow::borderColour = colour(face::frameBorder);

FramedWindow::FramedWindow(QSize clientSize, Qt::WindowFlags type, QWidget* parent)
    : QWidget(parent, type | Qt::FramelessWindowHint) {
    setFixedSize(clientSize.grownBy(QMargins(border, border, border, border)));
    area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    area->setGeometry(QRect(QPoint(border, border), clientSize));
}

void FramedWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(borderColour);
    // The frame is the window less its client area; the client area paints itself.
    p.drawRect(QRect(0, 0, width(), border));
    p.drawRect(QRect(0, height() - border, width(), border));
    p.drawRect(QRect(0, border, border, height() - 2 * border));
    p.drawRect(QRect(width() - border, border, border, height() - 2 * border));
}

void FramedWindow::showEvent(QShowEvent* event) {
    // Sent before the platform window is shown, while the window system can still take the state.
    if (!event->spontaneous()) {
        skipTaskBar(this);
        noTitle(this);
    }
    QWidget::showEvent(event);
}

Splash::Splash() : FramedWindow(pixels(layout::splash::client), Qt::SplashScreen) {
    setObjectName(QStringLiteral("splash"));
    setWindowIcon(Pictures::get().icon());
    QWidget* area = client();
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Qt::white);
    area->setPalette(palette);
    area->setAutoFillBackground(true);

    logoLabel = new QLabel(area);
    logoLabel->setObjectName(QString::fromLatin1(layout::splash::logo.name));
    logoLabel->setGeometry(pixels(layout::splash::logo));
    logoLabel->setPixmap(Pictures::sharp(Pictures::get().logo(), logoLabel->devicePixelRatio()));
    logoLabel->setAccessibleName(qText(fill(translate(logoName), RUMONA_VERSION).text()));
    // The splash never has the focus, so screen readers hear its name only as an announcement.
    speaker = new Announcer(area);
    centreOnScreen(this);

    // A coarse timer may fire up to 5 % early or late; the splash stands its full two seconds.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.setInterval(showTime);
    connect(&timer, &QTimer::timeout, this, [this] {
        close();
        emit timeUp();
    });
}

void Splash::showEvent(QShowEvent* event) {
    FramedWindow::showEvent(event);
    // The two seconds count from the show; the splash is shown only once.
    if (!timer.isActive()) timer.start();
}

void Splash::paintEvent(QPaintEvent* event) {
    FramedWindow::paintEvent(event);
    if (firstPaint) {
        firstPaint = false;
        emit painted();
    }
}

Splash::~Splash() {
    if (announceWhenHeard) QAccessible::removeActivationObserver(this);
}

void Splash::announce() {
    if (QAccessible::isActive()) {
        speaker->say(logoLabel->accessibleName());
    } else if (!announceWhenHeard) {
        announceWhenHeard = true;
        QAccessible::installActivationObserver(this);
    }
}

void Splash::accessibilityActiveChanged(bool active) {
    if (!active || !announceWhenHeard) return;
    announceWhenHeard = false;
    QAccessible::removeActivationObserver(this);
    // Queued: Qt tells its observers that accessibility is on before it has made its bridge to
    // screen readers, and what is said in between is dropped (seen on a busy machine, where the
    // bridge came up while the splash stood).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible()) speaker->say(logoLabel->accessibleName());
        },
        Qt::QueuedConnection);
}

void Splash::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

VersionDialog::VersionDialog(QWidget* mainwindow)
    : FramedWindow(pixels(layout::version::client), Qt::Tool, mainwindow) {
    namespace at = layout::version;
    setObjectName(QStringLiteral("versiondialog"));
    setWindowIcon(Pictures::get().icon());
    QWidget* area = client();

    struct Line {
        int index;
        const layout::Place& place;
        QString text;
        QColor colour;
    };
    // The lines stand in 9 points bold.
    const QColor teal = colour(face::dialogText);
    const QColor olive = colour(face::addressText);
    const std::array<Line, 6> texts{{
        {0, at::lines[0], qText(translate(productLine)), teal},
        {1, at::lines[1], qText(fill(translate(versionLine), RUMONA_VERSION).text()), teal},
        {3, at::lines[2], qText(translate(mailLine)), teal},
        {4, at::lines[3], qText(mailAddress), olive},
        {5, at::lines[4], qText(translate(webLine)), teal},
        {6, at::lines[5], qText(webAddress), olive},
    }};
    for (const Line& l : texts) {
        auto* label = new DialogLine(area);
        label->setObjectName(QString::fromLatin1(l.place.name));
        label->setTextFormat(Qt::PlainText);
        label->setText(l.text);
        label->setGeometry(pixels(l.place));
        label->setFont(pGothic(9, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, l.colour);
        label->setPalette(palette);
        lines[static_cast<std::size_t>(l.index)] = label;
    }
    ok = new QPushButton(qText(translate(okCaption)), area);
    ok->setObjectName(QString::fromLatin1(at::okButton.name));
    ok->setGeometry(pixels(at::okButton));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &VersionDialog::dismiss);
    // Without a title bar the dialog still has a title for screen readers: the menu item's
    // caption that opened it.
    for (const face::MenuRow& row : face::menuRows) {
        if (row.action == face::WindowAction::Version)
            setAccessibleName(qText(translate(row.caption)));
    }
    installAccessibleInterfaces();
    centreOnScreen(this);
}

QString VersionDialog::text() const {
    QStringList shown;
    for (const QLabel* line : lines) {
        if (line != nullptr) shown << line->text();
    }
    return shown.join(QLatin1Char(' '));
}

void VersionDialog::dismiss() {
    hide();
    emit dismissed();
}

void VersionDialog::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog as its button does, and goes no further.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        dismiss();
        return;
    }
    FramedWindow::keyPressEvent(event);
}

void VersionDialog::closeEvent(QCloseEvent* event) {
    // Closed by the window system rather than by its button: behave as the button does, so
    // the program never goes on without a visible window.
    event->ignore();
    dismiss();
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(qText(translate(helpCaption)));
    setWindowIcon(Pictures::get().icon());
    installAccessibleInterfaces();
    text = new HelpText(this);
    text->setObjectName(QStringLiteral("helptext"));
    text->setOpenExternalLinks(false);
    // The links answer the keyboard as they do the mouse: Tab and Shift+Tab select one after
    // the other, which screen readers are told as the selected text, and Enter follows it.
    // A caret stands in the text, for the arrow keys to read it line by line; it is not drawn,
    // so the page looks as a page does.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    QFile file(helpPage());
    if (file.open(QIODevice::ReadOnly)) text->setHtml(QString::fromUtf8(file.readAll()));
    text->setCursorWidth(0);
    // It opens at its top, with the focus there.
    text->moveCursor(QTextCursor::Start);
    setFocusProxy(text);
    text->setFont(pGothic(10, false));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(preferred);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the help, as the window's close button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

void HelpWindow::open() {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    centreOn(this, free, [free](const QMargins& frame) { return helpSize(free, frame); });
}

QSize helpSize(const QRect& available, const QMargins& frame) {
    return HelpWindow::preferred.boundedTo(available.size().shrunkBy(frame));
}

}  // namespace rumona::qt
