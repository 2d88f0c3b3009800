#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

class MatchAndClear;
class QLabel;
struct TrainingContext;

// The match-and-clear field: the penguins `ImgQe_k` with their number labels `LbZm_k`, placed
// where the game says in the window's own coordinates. Penguin and label 0 always exist; the
// others are made when a game first needs them. It paints only what the game says.
class XxkFieldView : public QWidget {
    Q_OBJECT
public:
    XxkFieldView(const TrainingContext& context, QWidget* window);

    void paint(const MatchAndClear& game);
    int targetWidgets() const { return int(m_numbers.size()); }

private:
    void keepTargets(int count);
    static QPixmap drawnPenguin();

    QPixmap m_penguin;
    QVector<QLabel*> m_penguins; // ImgQe
    QVector<QLabel*> m_numbers;  // LbZm
};
