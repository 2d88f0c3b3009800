#pragma once

#include <QFrame>

class FramePictureButton;
struct TrainingContext;

// The page strip `FraFy` of the entry windows: the Review arrows `ImgFy_0` "前一页" and
// `ImgFy_1` "后一页". A click on an arrow, or Left and Right on the window while that arrow
// shows, steps one page.
class ReviewPageStrip : public QFrame {
    Q_OBJECT
public:
    // The arrows stand side by side from `arrowsLeft`; a window may put its page line before them.
    ReviewPageStrip(const TrainingContext& context, QWidget* parent, int arrowsLeft = 4);

    FramePictureButton* previous() const { return m_previous; }
    FramePictureButton* next() const { return m_next; }
    void showArrows(bool previous, bool next);
    // Left or Right while its arrow shows: steps and returns true.
    bool arrowKey(int key);
    // Review's toggle: while the training area shows, hides it, the status strip and this strip
    // with its arrows and returns false; otherwise shows all three and returns true.
    bool toggleWith(QWidget* area, QWidget* status);

signals:
    void stepped(bool forward);

private:
    FramePictureButton* m_previous = nullptr;
    FramePictureButton* m_next = nullptr;
};
