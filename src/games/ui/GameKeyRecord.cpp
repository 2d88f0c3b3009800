/*
 * A framed list that mirrors a game's record of keys, newest first, with a label that hides the
 * frame when pressed. The game's record only grows at its front, so sync inserts just the entries
 * the widget lacks. A record shorter than the list means the game started over, and the list is
 * rebuilt from empty.
 */
#include "games/ui/GameKeyRecord.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

GameKeyRecord::GameKeyRecord(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FraCk"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("按键记录"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    head->addWidget(title);
    head->addStretch();
    m_close = new QLabel(QStringLiteral("×"), this);
    m_close->setObjectName(QStringLiteral("Label2"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
    head->addWidget(m_close);
    layout->addLayout(head);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_list);
}

void GameKeyRecord::sync(const QStringList& records) {
    // A game that empties its record at Start starts the list over.
    if (records.size() < m_list->count())
        m_list->clear();
    // Example: a record of 5 against 3 shown gives missing = 2, so records[1] and then records[0]
    // are inserted at the top, leaving records[0] first as in the game's list; when missing is
    // zero or less, nothing is added.
    const int missing = int(records.size()) - m_list->count();
    for (int i = missing - 1; i >= 0; --i)
        m_list->insertItem(0, records.at(i));
}

bool GameKeyRecord::eventFilter(QObject* watched, QEvent* event) {
    // Only a press on the close label is consumed; every other event goes on to the base class
    // filter.
    if (watched == m_close && event->type() == QEvent::MouseButtonPress) {
        hide();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
