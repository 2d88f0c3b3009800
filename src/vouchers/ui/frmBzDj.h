#pragma once

#include "vouchers/ui/VoucherTrainer.h"

// 百张对角传票: the diagonal voucher trainer on books of the kind "百张对角".
class frmBzDj : public VoucherTrainer {
    Q_OBJECT
public:
    explicit frmBzDj(Services& services, QWidget* parent = nullptr);
};
