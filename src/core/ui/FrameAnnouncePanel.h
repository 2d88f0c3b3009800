#pragma once

#include "core/FrameTexts.h"

#include <QFrame>
#include <array>

class FramePictureButton;
class QLabel;
struct TrainingContext;

// The announcement panel `PicGg`: title `LabGg_6`, lines `LabGg_0`…`LabGg_3` and the buttons
// `CmdGg_0`/`CmdGg_1`, whose tags name what they do. A button with an empty tag is hidden.
class FrameAnnouncePanel : public QFrame {
    Q_OBJECT
public:
    FrameAnnouncePanel(const TrainingContext& context, QWidget* parent);

    void present(const FrameAnnouncement& announcement);
    FrameAnnouncement current() const { return m_current; }
    FramePictureButton* button(int i) const { return m_buttons[static_cast<size_t>(i)]; }
    QString tag(int i) const;
    QLabel* line(int i) const { return m_lines[static_cast<size_t>(i)]; }

signals:
    void pressed(int index, const QString& tag);

private:
    FrameAnnouncement m_current;
    QLabel* m_title = nullptr;
    std::array<QLabel*, 4> m_lines{};
    std::array<FramePictureButton*, 2> m_buttons{};
};
