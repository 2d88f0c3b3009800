/*
 * Builds the passive parts of a training window as children of the window and places them for the
 * window's present size. build() creates each part once, taking pictures from the image folder
 * with a style-sheet fallback. layout() sets all geometry from the window's width and height,
 * calls fitTitle() when a title area is set, and then fixes the stacking order.
 */
#include "core/ui/FrameChrome.h"

#include "core/TrainingContext.h"
#include "core/ui/FrameAnnouncePanel.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameStatusStrip.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

namespace {
// A picture that loads is stretched to the label; when it does not load, the label gets the given
// style sheet instead.
QLabel* pictureOr(QWidget* parent, const QString& objectName, const QString& picturePath, const QString& styleSheet) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    const QPixmap picture(picturePath);
    if (!picture.isNull()) {
        label->setPixmap(picture);
        label->setScaledContents(true);
    } else {
        label->setStyleSheet(styleSheet);
    }
    return label;
}
} // namespace

FrameChrome FrameChrome::build(QWidget* window, const TrainingContext& context, const QString& title) {
    FrameChrome c;
    c.background = pictureOr(
        window, QStringLiteral("PicBj"), context.programPath(QStringLiteral("image\\背景.jpg")),
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dfe9f5, stop:1 #b9cde6);"));
    c.background->setAutoFillBackground(true);

    // "操作(&C)": the C is the Alt shortcut, shown underlined as a menu caption shows it.
    c.menuLabel = new QLabel(QStringLiteral("操作(<u>C</u>)"), window);
    c.menuLabel->setTextFormat(Qt::RichText);
    c.menuLabel->setObjectName(QStringLiteral("LabCz"));
    c.menuLabel->setCursor(Qt::PointingHandCursor);
    c.closeLabel = new QLabel(QStringLiteral("×"), window);
    c.closeLabel->setObjectName(QStringLiteral("LabKz_0"));
    c.minimiseLabel = new QLabel(QStringLiteral("_"), window);
    c.minimiseLabel->setObjectName(QStringLiteral("LabKz_1"));
    for (QLabel* l : {c.closeLabel, c.minimiseLabel}) {
        QFont f = l->font();
        f.setPointSize(14);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
    }

    c.title = new QLabel(title, window);
    c.title->setObjectName(QStringLiteral("labBt"));
    QFont tf = c.title->font();
    tf.setPointSize(72);
    tf.setBold(true);
    c.title->setFont(tf);
    c.title->setAlignment(Qt::AlignCenter);

    c.description = new QLabel(window);
    c.description->setObjectName(QStringLiteral("LbTs"));
    c.description->setWordWrap(true);
    c.description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont df = c.description->font();
    df.setPointSize(12);
    c.description->setFont(df);

    for (int i = 0; i < 4; ++i) {
        auto* b = new FramePictureButton(context, QStringLiteral("ImgCmd_%1").arg(i), window);
        b->setFixedSize(120, 44);
        c.commands[static_cast<size_t>(i)] = b;
    }

    c.pictureFrame = pictureOr(window, QStringLiteral("ImgKJ"), context.programPath(QStringLiteral("image\\边框.png")),
                               QStringLiteral("#ImgKJ { background-color: rgba(70, 110, 160, 120); "
                                              "border: 4px outset rgb(70, 110, 160); }"));
    return c;
}

void FrameChrome::fitTitle() const {
    // The largest bold type up to 72 points whose drawn characters fit the area.
    QFont f = title->font();
    // The first size that fits is kept. If none does, the last one tried, 10 points, stays. The
    // ink must fit the width, and its height plus 8 the area's height.
    for (int points = 72; points > 8; points -= 2) {
        f.setPointSize(points);
        const QRect ink = QFontMetrics(f).tightBoundingRect(title->text());
        if (ink.width() <= titleArea.width() && ink.height() + 8 <= titleArea.height())
            break;
    }
    title->setFont(f);
}

void FrameChrome::layout(QWidget* window, FrameSettingsPanel* settings, FrameAnnouncePanel* announce,
                         FrameStatusStrip* status, QWidget* trainingArea) const {
    const int w = window->width();
    const int h = window->height();
    background->setGeometry(0, 0, w, h);
    menuLabel->setGeometry(12, 8, 90, 24);
    minimiseLabel->setGeometry(w - 60, 4, 26, 26);
    closeLabel->setGeometry(w - 32, 4, 26, 26);
    if (titleArea.isEmpty()) {
        // The title stands at a third of the free height, the description below it.
        const int titleHeight = 120;
        // Example: with h 768, the title spans rows 96 to 215, since (768 − 120) / 3 − 120 = 96.
        title->setGeometry(0, (h - titleHeight) / 3 - 120, w, titleHeight);
    } else {
        title->setGeometry(titleArea);
        fitTitle();
    }
    // bottom() is the title's last row, so the 660-wide centred description starts 10 rows below
    // it and ends at row h − 81, above the buttons at h − 56.
    description->setGeometry(w / 2 - 330, title->geometry().bottom() + 10, 660, h - title->geometry().bottom() - 90);
    status->setGeometry(10, 36, w - 20, 30);
    trainingArea->setGeometry(10, 72, w - 20, h - 72 - 64);
    const int bw = 120, gap = 24;
    // Four 120-wide buttons with three 24-pixel gaps need 552 pixels; with w 1024 they stand at x
    // 236, 380, 524 and 668.
    const int left = (w - 4 * bw - 3 * gap) / 2;
    for (int i = 0; i < 4; ++i)
        commands[static_cast<size_t>(i)]->move(left + i * (bw + gap), h - 56);
    announce->move((w - announce->width()) / 2, (h - announce->height()) / 2);
    settings->adjustSize();
    // The settings panel is at least 380 wide. The picture frame extends 32 pixels beyond it left
    // and right and 16 above and below, and both are centred.
    const QSize ps = settings->sizeHint().expandedTo(QSize(380, 0));
    settings->resize(ps);
    const QRect frame((w - ps.width()) / 2 - 32, (h - ps.height()) / 2 - 16, ps.width() + 64, ps.height() + 32);
    pictureFrame->setGeometry(frame);
    settings->move(frame.left() + 32, frame.top() + 16);
    // Bottom to top: background, command buttons, picture frame, settings panel, announcement
    // panel, so the announcement covers the settings when both show.
    background->lower();
    for (FramePictureButton* b : commands)
        b->raise();
    pictureFrame->raise();
    settings->raise();
    announce->raise();
}
