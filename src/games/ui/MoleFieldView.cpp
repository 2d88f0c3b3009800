/*
 * Shows the mole field as a label holding the map picture, with one caption label per hole and a
 * pool of mole labels over it. paint() reloads the map only when the game's map differs from the
 * one shown, then sets every caption, sizes the mole pool to the game's mole count and places one
 * mole per occupied slot. Each picture is read from the program folder and, when the file cannot
 * be loaded, drawn instead. The view only reads the game and never changes it.
 */
#include "games/ui/MoleFieldView.h"

#include "core/TrainingContext.h"
#include "games/WhackAMole.h"

#include <QPainter>

namespace {
// Takes a hole's top left corner in twips and returns a pixel rectangle of the fixed hole size at
// that place.
QRect holeRect(QPoint twips) {
    return QRect(MoleField::toPixels(twips.x()), MoleField::toPixels(twips.y()),
                 MoleField::toPixels(MoleField::HoleWidth), MoleField::toPixels(MoleField::HoleHeight));
}

// Red and Blue give pure red and pure blue; any other colour gives black.
QColor captionColour(MoleSlot::Colour c) {
    switch (c) {
    case MoleSlot::Colour::Red:
        return QColor(255, 0, 0);
    case MoleSlot::Colour::Blue:
        return QColor(0, 0, 255);
    default:
        return Qt::black;
    }
}
} // namespace

MoleFieldView::MoleFieldView(const TrainingContext& context, QWidget* parent) : QLabel(parent), m_context(context) {
    setObjectName(QStringLiteral("MoleField"));
    setFixedSize(Width, Height);
    // Dragging the field drags the window, as the background does.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The two mole variants 0 and 1 are loaded before any mole label exists, because
    // keepMoleImages sizes new labels from picture 0.
    for (int v = 0; v < 2; ++v) {
        QPixmap p(m_context.programPath(QStringLiteral("\\Image\\地鼠%1.png").arg(v)));
        m_molePictures[static_cast<size_t>(v)] = p.isNull() ? drawnMole(v) : p;
    }
    // Image 0 is made here and stays hidden until a game shows moles. The hole labels are still
    // null at this point, which is why keepMoleImages skips null entries when raising them.
    keepMoleImages(1);
    m_moles[0]->hide();
    QFont f = font();
    f.setPointSize(15);
    f.setBold(true);
    for (int i = 0; i < MoleField::HoleCount; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("LbZ_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(f);
        m_holes[static_cast<size_t>(i)] = l;
    }
}

// Grows the pool to count and shrinks it, but never below one label, so a count of 0 still leaves
// image 0 in place.
void MoleFieldView::keepMoleImages(int count) {
    while (m_moles.size() < count) {
        auto* m = new QLabel(this);
        m->setObjectName(QStringLiteral("ImgDs_%1").arg(m_moles.size()));
        m->setFixedSize(m_molePictures[0].size());
        m->setScaledContents(true);
        m_moles.append(m);
    }
    // Image 0 belongs to the form; the others come and go with the mole count.
    while (m_moles.size() > count && m_moles.size() > 1)
        delete m_moles.takeLast();
    // Characters are drawn over the moles.
    for (QLabel* l : m_holes)
        if (l)
            l->raise();
}

// m_shownMap keeps the map as an int and starts at -1, so the first paint always loads a map and
// moves the captions to its holes.
void MoleFieldView::showMap(MoleMap map) {
    m_shownMap = int(map);
    const auto holes = MoleField::holes(map);
    QPixmap picture(m_context.programPath(MoleField::picture(map)));
    setPixmap(picture.isNull() ? drawnMap(holes) : picture);
    for (int i = 0; i < MoleField::HoleCount; ++i)
        m_holes[static_cast<size_t>(i)]->setGeometry(holeRect(holes[static_cast<size_t>(i)]));
}

void MoleFieldView::paint(const WhackAMole& game) {
    if (int(game.map()) != m_shownMap)
        showMap(game.map());
    for (int i = 0; i < MoleField::HoleCount; ++i)
        m_holes[static_cast<size_t>(i)]->setText(game.caption(i));
    // The captions are set even while the moles are hidden.
    if (!game.molesShown()) {
        for (QLabel* m : m_moles)
            m->hide();
        return;
    }
    keepMoleImages(game.moleCount());
    // Slots are numbered from 1, so slot k uses mole image k-1.
    for (int k = 1; k <= game.moleCount(); ++k) {
        const MoleSlot& slot = game.slot(k);
        QLabel* mole = m_moles[k - 1];
        // A negative hole marks an empty slot, whose image is hidden.
        if (slot.hole < 0) {
            mole->hide();
            continue;
        }
        const QPoint at = MoleField::molePosition(game.holes()[static_cast<size_t>(slot.hole)]);
        mole->move(MoleField::toPixels(at.x()), MoleField::toPixels(at.y()));
        // The hole's parity picks the variant: hole 7 gets picture 1, hole 8 gets picture 0.
        mole->setPixmap(m_molePictures[static_cast<size_t>(slot.hole % 2)]);
        mole->show();
        // Only the caption of an occupied hole is recoloured; captions of other holes keep
        // whatever colour they last had. The raise puts it back above the mole just shown.
        QLabel* caption = m_holes[static_cast<size_t>(slot.hole)];
        QPalette p = caption->palette();
        p.setColor(QPalette::WindowText, captionColour(slot.colour));
        caption->setPalette(p);
        caption->raise();
    }
}

QPixmap MoleFieldView::drawnMap(const std::array<QPoint, MoleField::HoleCount>& holes) {
    // Without the picture the field is plain grass with dark openings where the holes are.
    QPixmap map(Width, Height);
    map.fill(QColor(110, 170, 80));
    QPainter p(&map);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 45, 25));
    for (const QPoint& h : holes)
        p.drawEllipse(holeRect(h).adjusted(-8, 14, 8, 22));
    return map;
}

// Draws a brown body with a pale belly on a transparent 59 by 71 pixmap; variant 0 is a lighter
// brown than variant 1.
QPixmap MoleFieldView::drawnMole(int variant) {
    QPixmap mole(59, 71);
    mole.fill(Qt::transparent);
    QPainter p(&mole);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(variant == 0 ? QColor(150, 100, 60) : QColor(125, 85, 50));
    p.drawEllipse(QRect(6, 4, 47, 64));
    p.setBrush(QColor(230, 200, 160));
    p.drawEllipse(QRect(16, 30, 27, 30));
    return mole;
}
