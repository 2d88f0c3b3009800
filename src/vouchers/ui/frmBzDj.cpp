/*
 * Diagonal voucher trainer window: VoucherTrainer with the diagonal variant.
 */
#include "vouchers/ui/frmBzDj.h"

frmBzDj::frmBzDj(Services& services, QWidget* parent)
    : VoucherTrainer(services, VoucherVariant::diagonal(), QStringLiteral("frmBzDj"), parent) {}
