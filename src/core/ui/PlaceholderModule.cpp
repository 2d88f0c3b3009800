/*
 * Opens a frameless 800 × 560 window showing a caption and an Esc hint over a blue-green gradient.
 * Esc or a click on its own × closes it, and WA_DeleteOnClose then deletes the window, so a caller
 * must not use the pointer after the window closes.
 */
#include "core/ui/PlaceholderModule.h"

#include "core/ui/MenuClickLabel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

PlaceholderModule::PlaceholderModule(const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("PlaceholderModule"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(800, 560);

    auto* title = new QLabel(caption, this);
    title->setObjectName(QStringLiteral("LabCaption"));
    title->setGeometry(0, 200, width(), 80);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 40px; font-weight: bold;"));
    auto* hint = new QLabel(QStringLiteral("Esc"), this);
    hint->setGeometry(0, 290, width(), 40);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: #d8e6f4; font-size: 18px;"));

    auto* close = new MenuClickLabel(QStringLiteral("×"), this);
    close->setObjectName(QStringLiteral("LabClose"));
    close->setGeometry(width() - 44, 6, 34, 30);
    // The × label stands in for a title-bar button, which the frameless window lacks.
    connect(close, &MenuClickLabel::clicked, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The window is centred across and placed a quarter of the spare height from the top: on a
        // 1920 × 1080 screen it lands at (560, 130).
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 4);
    }
}

void PlaceholderModule::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlaceholderModule::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient body(0, 0, width(), height());
    body.setColorAt(0.0, QColor(18, 62, 112));
    body.setColorAt(1.0, QColor(30, 138, 136));
    p.fillRect(rect(), body);
}
