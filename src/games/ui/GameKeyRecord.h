#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;

// The key record `FraCk` ("按键记录"): the list `List1` of judged keys and escapes, newest on
// top, and the close label `Label2` ("×").
class GameKeyRecord : public QFrame {
    Q_OBJECT
public:
    explicit GameKeyRecord(QWidget* parent);

    // Brings the list up to the game's record, which grows at the top (and may start over).
    void sync(const QStringList& records);
    QListWidget* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list = nullptr;
    QLabel* m_close = nullptr;
};
