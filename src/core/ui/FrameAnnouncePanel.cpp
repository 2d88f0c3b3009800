/*
 * Builds the fixed-size announcement panel: a bold title, four one-line texts that shorten with
 * "…", and two picture buttons. present() replaces every shown text and tag at once and keeps a
 * copy for current(). A click reports the button's index together with the tag it carries at that
 * moment.
 */
#include "core/ui/FrameAnnouncePanel.h"

#include "core/ui/FrameElidedLabel.h"
#include "core/ui/FramePictureButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FrameAnnouncePanel::FrameAnnouncePanel(const TrainingContext& context, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PicGg"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    // With the size fixed, a long line is shortened by its elided label instead of widening the
    // panel.
    setFixedSize(440, 300);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("LabGg_6"));
    m_title->setAlignment(Qt::AlignCenter);
    QFont big = m_title->font();
    big.setPointSize(20);
    big.setBold(true);
    m_title->setFont(big);
    layout->addWidget(m_title);
    for (int i = 0; i < 4; ++i) {
        // A line holding a long data-block title ends in "…" within the panel.
        auto* line = new FrameElidedLabel(QString(), this);
        line->setObjectName(QStringLiteral("LabGg_%1").arg(i));
        QFont f = line->font();
        f.setPointSize(13);
        line->setFont(f);
        line->setMinimumHeight(26);
        m_lines[static_cast<size_t>(i)] = line;
        layout->addWidget(line);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Stretches before, between and after the buttons spread them along the row.
    for (int i = 0; i < 2; ++i) {
        auto* b = new FramePictureButton(context, QStringLiteral("CmdGg_%1").arg(i), this);
        b->setFixedSize(110, 40);
        // The tag is read when the click happens, so it always matches the latest present().
        connect(b, &QPushButton::clicked, this, [this, i] { emit pressed(i, tag(i)); });
        m_buttons[static_cast<size_t>(i)] = b;
        buttons->addWidget(b);
        buttons->addStretch();
    }
    layout->addLayout(buttons);
}

void FrameAnnouncePanel::present(const FrameAnnouncement& announcement) {
    m_current = announcement;
    m_title->setText(announcement.title);
    for (size_t i = 0; i < 4; ++i)
        m_lines[i]->setText(announcement.lines[i]);
    const std::array<QString, 2> tags{announcement.button0, announcement.button1};
    for (size_t i = 0; i < 2; ++i) {
        m_buttons[i]->setTag(tags[i]);
        // An empty tag hides its button; the other button stays where the layout puts it.
        m_buttons[i]->setVisible(!tags[i].isEmpty());
    }
}

QString FrameAnnouncePanel::tag(int i) const {
    return m_buttons[static_cast<size_t>(i)]->tag();
}
