#pragma once

#include "entry/ui/LedgerWindow.h"

// The left-right comparison window "左右对照": a column of 20 numbered rows, each number on the
// left and its entry box on the right; the ledger's run with a page of 20 rows. Review always
// shows the pages, and the rows stay on screen after "再见".
class frmZydz : public LedgerWindow {
    Q_OBJECT
public:
    explicit frmZydz(Services& services, QWidget* parent = nullptr);
};
