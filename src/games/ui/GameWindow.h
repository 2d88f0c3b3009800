#pragma once

#include "core/ui/TrainingFrame.h"
#include "games/CustomKeySet.h"
#include "games/GamePanel.h"
#include "games/ui/GameSettingsRows.h"

#include <optional>

class LevelGame;
class GameKeyRecord;
class QLabel;

// What the windows of both keyboard games share on top of the training frame: the counts in the
// status strip (`LabZq`, `LabCw`, `LabPao` beside the frame's clock, score and level), the key
// record `FraCk`, the game's announcement panels in the frame's panel, the clock ticks handed to
// the game, and what "取消" puts back. A game window brings its field, its keys and its settings
// rows.
class GameWindow : public TrainingFrame {
    Q_OBJECT
public:
    GameWindow(Services& services, FrameOptions options, QWidget* parent = nullptr);

    GameKeyRecord* keyRecord() const { return m_record; }

    void tick(qint64 nowMs) override;

protected:
    virtual LevelGame& levelGame() = 0;
    const LevelGame& levelGame() const { return const_cast<GameWindow*>(this)->levelGame(); }
    virtual GameSettingsRows* gameRows() const = 0;
    // The game's targets on the window.
    virtual void paintField() = 0;
    // Why the custom set cannot be played, or nothing when it can.
    virtual std::optional<CustomKeySet::Problem> customProblem(const QString& typed) const = 0;

    // The status strip, the key record and the field as the game stands.
    void paintGame();
    double now() const;
    // Settings OK, the part both games share: the custom set and the mode. False keeps the panel open.
    bool acceptGameSettings();

    void onPausing() override;
    void onResumed() override;
    void onStopping() override;
    // The game's score: escapes count as errors.
    float scoreNow() const override;
    FrameAnnouncement endAnnouncement() const override;
    FrameAnnouncement pauseAnnouncement() const override;
    void beforeRecord() override;
    void onFarewell() override;
    void onReview() override;
    bool announcementButton(int index, const QString& tag) override;
    void rememberModuleSettings() override;
    void restoreModuleSettings() override;

    // Start: the game's own start, once the frame has read the settings.
    virtual void startGame() = 0;
    // The clock runs again after a panel ("继续玩", "下一关", "重新来").
    virtual void onGameResumed() {}

    void beginRun() override;

private:
    void showGamePanel();
    static FrameAnnouncement toFrame(const GamePanel& panel);

    GameSettingsRows::Snapshot m_remembered;
    GameKeyRecord* m_record = nullptr;
    QLabel* m_right = nullptr;  // LabZq
    QLabel* m_wrong = nullptr;  // LabCw
    QLabel* m_escape = nullptr; // LabPao
};
