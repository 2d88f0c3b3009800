#pragma once

#include "games/GameSettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class FrameSettingsPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

// The rows both games add to the settings panel: mode `ComMs`, target count `ComSL`, range
// `ComFw` with the custom set `TxtZdy`, and the minutes box `FraMs` (`txtSj` with `VSSj`) shown
// for the timed mode. A game places them among its own rows and the frame's; "取消" puts back all
// of them, the frame's penalty, 60/100, "百分制" and music rows, and the game's own rows that it
// asks to be remembered.
class GameSettingsRows : public QObject {
    Q_OBJECT
public:
    QComboBox* mode() const { return m_mode; }
    QComboBox* count() const { return m_count; }
    QComboBox* range() const { return m_range; }
    QLineEdit* custom() const { return m_custom; }
    QLineEdit* minutes() const { return m_minutes; }
    QScrollBar* minutesBar() const { return m_minutesBar; }
    QWidget* minutesBox() const { return m_minutesBox; }

    bool customChosen() const;

    struct Snapshot {
        int mode = 0, count = 0, range = 0, penalty = 0, music = -1;
        QString custom, minutes, count60, count100;
        bool percent = false, musicOn = false;
        QList<int> remembered; // the game's own rows, in the order it asked for them
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

protected:
    GameSettingsRows(FrameSettingsPanel* panel, const QStringList& countItems, const QStringList& rangeItems);

    // The range row at `row`, the custom box below it and the minutes box below that.
    void placeRangeRows(int row);
    // A game row that "取消" puts back as well.
    void remember(QComboBox* box) { m_remembered.append(box); }
    // What Start reads of these rows and the frame's.
    void readInto(GameSettings& s) const;
    // A choice in the range list: "自定义" opens the box for the characters; any other choice
    // closes it.
    virtual void rangeChosen(int index);
    // The range list was put back by "取消": what depends on the choice follows it.
    virtual void rangeRestored(int index) { (void)index; }

    FrameSettingsPanel* m_panel;

private:
    void modeChosen(int index);

    QComboBox* m_mode = nullptr;
    QComboBox* m_count = nullptr;
    QComboBox* m_range = nullptr;
    QLineEdit* m_custom = nullptr;
    QLabel* m_customLabel = nullptr;
    QWidget* m_minutesBox = nullptr;
    QLabel* m_minutesLabel = nullptr;
    QLineEdit* m_minutes = nullptr;
    QScrollBar* m_minutesBar = nullptr;
    QList<QComboBox*> m_remembered;
};

// A combo box of the settings panel with its items, the first one chosen.
QComboBox* settingsCombo(const QString& name, const QStringList& items);
