#pragma once

#include <QString>

// The eleven items of the main menu: 0 leaves the program, 1 to 8 open the training modules,
// 9 the history viewer and 10 the user panel.
namespace MenuItems {
constexpr int Count = 11;
constexpr int Exit = 0;
constexpr int FirstModule = 1;
constexpr int LastModule = 8;
constexpr int History = 9;
constexpr int Users = 10;

// The label the item shows: "退出系统(0)", "打地鼠 (1)", ... "用户管理(A)".
QString label(int item);
// The module name an item writes into ModuleName; empty for items that open no module.
QString moduleName(int item);
bool isModule(int item);
// The key a user presses for the item, as printed in its label: "0" to "9", "A".
QString keyText(int item);
} // namespace MenuItems
