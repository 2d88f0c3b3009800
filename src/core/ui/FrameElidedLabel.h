#pragma once

#include <QLabel>

// A one-line label that never cuts its text: when the text is wider than the label, the label
// shows as much as fits followed by "…", whole characters only, and the full text as its tool
// tip. Its text() stays the full text. In a row of labels it gives up room before the others do.
class FrameElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FrameElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // What the label shows at its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
