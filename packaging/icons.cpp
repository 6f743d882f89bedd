// Renders the program's 32 x 32 icon into the PNG files of the desktop's icon theme: the picture
// as drawn, and enlargements by whole factors that keep its pixels square (nearest neighbour),
// so the pixel art stays crisp in menus and software centres that ask for larger icons.
//
// Usage: rumona-icons ICON.xpm OUTDIR SIZE...   writes OUTDIR/SIZExSIZE/apps/rumona.png
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.xpm OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || icon.width() != 32 || icon.height() != 32) {
        std::fprintf(stderr, "%s: not a 32 x 32 picture\n", argv[1]);
        return 1;
    }
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size < 32 || size % 32 != 0) {
            std::fprintf(stderr, "%s: sizes are whole multiples of 32\n", argv[i]);
            return 2;
        }
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder)) return 1;
        const QImage scaled =
            argb.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(folder + QStringLiteral("/rumona.png"), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
