#pragma once

#include "core/ui/TrainingFrame.h"
#include "vouchers/VoucherRun.h"

class DataPanel;
class QCheckBox;
class QPushButton;
class QLabel;
class VoucherBoardView;
class VoucherStartPanel;

// A voucher trainer window on the training frame: the book selector with its data panel, the
// start-position, prompt and page settings, and a VoucherRun that judges what is typed into
// `TxtSr`. The nine-digit, five-row and diagonal windows are this class with their variant.
class VoucherTrainer : public TrainingFrame {
    Q_OBJECT
public:
    VoucherTrainer(Services& services, const VoucherVariant& variant, const QString& objectName,
                   QWidget* parent = nullptr);

    const VoucherVariant& variant() const { return m_variant; }
    const VoucherRun& run() const { return m_run; }
    VoucherBoardView* boardView() const { return m_board; }
    DataPanel* dataPanel() const { return m_dataPanel; }

    void tick(qint64 nowMs) override;

protected:
    void listsLoaded() override;
    bool copySettingsToContext() override;
    bool prepareRun() override;
    void beginRun() override;
    float scoreNow() const override;
    void onPausing() override;
    void onResumed() override;
    void onStopping() override;
    FrameAnnouncement endAnnouncement() const override;
    void beforeRecord() override;
    void onFarewell() override;
    void onReview() override;
    bool moduleKey(QKeyEvent* event) override;
    void rememberModuleSettings() override;
    void restoreModuleSettings() override;
    void applyColours(const QColor& back, const QColor& text) override;

private:
    void buildSettings();
    void buildStatus();
    bool ensureBooks();
    void entryStep(VoucherKey key);
    void showBoard();
    void showCounters();
    void showGroup(int group);
    void page(int direction);
    ScoreRule scoreRule() const;
    QString clockText() const;

    const VoucherVariant& m_variant;
    VoucherRun m_run;
    VoucherBoardView* m_board = nullptr;
    DataPanel* m_dataPanel = nullptr;
    VoucherStartPanel* m_start = nullptr;
    QPushButton* m_dataButton = nullptr; // CmdSjk
    QCheckBox* m_fullPrompt = nullptr;   // ChkTs "全程提示"
    QCheckBox* m_showData = nullptr;     // ChkXs "显示数据"
    QLabel* m_rightGroups = nullptr;     // lbZq
    QLabel* m_wrongGroups = nullptr;     // LbCw
    QLabel* m_accuracy = nullptr;        // LbZQL
    QLabel* m_limit = nullptr;           // LbTimZ

    // The run being prepared: the chosen face's pages and the start settings.
    VoucherPages m_pages{};
    int m_face = 1;
    VoucherStart m_startSettings;
    bool m_showPage = false; // "显示数据" as captured at Start

    struct Remembered {
        bool valid = false;
        bool showData = false;
        bool fullPrompt = false;
        bool percent = false;
        int music = -1;
        bool musicOn = false;
    } m_remembered;
};
