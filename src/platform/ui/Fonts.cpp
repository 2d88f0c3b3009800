#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QFont>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {
// Windows family names the windows may ask for, by the look they stand for. None of them is
// installed here; each is drawn with the Simplified Chinese Noto face of the same kind.
const char* const kSerifFamilies[] = {"宋体",        "新宋体",   "SimSun",   "NSimSun",     "仿宋",
                                      "仿宋_GB2312", "FangSong", "楷体",     "楷体_GB2312", "KaiTi",
                                      "隶书",        "LiSu",     "华文中宋", "华文宋体",    "STSong"};
const char* const kSansFamilies[] = {"黑体",     "SimHei",  "微软雅黑", "Microsoft YaHei", "幼圆", "YouYuan",
                                     "华文细黑", "STXihei", "等线",     "DengXian"};
// Latin families keep their own letters; only characters they lack (all Chinese text) come
// from the Chinese face instead of whichever CJK face the system would pick first.
const char* const kLatinFamilies[] = {"Arial",           "Tahoma",           "Verdana",        "MS Sans Serif",
                                      "MS Shell Dlg",    "MS Shell Dlg 2",   "Segoe UI",       "Times New Roman",
                                      "Courier New",     "System",           "Sans Serif",     "Serif",
                                      "Monospace",       "DejaVu Sans",      "DejaVu Serif",   "DejaVu Sans Mono",
                                      "Liberation Sans", "Liberation Serif", "Liberation Mono"};

// Families nobody named above fall back to whatever CJK face fontconfig ranks first for the
// user's language; under the C locale that is the Japanese one, with Japanese glyph shapes.
// Chinese is the language of every text here, so say so unless the user already has.
void chooseChineseLanguage() {
    if (qEnvironmentVariableIsEmpty("FC_LANG"))
        qputenv("FC_LANG", "zh-cn");
}

std::future<void> configurationRead;
} // namespace

void readFontConfigurationAhead() {
    chooseChineseLanguage();
    if (!configurationRead.valid())
        configurationRead = std::async(std::launch::async, [] { FcInit(); });
}

void installChineseFonts() {
    chooseChineseLanguage();
    // Measuring text would read the configuration a second time while the first read runs.
    if (configurationRead.valid())
        configurationRead.get();
    const QString sans = QStringLiteral("Noto Sans CJK SC");
    const QString serif = QStringLiteral("Noto Serif CJK SC");
    for (const char* family : kSerifFamilies)
        QFont::insertSubstitution(QString::fromUtf8(family), serif);
    for (const char* family : kSansFamilies)
        QFont::insertSubstitution(QString::fromUtf8(family), sans);
    for (const char* family : kLatinFamilies)
        QFont::insertSubstitution(QString::fromUtf8(family), sans);
    QFont font(sans);
    font.setPointSize(10);
    QApplication::setFont(font);
}
