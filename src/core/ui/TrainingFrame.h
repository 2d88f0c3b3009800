#pragma once

// The window skeleton every training module shares.
//
// How a module window composes it
// -------------------------------
// Derive from TrainingFrame and pass the module's FrameOptions (title, recorded description,
// which standard settings rows it shows, its clock interval, the running tag of button 1 …).
// In the constructor of the derived class:
//   * build the module's content inside trainingArea() (`PicTm`, hidden until the first Start);
//   * add rows to the settings panel with settingsPanel()->addRow(label, widget) (or
//     insertRow(index, …)); the standard controls are reachable through settingsPanel()
//     (range(), intDigits(), minutes() …) and only exist when FrameOptions::rows asks for them;
//   * add status labels to statusStrip() (`FraZt`) if the standard ones are not enough;
//   * call finishLoading() last: it applies the colour, user line and description, and lets the
//     module's listsLoaded() hook add list content (data-block titles and their message).
//
// Hooks (all virtual, all optional except where noted):
//   copySettingsToContext()  at Start, first: the settings into the context. The default does what
//                            the entry modules need (range with "随机数据快", digits, minutes,
//                            penalty, 60/100 counts). Return false to refuse the start.
//   prepareRun()             at Start, next: read the data, set `LabSjy`. false refuses the start.
//   beginRun()               at Start, last: counts to 0, first page, focus. The frame then starts
//                            the run clock and `Timer1` with clockIntervalMs().
//   runStarted()             at Start, after the clock started and the first status texts were
//                            shown: a module with status texts of its own writes them here.
//   tick(now)                every timer tick. The default is the frame's tick (clock text,
//                            score by scoreNow(), progress, time-up → onTimeUp() and Stop).
//                            Games override it and use the helpers runClock(), showClockText(),
//                            showProgress(), showScore().
//   scoreNow()               the score of the running run; default: the 60/100 scoring rule.
//                            Stop takes it once more from the final counts.
//   onPausing()/onResumed()  around the pause panel (ledger: run state text, focus back).
//   onStopping()             Stop (F4, 停止, 不玩了, time-up, a full record): judge the entry in
//                            hand once as the stopped run's rules say and take no more input.
//                            The frame then scores the final counts and shows the end panel,
//                            whose lines come from endAnnouncement(). Once stopped, the frame
//                            drops typing aimed at the training area.
//   beforeRecord()           "再见": after the training area is hidden, before the history row.
//   onFarewell()             after the history row is written and the idle buttons are back.
//   onReview()               F6 / "查看".
//   moduleKey(event)         sees every key first; return true to consume it. Games judge Enter
//                            here (call the frame's default first with frameKey(event) if the
//                            frame must act too), the ledger pages with Left/Right.
//   announcementButton(i, tag)  a panel button whose tag the frame does not know ("下一关",
//                            "重新来"); the frame itself handles "继续玩", "不玩了", "再见".
//   rememberModuleSettings()/restoreModuleSettings()  what "取消" puts back beyond the frame's
//                            fields (games put back more); acceptModuleSettings() may refuse
//                            "确定" (the panel stays open).
//   applyColours(bg, fg)     paint the module's cells in the chosen colour pair.
//   onSettingsOpening()/onSettingsClosed()  around the settings panel opened during a run.
//
// Announcement panel: showAnnouncement(FrameAnnouncement{title, {l0,l1,l2,l3}, tag0, tag1})
// shows `PicGg` with any lines and buttons; hideAnnouncement() closes it. While it shows, Enter
// presses button 0 when it has a tag, otherwise button 1; Esc presses button 1 (unless the
// settings panel stands over it: then Esc only closes the settings panel). A module panel
// that holds the clock calls holdClock()/releaseClock().
//
// Run states (RunStateMachine): Settings (first) → Idle → Running ⇄ Paused → Ended → Idle.
// Commands run only while their menu item is enabled: invoke(FrameCommand) is the one entry
// for the menu, the F-keys, the picture buttons and the "×" label. machine() lets a module
// adjust single menu items after the frame's transitions (setEnabled).
//
// The window closes itself on Return or Esc when idle and emits returnedToMenu(); whoever
// opened it shows the main menu again.

#include "core/FrameSettings.h"
#include "core/FrameTexts.h"
#include "core/RunClock.h"
#include "core/RunStateMachine.h"
#include "core/Services.h"
#include "core/ui/FrameChrome.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <array>

class FrameAnnouncePanel;
class FrameKeyPreview;
class FramePictureButton;
class FrameSettingsPanel;
class FrameStatusStrip;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;

struct FrameOptions {
    QString windowTitle; // "台账录入"
    QString title;       // the big label `labBt`
    // Where the big title stands while idle; it gets the largest type that fits. Empty: across
    // the window at a third of its height, for windows that show nothing else while idle.
    QRect titleArea;
    QString description; // shown in `LbTs` while idle
    int descriptionWidth = 35;
    enum Row : unsigned {
        RangeRow = 1 << 0,     // ComFw "范  围"
        DigitRows = 1 << 1,    // ComZs "整数", ComXs "小数"
        MinutesRow = 1 << 2,   // TxtSj/VSSj "时间" … "分钟"
        PenaltyRow = 1 << 3,   // ComCk "错1扣"
        ShowMarksRow = 1 << 4, // ChkTs "显示对错"
        PercentRows = 1 << 5,  // ChkBf "百分制" with PicBfz (Txt60/VS60, txt100/VS100)
        ColourRow = 1 << 6,    // ComBackColor "背景颜色"
        MusicRows = 1 << 7,    // ComYy "背景音乐", ChkPlayYY "播放"
        AllRows = 0xff,
    };
    unsigned rows = AllRows;
    bool checkMinutesOnLeave = true; // games and screen-to-screen check nothing there
    int clockIntervalMs = 1000;
    QString runningPauseTag = QStringLiteral("F3暂停"); // screen-to-screen: "ESC暂停"
    QString pauseLine3;                                 // the pause panel's last line
    int defaultColour = 0;                              // "白色"
    bool rangeDisablesDigits = true;                    // any range but "随机" disables ComZs/ComXs (entry modules)
    bool clockShowsLimit = true;                        // `LbTim` "3:7 / 5"; without the limit "3:7"
    QString scorePrefix;                                // before the score in `LbFs` ("得分：")
    QSize windowSize{1000, 700};
};

class TrainingFrame : public QWidget {
    Q_OBJECT
public:
    TrainingFrame(Services& services, FrameOptions options, QWidget* parent = nullptr);
    ~TrainingFrame() override;

    // The one entry for every command; does nothing while the command's item is disabled.
    void invoke(FrameCommand command);
    // One clock tick at the monotonic time `nowMs` (the timer calls it with Services.clock).
    void tickNow();
    virtual void tick(qint64 nowMs);

    RunStateMachine& machine() { return m_machine; }
    const RunStateMachine& machine() const { return m_machine; }
    RunClock& runClock() { return m_clock; }
    FrameSettingsPanel* settingsPanel() const { return m_settings; }
    FrameAnnouncePanel* announcePanel() const { return m_announce; }
    FrameStatusStrip* statusStrip() const { return m_status; }
    QWidget* trainingArea() const { return m_trainingArea; }
    QWidget* background() const { return m_background; }
    FramePictureButton* commandButton(int i) const { return m_cmd[static_cast<size_t>(i)]; }
    QAction* menuItem(FrameCommand command) const;
    QMenu* menu() const { return m_menu; }
    Services& services() const { return m_services; }
    TrainingContext& context() const { return m_services.context; }
    const FrameOptions& options() const { return m_options; }
    QColor backColour() const { return m_back; }
    QColor textColour() const { return m_text; }

    void showAnnouncement(const FrameAnnouncement& announcement);
    void hideAnnouncement();
    void holdClock();    // a module panel stops the clock without pausing the run
    void releaseClock(); // … and restarts it, the held time not counted
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    void showCommandButtons(bool show);
    void showIdleTexts(bool show);
    void setIdleButtons();
    void setRunningButtons();
    void showClockText(const QString& text);
    QString clockLine(const RunClock::Reading& reading) const; // as `LbTim` shows it
    void showProgress(double fraction);
    void showScore(float score);
    // A module whose pace changes during a run sets the clock's next interval.
    void setClockInterval(int ms);

    // Handled as the window's own key table (F-keys, Enter, Esc); true when consumed.
    bool frameKey(QKeyEvent* event);
    // When the control with the keyboard is hidden, disabled or on the closed settings panel, the
    // keyboard goes to the training area when it stands, otherwise to the window itself.
    void focusWhatIsShown();

signals:
    void returnedToMenu();

protected:
    void finishLoading();

    virtual void listsLoaded() {}
    virtual bool copySettingsToContext();
    virtual bool prepareRun() { return true; }
    virtual void beginRun() {}
    virtual void runStarted() {}
    virtual int clockIntervalMs() const { return m_options.clockIntervalMs; }
    virtual float scoreNow() const;
    virtual void onTimeUp() {}
    virtual void onPausing() {}
    virtual void onResumed() {}
    virtual void onStopping() {}
    virtual FrameAnnouncement endAnnouncement() const;
    virtual FrameAnnouncement pauseAnnouncement() const; // the games word their own pause panel
    virtual void beforeRecord() {}
    virtual void onFarewell() {}
    virtual void onReview() {}
    virtual void onSettingsOpening() {} // before the panel takes the keyboard during a run
    virtual void onSettingsClosed() {}  // after "确定"/"取消", e.g. to put the focus back into a cell
    virtual bool moduleKey(QKeyEvent*) { return false; }
    virtual bool announcementButton(int, const QString&) { return false; }
    virtual void rememberModuleSettings() {}
    virtual void restoreModuleSettings() {}
    virtual bool acceptModuleSettings() { return true; }
    virtual void applyColours(const QColor& back, const QColor& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class FrameKeyPreview;
    bool previewKey(QObject* receiver, QKeyEvent* event);
    // Typing reaches the training area only while its run goes on with no panel in front.
    bool runTakesInput() const;
    void buildChrome();
    void buildMenu();
    void layoutChrome();
    void syncMenu();
    void openSettings();
    bool confirmSettings();
    void cancelSettings();
    void closeSettingsPanel();
    void start();
    void pause();
    void resume();
    void stop();
    void farewell();
    void doReturn(bool stopMusic);
    void pressAnnouncement(int index);
    void applyColourChoice(int index);
    void firstActivation();
    bool checkLeavingField(QObject* field);
    void commandButtonClicked(int index);

    Services& m_services;
    FrameOptions m_options;
    RunStateMachine m_machine;
    RunClock m_clock;
    FrameSettingsSnapshot m_snapshot;
    FrameChrome m_chrome;

    QWidget* m_background = nullptr; // PicBj
    QLabel* m_title = nullptr;       // labBt
    QLabel* m_description = nullptr; // LbTs
    QLabel* m_menuLabel = nullptr;   // LabCz
    QLabel* m_closeLabel = nullptr;  // LabKz_0
    QLabel* m_minLabel = nullptr;    // LabKz_1
    QMenu* m_menu = nullptr;         // caozuo
    std::array<QAction*, 6> m_items{};
    std::array<FramePictureButton*, 4> m_cmd{};
    QWidget* m_pictureFrame = nullptr; // ImgKJ
    FrameSettingsPanel* m_settings = nullptr;
    FrameAnnouncePanel* m_announce = nullptr;
    FrameStatusStrip* m_status = nullptr;
    QWidget* m_trainingArea = nullptr; // PicTm
    QTimer* m_timer = nullptr;         // Timer1
    FrameKeyPreview* m_keyPreview = nullptr;

    QColor m_back = Qt::white;
    QColor m_text = Qt::black;
    bool m_dragEnabled = false;
    bool m_dragging = false;
    QPoint m_dragOrigin;
    bool m_activated = false;
    bool m_loaded = false;
    bool m_closingPanel = false;
    bool m_checkingField = false;
    FrameSettingsSnapshot m_loadSnapshot;
};
