#pragma once

#include <QWidget>

// Stands in for a training module that is not built into the program yet: shows the module's
// caption and goes back to the main menu with Esc or a click on "×".
class PlaceholderModule : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderModule(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
