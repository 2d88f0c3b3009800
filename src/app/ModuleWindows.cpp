#include "app/ModuleWindows.h"

#include "core/MenuItems.h"
#include "core/Services.h"
#include "core/ui/PlaceholderModule.h"

QWidget* createModuleWindow(int item, Services& services) {
    Q_UNUSED(services);
    if (!MenuItems::isModule(item))
        return nullptr;
    return new PlaceholderModule(MenuItems::moduleName(item));
}
