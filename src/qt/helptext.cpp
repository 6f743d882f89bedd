#include "qt/helptext.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

namespace rumona::qt {

namespace {

// What stands after a block: a space between two cells of a table's row, which is read as one
// line, else a line's end.
QChar after(const QTextBlock& block) {
    QTextCursor cursor(block);
    if (const QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        if (cell.column() < table->columns() - 1 &&
            cell.lastCursorPosition().position() == block.position() + block.length() - 1)
            return QLatin1Char(' ');
    }
    return QLatin1Char('\n');
}

// The text between two places of the document as a screen reader reads it, one character for
// each place, as the offsets count them.
QString plain(const QTextDocument* document, int start, int end) {
    QString text;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        const int separator = block.position() + block.length() - 1;
        const int from = std::max(start, block.position());
        const int to = std::min(end, separator);
        if (to > from) text += block.text().mid(from - block.position(), to - from);
        if (separator >= start && separator < end) text += after(block);
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

class HelpTextInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit HelpTextInterface(HelpText* text)
        : QAccessibleWidget(text, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(int start, int end) const override { return plain(document(), start, end); }
    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    int characterCount() const override { return document()->characterCount() - 1; }

    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(position);
        browser()->setTextCursor(cursor);
        browser()->ensureCursorVisible();
    }
    void selection(int, int* start, int* end) const override {
        const QTextCursor cursor = browser()->textCursor();
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(const_cast<QTextDocument*>(document()));
        cursor.setPosition(offset);
        QRect r = browser()->cursorRect(cursor);
        r.setWidth(qMax(1, browser()->fontMetrics().averageCharWidth()));
        return QRect(browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = browser()->viewport()->mapFromGlobal(point);
        return browser()->cursorForPosition(at).position();
    }
    void scrollToSubstring(int start, int end) override {
        setSelection(0, start, end);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset + 1;
        return {};
    }

    // A line is what shows on one line of the window; a row of a table is read as one line, its
    // cells in order, as the eye reads it across. The range takes in a paragraph's end, the text
    // leaves it out: Orca reads as many characters from the line's start as the text has.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        QTextCursor cursor(const_cast<QTextDocument*>(document()));
        cursor.setPosition(qBound(0, offset, characterCount()));
        if (QTextTable* table = cursor.currentTable()) {
            const int row = table->cellAt(cursor).row();
            *start = table->cellAt(row, 0).firstCursorPosition().position();
            const int last =
                table->cellAt(row, table->columns() - 1).lastCursorPosition().position();
            *end = last + 1;
            return plain(document(), *start, last);
        }
        const QTextBlock block = cursor.block();
        const QTextLayout* layout = block.layout();
        const int inBlock = cursor.position() - block.position();
        const QTextLine line =
            layout != nullptr ? layout->lineForTextPosition(inBlock) : QTextLine();
        if (!line.isValid()) {
            *start = block.position();
            *end = block.position() + block.length();
            return plain(document(), *start, *end - 1);
        }
        *start = block.position() + line.textStart();
        const bool last = line.lineNumber() == layout->lineCount() - 1;
        *end = *start + line.textLength() + (last ? 1 : 0);
        return plain(document(), *start, *start + line.textLength());
    }

  private:
    const QTextBrowser* browser() const { return static_cast<const QTextBrowser*>(widget()); }
    QTextBrowser* browser() { return static_cast<QTextBrowser*>(widget()); }
    const QTextDocument* document() const { return browser()->document(); }
};

}  // namespace

HelpText::HelpText(QWidget* parent) : QTextBrowser(parent) {
    // A link followed takes the caret to the heading it names, where the reading goes on, and
    // that heading to the top of the view. Queued, after the browser's own try at the scroll.
    connect(this, &QTextBrowser::anchorClicked, this, &HelpText::caretTo, Qt::QueuedConnection);
}

void HelpText::caretTo(const QUrl& link) {
    const QString name = link.fragment();
    if (name.isEmpty()) return;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (!block.charFormat().anchorNames().contains(name)) continue;
        setTextCursor(QTextCursor(block));
        // Where the block stands, rather than scrollToAnchor, which finds no place for an anchor
        // where the caret is not drawn.
        const QRectF place = document()->documentLayout()->blockBoundingRect(block);
        verticalScrollBar()->setValue(qRound(place.top()));
        return;
    }
}

QAccessibleInterface* helpTextInterface(const QString& key, QObject* object) {
    if (key == QLatin1String(HelpText::staticMetaObject.className()))
        return new HelpTextInterface(static_cast<HelpText*>(object));
    return nullptr;
}

}  // namespace rumona::qt
