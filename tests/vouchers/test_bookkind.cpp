/*
 * Pins, for each of the three book kinds, the type text, the required count and the four import
 * messages, reaching each kind through BookKind::of from its numeric id.
 */
#include "vouchers/BookKind.h"

#include <QTest>

// The texts that differ between the three kinds of book, as the user reads them.
class TestBookKind : public QObject {
    Q_OBJECT
private slots:
    void kinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("wrongCount");
        QTest::addColumn<QString>("badFirstLine");
        QTest::addColumn<QString>("textImported");
        QTest::addColumn<QString>("databaseImported");
        // The 1999 passed below is placed into each count message beside the kind's own required
        // count.
        QTest::newRow("nine-digit") << int(BookKindId::NineDigit) << "dere" << 2000
                                    << "本模块要求2000个数据,实际数据1999个。\r\n\r\n与要求不符，导入失败，请检查。"
                                    << "文本文件第一行标题不规范，导入失败\r\n爱丁九位传票 2011年8月 "
                                    << "书\r\n导入成功"
                                    << "书\r\n导入成功";
        QTest::newRow("five-row") << int(BookKindId::FiveRow) << "百张五排" << 500
                                  << "本模块要求500个数据,实际数据1999个。\r\n\r\n与要求不符，导入失败，请检查。"
                                  << "文本文件第一行标题不规范，导入失败"
                                  << "书\r\n导入成功"
                                  << "书\r\n导入成功";
        // The diagonal kind words its count message differently and mixes comma forms. Its two
        // import messages also differ, one with a space after the title and one without.
        QTest::newRow("diagonal") << int(BookKindId::Diagonal) << "百张对角" << 200
                                  << "本模块要求200个数据，当前实际数据1999个,与要求不符\r\n\r\n导入失败，请仔细检查"
                                  << "文本文件第一行标题不规范，导入失败"
                                  << "书 导入成功"
                                  << "书导入成功";
    }
    void kinds() {
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(int, count);
        QFETCH(QString, wrongCount);
        QFETCH(QString, badFirstLine);
        QFETCH(QString, textImported);
        QFETCH(QString, databaseImported);
        const BookKind& k = BookKind::of(BookKindId(kind));
        // The kind looked up by id must report that same id back.
        QCOMPARE(int(k.id), kind);
        QCOMPARE(k.typeText, type);
        QCOMPARE(k.count, count);
        QCOMPARE(k.wrongCountMessage(1999), wrongCount);
        QCOMPARE(k.badFirstLineMessage(), badFirstLine);
        QCOMPARE(k.textImportedMessage(QStringLiteral("书")), textImported);
        QCOMPARE(k.databaseImportedMessage(QStringLiteral("书")), databaseImported);
    }
};

QTEST_GUILESS_MAIN(TestBookKind)
#include "test_bookkind.moc"
