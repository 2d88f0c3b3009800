/*
 * Holds the fixed menu description and wraps it into pieces of a given width.
 */
#include "core/MenuDescription.h"

namespace MenuDescription {

QString text() {
    return QStringLiteral(
        "本软件是专为财会金融专业小键盘数字录入量身定做的训练软件，该软件提供了包括打地鼠、消消看、台帐录入、"
        "对屏录入和传票录入等形式多样的训练形式，其中传票录入兼容翰林提传票、百张五排、百张对角传票等系统，"
        "丰富的训练内容、科学的评价方法。寓练于乐，大大提高了学生的学习积极性。");
}

QString layout(const QString& text, int width) {
    if (width <= 0)
        return text;
    QString out;
    int inPiece = 0;
    for (int i = 0; i < text.size(); ++i) {
        out.append(text.at(i));
        // A surrogate pair is copied whole and counted as one character, so width 20 means 20
        // visible characters.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            out.append(text.at(++i));
        if (++inPiece == width) {
            out.append(QStringLiteral("\n\n"));
            inPiece = 0;
        }
    }
    // A shorter last piece also gets its two line breaks. Empty text comes back empty.
    if (inPiece > 0)
        out.append(QStringLiteral("\n\n"));
    return out;
}

} // namespace MenuDescription
