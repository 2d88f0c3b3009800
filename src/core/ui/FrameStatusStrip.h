#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;

// The status strip `FraZt`: data source `LabSjy`, user line `LbXmXx`, counts `Lbduic`, clock
// `LbTim`, score `LbFs`, range `LbGuan` and the progress frame `LbJdk` with its fill `LbJdt`.
// Modules add their own labels with addLabel().
class FrameStatusStrip : public QFrame {
    Q_OBJECT
public:
    explicit FrameStatusStrip(QWidget* parent);

    QLabel* source() const { return m_source; }
    QLabel* user() const { return m_user; }
    QLabel* counts() const { return m_counts; }
    QLabel* clock() const { return m_clock; }
    QLabel* score() const { return m_score; }
    QLabel* range() const { return m_range; }
    QFrame* progressFrame() const { return m_progressFrame; }
    QLabel* progressFill() const { return m_progressFill; }

    QLabel* addLabel(const QString& objectName, const QString& text = QString());
    // The fill's width is the frame's width times the fraction (not capped;
    // the frame clips what lies beyond).
    void setProgress(double fraction);
    double progress() const { return m_fraction; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label(const QString& objectName, const QString& text, bool elide = false);

    QHBoxLayout* m_layout = nullptr;
    QLabel* m_source = nullptr;
    QLabel* m_user = nullptr;
    QLabel* m_counts = nullptr;
    QLabel* m_clock = nullptr;
    QLabel* m_score = nullptr;
    QLabel* m_range = nullptr;
    QFrame* m_progressFrame = nullptr;
    QLabel* m_progressFill = nullptr;
    double m_fraction = 0;
};
