// Measures every text of a catalogue with the fonts of the game's window against the width of
// the control that shows it, at the window's fixed sizes. The window cannot grow, so a text
// that is wider than its control is cut off on the screen.
//
// Usage: rumona-fit [--all] file.po       checks the catalogue; --all also lists texts that fit
//        rumona-fit --try control text...  measures texts for one control (see `controls`)
//
// Exits 1 when a translated text is too wide or written in full-width letters, digits or spaces,
// when the catalogue lacks a text the game shows or holds one this table does not know, or when
// an entry is untranslated or fuzzy.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "face/layout.h"
#include "face/menus.h"
#include "face/texts.h"
#include "game/textlists.h"
#include "qt/fonts.h"
#include "qt/geometry.h"

namespace {

using rumona::qt::applicationFont;
using rumona::qt::gothic;
using rumona::qt::pGothic;
namespace layout = rumona::face::layout;
using rumona::qt::pixels;

// How a control shows its text. A limit of 0 means the control grows with its text (menu
// items, window titles, names and announcements for screen readers, the command line's usage
// text): those are listed, not judged.
struct Control {
    const char* name;
    // Widths are measured in this font, except for the button, which is measured as a whole widget
    // by buttonwidth().
    QFont font;
    // A text exactly as wide as the limit still fits; main() counts a fault from one pixel more.
    int limit;  // pixels available to the text
};

// The pixels a control of the layout gives its text; a label with a one-pixel box frame loses
// two.
int room(const layout::Place& place, int frame = 0) {
    return place.pixels().width - frame;
}

// The window's own fonts and sizes.
std::map<QString, Control> controls() {
    namespace stage = layout::stage;
    namespace version = layout::version;
    return {
        {"message", {"message line", applicationFont(), room(stage::message)}},
        {"turn", {"turn label (boxed)", gothic(14.25, true), room(stage::turn, 2)}},
        {"heading", {"heading label", pGothic(9, true), room(stage::turnHeading)}},
        {"version0", {"version line 0", pGothic(9, true), room(version::lines[0])}},
        {"version1", {"version line 1", pGothic(9, true), room(version::lines[1])}},
        {"version3", {"version line 3", pGothic(9, true), room(version::lines[2])}},
        {"version5", {"version line 5", pGothic(9, true), room(version::lines[4])}},
        {"button", {"version dialog's button", applicationFont(), room(version::okButton)}},
        {"menubar", {"menu bar title", applicationFont(), 0}},
        {"menu", {"menu item", applicationFont(), 0}},
        {"title", {"window title", applicationFont(), 0}},
        {"spoken", {"name for screen readers", applicationFont(), 0}},
        {"announced", {"announcement for screen readers", applicationFont(), 0}},
        {"terminal", {"rumona --help in a terminal", applicationFont(), 0}},
    };
}

struct Text {
    std::string_view context;  // msgctxt, or empty
    std::string_view japanese;
    const char* control;
    std::vector<std::string_view> samples;  // what the code puts in for %s
};

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the code puts in for the %s of a core text that a control shows.
std::vector<std::string_view> samplesOf(std::string_view text) {
    using namespace rumona;
    for (const std::string_view slot : {slotNotSaved, slotNotLoaded, slotLoaded, slotSaved}) {
        if (text == slot) return {"1", "2", "3"};
    }
    if (text == missionTitleSaid) return {"1", "7"};
    if (text == unknownPiece) return {"3", "9"};
    return {};
}

// The control of a core text: the turn label's captions, the squares' spoken names, else the
// message lines, or nothing but the ear for the texts only screen readers hear.
const char* controlOf(const rumona::ContextText& text, rumona::Heard heard) {
    using namespace rumona;
    for (const ContextText caption : {blackTurn, whiteTurn, ContextText{{}, editTurn}}) {
        if (text.context == caption.context && text.text == caption.text) return "turn";
    }
    if (text.context.empty()) {
        for (const std::string_view word : squareWords) {
            if (text.text == word) return "spoken";
        }
        if (text.text == unknownPiece || text.text == playableName) return "spoken";
    }
    return heard == Heard::Yes ? "announced" : "message";
}

// The menus' captions as the face's rows hold them, each once: the titles of the menu bar, in
// their order, and the rest as menu items, a board file's with its numbers.
void addMenus(std::vector<Text>& all) {
    namespace face = rumona::face;
    for (const face::MenuRow& row : face::menuRows) {
        if (row.kind == face::MenuRow::Separator) continue;
        const bool listed = std::any_of(all.begin(), all.end(), [&](const Text& text) {
            return text.context.empty() && text.japanese == row.caption;
        });
        if (listed) continue;  // "ヘルプ" is also the help window's caption
        std::vector<std::string_view> samples;
        if (row.kind == face::MenuRow::BoardFiles)
            samples.assign(face::slotDigits.begin(), face::slotDigits.end());
        all.push_back({{}, row.caption, row.depth == 0 ? "menubar" : "menu", samples});
    }
}

// Every text the game shows, by the control that shows it: the core's from the game's own list,
// the Qt program's from its texts (face/texts.h), and the menus' from the face's rows.
const std::vector<Text>& texts() {
    using namespace rumona;
    static const std::vector<Text> all = [] {
        static constexpr rumona::TextList core = rumona::gatherCoreTexts();
        std::vector<Text> list{
            {{}, programName, "title", {}},
            {{}, logoName, "spoken", {RUMONA_VERSION}},
            {{}, programSummary, "terminal", {}},
            {{}, turnCaption, "heading", {}},
            {{}, blackCountHeading, "heading", {}},
            {{}, whiteCountHeading, "heading", {}},
            {{}, rivalHeading, "heading", {}},
            {{}, noRivalName, "spoken", {}},
            {{}, humanRivalName, "spoken", {}},
            {{}, ownerRivalName, "spoken", {}},
            {{}, dogRivalName, "spoken", {}},
            {{}, robotRivalName, "spoken", {}},
            {{}, blackCountName, "spoken", {"2", "64"}},
            {{}, whiteCountName, "spoken", {"2", "64"}},
            {{}, blackTurnName, "spoken", {}},
            {{}, whiteTurnName, "spoken", {}},
            {{}, editTurnName, "spoken", {}},
            {{}, productLine, "version0", {}},
            {{}, versionLine, "version1", {RUMONA_VERSION}},
            {{}, mailLine, "version3", {}},
            {{}, webLine, "version5", {}},
            {{}, okCaption, "button", {}},
            {{}, closeCaption, "button", {}},
        };
        for (std::size_t i = 0; i < core.size; ++i) {
            const rumona::ContextText& text = core.texts[i];
            // The list holds a text once per table entry: four missions share an objective.
            const auto same = [&](const Text& t) {
                return t.context == text.context && t.japanese == text.text;
            };
            if (std::any_of(list.begin(), list.end(), same)) continue;
            list.push_back(
                {text.context, text.text, controlOf(text, core.heard[i]), samplesOf(text.text)});
        }
        addMenus(list);
        return list;
    }();
    return all;
}

// ---- reading a catalogue ----------------------------------------------------------------

struct Entry {
    // Empty for an entry without a msgctxt line.
    QString context;
    QString id;
    QString translation;
    // Counts as a fault in main() even when a translation is present.
    bool fuzzy = false;
    // Set by main() when a row of texts() finds this entry; whatever is still unset afterwards is
    // reported as UNKNOWN.
    bool used = false;
};

// Joins context and id with the character 4, the separator gettext itself uses in compiled
// catalogues. Context "turn" with id 黒 thus differs from a plain 黒, which is its own key. The
// reader and the lookup in main() both have to build their keys here, or nothing would be found.
QString key(const QString& context, const QString& id) {
    return context.isEmpty() ? id : context + QChar(4) + id;
}

// Expects the text with its surrounding quotes and drops the first and last character by the
// bounds of the loop. A backslash is removed and the character after it taken: n and t become
// newline and tab, others such as a quote or a second backslash stand for themselves. The six
// characters "a\"b" come out as the three a"b.
QString unquote(QStringView quoted) {
    QString out;
    for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
        QChar c = quoted[i];
        // The bound keeps the closing quote from being taken as the escaped character.
        if (c == u'\\' && i + 2 < quoted.size()) {
            c = quoted[++i];
            if (c == u'n') c = u'\n';
            if (c == u't') c = u'\t';
        }
        out += c;
    }
    return out;
}

// A PO file's entries by context and id; obsolete entries (#~) and the header are left out.
// Only the first form of a plural entry is read: the game has none.
std::optional<std::map<QString, Entry>> readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    std::map<QString, Entry> entries;
    Entry current;
    QString* field = nullptr;
    bool translated = false;  // the current entry's msgstr has been read
    const auto finish = [&] {
        if (!current.id.isEmpty()) entries[key(current.context, current.id)] = current;
        current = Entry{};
        field = nullptr;
        translated = false;
    };
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const bool starts = line.isEmpty() || line.startsWith(u'#') ||
                            line.startsWith(u"msgctxt ") || line.startsWith(u"msgid ");
        if (starts && translated) finish();
        if (line.startsWith(u"#,") && line.contains(u"fuzzy")) {
            current.fuzzy = true;
        } else if (line.startsWith(u"msgctxt ")) {
            field = &current.context;
            *field = unquote(QStringView(line).mid(8));
        } else if (line.startsWith(u"msgid ")) {
            field = &current.id;
            *field = unquote(QStringView(line).mid(6));
        } else if (line.startsWith(u"msgstr ") || line.startsWith(u"msgstr[0] ")) {
            field = &current.translation;
            *field = unquote(QStringView(line).mid(line.indexOf(u' ') + 1));
            translated = true;
        } else if (line.startsWith(u"msgid_plural ") || line.startsWith(u"msgstr[")) {
            field = nullptr;
        } else if (line.startsWith(u'"') && field != nullptr) {
            *field += unquote(line);
        }
    }
    finish();
    return entries;
}

// ---- measuring ---------------------------------------------------------------------------

// The widest of the forms the code can show: each sample in place of %s.
int widest(const QFontMetrics& metrics, const QString& text,
           const std::vector<std::string_view>& samples) {
    if (samples.empty()) return metrics.horizontalAdvance(text);
    int most = 0;
    for (const std::string_view sample : samples) {
        QString shown = text;
        shown.replace(QStringLiteral("%s"), fromUtf8(sample));
        most = std::max(most, metrics.horizontalAdvance(shown));
    }
    return most;
}

int buttonWidth(const QString& text) {
    QPushButton button(text);
    button.setFont(applicationFont());
    return button.sizeHint().width();
}

// The menu bar must hold its titles in the window's width; titles that do not fit go behind
// an overflow button.
bool menuBarFits(const std::vector<QString>& titles, int& needed) {
    QMainWindow window;
    auto* area = new QWidget(&window);
    area->setFixedSize(pixels(layout::stage::client));
    window.setCentralWidget(area);
    std::vector<QAction*> actions;
    for (const QString& title : titles)
        actions.push_back(window.menuBar()->addMenu(title)->menuAction());
    window.show();
    QApplication::processEvents();
    bool fits = true;
    needed = 0;
    for (QAction* action : actions) {
        const QRect place = window.menuBar()->actionGeometry(action);
        needed = std::max(needed, place.right() + 1);
        if (place.isEmpty() || place.right() >= window.menuBar()->width()) fits = false;
    }
    return fits;
}

int tryTexts(const QString& name, const QStringList& words) {
    const auto all = controls();
    const auto found = all.find(name);
    if (found == all.end()) {
        std::fprintf(stderr, "unknown control %s\n", qPrintable(name));
        return 2;
    }
    const Control& control = found->second;
    const QFontMetrics metrics(control.font);
    for (const QString& word : words) {
        const int width = name == u"button" ? buttonWidth(word) : metrics.horizontalAdvance(word);
        std::printf("%4d / %3d  %s\n", width, control.limit, qPrintable(word));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(applicationFont());
    QStringList args = QApplication::arguments().mid(1);

    if (args.size() >= 2 && args[0] == u"--try") return tryTexts(args[1], args.mid(2));
    const bool all = args.removeAll(QStringLiteral("--all")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: rumona-fit [--all] file.po | --try control text...\n");
        return 2;
    }
    auto catalogue = readCatalogue(args[0]);
    if (!catalogue) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
        return 2;
    }

    const auto kinds = controls();
    for (const char* name : {"message", "turn", "heading"}) {
        const Control& c = kinds.at(name);
        const QFontInfo info(c.font);
        std::printf("font of the %s: %s %.2f pt%s, %d px\n", c.name, qPrintable(info.family()),
                    info.pointSizeF(), info.bold() ? " bold" : "", info.pixelSize());
    }

    int faults = 0;
    std::vector<QString> titles;
    std::vector<QString> japaneseTitles;
    for (const Text& text : texts()) {
        const QString japanese = fromUtf8(text.japanese);
        const QString context = fromUtf8(text.context);
        const auto found = catalogue->find(key(context, japanese));
        if (found == catalogue->end()) {
            std::printf("MISSING     %s\n", qPrintable(japanese));
            ++faults;
            continue;
        }
        Entry& entry = found->second;
        entry.used = true;
        if (entry.translation.isEmpty() || entry.fuzzy) {
            std::printf("%s %s\n", entry.fuzzy ? "FUZZY      " : "UNTRANSLATED",
                        qPrintable(japanese));
            ++faults;
            continue;
        }
        // The Japanese window writes its banners in full-width letters and digits ("ＭＩＳＳＩＯＮ
        // １"); a catalogue of this table's languages writes them in ASCII ("MISSION 1").
        const bool fullWidth =
            std::any_of(entry.translation.begin(), entry.translation.end(), [](QChar c) {
                return c.unicode() == 0x3000 || (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E);
            });
        if (fullWidth) {
            std::printf("FULL-WIDTH  %s (ASCII letters, digits and spaces in its place)\n",
                        qPrintable(entry.translation));
            ++faults;
        }
        const Control& control = kinds.at(QString::fromUtf8(text.control));
        if (QString::fromUtf8(text.control) == u"menubar") {
            titles.push_back(entry.translation);
            japaneseTitles.push_back(japanese);
        }
        const QFontMetrics metrics(control.font);
        const bool button = QString::fromUtf8(text.control) == u"button";
        const int width = button ? buttonWidth(entry.translation)
                                 : widest(metrics, entry.translation, text.samples);
        const int before = button ? buttonWidth(japanese) : widest(metrics, japanese, text.samples);
        const bool over = control.limit > 0 && width > control.limit;
        if (over) ++faults;
        if (over || all) {
            std::printf("%s %4d (ja %4d) / %s  %s\n", over ? "TOO WIDE   " : "           ", width,
                        before,
                        control.limit > 0 ? qPrintable(QString::number(control.limit)) : "free",
                        qPrintable(entry.translation));
        }
    }
    for (const auto& [k, entry] : *catalogue) {
        if (!entry.used) {
            std::printf("UNKNOWN     %s (not shown by the game, or missing from this table)\n",
                        qPrintable(entry.id));
            ++faults;
        }
    }
    int needed = 0;
    if (!menuBarFits(titles, needed)) {
        std::printf("TOO WIDE    menu bar needs %d px of %d\n", needed,
                    layout::stage::client.pixels().width);
        ++faults;
    } else {
        int japaneseNeeded = 0;
        menuBarFits(japaneseTitles, japaneseNeeded);
        std::printf("menu bar: %d px (ja %d) of %d\n", needed, japaneseNeeded,
                    layout::stage::client.pixels().width);
    }
    std::printf("%d texts, %d faults\n", static_cast<int>(texts().size()), faults);
    return faults == 0 ? 0 : 1;
}
