/*
 * Supplies the main menu's pictures. backdrop() and frame() take a file under the program path,
 * scaled to the requested size, and draw a substitute when it is missing or will not decode;
 * marker() and itemColour() are always drawn or fixed. decodeAhead() starts both file reads early
 * by putting a future for each path and size into the ahead list, guarded by aheadMutex, and
 * fromFile() takes a matching future out instead of reading again. Results queued for sizes that
 * are never requested stay unused.
 */
#include "core/ui/MenuArt.h"

#include "core/TrainingContext.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const QString backdropFile = QStringLiteral("image\\背景.jpg");
const QString frameFile = QStringLiteral("image\\边框.png");

// Returns a null image for a missing or undecodable file; otherwise it stretches the picture to
// exactly size, ignoring its aspect ratio.
QImage readScaled(const QString& path, QSize size) {
    if (!QFileInfo(path).isFile())
        return QImage();
    const QImage picture(path);
    if (picture.isNull())
        return QImage();
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Pictures being read ahead, each taken once by the first request for the same file and size.
struct Ahead {
    QString path;
    QSize size;
    std::future<QImage> image;
};
std::mutex aheadMutex;
std::vector<Ahead> ahead;

// Each queued future is taken out of the list once, so a second request for the same path and size
// reads the file again. The lock covers only the search; get() may then wait for the worker
// without holding the mutex.
QPixmap fromFile(const TrainingContext& context, const QString& relative, QSize size) {
    const QString path = context.programPath(relative);
    std::future<QImage> ready;
    {
        std::lock_guard<std::mutex> lock(aheadMutex);
        const auto it =
            std::find_if(ahead.begin(), ahead.end(), [&](const Ahead& a) { return a.path == path && a.size == size; });
        if (it != ahead.end()) {
            ready = std::move(it->image);
            ahead.erase(it);
        }
    }
    return QPixmap::fromImage(ready.valid() ? ready.get() : readScaled(path, size));
}

// A faint field of keypad keys over a blue-green gradient.
QPixmap drawnBackdrop(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0.0, QColor(18, 62, 112));
    sky.setColorAt(0.55, QColor(22, 104, 140));
    sky.setColorAt(1.0, QColor(30, 138, 136));
    p.fillRect(pixmap.rect(), sky);

    const int key = 46;
    const int gap = 14;
    p.setPen(Qt::NoPen);
    // Keys are 46 pixels wide with a 60-pixel pitch. Odd rows shift right by half a key, and both
    // loops start before zero so that partial keys cover the edges.
    for (int y = -key / 2, row = 0; y < size.height(); y += key + gap, ++row)
        for (int x = (row % 2) * (key / 2) - key, col = 0; x < size.width(); x += key + gap, ++col) {
            // Alpha runs from 10 to 22: at row 1, column 2, (7 + 6) % 5 = 3 gives 19.
            const int shade = 10 + ((row * 7 + col * 3) % 5) * 3;
            p.setBrush(QColor(255, 255, 255, shade));
            p.drawRoundedRect(QRectF(x, y, key, key), 8, 8);
        }

    QRadialGradient glow(size.width() * 0.7, size.height() * 0.35, size.width() * 0.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 40));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(pixmap.rect(), glow);
    return pixmap;
}

QPixmap drawnFrame(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
    QLinearGradient gold(outer.topLeft(), outer.bottomRight());
    gold.setColorAt(0.0, QColor(250, 214, 120));
    gold.setColorAt(0.5, QColor(206, 150, 52));
    gold.setColorAt(1.0, QColor(250, 214, 120));
    p.setPen(QPen(QColor(120, 80, 20), 1.5));
    p.setBrush(gold);
    p.drawRoundedRect(outer, 16, 16);
    // The gold ring is 10 pixels wide between outer and inner; everything outside outer stays
    // transparent.
    const QRectF inner = outer.adjusted(10, 10, -10, -10);
    p.setBrush(QColor(248, 250, 252));
    p.setPen(QPen(QColor(150, 104, 32), 1.2));
    p.drawRoundedRect(inner, 10, 10);
    // Small studs at the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    for (const QPointF& c : {outer.topLeft() + QPointF(7, 7), outer.topRight() + QPointF(-7, 7),
                             outer.bottomLeft() + QPointF(7, -7), outer.bottomRight() + QPointF(-7, -7)})
        p.drawEllipse(c, 3, 3);
    return pixmap;
}

} // namespace

namespace MenuArt {

void decodeAhead(const TrainingContext& context, QSize backdropSize, QSize frameSize) {
    const QString backdropPath = context.programPath(backdropFile);
    const QString framePath = context.programPath(frameFile);
    // The promises are shared because the task copies its captures and a std::promise can only be
    // moved. Each future enters the list before the task starts, so a fromFile() right after this
    // call finds it.
    auto first = std::make_shared<std::promise<QImage>>();
    auto second = std::make_shared<std::promise<QImage>>();
    {
        std::lock_guard<std::mutex> lock(aheadMutex);
        ahead.push_back({backdropPath, backdropSize, first->get_future()});
        ahead.push_back({framePath, frameSize, second->get_future()});
    }
    // One worker reads both, on a thread of Qt's pool: there the smooth scaling stays on that one
    // thread instead of spreading over more threads that would contend with the start-up for the
    // processor.
    QThreadPool::globalInstance()->start([=] {
        // The frame's future is not ready until the backdrop has been read, since both are read
        // one after the other.
        first->set_value(readScaled(backdropPath, backdropSize));
        second->set_value(readScaled(framePath, frameSize));
    });
}

QPixmap backdrop(const TrainingContext& context, QSize size) {
    QPixmap picture = fromFile(context, backdropFile, size);
    return picture.isNull() ? drawnBackdrop(size) : picture;
}

QPixmap frame(const TrainingContext& context, QSize size) {
    const QPixmap picture = fromFile(context, frameFile, size);
    if (picture.isNull())
        return drawnFrame(size);
    // The picture may be open in the middle; the panel inside must never show the menu through it.
    QPixmap composed(size);
    // The light panel is painted first and inset 8 pixels, so the picture drawn on top covers it
    // wherever the picture is opaque.
    composed.fill(Qt::transparent);
    QPainter p(&composed);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(248, 250, 252));
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(8, 8, -8, -8), 8, 8);
    p.drawPixmap(0, 0, picture);
    return composed;
}

// Draws an arrow pointing right, with a notch at 32% of the side that makes its back edge concave;
// the rest of the pixmap stays transparent.
QPixmap marker(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(side * 0.15, side * 0.18);
    arrow.lineTo(side * 0.88, side * 0.5);
    arrow.lineTo(side * 0.15, side * 0.82);
    arrow.lineTo(side * 0.32, side * 0.5);
    arrow.closeSubpath();
    QLinearGradient fill(0, 0, side, side);
    fill.setColorAt(0.0, QColor(255, 214, 90));
    fill.setColorAt(1.0, QColor(240, 120, 30));
    p.setPen(QPen(QColor(140, 60, 10), 1.2));
    p.setBrush(fill);
    p.drawPath(arrow);
    return pixmap;
}

// Items 1 to 10 fall into the ranges below; any other number, item 0 included, gets the last
// colour.
QColor itemColour(int item) {
    if (item == 1 || item == 2)
        return QColor(236, 128, 44); // games
    if (item >= 3 && item <= 5)
        return QColor(46, 124, 210); // form and text entry
    if (item >= 6 && item <= 8)
        return QColor(40, 160, 100); // vouchers
    if (item == 9)
        return QColor(128, 92, 196);
    if (item == 10)
        return QColor(60, 150, 170);
    return QColor(200, 64, 64); // leaving the program
}

} // namespace MenuArt
