#pragma once

class QWidget;
struct Services;

// The window of a training module, by menu item (1 to 8); nullptr for any other item. The menu
// takes the window over: it deletes itself when it closes and the menu then shows again.
QWidget* createModuleWindow(int item, Services& services);
