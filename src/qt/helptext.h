// The help's text: a page that follows its links as a browser does, and that a screen reader
// reads as a document, line by line under the caret.
#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace rumona::qt {

// Qt tells screen readers that a text browser is a label, whose caret Orca follows without a
// word; this one is a read-only text, whose lines Orca reads as the arrow keys move the caret.
class HelpText : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpText(QWidget* parent);

  private:
    void caretTo(const QUrl& link);
};

// The help text's accessible interface, for the factory of accessibility.cpp; null for any
// other object.
QAccessibleInterface* helpTextInterface(const QString& key, QObject* object);

}  // namespace rumona::qt
