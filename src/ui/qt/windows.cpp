/*
 * Builds three small top-level windows in code and places the first two at the screen's centre.
 * None of the constructors shows its window, so the caller does that. The splash and the version
 * dialog each take a callback and run it once they have left the screen, which is how control
 * passes on to the rest of the program. The help viewer stands apart and reads its page from the
 * program's resources.
 */
#include "ui/qt/windows.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/qt/fonts.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"

namespace rumona::qt {

// The window needs its final size before this call, since the corner is worked out from it: 263 by
// 124 pixels without a frame on a 1920 by 1080 screen lands at (828, 478).
void centreonscreen(QWidget* window) {
    // Without this, windowHandle() would still be null before the first show and the frame would
    // count as zero.
    window->winId();  // creates the platform window of a top-level widget
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    window->move(
        centred(QGuiApplication::primaryScreen()->geometry(), window->size().grownBy(frame)));
}

Splash::Splash(std::function<void()> opengame)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("startgame"));
    setWindowIcon(Pictures::get().icon());
    setFixedSize(px(3945), px(1860));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    // The logo stands 120 twips above the client area, so its top rows are cut off.
    ima = new QLabel(this);
    ima->setObjectName(QStringLiteral("Ima"));
    ima->setGeometry(px(0), px(-120), 261, 130);
    ima->setPixmap(Pictures::get().logo());
    ima->setAccessibleName(QStringLiteral("ルモナ 3.0"));
    centreonscreen(this);

    timer.setSingleShot(true);
    timer.setInterval(2000);
    // The callback is captured by value because the constructor's parameter is gone when the timer
    // fires.
    connect(&timer, &QTimer::timeout, this, [this, opengame] {
        close();
        opengame();
    });
    // The two seconds run from construction, not from the first show.
    timer.start();
}

VersionDialog::VersionDialog(std::function<void()> dismissed)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint), dismissed(std::move(dismissed)) {
    setObjectName(QStringLiteral("versionin"));
    setWindowIcon(Pictures::get().icon());
    setFixedSize(px(3615), px(2445));

    struct Line {
        int index;
        QRect place;
        QString text;
        QColor colour;
    };
    const QColor teal(0, 128, 128);
    const QColor olive(128, 128, 0);
    const std::array<Line, 6> lines{{
        {0, twiprect(120, 120, 2895, 255), QStringLiteral("<製品名>  ルモナ"), teal},
        {1, twiprect(120, 360, 2895, 255), QStringLiteral("<ﾊﾞｰｼﾞｮﾝ>  3.0"), teal},
        {3, twiprect(120, 960, 2895, 255), QStringLiteral("質問、意見は以下のアドレスまで"), teal},
        {4, twiprect(120, 1200, 1935, 255), QStringLiteral("info@example.org"), olive},
        {5, twiprect(120, 1440, 3135, 255), QStringLiteral("このソフトの最新版は以下のページで"),
         teal},
        {6, twiprect(120, 1680, 3495, 255), QStringLiteral("https://www.example.org/rumona/"),
         olive},
    }};
    // The index names the label and picks its slot in mes, so it must stay within 0 to 6. No line
    // has index 2, so line(2) returns null.
    for (const Line& l : lines) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("mes%1").arg(l.index));
        // Keeps Qt from taking the angle brackets in the captions for markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(l.text);
        label->setGeometry(l.place);
        label->setFont(pgothic(9, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, l.colour);
        label->setPalette(palette);
        mes[static_cast<std::size_t>(l.index)] = label;
    }
    okok = new QPushButton(QStringLiteral("確認"), this);
    okok->setObjectName(QStringLiteral("okok"));
    okok->setGeometry(twiprect(120, 2040, 3375, 375));
    okok->setDefault(true);
    connect(okok, &QPushButton::clicked, this, [this] {
        hide();
        this->dismissed();
    });
    centreonscreen(this);
}

// hide() raises no further close event, so dismissed runs once per closing.
void VersionDialog::closeEvent(QCloseEvent* event) {
    // Closed by the window system rather than by its button: behave as the button does, so
    // the program never goes on without a visible window.
    event->ignore();
    hide();
    dismissed();
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("ルモナ ヘルプ"));
    setWindowIcon(Pictures::get().icon());
    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helptext"));
    text->setOpenExternalLinks(false);
    QFile file(QStringLiteral(":/help/help.html"));
    // If the resource cannot be opened, the window stays empty and reports nothing.
    if (file.open(QIODevice::ReadOnly)) text->setHtml(QString::fromUtf8(file.readAll()));
    text->setFont(pgothic(10, false));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(560, 620);
}

// True means only that the viewer process started, not that it found the help file.
bool starthelpviewer() {
    return QProcess::startDetached(QStringLiteral("winhelp.exe"), {QStringLiteral("mukuru3.hlp")});
}

}  // namespace rumona::qt
