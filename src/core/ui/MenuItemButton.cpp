/*
 * Draws one menu item as a shadowed tile, with a coloured round badge holding the item's key and
 * the label to its right. Colour, label and key are looked up by item number in MenuArt and
 * MenuItems, and hovering or pressing lightens the tile.
 */
#include "core/ui/MenuItemButton.h"

#include "core/MenuItems.h"
#include "core/ui/MenuArt.h"

#include <QPainter>

MenuItemButton::MenuItemButton(int item, QWidget* parent) : QAbstractButton(parent), m_item(item) {
    setObjectName(QStringLiteral("CmdMl_%1").arg(item));
    setText(MenuItems::label(item));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QSize MenuItemButton::sizeHint() const {
    return {196, 52};
}

void MenuItemButton::enterEvent(QEnterEvent*) {
    m_hot = true;
    update();
}

void MenuItemButton::leaveEvent(QEvent*) {
    m_hot = false;
    update();
}

void MenuItemButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor colour = MenuArt::itemColour(m_item);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(tile.translated(0, 2), 10, 10);
    p.setBrush(m_hot || isDown() ? QColor(255, 251, 236) : QColor(250, 252, 255, 235));
    p.setPen(QPen(m_hot ? colour : QColor(255, 255, 255, 200), m_hot ? 2.0 : 1.0));
    p.drawRoundedRect(tile, 10, 10);

    // The badge fills the tile's height less 7 pixels above and below: at the 52-pixel hint the
    // tile is 50 high, so d is 36 and the key font is 19 pixels.
    const qreal d = tile.height() - 14;
    const QRectF badge(tile.left() + 8, tile.top() + 7, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(badge);
    QFont keyFont = font();
    keyFont.setBold(true);
    keyFont.setPixelSize(static_cast<int>(d * 0.55));
    p.setFont(keyFont);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, MenuItems::keyText(m_item));

    QFont labelFont = font();
    labelFont.setPixelSize(17);
    p.setFont(labelFont);
    p.setPen(QColor(30, 44, 64));
    // The label starts 10 pixels right of the badge and stops 6 pixels short of the tile's right
    // edge.
    p.drawText(tile.adjusted(d + 18, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
}
