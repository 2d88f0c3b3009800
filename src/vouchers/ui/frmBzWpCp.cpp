/*
 * Passes the fiveRow variant and its form name to VoucherTrainer.
 */
#include "vouchers/ui/frmBzWpCp.h"

frmBzWpCp::frmBzWpCp(Services& services, QWidget* parent)
    : VoucherTrainer(services, VoucherVariant::fiveRow(), QStringLiteral("frmBzWpCp"), parent) {}
