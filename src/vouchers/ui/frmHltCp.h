#pragma once

#include "vouchers/ui/VoucherTrainer.h"

// 翰林提传票: the nine-digit voucher trainer on books of the kind "dere".
class frmHltCp : public VoucherTrainer {
    Q_OBJECT
public:
    explicit frmHltCp(Services& services, QWidget* parent = nullptr);
};
