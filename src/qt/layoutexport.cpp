// Writes the windows' layout (face/layout.h) in pixels as JSON, for the end-to-end tests, which
// find the program's controls by where they stand.
//
// Usage: rumona-layout FILE
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <span>

#include "face/layout.h"

namespace {

using rumona::face::Rect;
using rumona::face::Size;
using namespace rumona::face::layout;

// The order is the contract: x, y, width, height, with no keys, so a reader has to go by position.
QJsonArray json(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

QJsonArray json(Size s) {
    return {s.width, s.height};
}

// A square's place in the array is its index in the grid, 0 to 63, so the order must stay that of
// pixels(i).
QJsonArray json(const Grid& grid) {
    QJsonArray all;
    for (int i = 0; i < 64; ++i)
        all.append(json(grid.pixels(i)));
    return all;
}

// Keyed by name, so names within one list must differ: inserting a second place of the same name
// would replace the first.
QJsonObject json(std::span<const Place* const> places) {
    QJsonObject all;
    for (const Place* p : places)
        all.insert(QString::fromLatin1(p->name), json(p->pixels()));
    return all;
}

QJsonObject json(std::span<const Place> places) {
    QJsonObject all;
    for (const Place& p : places)
        all.insert(QString::fromLatin1(p.name), json(p.pixels()));
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rumona-layout FILE\n");
        return 2;
    }
    // The OK button stands apart from the lines in the layout, so it is added to their object and
    // found under "places" like them.
    QJsonObject version = json(std::span<const Place>(version::lines));
    version.insert(QString::fromLatin1(version::okButton.name), json(version::okButton.pixels()));
    const QJsonObject all{
        {QStringLiteral("stage"),
         QJsonObject{{QStringLiteral("client"), json(stage::client.pixels())},
                     {QStringLiteral("places"), json(std::span<const Place* const>(stage::places))},
                     {QStringLiteral("squares"), json(stage::squares)},
                     {QStringLiteral("hints"), json(stage::hints)}}},
        {QStringLiteral("splash"),
         QJsonObject{{QStringLiteral("client"), json(splash::client.pixels())},
                     {QStringLiteral("places"), QJsonObject{{QString::fromLatin1(splash::logo.name),
                                                             json(splash::logo.pixels())}}}}},
        {QStringLiteral("version"),
         QJsonObject{{QStringLiteral("client"), json(version::client.pixels())},
                     {QStringLiteral("places"), version}}},
    };
    QFile out(QString::fromLocal8Bit(argv[1]));
    // QFile buffers what it writes, so an error such as a full disk may show only at the flush;
    // without it the program could end with 0 and leave a broken file. Truncate drops the rest of
    // a longer earlier file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(QJsonDocument(all).toJson()) < 0 || !out.flush()) {
        std::fprintf(stderr, "rumona-layout: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
