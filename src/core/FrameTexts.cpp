/*
 * Builds the texts of the training frame: the user line, the wrapped module description, the pause
 * and end announcements, and the score label. Every score shown goes through
 * NumberText::scoreText.
 */
#include "core/FrameTexts.h"

#include "core/NumberText.h"
#include "core/TrainingContext.h"

namespace FrameTexts {

QString userLine(const TrainingContext& context) {
    // Only the name decides; the class shown beside it may be empty.
    if (context.UserName.isEmpty())
        return QStringLiteral("班级  学号  姓名");
    return context.UserClass + QStringLiteral("班  ") + context.UserName;
}

QString wrappedDescription(const QString& text, int width) {
    QString out;
    // 70 characters at width 35 give two pieces, each ending in two line breaks. An empty text
    // gives an empty string.
    for (int i = 0; i < text.size(); i += width)
        out += text.mid(i, width) + QStringLiteral("\n\n");
    return out;
}

FrameAnnouncement pausePanel(const QString& line3) {
    return {QStringLiteral("暂停公告"),
            {QStringLiteral("现在暂停，您可以"), QString(), QStringLiteral("按回车继续，按ESC退出"), line3},
            QStringLiteral("继续玩"),
            QStringLiteral("不玩了")};
}

FrameAnnouncement endPanel(const TrainingContext& context, const QString& clockText) {
    // The empty button0 hides the first button. The counts line has no space before "×", as in "√
    // 8× 2".
    return {QStringLiteral("训练结束"),
            {QStringLiteral(" 范围：") + context.RangeText,
             QStringLiteral("得分： ") + NumberText::scoreText(context.Score) + QStringLiteral("分。"),
             QStringLiteral("√ ") + QString::number(context.RightCount) + QStringLiteral("× ") +
                 QString::number(context.WrongCount),
             QStringLiteral("用时：") + clockText},
            QString(),
            QStringLiteral("再见")};
}

QString scoreLabel(float score) {
    return NumberText::scoreText(score) + QStringLiteral("分");
}

} // namespace FrameTexts
