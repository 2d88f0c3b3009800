#pragma once

#include "vouchers/ui/VoucherTrainer.h"

// 百张五排传票: the five-row voucher trainer on books of the kind "百张五排".
class frmBzWpCp : public VoucherTrainer {
    Q_OBJECT
public:
    explicit frmBzWpCp(Services& services, QWidget* parent = nullptr);
};
