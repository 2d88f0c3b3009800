/*
 * Checks the generated pictures, sound effects and tunes in the program folder named by
 * TALLVEX_PROGRAM_DIR. For pictures it checks sizes, transparency and pixel brightness where the
 * game draws labels, holes and moles. The WAV and MIDI files get strict parses. readMidi and
 * readWav return fact structs whose error string is empty on success, and the tests assert on
 * those facts. Hole places come from MoleField and key caps from FieldPainter, converted from
 * twips to pixels by dividing by 15. The last tests compare the written asset list, and a second
 * run of the generator tool, with the files on disk.
 */
#include "FieldPainter.h"
#include "games/MoleField.h"
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
// Integer luma on a 0 to 255 scale, using the usual 0.299/0.587/0.114 weights. Pure white gives
// 255 and pure green gives 587*255/1000 = 149.
int luminance(QRgb c) {
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// A missing or unreadable file yields an empty array, which both parsers then reject as too short.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a standard MIDI file holds, read with a parser of our own that insists on a well-formed
// file: every chunk complete, every track closed by its end-of-track event, every note released.
struct MidiFacts {
    // Empty when the file parsed; otherwise it holds the first problem found, and the other fields
    // keep whatever was read up to that point.
    QString error;
    int format = -1;
    int tracks = 0;
    int notes = 0;
    // Sum over channel-and-key pairs of the absolute difference between presses and releases, so
    // an extra release counts as much as a missing one.
    int unreleased = 0;
    // Set when a program change arrives on channel index 9, the General MIDI percussion channel.
    bool programOnPercussion = false;
    QList<int> programs;
    // Playing time up to the latest event of any track, following the tempo map.
    double seconds = 0;
};

// Reads the header, then each MTrk chunk event by event. Along the way it tracks running status,
// the note balance per channel and key, program changes and tempo meta events. The tempo map is
// merged across tracks by tick, and the latest tick is then converted to seconds.
MidiFacts readMidi(const QByteArray& data) {
    MidiFacts facts;
    const auto u8 = [&data](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    // Big-endian read of n bytes; be(4, 4) is the header's length field, which must be 6.
    const auto be = [&](qsizetype i, int n) {
        quint32 v = 0;
        for (int k = 0; k < n; ++k)
            v = (v << 8) | u8(i + k);
        return v;
    };
    if (data.size() < 14 || !data.startsWith("MThd") || be(4, 4) != 6) {
        facts.error = QStringLiteral("no header chunk");
        return facts;
    }
    facts.format = static_cast<int>(be(8, 2));
    const int declared = static_cast<int>(be(10, 2));
    const int division = static_cast<int>(be(12, 2));
    // Zero and values with the top bit set (SMPTE timing) are rejected, so division is ticks per
    // quarter note, from 1 to 32767.
    if (division <= 0 || division >= 0x8000) {
        facts.error = QStringLiteral("bad division");
        return facts;
    }
    // Starts with the MIDI default of 500000 microseconds per quarter note at tick 0. A tempo
    // event at tick 0 overwrites that entry.
    std::map<qint64, quint32> tempos{{0, 500000}};
    qint64 lastTick = 0;
    qsizetype pos = 14;
    // Keyed by channel * 128 + key, so channel 1 key 60 is 188. A positive count means the presses
    // outnumber the releases.
    std::map<int, int> held;
    while (pos < data.size()) {
        if (pos + 8 > data.size() || data.mid(pos, 4) != "MTrk") {
            facts.error = QStringLiteral("bad track chunk at %1").arg(pos);
            return facts;
        }
        // The chunk ends 8 header bytes plus its declared length after pos.
        const qsizetype end = pos + 8 + be(pos + 4, 4);
        if (end > data.size()) {
            facts.error = QStringLiteral("track runs past the end of the file");
            return facts;
        }
        qsizetype i = pos + 8;
        qint64 tick = 0;
        int status = 0;
        bool ended = false;
        // Reads a variable-length quantity: 7 bits per byte, with the high bit meaning another
        // byte follows, at most 4 bytes. The bytes 0x81 0x00 give 128. Running off the chunk, or
        // needing a fifth byte, returns the 0xFFFFFFFF marker.
        const auto varLen = [&]() {
            quint32 v = 0;
            for (int k = 0; k < 4 && i < end; ++k) {
                const unsigned char b = u8(i++);
                v = (v << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    return v;
            }
            return 0xFFFFFFFFu;
        };
        while (i < end && !ended) {
            const quint32 delta = varLen();
            // The check against end also catches a delta that is the chunk's last byte, which
            // would leave no event after it.
            if (delta == 0xFFFFFFFFu || i >= end) {
                facts.error = QStringLiteral("bad delta time");
                return facts;
            }
            tick += delta;
            unsigned char b = u8(i);
            // A meta event is a type byte, a length and a payload. A tempo event (0x51) carries 3
            // bytes of microseconds per quarter note, and type 0x2F ends the track.
            if (b == 0xFF) {
                const unsigned char type = u8(i + 1);
                i += 2;
                const quint32 len = varLen();
                if (i + len > end) {
                    facts.error = QStringLiteral("meta event too long");
                    return facts;
                }
                if (type == 0x51 && len == 3)
                    tempos[tick] = be(i, 3);
                if (type == 0x2F)
                    ended = true;
                i += len;
                continue;
            }
            // System exclusive events are skipped by their length and leave the running status as
            // it was.
            if (b == 0xF0 || b == 0xF7) {
                ++i;
                i += varLen();
                continue;
            }
            // A status byte is remembered for running status; a data byte that comes before any
            // status in the track is an error.
            if (b & 0x80) {
                status = b;
                ++i;
            } else if (!status) {
                facts.error = QStringLiteral("data byte without status");
                return facts;
            }
            const int kind = status & 0xF0;
            const int channel = status & 0x0F;
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            const int size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            if (i + size > end) {
                facts.error = QStringLiteral("event cut off");
                return facts;
            }
            const int a = u8(i);
            const int v = size == 2 ? u8(i + 1) : 0;
            if (a > 127 || v > 127) {
                facts.error = QStringLiteral("data byte out of range");
                return facts;
            }
            // A note-on with velocity 0 counts as a note-off, as the MIDI standard allows.
            if (kind == 0x90 && v > 0) {
                ++facts.notes;
                ++held[channel * 128 + a];
            } else if (kind == 0x80 || (kind == 0x90 && v == 0)) {
                --held[channel * 128 + a];
            } else if (kind == 0xC0) {
                facts.programs << a;
                facts.programOnPercussion = facts.programOnPercussion || channel == 9;
            }
            i += size;
        }
        // The track must end exactly at its end event: bytes left after it fail, and so does a
        // chunk that runs out without one.
        if (!ended || i != end) {
            facts.error = QStringLiteral("track not closed by its end event");
            return facts;
        }
        lastTick = std::max(lastTick, tick);
        ++facts.tracks;
        pos = end;
    }
    // A track-count mismatch is recorded only after parsing has finished, so the other facts are
    // still filled in.
    if (facts.tracks != declared)
        facts.error = QStringLiteral("header declares %1 tracks, file holds %2").arg(declared).arg(facts.tracks);
    for (const auto& h : held)
        facts.unreleased += std::abs(h.second);
    // Seconds up to the last event, following the tempo changes.
    qint64 at = 0;
    quint32 tempo = 500000;
    // Sums each tempo segment up to lastTick as ticks * microseconds per quarter / 1e6 / division.
    // For example, 960 ticks at 500000 with division 480 give 960*500000/1e6/480 = 1 second.
    for (const auto& change : tempos) {
        // Tempo changes after the last event do not count.
        if (change.first > lastTick)
            break;
        facts.seconds += (change.first - at) * tempo / 1e6 / division;
        at = change.first;
        tempo = change.second;
    }
    // The final stretch runs at the last tempo reached.
    facts.seconds += (lastTick - at) * tempo / 1e6 / division;
    return facts;
}

// peak and firstSample are magnitudes scaled to 0..1 by 32768; milliseconds is rounded down.
struct WavFacts {
    QString error;
    int milliseconds = 0;
    double peak = 0;
    double firstSample = 0;
};

// Accepts only one layout: RIFF, then WAVE, then a fmt chunk at offset 12 with the data chunk
// straight after it. The sound must be 16-bit PCM, mono or stereo, at 8000 Hz or more.
WavFacts readWav(const QByteArray& data) {
    WavFacts facts;
    // Little-endian read of n bytes, built from the last byte down.
    const auto le = [&data](qsizetype i, int n) {
        quint32 v = 0;
        for (int k = n - 1; k >= 0; --k)
            v = (v << 8) | static_cast<unsigned char>(data.at(i + k));
        return v;
    };
    if (data.size() < 44 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE" || data.mid(12, 4) != "fmt ") {
        facts.error = QStringLiteral("not a RIFF WAVE file");
        return facts;
    }
    const int format = static_cast<int>(le(20, 2));
    const int channels = static_cast<int>(le(22, 2));
    const int rate = static_cast<int>(le(24, 4));
    const int bits = static_cast<int>(le(34, 2));
    // The fmt payload starts at offset 20, so the next chunk header lies at 20 plus the fmt
    // length. With a 16-byte fmt that is offset 36.
    const qsizetype dataAt = 20 + le(16, 4);
    if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || dataAt + 8 > data.size() ||
        data.mid(dataAt, 4) != "data") {
        facts.error = QStringLiteral("not 16-bit PCM");
        return facts;
    }
    const qsizetype bytes = le(dataAt + 4, 4);
    if (dataAt + 8 + bytes > data.size() || bytes < 2) {
        facts.error = QStringLiteral("data chunk runs past the end");
        return facts;
    }
    // A frame holds one 16-bit sample per channel. For example, 8820 bytes of mono at 22050 Hz are
    // 4410 frames, which is 200 ms.
    const qsizetype frames = bytes / (2 * channels);
    facts.milliseconds = static_cast<int>(frames * 1000 / rate);
    // The peak is taken over the samples of all channels together; firstSample is the first mono
    // or left-channel sample.
    for (qsizetype k = 0; k < bytes / 2; ++k) {
        const double s = static_cast<qint16>(le(dataAt + 8 + 2 * k, 2)) / 32768.0;
        facts.peak = std::max(facts.peak, std::abs(s));
        if (k == 0)
            facts.firstSample = std::abs(s);
    }
    return facts;
}

} // namespace

// Every test reads from m_program, which initTestCase sets once; each _data slot supplies the rows
// for the test of the same name.
class TestAssets : public QObject {
    Q_OBJECT

private:
    QString m_program;

    QString path(const QString& relative) const { return m_program + QLatin1Char('/') + relative; }

    // Seventeen names; this count also sets the expected size of the asset list and of the
    // generator's output.
    static QStringList buttonNames() {
        return {"F1设置", "F2开始", "F3暂停", "F4结束",  "ESC返回", "F6查看", "F1清空", "继续玩", "不玩了",
                "下一关", "重新来", "再见",   "ESC暂停", "F2分析",  "前一页", "后一页", "F3导出"};
    }

    // Every hole of the layout, and the places this map moves some of them to.
    void addHoleRows(const char* map, bool fixedMap) {
        const auto design = MoleField::designHoles();
        for (int i = 0; i < MoleField::HoleCount; ++i)
            QTest::addRow("%s hole %d", map, i) << fixedMap << design[i].x() << design[i].y();
        // Only holes that this map places away from their design spot get a second row, so each of
        // them is checked in both places.
        const auto moved = MoleField::holes(fixedMap ? MoleMap::Fixed : MoleMap::Random);
        for (int i = 0; i < MoleField::HoleCount; ++i)
            if (moved[i] != design[i])
                QTest::addRow("%s moved hole %d", map, i) << fixedMap << moved[i].x() << moved[i].y();
    }

private slots:
    void initTestCase() {
        m_program = qEnvironmentVariable("TALLVEX_PROGRAM_DIR");
        // A failure here stops the run before any test reads a file.
        QVERIFY2(!m_program.isEmpty(), "TALLVEX_PROGRAM_DIR is not set");
    }

    void pictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        // Buttons are opaque 110 x 40 JPEGs. The rows use the image and Image folder names exactly
        // as written.
        for (const QString& name : buttonNames())
            QTest::newRow(qPrintable(name)) << "image/按钮/" + name + ".jpg" << QSize(110, 40) << false;
        QTest::newRow("MouseMap1") << "Image/MouseMap1.jpg" << QSize(900, 600) << false;
        QTest::newRow("MouseMap2") << "Image/MouseMap2.jpg" << QSize(900, 600) << false;
        QTest::newRow("mole 0") << "Image/地鼠0.png" << QSize(59, 71) << true;
        QTest::newRow("mole 1") << "Image/地鼠1.png" << QSize(59, 71) << true;
        QTest::newRow("penguin") << "Image/企鹅.png" << QSize(60, 72) << true;
        QTest::newRow("background") << "image/背景.jpg" << QSize(1000, 700) << false;
        QTest::newRow("frame") << "image/边框.png" << QSize(560, 440) << true;
    }

    void pictures() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        const QImage image(path(file));
        QVERIFY2(!image.isNull(), qPrintable(file + " is missing or does not decode"));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), transparent);
        // Three corners of a transparent picture, not the bottom right, must be fully clear.
        if (transparent) {
            for (const QPoint corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1)})
                QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
    }

    void buttonsShowTheirOwnLegibleLabels() {
        QList<QImage> seen;
        for (const QString& name : buttonNames()) {
            const QImage image = QImage(path("image/按钮/" + name + ".jpg")).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!image.isNull(), qPrintable(name));
            // Light strokes of the label on the dark plate, in the middle band of the button.
            int light = 0, dark = 0;
            // The band is 90 x 20 = 1800 pixels. More than 60 pixels brighter than 200 count as
            // label strokes, and more than 600 darker than 120 count as the plate.
            for (int y = 10; y < 30; ++y)
                for (int x = 10; x < 100; ++x) {
                    const int l = luminance(image.pixel(x, y));
                    light += l > 200;
                    dark += l < 120;
                }
            QVERIFY2(light > 60, qPrintable(name + ": no label to read"));
            QVERIFY2(dark > 600, qPrintable(name + ": no plate behind the label"));
            // Each button is compared with every earlier one, so a duplicate fails on the second
            // of the pair.
            for (const QImage& other : seen)
                QVERIFY2(other != image, qPrintable(name + " looks like another button"));
            seen << image;
        }
    }

    // The page arrows of Review carry an arrow head at the side they lead to: from its tip the
    // head widens towards the word.
    void pageArrowsPointTheirWay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("direction");
        QTest::newRow("前一页") << "前一页" << -1;
        QTest::newRow("后一页") << "后一页" << 1;
    }
    void pageArrowsPointTheirWay() {
        QFETCH(QString, name);
        QFETCH(int, direction);
        const QImage image = QImage(path("image/按钮/" + name + ".jpg")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        // Counts the pixels brighter than 200 in one column, over rows 6 to 33.
        const auto lightIn = [&](int x) {
            int n = 0;
            for (int y = 6; y < 34; ++y)
                n += luminance(image.pixel(x, y)) > 200;
            return n;
        };
        // The outermost column with light pixels, seen from the side the arrow points to.
        int tip = direction < 0 ? 6 : image.width() - 7;
        // Steps inward from 6 pixels off the pointed-to edge until a column has light pixels, for
        // at most half the width.
        for (int i = 0; i < image.width() / 2 && lightIn(tip) == 0; ++i)
            tip -= direction;
        // Samples one column and twelve columns in from the tip. A head that widens needs at least
        // 10 more light pixels at the second; for 后一页, direction 1 makes these tip-1 and tip-12.
        const int nearTip = lightIn(tip - direction);
        const int nearBase = lightIn(tip - 12 * direction);
        QVERIFY2(
            nearBase >= nearTip + 10,
            qPrintable(
                QStringLiteral("%1: tip %2, %3 then %4 light pixels").arg(name).arg(tip).arg(nearTip).arg(nearBase)));
    }

    // Rows for the fixed map come from each keypad character's hole; rows for the random map come
    // from addHoleRows.
    void everyHolePlaceIsOnAHole_data() {
        QTest::addColumn<bool>("fixedMap");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // On the fixed map every mole comes up in its key's hole.
        const auto fixed = MoleField::holes(MoleMap::Fixed);
        for (const QChar key : QStringLiteral("0123456789.+-*/┛")) {
            const int hole = MoleField::keypadHole(QString(key));
            QTest::addRow("fixed key %s hole %d", qPrintable(QString(key)), hole)
                << true << fixed[static_cast<size_t>(hole)].x() << fixed[static_cast<size_t>(hole)].y();
        }
        addHoleRows("random", false);
    }

    void everyHolePlaceIsOnAHole() {
        QFETCH(bool, fixedMap);
        QFETCH(int, left);
        QFETCH(int, top);
        const QImage map(path(fixedMap ? "Image/MouseMap1.jpg" : "Image/MouseMap2.jpg"));
        QVERIFY(!map.isNull());
        // The label (570 x 405 twips) lies inside the dark opening of a hole.
        const QRectF label(left / 15.0, top / 15.0, 38, 27);
        // The centre and four points 3 pixels in from the corners must all be darker than 90.
        const QPointF probes[] = {label.center(), label.topLeft() + QPointF(3, 3), label.topRight() + QPointF(-3, 3),
                                  label.bottomLeft() + QPointF(3, -3), label.bottomRight() + QPointF(-3, -3)};
        for (const QPointF& probe : probes)
            QVERIFY2(luminance(map.pixel(probe.toPoint())) < 90,
                     qPrintable(QStringLiteral("no hole under (%1, %2)").arg(probe.x()).arg(probe.y())));
        // A mole drawn at the label's place minus (100, 90) twips stays inside the picture.
        const QRectF mole(QPointF((left - 100) / 15.0, (top - 90) / 15.0), QSizeF(59, 71));
        // 900 x 600 is the map size that the pictures test checks.
        QVERIFY(QRectF(0, 0, 900, 600).contains(mole));
    }

    // The fixed map draws the numeric keypad under its holes: each key's legend (white, at the
    // top left of its cap) must stand on the key whose hole the game uses for that character.
    // "+" and Enter are two rows high, "0" two keys wide.
    void keyLegendsStandOnTheirKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("columnHole"); // the hole whose centre gives the cap's left edge
        QTest::addColumn<int>("rowHole");    // the hole whose centre gives the cap's top edge
        const struct {
            const char* key;
            int columnHole, rowHole;
        } keys[] = {{"Num", 1, 1}, {"/", 2, 2},   {"*", 3, 3},   {"-", 4, 4},       {"7", 7, 7},   {"8", 8, 8},
                    {"9", 9, 9},   {"+", 16, 7},  {"4", 13, 13}, {"5", 14, 14},     {"6", 15, 15}, {"1", 19, 19},
                    {"2", 20, 20}, {"3", 21, 21}, {"0", 19, 25}, {"Enter", 28, 19}, {".", 27, 27}};
        for (const auto& k : keys)
            QTest::newRow(k.key) << QString::fromUtf8(k.key) << k.columnHole << k.rowHole;
    }

    void keyLegendsStandOnTheirKeys() {
        QFETCH(QString, key);
        QFETCH(int, columnHole);
        QFETCH(int, rowHole);
        const QImage map(path("Image/MouseMap1.jpg"));
        QVERIFY(!map.isNull());
        const auto holes = MoleField::holes(MoleMap::Fixed);
        const auto centre = [&holes](int hole) {
            const QPoint& at = holes[static_cast<size_t>(hole)];
            return QPointF((at.x() + MoleField::HoleWidth / 2.0) / 15.0, (at.y() + MoleField::HoleHeight / 2.0) / 15.0);
        };
        // Takes the cap's top-left as 52 pixels left of and 36 above the hole centres. It then
        // looks for the legend in a 16 x 16 square starting 9 right and 5 down from there.
        const QPoint legend(int(centre(columnHole).x()) - 52 + 9, int(centre(rowHole).y()) - 36 + 5);
        int brightest = 0;
        for (int y = legend.y(); y < legend.y() + 16; ++y)
            for (int x = legend.x(); x < legend.x() + 16; ++x)
                brightest = std::max(brightest, luminance(map.pixel(x, y)));
        // A single pixel brighter than 200 is enough, so any white stroke of the legend passes.
        QVERIFY2(brightest > 200,
                 qPrintable(key + QStringLiteral(" has no legend at (%1, %2)").arg(legend.x()).arg(legend.y())));
    }

    // A key of the fixed map shows one opening, the one the game puts the key's mole in: any
    // other dark opening on the cap would be a hole the mole never comes out of.
    void fixedMapKeysShowOnlyTheirOwnHole_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("hole");
        QTest::addColumn<QRectF>("cap");
        for (const FieldPainter::KeyCap& k : FieldPainter::keyCaps())
            QTest::newRow(qPrintable(k.legend)) << k.legend << k.hole << k.cap;
    }

    void fixedMapKeysShowOnlyTheirOwnHole() {
        QFETCH(QString, key);
        QFETCH(int, hole);
        QFETCH(QRectF, cap);
        // Single-character legends other than + are checked against keypadHole; + and multi-letter
        // legends rest on the keyCaps table alone.
        if (key.size() == 1 && key != QStringLiteral("+"))
            QCOMPARE(MoleField::keypadHole(key), hole);
        const QImage map(path("Image/MouseMap1.jpg"));
        QVERIFY(!map.isNull());
        const QPoint at = MoleField::holes(MoleMap::Fixed)[static_cast<size_t>(hole)];
        const QRectF label(at.x() / 15.0, at.y() / 15.0, 38, 27);
        // The opening's centre must be darker than 60, stricter than the 90 used when probing
        // holes above.
        QVERIFY2(luminance(map.pixel(label.center().toPoint())) < 60, "no opening where the game puts the mole");
        // The opening is an ellipse of 31 x 20 pixels about the label's centre; a little more for
        // its soft rim.
        const auto inOwnOpening = [&label](QPointF p) {
            const QPointF d = p - label.center();
            // Ellipse test with semi-axes 34 and 23. A point 30 right of and 10 below the centre
            // gives 900/1156 + 100/529 = 0.78 + 0.19 = 0.97, which is inside.
            return (d.x() * d.x()) / (34.0 * 34.0) + (d.y() * d.y()) / (23.0 * 23.0) <= 1.0;
        };
        // Trims 4 pixels from each side so the cap's edges are left out of the scan.
        const QRect inner = cap.adjusted(4, 4, -4, -4).toRect();
        int strayDark = 0;
        QPoint firstStray;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (luminance(map.pixel(x, y)) < 45 && !inOwnOpening(QPointF(x, y))) {
                    if (strayDark++ == 0)
                        firstStray = QPoint(x, y);
                }
        QVERIFY2(strayDark == 0,
                 qPrintable(key + QStringLiteral(": %1 dark pixels beside its own hole, first at (%2, %3)")
                                      .arg(strayDark)
                                      .arg(firstStray.x())
                                      .arg(firstStray.y())));
    }

    // A mole figure comes up a little left of and above its hole's label and reaches well below
    // it. On the fixed map it must stand on the keypad, and a key of the bottom row, which has
    // no key below it, holds its mole whole.
    void fixedMapMolesStandOnTheKeypad_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("onItsKey");
        for (const QChar key : QStringLiteral("0123456789.+-*/┛")) {
            // Only bottom-row keys must also hold their mole inside their own cap.
            const bool bottomRow = QStringLiteral("0.┛").contains(key);
            QTest::newRow(qPrintable(QString(key))) << QString(key) << bottomRow;
        }
    }

    void fixedMapMolesStandOnTheKeypad() {
        QFETCH(QString, key);
        QFETCH(bool, onItsKey);
        const QImage mole(path("Image/地鼠0.png"));
        QVERIFY(!mole.isNull());
        const int hole = MoleField::keypadHole(key);
        // The figure's top-left comes from molePosition in twips, converted with toPixels, and the
        // figure takes the mole picture's size.
        const QPoint at = MoleField::molePosition(MoleField::holes(MoleMap::Fixed)[static_cast<size_t>(hole)]);
        const QRectF figure(QPointF(MoleField::toPixels(at.x()), MoleField::toPixels(at.y())), QSizeF(mole.size()));
        const auto show = [](const QRectF& r) {
            return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
        };
        // Every key's mole must lie inside the keypad case rectangle.
        QVERIFY2(FieldPainter::keypadCase().contains(figure),
                 qPrintable(show(figure) + QStringLiteral(" leaves the keypad ") + show(FieldPainter::keypadCase())));
        if (!onItsKey)
            return;
        for (const FieldPainter::KeyCap& k : FieldPainter::keyCaps())
            if (k.hole == hole) {
                // The cap is drawn 3 pixels inside its rectangle.
                const QRectF face = k.cap.adjusted(3, 3, -3, -3);
                QVERIFY2(face.contains(figure),
                         qPrintable(show(figure) + QStringLiteral(" leaves its key ") + show(face)));
                return;
            }
        // Reached only when no cap in keyCaps uses this hole.
        QFAIL("the key has no cap");
    }

    void fieldsAreGrassBetweenTheHoles() {
        for (const char* file : {"Image/MouseMap1.jpg", "Image/MouseMap2.jpg"}) {
            const QImage map(path(QString::fromUtf8(file)));
            // Four points near the edges must be grass: brighter than 90, with more green than
            // red.
            for (const QPoint p : {QPoint(20, 20), QPoint(880, 580), QPoint(450, 585), QPoint(60, 300)})
                QVERIFY2(luminance(map.pixel(p)) > 90 && qGreen(map.pixel(p)) > qRed(map.pixel(p)), file);
        }
        // The two maps must differ as pictures, not merely as files.
        QVERIFY(QImage(path("Image/MouseMap1.jpg")) != QImage(path("Image/MouseMap2.jpg")));
    }

    void figuresKeepTheirCaptionsReadable_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRectF>("caption");
        // Where the game writes over the figure: a mole's hole label sits at (100, 90) twips in,
        // a penguin's number at (195, 255) twips in.
        QTest::newRow("mole 0") << "Image/地鼠0.png" << QRectF(100 / 15.0, 90 / 15.0, 38, 27);
        QTest::newRow("mole 1") << "Image/地鼠1.png" << QRectF(100 / 15.0, 90 / 15.0, 38, 27);
        QTest::newRow("penguin") << "Image/企鹅.png" << QRectF(195 / 15.0, 255 / 15.0, 30, 20);
    }

    void figuresKeepTheirCaptionsReadable() {
        QFETCH(QString, file);
        QFETCH(QRectF, caption);
        const QImage image = QImage(path(file)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        // Sampled 3 pixels in from the caption's edges; each sample must be fully opaque and
        // brighter than 200.
        const QRectF inner = caption.adjusted(3, 3, -3, -3);
        for (const QPointF p :
             {inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            const QRgb c = image.pixel(p.toPoint());
            QVERIFY2(qAlpha(c) == 255 && luminance(c) > 200,
                     qPrintable(QStringLiteral("dark or clear at (%1, %2)").arg(p.x()).arg(p.y())));
        }
    }

    void backgroundIsLightAndFrameIsOpen() {
        const QImage background(path("image/背景.jpg"));
        QVERIFY(!background.isNull());
        qint64 sum = 0;
        int darkest = 255;
        // Samples every 7th pixel each way; a 1000 x 700 picture gives 143 x 100 samples, matching
        // the count below.
        for (int y = 0; y < background.height(); y += 7)
            for (int x = 0; x < background.width(); x += 7) {
                const int l = luminance(background.pixel(x, y));
                sum += l;
                darkest = std::min(darkest, l);
            }
        // Rounding up counts the samples the loops take, including the one at 0.
        const int samples = ((background.height() + 6) / 7) * ((background.width() + 6) / 7);
        // The average must be above 225, and no sample may be below 180.
        QVERIFY2(sum / samples > 225, "background too dark for black text");
        QVERIFY2(darkest > 180, "background has dark spots");

        const QImage frame = QImage(path("image/边框.png")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!frame.isNull());
        // The frame's inner window must be fully transparent, sampled every 9 pixels, while the
        // four edge midpoints below must be opaque.
        for (int y = 40; y < 400; y += 9)
            for (int x = 40; x < 520; x += 9)
                QCOMPARE(qAlpha(frame.pixel(x, y)), 0);
        for (const QPoint p : {QPoint(10, 220), QPoint(280, 10), QPoint(549, 220), QPoint(280, 429)})
            QCOMPARE(qAlpha(frame.pixel(p)), 255);
    }

    void effects_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("mole appears") << "sound/0.wav";
        QTest::newRow("hit") << "sound/chord.wav";
        QTest::newRow("wrong key") << "sound/1.wav";
    }

    void effects() {
        QFETCH(QString, file);
        const WavFacts wav = readWav(readAll(path(file)));
        QVERIFY2(wav.error.isEmpty(), qPrintable(file + ": " + wav.error));
        // An effect must last 80 to 800 ms, peak between 0.2 and 0.99 of full scale, and start
        // within 0.02 of silence.
        QVERIFY2(wav.milliseconds >= 80 && wav.milliseconds <= 800, qPrintable(QString::number(wav.milliseconds)));
        QVERIFY2(wav.peak > 0.2 && wav.peak < 0.99, "too quiet or clipping");
        QVERIFY2(wav.firstSample < 0.02, "starts with a click");
    }

    void effectsSoundDifferent() {
        const QByteArray a = readAll(path("sound/0.wav"));
        const QByteArray b = readAll(path("sound/chord.wav"));
        const QByteArray c = readAll(path("sound/1.wav"));
        // A byte comparison, so the three effects only need to be different files.
        QVERIFY(a != b && b != c && a != c);
    }

    void tunes_data() {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 18; ++n)
            QTest::addRow("sound%d.mid", n) << n;
    }

    void tunes() {
        QFETCH(int, number);
        const MidiFacts midi = readMidi(readAll(path(QStringLiteral("sound/sound%1.mid").arg(number))));
        QVERIFY2(midi.error.isEmpty(), qPrintable(midi.error));
        QVERIFY(midi.format == 0 || midi.format == 1);
        // A tune must last 20 to 60 seconds by its tempo map and hold over 100 notes. It must also
        // release all its notes and set a program, but none on the percussion channel.
        QVERIFY2(midi.seconds >= 20 && midi.seconds <= 60, qPrintable(QString::number(midi.seconds)));
        QVERIFY(midi.notes > 100);
        QCOMPARE(midi.unreleased, 0);
        QVERIFY(!midi.programs.isEmpty());
        QVERIFY(!midi.programOnPercussion);
    }

    void tunesAreAllDifferent() {
        // Holds distinct SHA-1 digests of the 18 files; a set smaller than 18 means two tunes
        // share their bytes.
        QSet<QByteArray> hashes;
        for (int n = 1; n <= 18; ++n) {
            const QByteArray data = readAll(path(QStringLiteral("sound/sound%1.mid").arg(n)));
            hashes.insert(QCryptographicHash::hash(data, QCryptographicHash::Sha1));
        }
        QCOMPARE(hashes.size(), 18);
    }

    void writtenListMatchesTheFiles() {
        // TALLVEX_ASSET_LIST is a path fixed when the test is compiled; each line holds a path, a
        // type and a size, separated by tabs.
        const QStringList lines =
            QString::fromUtf8(readAll(QStringLiteral(TALLVEX_ASSET_LIST))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // 17 buttons + 7 other pictures + 3 effects + 18 tunes = 45 lines.
        QCOMPARE(lines.size(), int(buttonNames().size()) + 7 + 3 + 18);
        for (const QString& line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 3);
            QVERIFY2(QFileInfo(path(fields[0])).isFile(), qPrintable(fields[0]));
            // Only pictures have their recorded size checked, written as WIDTHxHEIGHT.
            if (fields[1] == QLatin1String("jpg") || fields[1] == QLatin1String("png")) {
                const QImage image(path(fields[0]));
                QCOMPARE(QStringLiteral("%1x%2").arg(image.width()).arg(image.height()), fields[2]);
            }
        }
    }

    // Two runs of the generator write the same bytes.
    void generatorIsReproducible() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess tool;
        // Runs the generator into a fresh folder with the list file beside its output, allowing it
        // two minutes.
        tool.start(QStringLiteral(TALLVEX_ASSET_TOOL), {out.path(), out.path() + QStringLiteral("/list.txt")});
        QVERIFY(tool.waitForFinished(120000));
        QCOMPARE(tool.exitCode(), 0);
        int compared = 0;
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(out.path()).relativeFilePath(file);
            if (relative == QLatin1String("list.txt"))
                continue;
            // Every generated file except the list must equal its counterpart in the program
            // folder byte for byte. The count check after the loop also fails the test when a file
            // is not produced.
            QVERIFY2(readAll(file) == readAll(path(relative)), qPrintable(relative + " differs between runs"));
            ++compared;
        }
        QCOMPARE(compared, int(buttonNames().size()) + 7 + 3 + 18);
    }
};

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
