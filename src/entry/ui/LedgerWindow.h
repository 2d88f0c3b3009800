#pragma once

#include "core/ui/TrainingFrame.h"
#include "entry/LedgerRun.h"
#include "entry/ui/LedgerGrid.h"
#include "entry/ui/ReviewPageStrip.h"

#include <vector>

class QLabel;

// The window side of a ledger run, shared by the ledger `frmTz` and its left-right twin
// `frmZydz`: it forwards typing and focus changes to the run, paints the page, the counts and
// Review, and follows the frame through pause, stop and "再见". The derived window only hands in
// its shape and places the page caption, the page arrows and the notes.
class LedgerWindow : public TrainingFrame {
    Q_OBJECT
public:
    LedgerWindow(Services& services, FrameOptions options, LedgerShape shape, const LedgerGrid::Metrics& metrics,
                 QWidget* parent = nullptr);

    LedgerRun& run() { return m_run; }
    LedgerGrid* grid() const { return m_grid; }

protected:
    QLabel* pageLine() const { return m_pageLine; }   // LabTs3
    ReviewPageStrip* pageStrip() const { return m_pageStrip; } // FraFy with ImgFy_0 and ImgFy_1
    QLabel* notes() const { return m_notes; }         // the help lines
    QLabel* totalTime() const { return m_totalTime; } // LabZTim, when the shape has it

    void listsLoaded() override;
    bool prepareRun() override;
    void beginRun() override;
    int clockIntervalMs() const override;
    void onTimeUp() override;
    void onPausing() override;
    void onResumed() override;
    void onStopping() override;
    void onFarewell() override;
    void onReview() override;
    void onSettingsOpening() override;
    void onSettingsClosed() override;
    bool moduleKey(QKeyEvent* event) override;
    void applyColours(const QColor& back, const QColor& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPageStrip();
    void buildCountLabels();
    bool cellKey(int cell, QKeyEvent* event);
    void moveTo(int from, int to);
    void leaveCell(int cell);
    void leaveFocusedCell();
    void focusCell(int cell);
    void showCounts();
    void showReviewPage();
    void reviewStep(bool forward);
    bool marksShownWhileTyping() const;
    bool typing() const;

    LedgerRun m_run;
    LedgerGrid* m_grid = nullptr;
    QLabel* m_pageLine = nullptr;
    ReviewPageStrip* m_pageStrip = nullptr;
    QLabel* m_notes = nullptr;
    QLabel* m_totalTime = nullptr;
    std::vector<QLabel*> m_countLabels;
    int m_focusedCell = -1; // the cell that has the focus and has not been left yet
};
