#pragma once

#include <QObject>

class QKeyEvent;
class TrainingFrame;

// The window sees every key before its controls: an application-wide filter hands the keys of
// the frame's widgets to the frame first. It is an object of its own so that the modules' event
// filters on their controls run only after the frame has had its say.
class FrameKeyPreview : public QObject {
public:
    explicit FrameKeyPreview(TrainingFrame* frame);
    ~FrameKeyPreview() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's key table: F1…F6, Enter and Esc by the run state; true when consumed.
    bool frameKey(QKeyEvent* event);

private:
    TrainingFrame* m_frame;
};
