#pragma once

#include "games/XxkSettings.h"
#include "games/ui/GameSettingsRows.h"

// The match-and-clear rows of the settings panel: the shared game rows with the penguin count,
// the frame's digit rows `ComZs`/`ComXs` (one integer digit, no decimals at first), the direction
// `ComFx`, and the data-block titles after "随机数据快" in the range list. Choosing "随机数据快" or
// a title turns the digit rows off. "取消" puts back everything but the direction.
class XxkSettingsRows : public GameSettingsRows {
    Q_OBJECT
public:
    static constexpr int RandomBlockIndex = 13; // "随机数据快"; the titles follow it

    explicit XxkSettingsRows(FrameSettingsPanel* panel);

    QComboBox* direction() const { return m_direction; }
    // Each title goes in right after "随机数据快", so titles given in ascending order end up
    // descending.
    void addBlockTitles(const QStringList& titles);
    QStringList blockTitles() const;
    // What Start reads, the frame's rows included.
    XxkSettings read() const;

protected:
    void rangeChosen(int index) override;
    void rangeRestored(int index) override;

private:
    void enableDigits(int rangeIndex);

    QComboBox* m_direction = nullptr;
};
