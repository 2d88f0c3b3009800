/*
 * Turns a menu item into a new module window on the shared services. Items that
 * MenuItems::isModule rejects give nullptr; items 1 to 8 each get their own window class. Any
 * other accepted item gets a placeholder titled with its module name.
 */
#include "app/ModuleWindows.h"

#include "core/MenuItems.h"
#include "core/Services.h"
#include "core/ui/PlaceholderModule.h"
#include "entry/ui/frmDplr.h"
#include "entry/ui/frmTz.h"
#include "entry/ui/frmZydz.h"
#include "games/ui/FrmXxk.h"
#include "games/ui/frmDis.h"
#include "vouchers/ui/frmBzDj.h"
#include "vouchers/ui/frmBzWpCp.h"
#include "vouchers/ui/frmHltCp.h"

QWidget* createModuleWindow(int item, Services& services) {
    if (!MenuItems::isModule(item))
        return nullptr;
    if (item == 1)
        return new frmDis(services);
    if (item == 2)
        return new FrmXxk(services);
    if (item == 3)
        return new frmTz(services);
    if (item == 4)
        return new frmZydz(services);
    if (item == 5)
        return new frmDplr(services);
    if (item == 6)
        return new frmHltCp(services);
    if (item == 7)
        return new frmBzWpCp(services);
    if (item == 8)
        return new frmBzDj(services);
    // Reached only for items that isModule accepts outside 1 to 8.
    return new PlaceholderModule(MenuItems::moduleName(item));
}
