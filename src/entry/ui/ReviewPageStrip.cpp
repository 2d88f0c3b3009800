/*
 * A frame whose two picture buttons both end in a single stepped(bool) signal, whether they are
 * clicked or the window passes on Left or Right. The owning window decides per page which arrows
 * show and listens to stepped. toggleWith shows or hides the training area, the status strip and
 * this frame together.
 */
#include "entry/ui/ReviewPageStrip.h"

#include "core/ui/FramePictureButton.h"

ReviewPageStrip::ReviewPageStrip(const TrainingContext& context, QWidget* parent, int arrowsLeft) : QFrame(parent) {
    setObjectName(QStringLiteral("FraFy"));
    m_previous = new FramePictureButton(context, QStringLiteral("ImgFy_0"), this);
    m_next = new FramePictureButton(context, QStringLiteral("ImgFy_1"), this);
    m_previous->setGeometry(arrowsLeft, 4, 110, 36);
    // The second arrow sits 124 px after the first: its 110 px width plus a 14 px gap. With the
    // default arrowsLeft of 4 they end at 238 inside a 250 px strip; at 156 they end at 390.
    m_next->setGeometry(arrowsLeft + 124, 4, 110, 36);
    m_previous->setTag(QStringLiteral("前一页"));
    m_next->setTag(QStringLiteral("后一页"));
    // Both arrows start hidden until the owner calls showArrows for a Review page.
    showArrows(false, false);
    connect(m_previous, &QPushButton::clicked, this, [this] { emit stepped(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { emit stepped(true); });
}

void ReviewPageStrip::showArrows(bool previous, bool next) {
    m_previous->setVisible(previous);
    m_next->setVisible(next);
}

bool ReviewPageStrip::arrowKey(int key) {
    // A key counts only while its arrow is visible, so on the first or the last page it returns
    // false and the window may use it otherwise.
    if (key == Qt::Key_Left && m_previous->isVisible()) {
        emit stepped(false);
        return true;
    }
    if (key == Qt::Key_Right && m_next->isVisible()) {
        emit stepped(true);
        return true;
    }
    return false;
}

bool ReviewPageStrip::toggleWith(QWidget* area, QWidget* status) {
    // The area's visibility decides the direction of the toggle.
    if (area->isVisible()) {
        area->hide();
        status->hide();
        showArrows(false, false);
        hide();
        return false;
    }
    area->show();
    status->show();
    show();
    return true;
}
