#pragma once

#include <QRect>
#include <QString>
#include <array>

class FrameAnnouncePanel;
class FramePictureButton;
class FrameSettingsPanel;
class FrameStatusStrip;
class QLabel;
class QWidget;
struct TrainingContext;

// The passive parts of a training window: the background picture `PicBj`, the title-bar labels
// `LabCz`, `LabKz_0` "×" and `LabKz_1` "_", the big title `labBt`, the description `LbTs`, the
// picture frame `ImgKJ` behind the settings panel and the four picture buttons `ImgCmd_0…3`.
// The frame wires them; this only builds them and puts everything in its place.
struct FrameChrome {
    static FrameChrome build(QWidget* window, const TrainingContext& context, const QString& title);

    // Places every part in a window of the window's size and stacks the panels on top.
    void layout(QWidget* window, FrameSettingsPanel* settings, FrameAnnouncePanel* announce, FrameStatusStrip* status,
                QWidget* trainingArea) const;

    // Gives the title the largest type that fits titleArea.
    void fitTitle() const;

    QLabel* background = nullptr;
    QLabel* menuLabel = nullptr;
    QLabel* closeLabel = nullptr;
    QLabel* minimiseLabel = nullptr;
    QLabel* title = nullptr;
    QRect titleArea; // empty: the title's own place across the window
    QLabel* description = nullptr;
    QLabel* pictureFrame = nullptr;
    std::array<FramePictureButton*, 4> commands{};
};
