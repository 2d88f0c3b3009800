#include "core/TrainingContext.h"
#include "core/ui/MenuArt.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QSize kBackdrop(820, 500);
const QSize kFrame(344, 384);

// A picture with detail in every direction, so that any difference in scaling shows.
QImage pattern(QSize size, bool alpha) {
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255, alpha ? (x + y) & 255 : 255));
    return image;
}

QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestMenuArt : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TrainingContext m_context;

    void putPictures() {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("image")));
        QVERIFY(pattern(QSize(1000, 700), false).save(m_dir.filePath(QStringLiteral("image/背景.jpg")), "JPG", 90));
        QVERIFY(pattern(QSize(560, 440), true).save(m_dir.filePath(QStringLiteral("image/边框.png")), "PNG"));
    }

private Q_SLOTS:
    void init() { m_context.startUp(m_dir.path()); }
    void cleanup() { QDir(m_dir.filePath(QStringLiteral("image"))).removeRecursively(); }

    // The pictures read ahead on a worker are the pictures read on the spot, whether the files
    // are there or the pictures are drawn instead; a request for another size reads afresh.
    void picturesReadAheadAreThePicturesReadOnTheSpot_data() {
        QTest::addColumn<bool>("files");
        QTest::addRow("from the image folder") << true;
        QTest::addRow("drawn, without the files") << false;
    }
    void picturesReadAheadAreThePicturesReadOnTheSpot() {
        QFETCH(bool, files);
        if (files)
            putPictures();
        const QImage backdrop = pixels(MenuArt::backdrop(m_context, kBackdrop));
        const QImage frame = pixels(MenuArt::frame(m_context, kFrame));
        QCOMPARE(backdrop.size(), kBackdrop);
        QCOMPARE(frame.size(), kFrame);

        MenuArt::decodeAhead(m_context, kBackdrop, kFrame);
        QCOMPARE(pixels(MenuArt::backdrop(m_context, kBackdrop)), backdrop);
        QCOMPARE(pixels(MenuArt::frame(m_context, kFrame)), frame);
        // Each picture read ahead is taken once; the next request reads it again.
        QCOMPARE(pixels(MenuArt::backdrop(m_context, kBackdrop)), backdrop);

        MenuArt::decodeAhead(m_context, kBackdrop, kFrame);
        QCOMPARE(MenuArt::backdrop(m_context, QSize(410, 250)).size(), QSize(410, 250));
        QCOMPARE(pixels(MenuArt::backdrop(m_context, kBackdrop)), backdrop);
        QCOMPARE(pixels(MenuArt::frame(m_context, kFrame)), frame);
    }

    void theFilesPicturesDifferFromTheDrawnOnes() {
        // Otherwise the comparison above could not tell whether the files were read at all.
        const QImage drawn = pixels(MenuArt::backdrop(m_context, kBackdrop));
        putPictures();
        MenuArt::decodeAhead(m_context, kBackdrop, kFrame);
        QVERIFY(pixels(MenuArt::backdrop(m_context, kBackdrop)) != drawn);
    }
};

QTEST_MAIN(TestMenuArt)
#include "test_menuart.moc"
