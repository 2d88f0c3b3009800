#pragma once

#include <QDialog>
#include <QPoint>

struct Services;
class HistoryModel;
class HistoryPasswordPanel;
class QTableView;

// The history viewer "历史记录查询": every result row, newest first, and clearing the whole
// history after the clearing password. Esc, "ESC返回" and "×" close it; F1 and "F1清空" ask for
// the password.
class FrmLsJl : public QDialog {
    Q_OBJECT
public:
    explicit FrmLsJl(Services& services, QWidget* parent = nullptr);

    HistoryModel* model() const { return m_model; }
    // The history could not be read (the user has been told): there is nothing to show.
    bool readFailed() const { return m_readFailed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildGrid();
    void sizeColumns();
    void askPassword();
    void checkPassword(const QString& typed);
    void placeOnScreen();

    Services& m_services;
    HistoryModel* m_model;
    QTableView* m_grid = nullptr;
    HistoryPasswordPanel* m_password = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_readFailed = false;
};
