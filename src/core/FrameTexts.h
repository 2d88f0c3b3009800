#pragma once

#include <QString>
#include <array>

struct TrainingContext;

// What the announcement panel shows: a title, four lines and the tags of its two buttons
// (an empty tag hides that button).
struct FrameAnnouncement {
    QString title;
    std::array<QString, 4> lines;
    QString button0;
    QString button1;
};

namespace FrameTexts {
// "2班  张三" once a user is logged in, the placeholder "班级  学号  姓名" otherwise.
QString userLine(const TrainingContext& context);
// The module description cut into pieces of `width` characters, each followed by two line breaks.
QString wrappedDescription(const QString& text, int width = 35);
// "暂停公告" with "继续玩" and "不玩了". The entry modules leave line 3 empty; others show a
// single double-quote there.
FrameAnnouncement pausePanel(const QString& line3 = QString());
// "训练结束" with range, score, counts and the clock text, and the single button "再见".
FrameAnnouncement endPanel(const TrainingContext& context, const QString& clockText);
// "得分：" lines and the status strip: the score text followed by "分".
QString scoreLabel(float score);
} // namespace FrameTexts
