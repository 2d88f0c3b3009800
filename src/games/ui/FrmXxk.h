#pragma once

#include "games/MatchAndClear.h"
#include "games/ui/GameWindow.h"
#include "games/ui/XxkSettingsRows.h"

class QFrame;
class QLineEdit;
class XxkFieldView;

// The match-and-clear window "消消看" on the shared game window. Penguins drift over the window;
// the student types their numbers into the input box `TxtSr` (in the frame `FrSr`), which is
// tested against the targets at every change. The window turns keys, text changes and clock
// ticks into calls on the game and paints what it reports.
class FrmXxk : public GameWindow {
    Q_OBJECT
public:
    explicit FrmXxk(Services& services, QWidget* parent = nullptr);

    MatchAndClear& game() { return m_game; }
    XxkSettingsRows* gameSettings() const { return m_rows; }
    XxkFieldView* field() const { return m_field; }
    QLineEdit* input() const { return m_input; }

    void tick(qint64 nowMs) override;

protected:
    LevelGame& levelGame() override { return m_game; }
    GameSettingsRows* gameRows() const override { return m_rows; }
    void paintField() override;
    std::optional<CustomKeySet::Problem> customProblem(const QString& typed) const override;
    void startGame() override;
    void onGameResumed() override;

    void listsLoaded() override;
    bool copySettingsToContext() override;
    int clockIntervalMs() const override;
    bool moduleKey(QKeyEvent* event) override;
    bool acceptModuleSettings() override;
    void beforeRecord() override;
    void onSettingsClosed() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void buildInputFrame();
    bool boxKey(QKeyEvent* event);
    void wrongEntry();
    void numLock();
    void textChanged(const QString& text);
    // The keyboard goes to the input box while the game runs with nothing over it, otherwise to
    // the window itself; never to a hidden control.
    void placeFocus();
    bool typing() const;

    MatchAndClear m_game;
    XxkSettingsRows* m_rows = nullptr;
    XxkSettings m_startSettings;
    XxkFieldView* m_field = nullptr;
    QFrame* m_inputFrame = nullptr; // FrSr
    QLineEdit* m_input = nullptr;   // TxtSr
};
