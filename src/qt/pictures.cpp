/*
 * Loads the pictures compiled into the program, draws the title logo with QPainter and hands both
 * out from one shared object. The first call of get() does all the work, and later calls only read
 * the result. Pixmaps need the application object, so that first call must come after it exists.
 */
#include "qt/pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "qt/fonts.h"

// Resources compiled into a static library must be registered by hand.
static void registerResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // rumona::qt.
    Q_INIT_RESOURCE(resources);
}

namespace rumona::qt {

namespace {

QPixmap picture(const char* name) {
    return QPixmap(QStringLiteral(":/pictures/%1.xpm").arg(name));
}

// The title logo of the splash: the name over a row of pieces, with the version.
QPixmap drawLogo() {
    QPixmap logo(261, 130);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // An olive strip of board with pieces along the bottom.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(128, 128, 0));
    p.drawRect(QRectF(14, 80, 233, 30));
    p.setBrush(QColor(128, 0, 0));
    p.drawRect(QRectF(14, 110, 233, 8));
    // Pieces 1, 4 and 7 are white, the others black. The last starts at 20 + 7 * 28.5 = 219.5 and
    // ends at 243.5, inside the strip's right edge at 247.
    for (int i = 0; i < 8; ++i) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(i % 3 == 1 ? Qt::white : Qt::black);
        p.drawEllipse(QRectF(20 + i * 28.5, 83, 24, 24));
    }

    QFont title = pGothic(30, true);
    p.setFont(title);
    // A faint shadow, 3 pixels right and down, drawn first so that the name covers it.
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(QRectF(3, 14, 261, 60), Qt::AlignCenter, QStringLiteral("ルモナ"));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRectF(0, 11, 261, 60), Qt::AlignCenter, QStringLiteral("ルモナ"));

    p.setFont(pGothic(8, true));
    p.setPen(QColor(0, 128, 128));
    p.drawText(QRectF(0, 62, 255, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Version " RUMONA_VERSION));
    return logo;
}

}  // namespace

const Pictures& Pictures::get() {
    static const Pictures pictures;
    return pictures;
}

Pictures::Pictures() {
    // Must come before the first picture(): an unregistered path gives a null pixmap and no error.
    registerResources();
    numbered[1] = picture("disc_black");
    numbered[2] = picture("disc_white");
    numbered[3] = picture("edge_black");
    numbered[4] = picture("edge_white");
    numbered[5] = picture("face_smile");
    numbered[6] = picture("owner");
    numbered[7] = picture("dog");
    numbered[8] = picture("robot");
    const QPixmap icon32 = picture("icon");
    windowIcon.addPixmap(icon32);
    windowIcon.addPixmap(icon32.scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation));
    titleLogo = drawLogo();
}

QPixmap Pictures::sharp(const QPixmap& picture, qreal ratio) {
    if (picture.isNull() || ratio == picture.devicePixelRatio()) return picture;
    // A 32 by 32 picture at ratio 2 becomes 64 by 64, and setting the ratio below keeps it 32 by
    // 32 in the layout.
    QPixmap enlarged =
        picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(ratio);
    return enlarged;
}

const QPixmap& Pictures::image(int picture) const {
    // The sign is checked before the cast to an unsigned index.
    if (picture < 0 || picture >= static_cast<int>(numbered.size())) return none;
    return numbered[static_cast<std::size_t>(picture)];
}

}  // namespace rumona::qt
