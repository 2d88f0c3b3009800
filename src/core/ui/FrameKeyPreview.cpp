/*
 * Routes every key press in the application to the training frame before the target widget sees
 * it. The constructor installs this object as an application-wide event filter and the destructor
 * removes it again. eventFilter hands each KeyPress to the frame's previewKey, and its result
 * decides whether the key is swallowed. frameKey is the frame's key table: F1–F6 become commands
 * directly, while Enter and Esc are turned into actions by the run state machine. For Enter, the
 * machine also weighs announcement button 0 and the tag of command button 1.
 */
#include "core/ui/FrameKeyPreview.h"

#include "core/ui/TrainingFrame.h"

#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FramePictureButton.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// Compared by exact text with the tag of command button 1 to tell the state machine that the
// button offers the start.
const QString StartTag = QStringLiteral("F2开始");
} // namespace

// Parented to the frame, so it is destroyed with the frame, and the destructor takes the filter
// off the application.
FrameKeyPreview::FrameKeyPreview(TrainingFrame* frame) : QObject(frame), m_frame(frame) {
    QCoreApplication::instance()->installEventFilter(this);
}

FrameKeyPreview::~FrameKeyPreview() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FrameKeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // Returning true stops delivery to the watched widget; every event other than KeyPress, key
    // releases included, passes on untouched.
    if (event->type() == QEvent::KeyPress)
        return m_frame->previewKey(watched, static_cast<QKeyEvent*>(event));
    return false;
}

bool FrameKeyPreview::frameKey(QKeyEvent* event) {
    TrainingFrame* f = m_frame;
    const int key = event->key();
    // Relies on Qt's F1…F6 key codes being consecutive: F3 gives 3 - 1 + 1 = 3, the function key's
    // number.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F6) {
        f->invoke(RunStateMachine::commandForFunctionKey(key - Qt::Key_F1 + 1));
        return true;
    }
    // True only when announcement button 0 both carries a tag and is not hidden.
    const bool button0Tagged = !f->m_announce->tag(0).isEmpty() && !f->m_announce->button(0)->isHidden();
    const bool startTag = f->m_cmd[1]->tag() == StartTag;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        switch (f->m_machine.enterAction(button0Tagged, startTag)) {
        case FrameAction::ConfirmSettings:
            // Confirming can change the state and the tag of button 1, so the machine is asked
            // again, with a fresh tag test and the extra flag set, before starting. Enter is
            // consumed whether or not the run starts.
            if (f->confirmSettings() &&
                f->m_machine.enterAction(button0Tagged, f->m_cmd[1]->tag() == StartTag, true) == FrameAction::Start)
                f->invoke(FrameCommand::Start);
            return true;
        case FrameAction::Start:
            f->invoke(FrameCommand::Start);
            return true;
        case FrameAction::AnnouncementButton0:
            f->pressAnnouncement(0);
            return true;
        case FrameAction::AnnouncementButton1:
            f->pressAnnouncement(1);
            return true;
        default:
            // Actions not handled here leave the key to its widget.
            return false;
        }
    }
    if (key == Qt::Key_Escape) {
        switch (f->m_machine.escAction()) {
        case FrameAction::AnnouncementButton1:
            f->pressAnnouncement(1);
            return true;
        case FrameAction::CancelSettings:
            f->cancelSettings();
            return true;
        case FrameAction::CloseWindow:
            f->doReturn(false);
            return true;
        case FrameAction::Pause:
            f->invoke(FrameCommand::Pause);
            return true;
        case FrameAction::Stop:
            f->invoke(FrameCommand::Stop);
            return true;
        default:
            return false;
        }
    }
    // Keys other than F1–F6, Enter and Esc always pass on.
    return false;
}
