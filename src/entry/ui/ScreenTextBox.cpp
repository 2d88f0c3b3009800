#include "entry/ui/ScreenTextBox.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

ScreenTextBox::ScreenTextBox(const QString& objectName, QWidget* parent) : QTextEdit(parent) {
    setObjectName(objectName);
    setAcceptRichText(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A grey edge keeps the two boxes apart on every background colour.
    setStyleSheet(QStringLiteral("ScreenTextBox { border: 2px solid rgb(128, 128, 128); }"));
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(FontPoints);
    f.setBold(true);
    setFont(f);
    document()->setDefaultFont(f);
    document()->setDocumentMargin(4);
}

int ScreenTextBox::lineHeightPixels() const {
    return qRound(LineHeightPoints * logicalDpiY() / 72.0);
}

int ScreenTextBox::heightForLines() const {
    return Lines * lineHeightPixels() + 2 * static_cast<int>(document()->documentMargin()) + 2 * frameWidth() + 2;
}

QTextCharFormat ScreenTextBox::format(const QColor& colour) const {
    QTextCharFormat f;
    f.setFont(font());
    f.setForeground(colour);
    return f;
}

void ScreenTextBox::showText(const QString& text, const QColor& colour, bool keepFinalBreak) {
    const QString shown = !keepFinalBreak && text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
    QTextDocument* doc = document();
    doc->clear();
    QTextCursor c(doc);
    QTextBlockFormat block;
    block.setLineHeight(lineHeightPixels(), QTextBlockFormat::FixedHeight);
    c.setBlockFormat(block);
    c.setBlockCharFormat(format(colour));
    c.insertText(shown, format(colour));
    setTextCursor(c);
}

void ScreenTextBox::colourAt(int position, const QColor& colour) {
    QTextCursor c(document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
}

void ScreenTextBox::appendText(const QString& text, const QColor& colour) {
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(text, format(colour));
    setTextCursor(c);
}

void ScreenTextBox::chop(int count) {
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, count);
    c.removeSelectedText();
    setTextCursor(c);
}

void ScreenTextBox::caretToEnd() {
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
}

void ScreenTextBox::setBackground(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}
