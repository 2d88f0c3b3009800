/*
 * Passes the nineDigit variant and its form name to VoucherTrainer.
 */
#include "vouchers/ui/frmHltCp.h"

frmHltCp::frmHltCp(Services& services, QWidget* parent)
    : VoucherTrainer(services, VoucherVariant::nineDigit(), QStringLiteral("frmHltCp"), parent) {}
