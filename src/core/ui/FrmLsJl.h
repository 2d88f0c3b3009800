#pragma once

#include "core/ui/ViewerWindow.h"

struct Services;
class HistoryModel;
class HistoryPasswordPanel;
class QTableView;

// The history viewer "历史记录查询": every result row, newest first, and clearing the whole
// history after the clearing password. Esc, "ESC返回" and "×" close it; F1 and "F1清空" ask for
// the password; F2 and "F2分析" open the results window over it.
class FrmLsJl : public ViewerWindow {
    Q_OBJECT
public:
    explicit FrmLsJl(Services& services, QWidget* parent = nullptr);

    HistoryModel* model() const { return m_model; }
    // The history could not be read (the user has been told): there is nothing to show.
    bool readFailed() const { return m_readFailed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildGrid();
    void askPassword();
    void checkPassword(const QString& typed);
    void openResults();

    Services& m_services;
    HistoryModel* m_model;
    QTableView* m_grid = nullptr;
    HistoryPasswordPanel* m_password = nullptr;
    bool m_readFailed = false;
};
