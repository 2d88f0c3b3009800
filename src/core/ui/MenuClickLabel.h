#pragma once

#include <QLabel>

// A label that acts on a left click, for the window's own "×" and "_".
class MenuClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit MenuClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHot(bool hot);
};
