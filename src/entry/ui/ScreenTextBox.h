#pragma once

#include <QTextEdit>

// One of the two text boxes of the screen-to-screen window: the source box `Rtx` and the typing
// box `Rtx2`. Text in "宋体" bold with an exact line height of 27 points, coloured character by
// character. The window changes the text only through these calls; a changed character is
// recoloured where it stands, so one key never lays out the whole page again.
class ScreenTextBox : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int LineHeightPoints = 27;
    static constexpr int FontPoints = 14;
    static constexpr int Lines = 7;

    ScreenTextBox(const QString& objectName, QWidget* parent);

    // The whole text in one colour ("\n" ends a line). The break after a page's last line is
    // left out unless the text is being typed (it would only add an empty eighth line).
    void showText(const QString& text, const QColor& colour, bool keepFinalBreak = false);
    // The colour of the one character at `position`.
    void colourAt(int position, const QColor& colour);
    // Text added at the end, in `colour`.
    void appendText(const QString& text, const QColor& colour);
    // The last `count` characters removed.
    void chop(int count);
    // Background of the box.
    void setBackground(const QColor& colour);
    // Height of the seven lines with the box's margins.
    int heightForLines() const;
    // The caret back at the end of the text.
    void caretToEnd();

private:
    QTextCharFormat format(const QColor& colour) const;
    // Where the character at `position` is drawn, in viewport coordinates.
    QRect characterRect(int position) const;
    int lineHeightPixels() const;
};
