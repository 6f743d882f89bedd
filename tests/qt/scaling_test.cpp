// The game at a scale factor of 2 (run with QT_SCALE_FACTOR=2): every control doubles, the
// pictures are enlarged pixel by pixel instead of blurred, lines and hint circles grow with
// them, and the help still fits the screen. Where RUMONA_SHOTS names a folder, the grabbed
// pictures are left there to be looked at.
#include <QDir>
#include <QScreen>
#include <QtTest>

#include "qt/pictures.h"
#include "qt/program.h"
#include "qttest.h"

using namespace rumona;
using namespace rumona::qt;
using namespace rumona::qttest;

namespace {

constexpr int scale = 2;

QImage grabbed(QWidget* widget, const char* name) {
    const QImage image = widget->grab().toImage();
    const QString folder = qEnvironmentVariable("RUMONA_SHOTS");
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
    return image;
}

// Whether `image` shows `picture` at `at` (in logical pixels) with every picture pixel as a
// block of scale x scale device pixels of exactly its colour; transparent picture pixels only
// need a block of one colour, the background's.
QString blocksOf(const QImage& image, const QImage& picture, QPoint at) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint corner = (at + QPoint(x, y)) * scale;
            const QColor first = image.pixelColor(corner);
            const QColor source = picture.pixelColor(x, y);
            if (source.alpha() == 255 && first != source) {
                return QStringLiteral("picture pixel %1,%2 is %3, shown as %4")
                    .arg(x)
                    .arg(y)
                    .arg(source.name(), first.name());
            }
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    if (image.pixelColor(corner + QPoint(dx, dy)) != first) {
                        return QStringLiteral("picture pixel %1,%2 is blurred").arg(x).arg(y);
                    }
                }
            }
        }
    }
    return QString();
}

// How many device pixels of the hint circle's red ring a horizontal line through its middle
// crosses on its left side.
int ringWidth(const QImage& image) {
    int red = 0;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width() / 2; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 160 && c.green() < 100 && c.blue() < 100) ++red;
    }
    return red;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT

  private:
    FixedClock clock;

  private slots:
    void initTestCase() {
        // Without the factor every check below would pass at one to one, or fail for nothing.
        QCOMPARE(qApp->devicePixelRatio(), qreal(scale));
    }

    void mainWindowDoubles() {
        StageWindow w(clock);
        w.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Laid out in the same logical pixels, drawn in twice as many device pixels.
        QCOMPARE(w.client()->size(), QSize(329, 333));
        const QImage client = grabbed(w.client(), "client");
        QCOMPARE(client.size(), QSize(329, 333) * scale);

        // The pieces of the start position and a portrait, pixel by pixel.
        const QImage black = Pictures::get().image(1).toImage();
        const QImage white = Pictures::get().image(2).toImage();
        const QPoint d4 = w.square(27)->geometry().topLeft() + QPoint(1, 1);
        const QPoint e4 = w.square(28)->geometry().topLeft() + QPoint(1, 1);
        QCOMPARE(blocksOf(client, white, d4), QString());
        QCOMPARE(blocksOf(client, black, e4), QString());
        // The portrait's frame covers the picture's last column and row.
        w.showPortrait(7);
        const QImage portrait = grabbed(w.portrait(), "portrait");
        const QImage dog = Pictures::get().image(7).toImage().copy(0, 0, 31, 31);
        QCOMPARE(blocksOf(portrait, dog, QPoint(1, 1)), QString());

        // A square draws a border of one logical pixel: two device pixels of black. (On the
        // board, neighbouring squares' borders lie side by side.)
        const QImage square = grabbed(w.square(0), "square");
        QCOMPARE(square.size(), QSize(34, 34) * scale);
        const int middle = square.height() / 2;
        for (int x = 0; x < scale; ++x)
            QCOMPARE(square.pixelColor(x, middle), QColor(Qt::black));
        QVERIFY(square.pixelColor(scale, middle) != QColor(Qt::black));

        // Hint circles: the ring is as many logical pixels wide as it was set to.
        for (const int width : {1, 3}) {
            w.setHintWidth(0, static_cast<int>(width));
            w.showHint(0, true);
            const QImage hint = grabbed(w.hint(0), width == 1 ? "hint1" : "hint3");
            const int crossed = ringWidth(hint);
            QVERIFY2(crossed >= width * scale - 1 && crossed <= width * scale + 1,
                     qPrintable(QStringLiteral("%1 for width %2").arg(crossed).arg(width)));
        }
    }

    void splashLogoAndFrameDouble() {
        Program program(clock);
        Splash* splash = program.splash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        const QImage image = grabbed(splash, "splash");
        QCOMPARE(image.size(), QSize(265, 126) * scale);
        // The frame: two device pixels of the border colour all round.
        for (int d = 0; d < scale; ++d) {
            QCOMPARE(image.pixelColor(d, image.height() / 2), FramedWindow::borderColour);
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1 - d),
                     FramedWindow::borderColour);
        }
        QCOMPARE(image.pixelColor(scale, image.height() / 2), QColor(Qt::white));
        // The logo, whose top rows stand above the client area: compare what is seen of it.
        const QImage logo = Pictures::get().logo().toImage().copy(0, 8, 261, 122);
        QCOMPARE(blocksOf(image, logo, QPoint(1, 1)), QString());
    }

    // At twice the size the help's own would not fit the screen: it takes what fits, frame
    // and all, centred on the screen's free area.
    void helpFitsTheScreen() {
        HelpWindow help;
        help.open();
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QRect free = help.screen()->availableGeometry();
        QVERIFY(free.width() < HelpWindow::preferred.width() ||
                free.height() < HelpWindow::preferred.height());
        const QRect outer = help.frameGeometry();
        QVERIFY2(free.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                      .arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(outer.width())
                                                      .arg(outer.height())
                                                      .arg(free.width())
                                                      .arg(free.height())));
        QCOMPARE(outer.topLeft(), centredOn(free, outer.size()));
        QCOMPARE(grabbed(&help, "help").size(), help.size() * scale);
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
