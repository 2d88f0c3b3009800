/*
 * Lays a transparent child over the whole window and keeps pairs of penguin and number labels that
 * are created as needed and never deleted. paint() asks the pool for as many pairs as the game
 * shows, places each pair from its target's twip coordinates, and hides every pair beyond that
 * count. The numbers are raised last so they sit above all the penguins.
 */
#include "games/ui/XxkFieldView.h"

#include "core/TrainingContext.h"
#include "games/MatchAndClear.h"

#include <QLabel>
#include <QPainter>

namespace {
// 1500 twips give 100 pixels.
constexpr int kTwipsPerPixel = 15;
// The penguin's top left corner, in twips from its number label's.
constexpr int kPenguinLeft = -195;
// With t.left = 3000, the label sits at 200 pixels and the penguin at (3000 - 195) / 15 = 187, so
// the penguin is 13 pixels left of its label and, by the same sum, 17 pixels above it.
constexpr int kPenguinTop = -255;
} // namespace

XxkFieldView::XxkFieldView(const TrainingContext& context, QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("XxkField"));
    // The penguins float over the window's background; the background still drags the window.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view takes the window's rectangle when it is built, so target places are in window
    // pixels.
    setGeometry(window->rect());
    const QPixmap picture(context.programPath(QStringLiteral("\\Image\\企鹅.png")));
    m_penguin = picture.isNull() ? drawnPenguin() : picture;
    // Pair 0 is made at once and starts hidden.
    keepTargets(1);
}

// Only adds pairs, so after a large game the extra pairs stay and are simply hidden.
void XxkFieldView::keepTargets(int count) {
    QFont f = font();
    f.setPointSize(12);
    f.setBold(true);
    while (m_numbers.size() < count) {
        const int k = int(m_numbers.size());
        auto* penguin = new QLabel(this);
        penguin->setObjectName(QStringLiteral("ImgQe_%1").arg(k));
        penguin->setPixmap(m_penguin);
        penguin->setFixedSize(m_penguin.size());
        penguin->hide();
        auto* number = new QLabel(this);
        number->setObjectName(QStringLiteral("LbZm_%1").arg(k));
        number->setFont(f);
        number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        number->hide();
        m_penguins.append(penguin);
        m_numbers.append(number);
    }
}

void XxkFieldView::paint(const MatchAndClear& game) {
    // When the targets are not shown the count is 0, and every pair is hidden.
    const int shown = game.targetsShown() ? game.targetCount() : 0;
    keepTargets(shown);
    const XxkField& field = game.field();
    // Runs over every pair made so far, not only the shown ones, so pairs left from a larger count
    // are hidden.
    for (int k = 0; k < m_numbers.size(); ++k) {
        QLabel* number = m_numbers[k];
        QLabel* penguin = m_penguins[k];
        if (k >= shown) {
            number->hide();
            penguin->hide();
            continue;
        }
        const XxkTarget& t = game.target(k);
        // The label's size comes from the field, and its place comes from the target.
        number->setGeometry(t.left / kTwipsPerPixel, t.top / kTwipsPerPixel, field.labelWidth / kTwipsPerPixel,
                            field.labelHeight / kTwipsPerPixel);
        penguin->move((t.left + kPenguinLeft) / kTwipsPerPixel, (t.top + kPenguinTop) / kTwipsPerPixel);
        number->setText(t.number);
        QPalette p = number->palette();
        p.setColor(QPalette::WindowText, QColor(t.red, t.green, t.blue));
        number->setPalette(p);
        penguin->show();
        number->show();
    }
    // Every number over every penguin, so a penguin drifting past never hides a number.
    for (QLabel* number : m_numbers)
        number->raise();
}

QPixmap XxkFieldView::drawnPenguin() {
    // Without the picture a plain penguin shape with a white belly where the number goes.
    QPixmap penguin(60, 72);
    penguin.fill(Qt::transparent);
    QPainter p(&penguin);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QRect(4, 2, 52, 68));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(10, 14, 40, 50));
    return penguin;
}
