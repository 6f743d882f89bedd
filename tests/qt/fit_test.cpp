// The texts in their real controls under a chosen locale: the program's own binding of the
// catalogues, then every text of the windows and every message of the core measured with the
// control's own font against the room inside it. The window has a fixed layout and cannot grow,
// so a text wider than its control is cut off on the screen.
//
// Usage: qt_fit_test LANG [QtTest options]. An English LANG also sets LANGUAGE=en and expects
// the English catalogue; any other (C, ja_JP.UTF-8) expects today's Japanese.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "face/texts.h"
#include "files/texts.h"
#include "game/coretexts.h"
#include "mission/missions.h"
#include "qt/fonts.h"
#include "qt/language.h"
#include "qt/program.h"
#include "qt/stagewindow.h"
#include "qt/windows.h"
#include "qttest.h"
#include "view/texts.h"

using namespace rumona;
using namespace rumona::qt;
using namespace rumona::qttest;

namespace {

bool english = false;

// Kana, kanji and the corner brackets of speech; the full-width Latin letters of the robot's
// banner are not among them.
bool hasJapanese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) return true;
        if (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) return true;  // half-width kana
    }
    return false;
}

// What the control should show for a text of the code: under English the catalogue's own
// translation, which must exist; under Japanese the very text of the code.
QString expected(std::string_view japanese) {
    if (english && !catalogued(japanese))
        return QStringLiteral("(no English for %1)").arg(qText(japanese));
    return qText(english ? translate(japanese) : japanese);
}

// A control's name as screen readers read it.
QString spoken(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

// The room a label gives its text and the text's width in the label's own font.
struct Measure {
    int width;
    int room;
};
Measure measure(const QLabel* label) {
    return {QFontMetrics(label->font()).horizontalAdvance(label->text()),
            label->contentsRect().width()};
}

void expectFits(const QLabel* label, const char* what, bool listed = true) {
    const Measure m = measure(label);
    if (listed) qInfo("%4d / %3d  %-14s %s", m.width, m.room, what, qPrintable(label->text()));
    QVERIFY2(m.width <= m.room, qPrintable(QStringLiteral("%1 \"%2\" is %3 px wide in %4 px")
                                               .arg(QString::fromUtf8(what), label->text())
                                               .arg(m.width)
                                               .arg(m.room)));
}

// The forms the core gives a text with a placeholder, as it fills it.
std::vector<std::string> shownForms(const ContextText& text) {
    const std::string_view pattern = translate(text);
    std::vector<std::string_view> samples;
    // By value, not by address: a literal's address may differ from one translation unit to the
    // next (GCC gives each its own).
    if (text.text == slotLoaded || text.text == slotNotLoaded || text.text == slotNotSaved) {
        samples = {"1", "2", "3"};
    }
    std::vector<std::string> forms;
    if (samples.empty()) forms.emplace_back(pattern);
    for (const std::string_view sample : samples)
        forms.emplace_back(fill(pattern, sample).text());
    return forms;
}

// The full-width forms of ASCII letters, digits and signs, and the full-width space: the
// Japanese window's banners write them, an English one writes plain ASCII.
bool hasFullWidthAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() == 0x3000 || (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)) return true;
    }
    return false;
}

bool missionTitle(const ContextText& text) {
    for (const Mission& mission : missions) {
        if (text.context.empty() && text.text == mission.title) return true;
    }
    return false;
}

bool turnText(const ContextText& text) {
    const auto same = [&](const ContextText& caption) {
        return text.context == caption.context && text.text == caption.text;
    };
    return same(blackTurn) || same(whiteTurn) || same({{}, editTurn});
}

}  // namespace

class FitTest : public QObject {
    Q_OBJECT

  private:
    FixedClock clock;
    std::unique_ptr<StageWindow> stage;

  private slots:
    void initTestCase() {
        stage = std::make_unique<StageWindow>(clock);
        stage->open();
        stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(stage.get()));
    }
    void cleanupTestCase() { stage.reset(); }

    void theCatalogueOfTheLocaleIsInUse() {
        QCOMPARE(qText(catalogueLanguage()), english ? QStringLiteral("en") : QString());
        QCOMPARE(QGuiApplication::applicationDisplayName(), expected(programName));
        QCOMPARE(stage->windowTitle(), expected(programName));
        for (const ContextText& text : coreTexts()) {
            QVERIFY2(catalogued(text) == english, text.text.data());
        }
    }

    // The font the program gives every control that names none of its own, as the texts are
    // measured in it: ＭＳ Ｐゴシック, or a fallback of its own, in 9 points, not bold; the
    // main window's too.
    void applicationFontIsNinePointsGothic() {
        const QFont font = QApplication::font();
        QCOMPARE(font.families().value(0), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(font.pointSizeF(), 9.0);
        QVERIFY(!font.bold());
        QCOMPARE(QFontInfo(font).pointSizeF(), 9.0);
        QCOMPARE(stage->font(), font);
        QCOMPARE(stage->label(Text::Message)->font(), font);
        QCOMPARE(stage->menuBar()->font(), font);
        VersionDialog dialog(stage.get());
        QCOMPARE(dialog.okButton()->font(), font);
    }

    void headingsFit() {
        const struct {
            const char* name;
            std::string_view japanese;
        } headings[] = {
            {"turnheading", turnCaption},
            {"blackheading", blackCountHeading},
            {"whiteheading", whiteCountHeading},
            {"portraitheading", rivalHeading},
        };
        for (const auto& h : headings) {
            const auto* label = stage->findChild<QLabel*>(QString::fromLatin1(h.name));
            QVERIFY(label);
            QCOMPARE(label->text(), expected(h.japanese));
            expectFits(label, h.name);
        }
    }

    // Every text the core puts on the message lines and the turn label, in every form it takes;
    // the texts that are only heard have no room to fit.
    void coreTextsFitTheirLabels() {
        int shown = 0;
        int texts = 0;
        for (const ContextText& text : coreTexts()) {
            if (heardOnly(text)) continue;
            ++texts;
            const bool turn = turnText(text);
            for (const std::string& form : shownForms(text)) {
                const Text target = turn ? Text::Turn : Text::Message;
                stage->setText(target, form);
                const QLabel* label = stage->label(target);
                QCOMPARE(hasJapanese(label->text()),
                         !english && text.text != editTurn && !missionTitle(text));
                if (english) QVERIFY2(!hasFullWidthAscii(label->text()), form.c_str());
                expectFits(label, turn ? "turn" : "message");
                // Both message lines have the same room; the second is measured as well.
                if (!turn) {
                    stage->setText(Text::Message2, form);
                    expectFits(stage->label(Text::Message2), "message2", false);
                }
                ++shown;
            }
        }
        QVERIFY(shown > texts);
    }

    // The four titles stand in one row of the window's width, none behind the overflow button.
    void menuBarFits() {
        QMenuBar* bar = stage->menuBar();
        const QList<QAction*> titles = bar->actions();
        QCOMPARE(titles.size(), 4);
        const std::string_view japanese[] = {"試合", "機能", "デザイン", "ヘルプ"};
        int needed = 0;
        for (qsizetype i = 0; i < titles.size(); ++i) {
            QCOMPARE(titles[i]->text(), expected(japanese[i]));
            const QRect place = bar->actionGeometry(titles[i]);
            QVERIFY2(!place.isEmpty(), qPrintable(titles[i]->text()));
            needed = std::max(needed, place.right() + 1);
        }
        qInfo("%4d / %3d  menu bar       %s", needed, bar->width(),
              qPrintable(QStringList({titles[0]->text(), titles[1]->text(), titles[2]->text(),
                                      titles[3]->text()})
                             .join(QStringLiteral(" | "))));
        QVERIFY2(needed <= bar->width(), qPrintable(QString::number(needed)));
        QCOMPARE(bar->width(), stage->client()->width());
    }

    // Menus grow with their items, so they are only listed; each item is in the locale's
    // language.
    void menuItemsAreInTheLanguage() {
        const QList<QMenu*> menus = stage->findChildren<QMenu*>();
        QVERIFY(menus.size() >= 8);
        for (const QMenu* menu : menus) {
            if (menu->objectName().isEmpty()) continue;  // Qt's own, behind the overflow button
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                QVERIFY2(hasJapanese(action->text()) ==
                             (!english && !action->text().startsWith(u"Data")),
                         qPrintable(action->text()));
            }
            qInfo("%4d        menu %-9s %s", menu->sizeHint().width(),
                  qPrintable(menu->objectName()), qPrintable(menu->title()));
        }
        QCOMPARE(stage->action(QStringLiteral("save2"))->text(),
                 english ? qText(fill(translate("Data%s"), "2").text()) : QStringLiteral("Data2"));
    }

    void spokenNamesAreInTheLanguage() {
        QCOMPARE(spoken(stage->square(0)), QStringLiteral("a1 ") + expected(squareWords[0]));
        QCOMPARE(spoken(stage->square(27)), QStringLiteral("d4 ") + expected(squareWords[2]));
        QCOMPARE(spoken(stage->square(28)), QStringLiteral("e4 ") + expected(squareWords[1]));
        // A square a hand-edited board file gave a digit of no side.
        stage->showPicture(19, 9);
        QCOMPARE(spoken(stage->square(19)),
                 english ? QStringLiteral("d3 unknown disc 9") : QStringLiteral("d3 不明なコマ 9"));
        stage->showPicture(19, 0);
        QCOMPARE(stage->portrait()->accessibleName(), expected(noRivalName));
        const struct {
            int slot;
            std::string_view japanese;
        } rivals[] = {
            {5, humanRivalName}, {6, ownerRivalName}, {7, dogRivalName}, {8, robotRivalName}};
        for (const auto& r : rivals) {
            stage->showPortrait(r.slot);
            QCOMPARE(stage->portrait()->accessibleName(), expected(r.japanese));
        }
        stage->showPortrait(0);
        // The side controls read by their headings, the turn in whole words.
        const struct {
            Text label;
            QString name;
        } sides[] = {{Text::BlackCount, qText(fill(translate(blackCountName), "2").text())},
                     {Text::WhiteCount, qText(fill(translate(whiteCountName), "2").text())},
                     {Text::Turn, expected(editTurnName)}};
        for (const auto& side : sides) {
            const QString name = stage->label(side.label)->accessibleName();
            QCOMPARE(name, side.name);
            QVERIFY2(hasJapanese(name) != english, qPrintable(name));
        }
        stage->setText(Text::Turn, translate(blackTurn));
        QCOMPARE(stage->label(Text::Turn)->accessibleName(), expected(blackTurnName));
        stage->setText(Text::Turn, translate(whiteTurn));
        QCOMPARE(stage->label(Text::Turn)->accessibleName(), expected(whiteTurnName));
        stage->setText(Text::Turn, translate(editTurn));
        Splash splash;
        QCOMPARE(splash.logo()->accessibleName(),
                 english ? qText(fill(translate(logoName), RUMONA_VERSION).text())
                         : QStringLiteral("ルモナ " RUMONA_VERSION));
    }

    void versionDialogFits() {
        VersionDialog dialog(stage.get());
        const struct {
            int line;
            QString text;
        } lines[] = {
            {0, expected(productLine)},
            {1, english ? qText(fill(translate(versionLine), RUMONA_VERSION).text())
                        : QStringLiteral("<ﾊﾞｰｼﾞｮﾝ>  " RUMONA_VERSION)},
            {3, expected(mailLine)},
            {5, expected(webLine)},
        };
        for (const auto& l : lines) {
            QCOMPARE(dialog.line(l.line)->text(), l.text);
            expectFits(dialog.line(l.line),
                       qPrintable(QStringLiteral("version line %1").arg(l.line)));
        }
        QPushButton* ok = dialog.okButton();
        QCOMPARE(ok->text(), expected(okCaption));
        qInfo("%4d / %3d  version button %s", ok->sizeHint().width(), ok->width(),
              qPrintable(ok->text()));
        QVERIFY(ok->sizeHint().width() <= ok->width());
    }

    void helpIsInTheLanguage() {
        HelpWindow help;
        // The window system follows the caption with the program's name, so the caption does
        // not name it again.
        QCOMPARE(help.windowTitle(), expected(helpCaption));
        QVERIFY(!help.windowTitle().contains(QGuiApplication::applicationDisplayName()));
        QCOMPARE(help.browser()->documentTitle(),
                 english ? QStringLiteral("Rumona Help") : QStringLiteral("ルモナ ヘルプ"));
        QCOMPARE(hasJapanese(help.browser()->toPlainText()), !english);
    }
};

int main(int argc, char** argv) {
    if (argc < 2 || std::strncmp(argv[1], "-", 1) == 0) {
        std::fprintf(stderr, "usage: qt_fit_test LANG [QtTest options]\n");
        return 2;
    }
    // The standard choice by locale, with nothing else in the environment to override it.
    const char* lang = argv[1];
    english = std::strncmp(lang, "en", 2) == 0;
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    if (english) setenv("LANGUAGE", "en", 1);
    setenv("LANG", lang, 1);
    argv[1] = argv[0];

    int qtArgc = argc - 1;
    QApplication app(qtArgc, argv + 1);
    if (std::strcmp(std::setlocale(LC_MESSAGES, nullptr), lang) != 0) {
        std::fprintf(stderr, "the locale %s is not generated on this machine: scripts/setup test\n",
                     lang);
        return 1;
    }
    // The program's own start; the test is no program in the build's top folder, so the
    // catalogues are named.
    const QString bound = startApplication(QStringLiteral(RUMONA_LOCALE_DIR));
    if (bound != QStringLiteral(RUMONA_LOCALE_DIR)) return 1;
    FitTest test;
    return QTest::qExec(&test, qtArgc, argv + 1);
}

#include "fit_test.moc"
