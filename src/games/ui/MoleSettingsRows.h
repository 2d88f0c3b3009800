#pragma once

#include "games/MoleSettings.h"
#include "games/ui/GameSettingsRows.h"

// The whack-a-mole rows of the settings panel: the shared game rows, and the map `ComWz`. They go
// around the frame's "错1扣" row; the frame keeps its 60/100 and music rows below.
class MoleSettingsRows : public GameSettingsRows {
    Q_OBJECT
public:
    explicit MoleSettingsRows(FrameSettingsPanel* panel);

    QComboBox* map() const { return m_map; }
    // What Start reads, the frame's rows included.
    MoleSettings read() const;

private:
    QComboBox* m_map = nullptr;
};
