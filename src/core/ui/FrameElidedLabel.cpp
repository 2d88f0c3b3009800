#include "core/ui/FrameElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

FrameElidedLabel::FrameElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString FrameElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize FrameElidedLabel::minimumSizeHint() const {
    // Room for a character and the ellipsis; the rest is given up when a row runs short.
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("字…")) + m.left() + m.right(),
            QLabel::minimumSizeHint().height()};
}

void FrameElidedLabel::paintEvent(QPaintEvent*) {
    const QString shown = shownText();
    // The tip follows the text, which may change without the label being resized.
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), shown, foregroundRole());
}
