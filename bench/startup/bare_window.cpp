// The yardstick for start-up: the smallest Qt Widgets program that shows one label of Chinese
// text. Tallvex's start is measured against this window on the same machine.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("数字小键盘录入训练"));
    label.resize(400, 120);
    label.show();
    return app.exec();
}
