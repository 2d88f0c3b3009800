#pragma once

#include "games/MoleField.h"

#include <QLabel>
#include <QPixmap>
#include <QVector>
#include <array>

class WhackAMole;
struct TrainingContext;

// The whack-a-mole field: the map picture with the 36 hole labels `LbZ_0`…`LbZ_35` over it and
// the mole pictures `ImgDs_0`… that sit in the holes. It only paints what the game says.
class MoleFieldView : public QLabel {
    Q_OBJECT
public:
    static constexpr int Width = 900;
    static constexpr int Height = 600;

    MoleFieldView(const TrainingContext& context, QWidget* parent);

    // Map picture and hole places, mole count and places, captions and their colours.
    void paint(const WhackAMole& game);

    QLabel* hole(int i) const { return m_holes[static_cast<size_t>(i)]; }
    int moleImages() const { return m_moles.size(); }

private:
    void showMap(MoleMap map);
    void keepMoleImages(int count);
    static QPixmap drawnMap(const std::array<QPoint, MoleField::HoleCount>& holes);
    static QPixmap drawnMole(int variant);

    const TrainingContext& m_context;
    std::array<QLabel*, MoleField::HoleCount> m_holes{};
    QVector<QLabel*> m_moles;              // ImgDs
    std::array<QPixmap, 2> m_molePictures; // ImgDs0(0), ImgDs0(1)
    int m_shownMap = -1;
};
