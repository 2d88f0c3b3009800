#pragma once

#include "core/ui/TrainingFrame.h"
#include "games/WhackAMole.h"
#include "games/ui/MoleSettingsRows.h"

#include <QVector>

class MoleFieldView;
class MoleKeyRecord;
class QLabel;

// The whack-a-mole window "打地鼠" on the shared training frame. It turns keys and clock ticks
// into calls on the game and paints the field, the status strip and the panels the game
// reports.
class frmDis : public TrainingFrame {
    Q_OBJECT
public:
    explicit frmDis(Services& services, QWidget* parent = nullptr);

    WhackAMole& game() { return m_game; }
    MoleSettingsRows* gameSettings() const { return m_rows; }
    MoleFieldView* field() const { return m_field; }
    MoleKeyRecord* keyRecord() const { return m_record; }

    void tick(qint64 nowMs) override;

protected:
    bool copySettingsToContext() override;
    void beginRun() override;
    void onPausing() override;
    void onResumed() override;
    void onStopping() override;
    FrameAnnouncement endAnnouncement() const override;
    void beforeRecord() override;
    void onFarewell() override;
    void onReview() override;
    bool moduleKey(QKeyEvent* event) override;
    bool announcementButton(int index, const QString& tag) override;
    void rememberModuleSettings() override;
    void restoreModuleSettings() override;
    bool acceptModuleSettings() override;

private:
    double now() const;
    void paintGame();
    void showGamePanel();
    static FrameAnnouncement toFrame(const GamePanel& panel);

    WhackAMole m_game;
    MoleSettingsRows* m_rows = nullptr;
    MoleSettingsRows::Snapshot m_remembered;
    MoleSettings m_startSettings;
    MoleFieldView* m_field = nullptr;
    MoleKeyRecord* m_record = nullptr;
    QLabel* m_right = nullptr;  // LabZq
    QLabel* m_wrong = nullptr;  // LabCw
    QLabel* m_escape = nullptr; // LabPao
    QVector<QLabel*> m_help;    // Label3
};
