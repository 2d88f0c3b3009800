/*
 * Lays out the status labels in one row, then the progress frame and a trailing stretch. addLabel
 * puts each module label just before that stretch, so module labels follow the progress frame in
 * the order they are added. setProgress remembers the fraction and sizes the fill from it, and
 * resizeEvent applies it again.
 */
#include "core/ui/FrameStatusStrip.h"

#include "core/ui/FrameElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

FrameStatusStrip::FrameStatusStrip(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FraZt"));
    setFrameShape(QFrame::StyledPanel);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(8, 2, 8, 2);
    m_layout->setSpacing(14);
    // Source and range carry data-block titles of any length: they give up room first and end
    // in "…" rather than being cut.
    m_source = label(QStringLiteral("LabSjy"), QStringLiteral("数据源：随机"), true);
    m_user = label(QStringLiteral("LbXmXx"), QStringLiteral("班级  学号  姓名"));
    m_counts = label(QStringLiteral("Lbduic"), QStringLiteral("√： 0  ×： 0 "));
    m_range = label(QStringLiteral("LbGuan"), QString(), true);
    m_clock = label(QStringLiteral("LbTim"), QStringLiteral("0:0"));
    m_score = label(QStringLiteral("LbFs"), QStringLiteral("0分"));
    m_progressFrame = new QFrame(this);
    m_progressFrame->setObjectName(QStringLiteral("LbJdk"));
    m_progressFrame->setFrameShape(QFrame::Box);
    m_progressFrame->setFixedSize(200, 16);
    m_progressFill = new QLabel(m_progressFrame);
    m_progressFill->setObjectName(QStringLiteral("LbJdt"));
    m_progressFill->setStyleSheet(QStringLiteral("background-color: rgb(0, 128, 255);"));
    // The fill starts with no width.
    m_progressFill->setGeometry(0, 0, 0, 16);
    m_layout->addWidget(m_progressFrame);
    m_layout->addStretch();
}

QLabel* FrameStatusStrip::label(const QString& objectName, const QString& text, bool elide) {
    auto* l = elide ? new FrameElidedLabel(text, this) : new QLabel(text, this);
    l->setObjectName(objectName);
    m_layout->addWidget(l);
    return l;
}

QLabel* FrameStatusStrip::addLabel(const QString& objectName, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(objectName);
    // The last item is the stretch, so count() - 1 places the label in front of it.
    m_layout->insertWidget(m_layout->count() - 1, l);
    return l;
}

void FrameStatusStrip::setProgress(double fraction) {
    // A negative fraction counts as 0. For example, 0.5 of a 200-px frame gives 100 px.
    m_fraction = fraction < 0 ? 0 : fraction;
    const double w = m_progressFrame->width() * m_fraction;
    // The width is capped at 100000 px so the cast to int stays in range for huge fractions; the
    // height follows the frame.
    m_progressFill->setGeometry(0, 0, static_cast<int>(w > 100000 ? 100000 : w), m_progressFrame->height());
}

void FrameStatusStrip::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    setProgress(m_fraction);
}
