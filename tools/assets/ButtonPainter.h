#pragma once

#include <QImage>
#include <QString>

// The picture buttons: 110 x 40 pixels, one look for all. A label that starts with a key name
// ("F2开始", "ESC返回") shows that key on a small key cap before the word; the page arrows
// "前一页" and "后一页" show an arrow head pointing their way beside the word.
class ButtonPainter {
public:
    static constexpr int Width = 110;
    static constexpr int Height = 40;

    QImage paint(const QString& label) const;

    // "F2开始" -> {"F2", "开始"}; "继续玩" -> {"", "继续玩"}.
    static std::pair<QString, QString> splitKey(const QString& label);
    // -1 for "前一页" (the arrow points left, before the word), 1 for "后一页", 0 otherwise.
    static int arrowOf(const QString& label);
};
