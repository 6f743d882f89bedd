#include "qt/pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "face/pictures.h"
#include "qt/fonts.h"
#include "qt/language.h"

namespace rumona::qt {

namespace {

QColor paint(Rgb c, int alpha = 255) {
    return QColor(c.r, c.g, c.b, alpha);
}

QRectF box(face::logo::Box b, double dx = 0, double dy = 0) {
    return {b.left + dx, b.top + dy, b.width, b.height};
}

// The title logo of the splash: the name over a row of pieces, with the version.
QPixmap drawLogo() {
    namespace logo = face::logo;
    QPixmap drawn(logo::width, logo::height);
    drawn.fill(paint(logo::background));
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(Qt::black, logo::outline));
    p.setBrush(paint(logo::olive));
    p.drawRect(box(logo::strip));
    p.setBrush(paint(face::maroon));
    p.drawRect(box(logo::base));
    for (int i = 0; i < logo::pieceCount; ++i) {
        p.setPen(QPen(paint(logo::pieceOutline), 1));
        p.setBrush(logo::whitePiece(i) ? Qt::white : Qt::black);
        p.drawEllipse(box(logo::firstPiece, i * logo::piecePitch));
    }

    p.setFont(pGothic(logo::titlePoints, true));
    p.setPen(paint(logo::shadow, logo::shadowAlpha));
    p.drawText(box(logo::titleBox, logo::shadowOffset, logo::shadowOffset), Qt::AlignCenter,
               qText(logo::title));
    p.setPen(paint(face::maroon));
    p.drawText(box(logo::titleBox), Qt::AlignCenter, qText(logo::title));

    p.setFont(pGothic(logo::versionPoints, true));
    p.setPen(paint(logo::versionColour));
    p.drawText(box(logo::versionBox), Qt::AlignRight | Qt::AlignVCenter, qText(logo::version));
    return drawn;
}

}  // namespace

const Pictures& Pictures::get() {
    static const Pictures pictures;
    return pictures;
}

Pictures::Pictures() {
    for (const face::NumberedPicture& picture : face::pictures)
        numbered[static_cast<std::size_t>(picture.number)] = QPixmap(picture.pixels);
    const QPixmap icon32(face::icon);
    windowIcon.addPixmap(icon32);
    windowIcon.addPixmap(icon32.scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation));
    titleLogo = drawLogo();
}

QPixmap Pictures::sharp(const QPixmap& picture, qreal ratio) {
    if (picture.isNull() || ratio == picture.devicePixelRatio()) return picture;
    QPixmap enlarged =
        picture.scaled(picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(ratio);
    return enlarged;
}

const QPixmap& Pictures::image(int picture) const {
    if (picture < 0 || picture >= static_cast<int>(numbered.size())) return none;
    return numbered[static_cast<std::size_t>(picture)];
}

}  // namespace rumona::qt
