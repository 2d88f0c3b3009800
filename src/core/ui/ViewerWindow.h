#pragma once

#include <QDialog>
#include <QPoint>

class QAbstractItemModel;
class QLabel;
class QTableView;

// A borderless window that opens over the main menu to show stored results (the history viewer,
// the results window): a dark title bar with the window's title and a "×" label `LabClose` that
// closes it, a light body, dragged by its background, placed like the main menu (centred, a
// quarter of the free height from the top).
class ViewerWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int TitleHeight = 40;

protected:
    ViewerWindow(const QString& title, QWidget* parent);

    // A read-only grid of stored rows in the history viewer's look: centred cells, a fixed row
    // height (the view never measures a hundred thousand rows), no row header.
    QTableView* makeGrid(QAbstractItemModel* model);
    // Sizes the history viewer's columns (0 to 12) by its header layout and returns their width.
    static int sizeHistoryColumns(QTableView* grid);
    // The outer width of a grid whose columns are this wide, with its vertical scroll bar.
    static int gridWidthFor(QTableView* grid, int columnsWidth);

    // Puts the "×" at the right end of the title bar; call after the window has its size.
    void placeTitleBar();
    void placeOnScreen();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_close = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
