#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

namespace {
// Han characters whose Simplified Chinese shapes differ from the Japanese ones.
const QString kSample = QStringLiteral("直骨角说关");

QImage render(const QFont& font) {
    QImage image(220, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QPointF(4, 38), kSample);
    return image;
}

QFont sized(const QString& family) {
    QFont font = family.isEmpty() ? QApplication::font() : QFont(family);
    font.setPixelSize(28);
    return font;
}
} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    // The configuration was read ahead while the application was made (see main below).
    void initTestCase() { installChineseFonts(); }

    // The two references must differ, or the comparison below could not tell the shapes apart.
    void simplifiedAndJapaneseShapesDiffer() {
        QVERIFY(render(sized(QStringLiteral("Noto Sans CJK SC"))) != render(sized(QStringLiteral("Noto Sans CJK JP"))));
        QVERIFY(render(sized(QStringLiteral("Noto Serif CJK SC"))) !=
                render(sized(QStringLiteral("Noto Serif CJK JP"))));
    }

    void familiesDrawSimplifiedChinese_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("reference");
        const QString sans = QStringLiteral("Noto Sans CJK SC");
        const QString serif = QStringLiteral("Noto Serif CJK SC");
        QTest::newRow("application font") << QString() << sans;
        for (const char* f :
             {"宋体", "新宋体", "SimSun", "NSimSun", "仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312", "隶书"})
            QTest::newRow(f) << QString::fromUtf8(f) << serif;
        for (const char* f : {"黑体", "SimHei", "微软雅黑", "Microsoft YaHei", "幼圆"})
            QTest::newRow(f) << QString::fromUtf8(f) << sans;
        for (const char* f : {"Arial", "MS Sans Serif", "Tahoma", "Courier New", "Times New Roman", "No Such Family"})
            QTest::newRow(f) << QString::fromUtf8(f) << sans;
    }

    void familiesDrawSimplifiedChinese() {
        QFETCH(QString, family);
        QFETCH(QString, reference);
        QCOMPARE(render(sized(family)), render(sized(reference)));
    }
};

// The program's order: the font configuration is read on a worker thread while the application
// is made, and the Chinese fonts are installed afterwards.
int main(int argc, char** argv) {
    readFontConfigurationAhead();
    QApplication app(argc, argv);
    TestFonts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_fonts.moc"
