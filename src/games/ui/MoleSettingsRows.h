#pragma once

#include "games/MoleSettings.h"

#include <QObject>
#include <QString>

class FrameSettingsPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

// The game's own rows of the settings panel: mode `ComMs`, map `ComWz`, mole count `ComSL`,
// range `ComFw` with the custom set `TxtZdy`, and the minutes box `FraMs` (`txtSj` with `VSSj`)
// shown for the timed mode. They go around the frame's "错1扣" row; the frame keeps its 60/100
// and music rows below.
class MoleSettingsRows : public QObject {
    Q_OBJECT
public:
    explicit MoleSettingsRows(FrameSettingsPanel* panel);

    QComboBox* mode() const { return m_mode; }
    QComboBox* map() const { return m_map; }
    QComboBox* count() const { return m_count; }
    QComboBox* range() const { return m_range; }
    QLineEdit* custom() const { return m_custom; }
    QLineEdit* minutes() const { return m_minutes; }
    QScrollBar* minutesBar() const { return m_minutesBar; }
    QWidget* minutesBox() const { return m_minutesBox; }

    bool customChosen() const;
    // What Start reads, the frame's rows included.
    MoleSettings read() const;

    // Everything "取消" puts back: the game rows and the frame's penalty, 60/100, "百分制" and
    // music rows.
    struct Snapshot {
        int mode = 0, map = 0, count = 0, range = 0, penalty = 0, music = -1;
        QString custom, minutes, count60, count100;
        bool percent = false, musicOn = false;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& s);

private:
    void rangeChosen(int index);
    void modeChosen(int index);

    FrameSettingsPanel* m_panel;
    QComboBox* m_mode = nullptr;
    QComboBox* m_map = nullptr;
    QComboBox* m_count = nullptr;
    QComboBox* m_range = nullptr;
    QLineEdit* m_custom = nullptr;
    QLabel* m_customLabel = nullptr;
    QWidget* m_minutesBox = nullptr;
    QLabel* m_minutesLabel = nullptr;
    QLineEdit* m_minutes = nullptr;
    QScrollBar* m_minutesBar = nullptr;
};
