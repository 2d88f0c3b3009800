/*
 * Places the eleven menu buttons at fixed spots from the places table and forwards their clicks as
 * itemClicked(index), unless setAcceptsClicks has muted them. A single arrow label marks one item
 * and is moved by moveMarker.
 */
#include "core/ui/MenuItemsPanel.h"

#include "core/MenuItems.h"
#include "core/ui/MenuArt.h"
#include "core/ui/MenuItemButton.h"

#include <QLabel>

namespace {
// Column and row of each item: the modules run down the two columns in key order, the
// history and user items close the second column, leaving the program sits at the bottom.
struct Place {
    int column;
    int row;
};
// Indexed by item number: item 0 goes to column 0, row 5, which is (34, 334) after the move in the
// constructor.
constexpr Place places[MenuItems::Count] = {{0, 5}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                                            {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};
constexpr int left = 34;
constexpr int columnStep = 222;
constexpr int top = 14;
constexpr int rowStep = 64;
constexpr int markerSide = 26;
} // namespace

MenuItemsPanel::MenuItemsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PicCmd"));
    for (int i = 0; i < MenuItems::Count; ++i) {
        auto* button = new MenuItemButton(i, this);
        button->move(left + places[i].column * columnStep, top + places[i].row * rowStep);
        connect(button, &MenuItemButton::clicked, this, [this, i] {
            // A click that still reaches a button while the panel is muted, such as click() called
            // from code, is dropped here.
            if (m_accepts)
                emit itemClicked(i);
        });
        m_items[static_cast<size_t>(i)] = button;
    }
    m_marker = new QLabel(this);
    m_marker->setObjectName(QStringLiteral("ImgLink"));
    m_marker->setPixmap(MenuArt::marker(markerSide));
    m_marker->setAlignment(Qt::AlignCenter);
    m_marker->resize(markerSide, m_items[0]->height());
    m_marker->hide();
    // Two columns of 222 and six rows of 64 give 478 × 398 pixels.
    setFixedSize(left + 2 * columnStep, top + 6 * rowStep);
}

void MenuItemsPanel::moveMarker(int index) {
    if (index < 0 || index >= MenuItems::Count)
        return;
    const MenuItemButton* target = item(index);
    // The marker is 26 pixels wide, so for column 1 (x = 256) it starts at 230, right where column
    // 0's 196-pixel buttons end.
    m_marker->move(target->x() - m_marker->width(), target->y());
    m_marker->show();
    m_marker->raise();
}

void MenuItemsPanel::setAcceptsClicks(bool accepts) {
    m_accepts = accepts;
    setAttribute(Qt::WA_TransparentForMouseEvents, !accepts);
}
