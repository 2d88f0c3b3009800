/*
 * Paints a focusless button from a picture file when one loads, or otherwise as a gradient key cap
 * with its text centred. The pointer entering and leaving toggles m_hot and repaints, and a
 * pressed button draws one pixel lower.
 */
#include "core/ui/HistoryPictureButton.h"

#include <QFileInfo>
#include <QPainter>

HistoryPictureButton::HistoryPictureButton(const QString& text, const QString& picturePath, QWidget* parent)
    : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // A missing or unreadable file leaves m_picture null, which paintEvent takes as the cue to
    // draw the cap instead.
    if (QFileInfo(picturePath).isFile())
        m_picture.load(picturePath);
    resize(sizeHint());
}

void HistoryPictureButton::enterEvent(QEnterEvent*) {
    m_hot = true;
    update();
}

void HistoryPictureButton::leaveEvent(QEvent*) {
    m_hot = false;
    update();
}

void HistoryPictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = QRectF(rect()).adjusted(1, 1, -1, -1).translated(0, isDown() ? 1 : 0);
    if (!m_picture.isNull()) {
        p.drawPixmap(cap.toRect(), m_picture);
        // Over a picture, hover shows only as a translucent white outline.
        if (m_hot) {
            p.setPen(QPen(QColor(255, 255, 255, 180), 2));
            p.drawRoundedRect(cap, 4, 4);
        }
        return;
    }
    QLinearGradient face(cap.topLeft(), cap.bottomLeft());
    face.setColorAt(0.0, m_hot ? QColor(92, 160, 236) : QColor(70, 136, 214));
    face.setColorAt(1.0, m_hot ? QColor(40, 100, 180) : QColor(30, 84, 160));
    p.setPen(QPen(QColor(16, 50, 100), 1));
    p.setBrush(face);
    p.drawRoundedRect(cap, 6, 6);
    QFont f = font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(cap, Qt::AlignCenter, text());
}
