#pragma once

#include "entry/ui/LedgerWindow.h"

// The ledger window "台账录入": pages of 40 numbers in 10 rows of 4 to type, judged cell by cell
// as the student leaves them, on the shared training frame.
class frmTz : public LedgerWindow {
    Q_OBJECT
public:
    explicit frmTz(Services& services, QWidget* parent = nullptr);
};
