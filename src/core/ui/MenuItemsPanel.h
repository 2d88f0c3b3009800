#pragma once

#include <QWidget>
#include <array>

class MenuItemButton;
class QLabel;

// The menu panel: the eleven items in two columns with the marker left of the item last chosen.
class MenuItemsPanel : public QWidget {
    Q_OBJECT
public:
    explicit MenuItemsPanel(QWidget* parent = nullptr);

    MenuItemButton* item(int index) const { return m_items.at(static_cast<size_t>(index)); }
    // Places the marker just left of the item: its top at the item's top.
    void moveMarker(int index);
    // While a panel is open above it, the menu lets clicks through to the window.
    void setAcceptsClicks(bool accepts);
    bool acceptsClicks() const { return m_accepts; }

signals:
    void itemClicked(int index);

private:
    std::array<MenuItemButton*, 11> m_items{};
    QLabel* m_marker;
    bool m_accepts = true;
};
