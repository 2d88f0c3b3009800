#pragma once

#include "games/WhackAMole.h"
#include "games/ui/GameWindow.h"
#include "games/ui/MoleSettingsRows.h"

#include <QVector>

class MoleFieldView;
class QLabel;

// The whack-a-mole window "打地鼠" on the shared game window. It turns keys and clock ticks
// into calls on the game and paints the field the game reports.
class frmDis : public GameWindow {
    Q_OBJECT
public:
    explicit frmDis(Services& services, QWidget* parent = nullptr);

    WhackAMole& game() { return m_game; }
    MoleSettingsRows* gameSettings() const { return m_rows; }
    MoleFieldView* field() const { return m_field; }

protected:
    LevelGame& levelGame() override { return m_game; }
    GameSettingsRows* gameRows() const override { return m_rows; }
    void paintField() override;
    std::optional<CustomKeySet::Problem> customProblem(const QString& typed) const override;
    void startGame() override;

    bool copySettingsToContext() override;
    bool moduleKey(QKeyEvent* event) override;
    bool acceptModuleSettings() override;

private:
    WhackAMole m_game;
    MoleSettingsRows* m_rows = nullptr;
    MoleSettings m_startSettings;
    MoleFieldView* m_field = nullptr;
    QVector<QLabel*> m_help; // Label3
};
