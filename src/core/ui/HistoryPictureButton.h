#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture button such as "F1清空" or "ESC返回": the picture file from the program's image folder
// when it is there, otherwise a drawn key cap with the same text.
class HistoryPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    HistoryPictureButton(const QString& text, const QString& picturePath, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {112, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_picture;
    bool m_hot = false;
};
