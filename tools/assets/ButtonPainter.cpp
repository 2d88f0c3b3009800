/*
 * Paints one button picture per label: a blue rounded plate, then a centred row made of an
 * optional arrow head, an optional key cap and the word. splitKey takes a leading run of ASCII
 * characters as the key name, and arrowOf picks the arrow's side. paint measures every piece
 * first, so the whole row can be centred before anything is drawn. Nothing is kept between calls,
 * and each call builds a new image.
 */
#include "ButtonPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <utility>

// Stops at the first character at or above 128, so "ESC返回" gives {"ESC", "返回"}. A label made only
// of ASCII characters becomes all key and no word. A label that starts with a non-ASCII character
// gives an empty key.
std::pair<QString, QString> ButtonPainter::splitKey(const QString& label) {
    int i = 0;
    while (i < label.size() && label.at(i).unicode() < 128)
        ++i;
    return {label.left(i), label.mid(i)};
}

int ButtonPainter::arrowOf(const QString& label) {
    if (label == QStringLiteral("前一页"))
        return -1;
    if (label == QStringLiteral("后一页"))
        return 1;
    return 0;
}

QImage ButtonPainter::paint(const QString& label) const {
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    // The plate's rounded corners leave this fill visible, so the image gets a light colour rather
    // than staying transparent.
    image.fill(QColor(246, 248, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Body: a rounded plate in calm blue with a light top edge and a darker rim.
    const QRectF body(1.5, 1.5, Width - 3, Height - 3);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor(104, 160, 222));
    // The two close stops at 0.48 and 0.52 make an abrupt step in colour halfway down, so the
    // upper half reads lighter than the lower.
    fill.setColorAt(0.48, QColor(52, 112, 190));
    fill.setColorAt(0.52, QColor(40, 98, 176));
    fill.setColorAt(1.0, QColor(30, 76, 146));
    p.setPen(QPen(QColor(20, 52, 104), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(body, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(2, 2, -2, -2), 7, 7);

    const auto [key, word] = splitKey(label);
    QFont wordFont(QStringLiteral("Noto Sans CJK SC"));
    wordFont.setPixelSize(18);
    wordFont.setWeight(QFont::Bold);
    const QFontMetrics wordMetrics(wordFont);
    QFont keyFont(QStringLiteral("Noto Sans CJK SC"));
    keyFont.setPixelSize(12);
    keyFont.setWeight(QFont::Bold);
    const QFontMetrics keyMetrics(keyFont);

    const int gap = 6;
    const int arrow = arrowOf(label);
    const int arrowWidth = 14;
    // The cap adds 10 pixels of padding around the key name. With no key, neither the cap nor its
    // gap takes room.
    const int capWidth = key.isEmpty() ? 0 : keyMetrics.horizontalAdvance(key) + 10;
    const int wordWidth = wordMetrics.horizontalAdvance(word);
    const int total = capWidth + (key.isEmpty() ? 0 : gap) + wordWidth + (arrow != 0 ? arrowWidth + gap : 0);
    // Centres with integer division. "F2开始" needs capWidth + 6 + wordWidth. A page-arrow label has
    // no key, so it needs wordWidth + 14 + 6. A row wider than 110 gives a negative x and runs
    // past both edges.
    int x = (Width - total) / 2;

    // A solid arrow head, its tip towards the page it leads to.
    const auto drawArrow = [&](int left) {
        const double mid = Height / 2.0;
        QPainterPath head;
        // The left arrow has its tip at `left` and its base 14 pixels to the right; the right
        // arrow is its mirror image. Both are 20 pixels tall and centred on row 20.
        if (arrow < 0) {
            head.moveTo(left, mid);
            head.lineTo(left + arrowWidth, mid - 10);
            head.lineTo(left + arrowWidth, mid + 10);
        } else {
            head.moveTo(left + arrowWidth, mid);
            head.lineTo(left, mid - 10);
            head.lineTo(left, mid + 10);
        }
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawPath(head);
    };
    if (arrow < 0) {
        drawArrow(x);
        // The left arrow comes before the word, so x moves past the arrow and its gap.
        x += arrowWidth + gap;
    }

    if (!key.isEmpty()) {
        // The key cap: a small light key with its name, as printed on the keyboard.
        const QRectF cap(x, 10, capWidth, 20);
        // The cap is 20 pixels tall from y 10, which centres it in the 40-pixel height.
        p.setPen(QPen(QColor(24, 60, 112), 1.0));
        QLinearGradient capFill(cap.topLeft(), cap.bottomLeft());
        capFill.setColorAt(0.0, QColor(255, 255, 255));
        capFill.setColorAt(1.0, QColor(214, 226, 240));
        p.setBrush(capFill);
        p.drawRoundedRect(cap, 4, 4);
        p.setFont(keyFont);
        p.setPen(QColor(24, 56, 104));
        p.drawText(cap, Qt::AlignCenter, key);
        x += capWidth + gap;
    }

    const QRectF wordBox(x, 0, wordWidth + 2, Height);
    p.setFont(wordFont);
    p.setPen(QColor(12, 36, 72, 150));
    // A darker translucent copy, shifted one pixel down and right, goes first, so the white word
    // drawn next seems to cast a shadow.
    p.drawText(wordBox.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, word);
    p.setPen(QColor(255, 255, 255));
    p.drawText(wordBox, Qt::AlignVCenter | Qt::AlignLeft, word);
    // The right arrow follows the word after one gap.
    if (arrow > 0)
        drawArrow(x + wordWidth + gap);
    // Painting ends before the image is returned, because the painter still refers to it.
    p.end();
    return image;
}
