#include "entry/ui/ScreenTextBox.h"

#include <QAbstractTextDocumentLayout>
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
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(128, 128, 128));
    setPalette(p);
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(FontPoints);
    f.setBold(true);
    setFont(f);
    document()->setDefaultFont(f);
    document()->setDocumentMargin(4);
    // The document layout asks for a repaint from a changed character down to the bottom of the
    // box. Every change here is one of the calls below, and each repaints just what it changed,
    // so a typed character costs the repaint of that character, not of the box.
    QObject::disconnect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, nullptr, nullptr);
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

QRect ScreenTextBox::characterRect(int position) const {
    QTextCursor c(document());
    c.setPosition(position);
    const QRect from = cursorRect(c);
    c.setPosition(position + 1);
    const QRect to = cursorRect(c);
    // A little more than the glyph, for bold overhang and the caret on either side.
    const int slack = 3;
    if (to.top() == from.top())
        return QRect(from.left() - slack, from.top(), to.right() - from.left() + 2 * slack, from.height());
    // A line break: the rest of its line and the caret at the start of the next one.
    return QRect(from.left() - slack, from.top(), viewport()->width(), from.height()) |
           to.adjusted(-slack, 0, slack, 0);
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
    viewport()->update();
}

void ScreenTextBox::colourAt(int position, const QColor& colour) {
    QTextCursor c(document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
    viewport()->update(characterRect(position));
}

void ScreenTextBox::appendText(const QString& text, const QColor& colour) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    const int from = c.position();
    c.insertText(text, format(colour));
    QRect changed;
    for (int p = from; p < c.position(); ++p)
        changed |= characterRect(p);
    viewport()->update(changed);
}

void ScreenTextBox::chop(int count) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QRect changed;
    for (int p = c.position() - count; p < c.position(); ++p)
        changed |= characterRect(p);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, count);
    c.removeSelectedText();
    viewport()->update(changed);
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
