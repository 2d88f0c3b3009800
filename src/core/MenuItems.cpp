/*
 * Maps menu item numbers to their labels, module names and shortcut keys. Each lookup returns
 * empty text for an item outside its range.
 */
#include "core/MenuItems.h"

namespace MenuItems {

QString label(int item) {
    static const char* const labels[Count] = {"退出系统(0)",     "打地鼠 (1)",  "消消看 (2)",    "台帐录入(3)",
                                              "左右对照(4)",     "对屏录入(5)", "翰林提传票(6)", "百张五排传票(7)",
                                              "百张对角传票(8)", "历史记录(9)", "用户管理(A)"};
    if (item < 0 || item >= Count)
        return QString();
    return QString::fromUtf8(labels[item]);
}

QString moduleName(int item) {
    static const char* const names[] = {"打地鼠",   "消消看",     "台帐录入",     "左右对照",
                                        "对屏录入", "翰林提传票", "百张五排传票", "百张对角传票"};
    if (!isModule(item))
        return QString();
    // names[0] belongs to item FirstModule, so item 3 gives "台帐录入".
    return QString::fromUtf8(names[item - FirstModule]);
}

bool isModule(int item) {
    return item >= FirstModule && item <= LastModule;
}

QString keyText(int item) {
    // Users is checked before the range test because it is 10, which would otherwise print as "10"
    // rather than its letter.
    if (item == Users)
        return QStringLiteral("A");
    if (item < 0 || item >= Count)
        return QString();
    return QString::number(item);
}

} // namespace MenuItems
