// How the three windows look, read from what the binding really builds and paints: for every
// control of the main window, the splash and the version dialog its font (the family the font
// system really chose, its size and weight), alignment, text and background colours and
// border; and the key pixels of the pictures, on their own and as the squares and the portrait
// show them.
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "face/texts.h"
#include "game/texts.h"
#include "qt/language.h"
#include "qt/pictures.h"
#include "qt/stagewindow.h"
#include "qt/windows.h"
#include "qttest.h"

using namespace rumona;
using namespace rumona::qt;
using namespace rumona::qttest;

namespace {

// Painted colours are compared with a little room for antialiased edges; every wrong colour a
// control could be given differs by far more.
constexpr int tolerance = 12;

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= 2;
}

QString named(QColor c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()) +
           (c.alpha() == 255 ? QString() : QStringLiteral(" alpha %1").arg(c.alpha()));
}

// The colour that covers most of an area: a label's background whatever its text.
QColor commonest(const QImage& image, const QRect& wanted) {
    const QRect area = wanted & image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i) {
        if (i.value() > most) {
            most = i.value();
            best = i.key();
        }
    }
    return QColor::fromRgba(best);
}

bool anyNear(const QImage& image, const QRect& wanted, QColor colour) {
    const QRect area = wanted & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (near(image.pixelColor(x, y), colour)) return true;
        }
    }
    return false;
}

// The colours the probes below read off the painted windows, written out on purpose and not
// taken from the game's tables (game/designs.h, the turn looks): an outside yardstick of what
// the window really paints, the default design and the editor's turn label among it.
const QColor olive(128, 128, 0);
const QColor darkred(128, 0, 0);
const QColor cream(255, 255, 192);
const QColor green(0, 128, 0);
const QColor teal(0, 128, 128);
const QColor navy(0, 0, 128);
const QColor silver(192, 192, 192);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

enum class Window { Stage, Splash, Version };
// "ＭＳ ゴシック", "ＭＳ Ｐゴシック", or the font of the window the control stands in.
enum class Face { None, Gothic, PGothic, Window };

struct Probe {
    QPoint at;  // in the control
    QColor colour;
};

struct Look {
    Window window;
    QString name;
    QString text = {};  // null: the control has no caption
    Face face = Face::None;
    qreal points = 0;
    bool bold = false;
    Qt::Alignment horizontal = {};
    QColor ink = {};  // invalid: no text
    QColor fill =
        {};  // what is seen inside, its own background or what shows through; invalid: not read
    bool transparent = false;        // paints no background of its own
    QColor border = {};              // the line round the control's own painting; invalid: none
    int borderWidth = 0;             //
    std::vector<Probe> probes = {};  // further pixels, as the window shows them
};

// The tables of the main window, the splash and the version dialog, in the state the start-up
// leaves (the turn label in the edit look, both counts 2), with every hint circle shown.
std::vector<Look> looks() {
    std::vector<Look> all;
    const auto add = [&all](Look l) { all.push_back(std::move(l)); };

    add({.window = Window::Stage,
         .name = QStringLiteral("client"),
         .probes = {{{325, 5}, cream}, {{4, 4}, cream}, {{4, 275}, cream}, {{320, 328}, cream}}});
    // The board: 2-pixel black border, then the olive fill; seen between the grid lines.
    add({.window = Window::Stage,
         .name = QStringLiteral("board"),
         .border = black,
         .borderWidth = 2,
         .probes = {{{0, 16}, black}, {{1, 16}, black}, {{2, 16}, olive}, {{16, 2}, olive}}});
    add({.window = Window::Stage,
         .name = QStringLiteral("messageframe"),
         .fill = black,
         .border = silver,
         .borderWidth = 2,
         .probes = {{{0, 0}, cream}, {{312, 0}, cream}, {{150, 0}, silver}, {{150, 2}, black}}});
    add({.window = Window::Stage,
         .name = QStringLiteral("basestrip"),
         .fill = darkred,
         .border = black,
         .borderWidth = 2});
    for (int i = 0; i < 4; ++i) {
        // A black dot on the grid crossing; its corners show the board.
        add({.window = Window::Stage,
             .name = QStringLiteral("dot%1").arg(i),
             .fill = black,
             .probes = {{{4, 4}, black}, {{0, 0}, olive}, {{8, 8}, olive}}});
    }
    for (int i = 0; i < 64; ++i) {
        const bool disc = i == 27 || i == 28 || i == 35 || i == 36;
        add({.window = Window::Stage,
             .name = QStringLiteral("square%1").arg(i),
             .fill = disc ? QColor() : olive,
             .transparent = true,
             .border = black,
             .borderWidth = 1});
        // Red, 2 pixels wide and not filled: the square shows through the middle.
        add({.window = Window::Stage,
             .name = QStringLiteral("hint%1").arg(i),
             .fill = disc ? QColor() : olive,
             .transparent = true,
             .border = red,
             .borderWidth = 2});
    }
    const std::array<std::pair<QString, QString>, 4> captions{
        {{QStringLiteral("portraitheading"), qText(rivalHeading)},
         {QStringLiteral("turnheading"), qText(turnCaption)},
         {QStringLiteral("blackheading"), qText(blackCountHeading)},
         {QStringLiteral("whiteheading"), qText(whiteCountHeading)}}};
    for (const auto& [name, caption] : captions) {
        add({.window = Window::Stage,
             .name = name,
             .text = caption,
             .face = Face::PGothic,
             .points = 9,
             .bold = true,
             .horizontal = Qt::AlignHCenter,
             .ink = green,
             .fill = cream,
             .transparent = true});
    }
    add({.window = Window::Stage,
         .name = QStringLiteral("turn"),
         .text = QStringLiteral("EDIT"),
         .face = Face::Gothic,
         .points = 14.25,
         .bold = true,
         .horizontal = Qt::AlignHCenter,
         .ink = navy,
         .fill = silver,
         .border = black,
         .borderWidth = 1});
    add({.window = Window::Stage,
         .name = QStringLiteral("blackcount"),
         .text = QStringLiteral("2"),
         .face = Face::PGothic,
         .points = 14.25,
         .bold = true,
         .horizontal = Qt::AlignHCenter,
         .ink = white,
         .fill = black,
         .border = black,
         .borderWidth = 1});
    add({.window = Window::Stage,
         .name = QStringLiteral("whitecount"),
         .text = QStringLiteral("2"),
         .face = Face::PGothic,
         .points = 14.25,
         .bold = true,
         .horizontal = Qt::AlignHCenter,
         .ink = black,
         .fill = white,
         .border = black,
         .borderWidth = 1});
    // Empty at start-up: the window shows through inside the border.
    add({.window = Window::Stage,
         .name = QStringLiteral("portrait"),
         .fill = cream,
         .transparent = true,
         .border = black,
         .borderWidth = 1});
    add({.window = Window::Stage,
         .name = QStringLiteral("message"),
         .text = qText(welcome),
         .face = Face::Window,
         .horizontal = Qt::AlignLeft,
         .ink = white,
         .fill = black,
         .transparent = true});
    add({.window = Window::Stage,
         .name = QStringLiteral("message2"),
         .text = qText(editHint),
         .face = Face::Window,
         .horizontal = Qt::AlignLeft,
         .ink = white,
         .fill = black,
         .transparent = true});

    // The splash: white, almost all of it the logo, whose olive strip and dark-red base show
    // 8 pixels higher than drawn, since the logo stands 120 twips above the client area.
    add({.window = Window::Splash,
         .name = QStringLiteral("splash"),
         .fill = white,
         .probes = {{{262, 60}, white}, {{261, 123}, white}}});
    add({.window = Window::Splash,
         .name = QStringLiteral("logo"),
         .fill = white,
         .probes = {{{46, 95}, olive}, {{130, 114}, darkred}, {{5, 20}, white}}});

    // The version dialog on the standard face colour, its lines transparent over it.
    const QColor face = QApplication::palette().color(QPalette::Window);
    add({.window = Window::Version, .name = QStringLiteral("versiondialog"), .fill = face});
    const std::array<std::tuple<int, QString, QColor>, 4> lines{{
        {0, qText(productLine), teal},
        {1, QStringLiteral("<ﾊﾞｰｼﾞｮﾝ>  " RUMONA_VERSION), teal},
        {3, qText(mailLine), teal},
        {5, qText(webLine), teal},
    }};
    for (const auto& [index, text, colour] : lines) {
        add({.window = Window::Version,
             .name = QStringLiteral("line%1").arg(index),
             .text = text,
             .face = Face::PGothic,
             .points = 9,
             .bold = true,
             .horizontal = Qt::AlignLeft,
             .ink = colour,
             .fill = face,
             .transparent = true});
    }
    // The two addresses are ours to choose: their text is not read here.
    for (int index : {4, 6}) {
        add({.window = Window::Version,
             .name = QStringLiteral("line%1").arg(index),
             .face = Face::PGothic,
             .points = 9,
             .bold = true,
             .horizontal = Qt::AlignLeft,
             .ink = olive,
             .fill = face,
             .transparent = true});
    }
    add({.window = Window::Version, .name = QStringLiteral("okbutton"), .text = qText(okCaption)});
    return all;
}

// A control's own painting, over a colour none of them uses, where it paints nothing.
QImage alone(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, widget->grab());
    return image;
}

// The four points one pixel row or column `depth` inside each side, at the middle of the side.
std::array<QPoint, 4> sides(const QSize& size, int depth) {
    const int w = size.width();
    const int h = size.height();
    return {QPoint(depth, h / 2), QPoint(w - 1 - depth, h / 2), QPoint(w / 2, depth),
            QPoint(w / 2, h - 1 - depth)};
}

QString requestedFamily(Face face) {
    return face == Face::Gothic ? QStringLiteral("ＭＳ ゴシック")
                                : QStringLiteral("ＭＳ Ｐゴシック");
}

// The image of a picture as a square shows it: the board colour where the picture is clear.
QImage over(const QImage& picture, QColor board) {
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(board);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() == 255) {
                out.setPixelColor(x, y, c);
            } else if (c.alpha() != 0) {
                return {};  // the pictures are 16 colours, each fully clear or fully opaque
            }
        }
    }
    return out;
}

// What a key pixel of a picture must be.
enum class Kind { Clear, Dark, Light, Grey, Navy, Yellow, Red, Green, Exact };

struct Key {
    QPoint at;
    Kind kind;
    QColor colour = {};  // for exact
};

bool matches(QColor c, const Key& key) {
    const int r = c.red();
    const int g = c.green();
    const int b = c.blue();
    const bool opaque = c.alpha() == 255;
    const bool neutral = std::abs(r - g) <= 16 && std::abs(g - b) <= 16;
    switch (key.kind) {
        case Kind::Clear: return c.alpha() == 0;
        case Kind::Dark: return opaque && neutral && r <= 64;
        case Kind::Light: return opaque && neutral && r >= 208;
        case Kind::Grey: return opaque && neutral && r > 64 && r < 208;
        case Kind::Navy: return opaque && r < 64 && g < 64 && b >= 96 && b <= 160;
        case Kind::Yellow: return opaque && r >= 200 && g >= 150 && b < 110;
        case Kind::Red: return opaque && r >= 128 && g < 64 && b < 64;
        case Kind::Green: return opaque && g >= 96 && r < 64 && b < 96;
        case Kind::Exact: return opaque && c == key.colour;
    }
    return false;
}

struct PictureLook {
    const char* name;
    int slot;  // 0: the window icon
    bool opaque;
    std::vector<Key> keys;
};

const std::vector<PictureLook>& pictureLooks() {
    static const std::vector<PictureLook> all{
        {"black disc",
         1,
         false,
         {{{0, 0}, Kind::Clear},
          {{31, 31}, Kind::Clear},
          {{31, 0}, Kind::Clear},
          {{16, 16}, Kind::Dark},
          {{16, 2}, Kind::Dark}}},
        {"white disc",
         2,
         false,
         {{{0, 0}, Kind::Clear},
          {{31, 31}, Kind::Clear},
          {{0, 31}, Kind::Clear},
          {{16, 16}, Kind::Light},
          {{10, 10}, Kind::Light}}},
        {"edge-on, black face above white",
         3,
         false,
         {{{16, 5}, Kind::Clear},
          {{16, 26}, Kind::Clear},
          {{16, 14}, Kind::Dark},
          {{16, 17}, Kind::Light}}},
        {"edge-on, white face above black",
         4,
         false,
         {{{16, 5}, Kind::Clear},
          {{16, 26}, Kind::Clear},
          {{16, 14}, Kind::Light},
          {{16, 17}, Kind::Dark}}},
        {"smiling face on grey",
         5,
         true,
         {{{0, 0}, Kind::Grey}, {{31, 31}, Kind::Grey}, {{16, 13}, Kind::Yellow}}},
        {"the owner on grey",
         6,
         true,
         {{{0, 0}, Kind::Grey}, {{16, 4}, Kind::Red}, {{16, 30}, Kind::Green}}},
        {"the dog on grey",
         7,
         true,
         {{{0, 0}, Kind::Grey}, {{16, 6}, Kind::Yellow}, {{16, 23}, Kind::Red}}},
        {"a grey robot on navy",
         8,
         true,
         {{{0, 0}, Kind::Navy}, {{31, 20}, Kind::Navy}, {{16, 10}, Kind::Grey}}},
        {"icon: an olive board with black and white pieces on a dark-red base",
         0,
         false,
         {{{5, 3}, Kind::Exact, olive},
          {{18, 4}, Kind::Exact, black},
          {{12, 9}, Kind::Exact, white},
          {{10, 27}, Kind::Exact, darkred}}},
    };
    return all;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

  private:
    FixedClock clock;
    std::unique_ptr<StageWindow> stage;
    std::unique_ptr<Splash> splash;
    std::unique_ptr<VersionDialog> version;

    QWidget* top(Window window) const {
        switch (window) {
            case Window::Stage: return stage->client();
            case Window::Splash: return splash.get();
            case Window::Version: return version.get();
        }
        return nullptr;
    }
    QWidget* control(Window window, const QString& name) const {
        QWidget* t = top(window);
        if (t->objectName() == name) return t;
        return t->findChild<QWidget*>(name);
    }

  private slots:
    void initTestCase() {
        stage = std::make_unique<StageWindow>(clock);
        stage->open();
        for (int i = 0; i < 64; ++i)
            stage->showHint(static_cast<int>(i), true);
        stage->show();
        splash = std::make_unique<Splash>();
        splash->gameOpen().stop();
        splash->show();
        version = std::make_unique<VersionDialog>(stage.get());
        version->show();
        QVERIFY(QTest::qWaitForWindowExposed(stage.get()));
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        QVERIFY(QTest::qWaitForWindowExposed(version.get()));
    }
    void cleanupTestCase() {
        version.reset();
        splash.reset();
        stage.reset();
    }

    void controls_data() {
        QTest::addColumn<int>("row");
        const std::vector<Look> all = looks();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const char* window = all[i].window == Window::Stage    ? "stage"
                                 : all[i].window == Window::Splash ? "splash"
                                                                   : "versiondialog";
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(window), all[i].name)))
                << static_cast<int>(i);
        }
    }

    void controls() {
        QFETCH(int, row);
        const Look look = looks()[static_cast<std::size_t>(row)];
        QWidget* widget = control(look.window, look.name);
        QVERIFY2(widget, "no such control");
        const QImage window = top(look.window)->grab().toImage();
        const QRect place(widget->mapTo(top(look.window), QPoint(0, 0)), widget->size());
        const auto seen = [&](QPoint at) { return window.pixelColor(place.topLeft() + at); };
        auto* label = qobject_cast<QLabel*>(widget);

        if (!look.text.isNull()) {
            auto* button = qobject_cast<QPushButton*>(widget);
            QVERIFY2(label || button, "not a text control");
            QCOMPARE(label ? label->text() : button->text(), look.text);
        }

        if (look.face != Face::None) {
            const QFont font = widget->font();
            const QFontInfo info(font);
            if (look.face == Face::Window) {
                // The window's own font, not one of the caption fonts.
                QCOMPARE(font, top(look.window)->window()->font());
                QVERIFY2(!info.bold(), qPrintable(info.family()));
            } else {
                QCOMPARE(font.families().value(0), requestedFamily(look.face));
                QVERIFY2(qAbs(info.pointSizeF() - look.points) < 0.01,
                         qPrintable(QStringLiteral("%1 points").arg(info.pointSizeF())));
                QCOMPARE(info.bold(), look.bold);
                QCOMPARE(info.weight() >= QFont::Bold, look.bold);
            }
            // Where the Windows fonts are missing the chosen family must still be Japanese,
            // and hold every character of the caption itself, not through a fallback.
            QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Japanese),
                     qPrintable(info.family()));
            QFont chosen(info.family());
            chosen.setPointSizeF(info.pointSizeF());
            chosen.setBold(info.bold());
            const QRawFont raw = QRawFont::fromFont(chosen);
            QVERIFY2(raw.isValid(), qPrintable(info.family()));
            QString text = label ? label->text() : QString();
            for (const QChar c : text) {
                if (c.isSpace()) continue;
                QVERIFY2(raw.supportsCharacter(c),
                         qPrintable(QStringLiteral("%1 lacks %2").arg(info.family(), QString(c))));
            }
        }

        if (look.horizontal) {
            QVERIFY(label);
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, look.horizontal);
        }

        if (look.ink.isValid()) {
            QVERIFY(label);
            QCOMPARE(label->palette().color(label->foregroundRole()), look.ink);
            if (!label->text().isEmpty()) {
                QVERIFY2(anyNear(window, place.adjusted(1, 1, -1, -1), look.ink),
                         qPrintable(QStringLiteral("no text painted in %1").arg(named(look.ink))));
            }
        }

        if (look.transparent) QVERIFY2(!widget->autoFillBackground(), "fills its background");
        if (look.fill.isValid()) {
            const int inset = std::max(look.borderWidth, 1) + 1;
            const QColor inside = commonest(window, place.adjusted(inset, inset, -inset, -inset));
            QVERIFY2(near(inside, look.fill),
                     qPrintable(
                         QStringLiteral("inside %1, not %2").arg(named(inside), named(look.fill))));
        }

        // The border from the control's own painting, so that a neighbour's cannot stand in.
        const QImage own = alone(widget);
        for (int depth = 0; depth < look.borderWidth; ++depth) {
            for (const QPoint& p : sides(widget->size(), depth)) {
                QVERIFY2(near(own.pixelColor(p), look.border),
                         qPrintable(QStringLiteral("border at %1,%2 is %3, not %4")
                                        .arg(p.x())
                                        .arg(p.y())
                                        .arg(named(own.pixelColor(p)), named(look.border))));
            }
        }
        if (look.border.isValid() && look.fill != look.border) {
            // Just inside the border the control's inside begins: the colour that covers most
            // of it, or where that is not known (a disc on the square), at least not the border.
            const int inset = look.borderWidth + 1;
            const QColor inside = commonest(own, own.rect().adjusted(inset, inset, -inset, -inset));
            for (const QPoint& p : sides(widget->size(), look.borderWidth)) {
                const QColor c = own.pixelColor(p);
                QVERIFY2(look.fill.isValid() ? near(c, inside) : !near(c, look.border),
                         qPrintable(QStringLiteral("border wider than %1 at %2,%3: %4")
                                        .arg(look.borderWidth)
                                        .arg(p.x())
                                        .arg(p.y())
                                        .arg(named(c))));
            }
        } else if (look.face != Face::None && look.fill.isValid()) {
            // No border: the corners show the background, as the inside does.
            for (const QPoint& p :
                 {QPoint(0, 0), QPoint(place.width() - 1, 0), QPoint(0, place.height() - 1),
                  QPoint(place.width() - 1, place.height() - 1)}) {
                QVERIFY2(near(seen(p), look.fill), qPrintable(QStringLiteral("corner %1,%2 is %3")
                                                                  .arg(p.x())
                                                                  .arg(p.y())
                                                                  .arg(named(seen(p)))));
            }
        }

        for (const Probe& probe : look.probes) {
            QVERIFY2(near(seen(probe.at), probe.colour),
                     qPrintable(QStringLiteral("%1,%2 is %3, not %4")
                                    .arg(probe.at.x())
                                    .arg(probe.at.y())
                                    .arg(named(seen(probe.at)), named(probe.colour))));
        }
    }

    void pictures_data() {
        QTest::addColumn<int>("row");
        const auto& all = pictureLooks();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << static_cast<int>(i);
    }

    void pictures() {
        QFETCH(int, row);
        const PictureLook& look = pictureLooks()[static_cast<std::size_t>(row)];
        const QPixmap pixmap = look.slot == 0 ? Pictures::get().icon().pixmap(QSize(32, 32))
                                              : Pictures::get().image(look.slot);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));

        QSet<QRgb> colours;
        bool allOpaque = true;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb p = image.pixel(x, y);
                colours.insert(qAlpha(p) == 0 ? 0 : p);
                allOpaque = allOpaque && qAlpha(p) == 255;
            }
        }
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        if (look.opaque) QVERIFY(allOpaque);
        for (const Key& key : look.keys) {
            const QColor c = image.pixelColor(key.at);
            QVERIFY2(
                matches(c, key),
                qPrintable(
                    QStringLiteral("%1,%2 is %3").arg(key.at.x()).arg(key.at.y()).arg(named(c))));
        }

        if (look.slot == 0) {
            // The same icon on all three windows; the larger size is the same pixels doubled.
            for (QWidget* w :
                 {static_cast<QWidget*>(stage.get()), static_cast<QWidget*>(splash.get()),
                  static_cast<QWidget*>(version.get())}) {
                QCOMPARE(w->windowIcon()
                             .pixmap(QSize(32, 32))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32),
                         image);
            }
            const QImage big = Pictures::get()
                                   .icon()
                                   .pixmap(QSize(64, 64))
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(big.size(), QSize(64, 64));
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    QVERIFY2(big.pixel(x, y) == image.pixel(x / 2, y / 2),
                             qPrintable(QStringLiteral("64-pixel icon at %1,%2").arg(x).arg(y)));
                }
            }
            return;
        }

        // On a square: one pixel inside its border, at its own size, the window colour behind
        // it where it is clear. In the window the board shows there instead, and the outer
        // ring of the picture lies under the borders of the neighbours, which overlap it.
        const QImage aloneCream = over(image, cream);
        const QImage onBoard = over(image, olive);
        QVERIFY2(!onBoard.isNull(), "a partly clear pixel");
        const int square = 19;
        stage->showPicture(square, static_cast<int>(look.slot));
        stage->showHint(square, false);
        const QImage own = alone(stage->square(square));
        const QImage inWindow = stage->client()->grab().toImage();
        stage->showPicture(square, 0);
        stage->showHint(square, true);
        const QPoint corner = stage->square(square)->geometry().topLeft() + QPoint(1, 1);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QVERIFY2(own.pixelColor(x + 1, y + 1) == aloneCream.pixelColor(x, y),
                         qPrintable(QStringLiteral("square pixel %1,%2").arg(x).arg(y)));
                if (x == 0 || y == 0 || x == 31 || y == 31) continue;
                QVERIFY2(
                    inWindow.pixelColor(corner + QPoint(x, y)) == onBoard.pixelColor(x, y),
                    qPrintable(QStringLiteral("square pixel %1,%2 in the window").arg(x).arg(y)));
            }
        }

        if (!look.opaque) return;
        stage->showPortrait(static_cast<int>(look.slot));
        const QImage portrait = stage->portrait()->grab().toImage();
        stage->showPortrait(0);
        const QSize size = stage->portrait()->size();
        for (int i = 0; i < size.width(); ++i) {
            for (const QPoint& p : {QPoint(i, 0), QPoint(i, size.height() - 1), QPoint(0, i),
                                    QPoint(size.width() - 1, i)}) {
                QVERIFY2(portrait.pixelColor(p) == QColor(Qt::black),
                         qPrintable(QStringLiteral("portrait border at %1,%2 is %3")
                                        .arg(p.x())
                                        .arg(p.y())
                                        .arg(named(portrait.pixelColor(p)))));
            }
        }
        for (int y = 0; y < size.height() - 2; ++y) {
            for (int x = 0; x < size.width() - 2; ++x) {
                QVERIFY2(portrait.pixelColor(x + 1, y + 1) == image.pixelColor(x, y),
                         qPrintable(QStringLiteral("portrait pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Every place at scale 1, worked out by hand from the design's twips (a pixel is 15 twips,
    // halves rounded up) and written here as figures: the one yardstick of the layout that
    // does not read the program's own table. A client area is given by its size alone.
    void places_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        const auto row = [](Window window, const char* name, QRect pixels) {
            QTest::newRow(name) << static_cast<int>(window) << QString::fromLatin1(name) << pixels;
        };
        row(Window::Stage, "client", {0, 0, 329, 333});
        row(Window::Stage, "board", {8, 8, 258, 257});
        row(Window::Stage, "messageframe", {8, 280, 313, 49});
        row(Window::Stage, "basestrip", {8, 264, 258, 9});
        row(Window::Stage, "dot0", {68, 68, 9, 9});
        row(Window::Stage, "dot1", {68, 196, 9, 9});
        row(Window::Stage, "dot2", {196, 68, 9, 9});
        row(Window::Stage, "dot3", {196, 196, 9, 9});
        row(Window::Stage, "square0", {8, 8, 34, 34});
        row(Window::Stage, "square9", {40, 40, 34, 34});
        row(Window::Stage, "square63", {232, 232, 34, 34});
        row(Window::Stage, "hint0", {16, 16, 17, 17});
        row(Window::Stage, "hint9", {48, 48, 17, 17});
        row(Window::Stage, "hint63", {240, 240, 17, 17});
        row(Window::Stage, "turnheading", {272, 8, 49, 17});
        row(Window::Stage, "turn", {272, 32, 49, 25});
        row(Window::Stage, "blackheading", {272, 72, 49, 17});
        row(Window::Stage, "blackcount", {272, 96, 49, 25});
        row(Window::Stage, "whiteheading", {272, 136, 49, 17});
        row(Window::Stage, "whitecount", {272, 160, 49, 25});
        row(Window::Stage, "portraitheading", {272, 200, 49, 17});
        row(Window::Stage, "portrait", {280, 224, 33, 33});
        row(Window::Stage, "message", {16, 288, 297, 17});
        row(Window::Stage, "message2", {16, 304, 297, 17});
        row(Window::Splash, "splash client", {0, 0, 263, 124});
        row(Window::Splash, "logo", {0, -8, 261, 130});
        row(Window::Version, "versiondialog client", {0, 0, 241, 163});
        row(Window::Version, "line0", {8, 8, 193, 17});
        row(Window::Version, "line1", {8, 24, 193, 17});
        row(Window::Version, "line3", {8, 64, 193, 17});
        row(Window::Version, "line4", {8, 80, 129, 17});
        row(Window::Version, "line5", {8, 96, 209, 17});
        row(Window::Version, "line6", {8, 112, 233, 17});
        row(Window::Version, "okbutton", {8, 136, 225, 25});
    }

    void places() {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        const auto w = static_cast<Window>(window);
        if (name.endsWith(QLatin1String("client"))) {
            QWidget* client = w == Window::Stage    ? stage->client()
                              : w == Window::Splash ? splash->client()
                                                    : version->client();
            QCOMPARE(QRect(QPoint(0, 0), client->size()), pixels);
            return;
        }
        QWidget* widget = control(w, name);
        QVERIFY2(widget, "no such control");
        QCOMPARE(widget->geometry(), pixels);
    }

    // Details no other check reads, each pinned by one probe where only it paints, against a
    // figure written here rather than read from the program: these figures are the yardstick.

    // The splash's name in maroon, rgb(128, 0, 0), the only maroon of the logo above its base.
    void logoTitleIsMaroon() {
        const QImage logo = Pictures::get().logo().toImage();
        QVERIFY(anyNear(logo, QRect(0, 11, 261, 51), QColor(128, 0, 0)));
    }

    // The frame of the splash and of the version dialog is rgb(96, 96, 96).
    void framesAreGrey() {
        for (QWidget* window :
             {static_cast<QWidget*>(splash.get()), static_cast<QWidget*>(version.get())}) {
            const QImage image = window->grab().toImage();
            QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(96, 96, 96));
        }
    }

    // A focused square's ring: 2 pixels of rgb(0, 120, 215), the third and fourth in from the
    // square's edge, between the gap inside the square's border and the square's inside.
    void focusRingIsTwoPixelsWide() {
        stage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(stage.get()));
        SquareWidget* square = stage->square(0);
        square->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(square->hasFocus());
        const QImage own = alone(square);
        square->clearFocus();
        const int middle = own.height() / 2;
        const QColor ring(0, 120, 215);
        for (int x = 1; x <= 4; ++x) {
            const QColor c = own.pixelColor(x, middle);
            QVERIFY2(near(c, ring) == (x == 2 || x == 3),
                     qPrintable(QStringLiteral("%1 at %2").arg(named(c)).arg(x)));
        }
    }

    // The message frame's corners, rounded by 6 pixels: at 3,3 the antialiased edge between
    // its 2-pixel silver line and its black inside is rgb(81, 81, 81); a radius of 5 leaves it
    // all but black (8), one of 7 mostly silver (165).
    void messageFrameCornersRoundBySix() {
        const QImage own =
            alone(stage->client()->findChild<QWidget*>(QStringLiteral("messageframe")));
        QVERIFY2(near(own.pixelColor(3, 3), QColor(81, 81, 81)),
                 qPrintable(named(own.pixelColor(3, 3))));
    }

    // The help is set in 10 points.
    void helpIsTenPoints() {
        HelpWindow help;
        QCOMPARE(help.browser()->document()->defaultFont().pointSizeF(), 10.0);
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
