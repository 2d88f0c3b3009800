#pragma once

#include "core/ui/TrainingFrame.h"
#include "entry/LedgerRun.h"

class FramePictureButton;
class LedgerGrid;
class QFrame;
class QLabel;

// The ledger window "台账录入": a page of 40 numbers to type, judged cell by cell as the
// student leaves them, on the shared training frame.
class frmTz : public TrainingFrame {
    Q_OBJECT
public:
    explicit frmTz(Services& services, QWidget* parent = nullptr);

    LedgerRun& run() { return m_run; }
    LedgerGrid* grid() const { return m_grid; }

protected:
    void listsLoaded() override;
    bool prepareRun() override;
    void beginRun() override;
    int clockIntervalMs() const override;
    void onTimeUp() override;
    void onPausing() override;
    void onResumed() override;
    void onStopping() override;
    void beforeRecord() override;
    void onReview() override;
    void onSettingsOpening() override;
    void onSettingsClosed() override;
    bool moduleKey(QKeyEvent* event) override;
    void applyColours(const QColor& back, const QColor& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPageStrip();
    bool cellKey(int cell, QKeyEvent* event);
    void moveTo(int from, int to);
    void leaveCell(int cell);
    void leaveFocusedCell();
    void focusCell(int cell);
    void showReviewPage();
    void reviewStep(bool forward);
    bool marksShownWhileTyping() const;

    LedgerRun m_run;
    LedgerGrid* m_grid = nullptr;
    QLabel* m_pageLine = nullptr;             // LabTs3
    QFrame* m_pageStrip = nullptr;            // FraFy
    FramePictureButton* m_previous = nullptr; // ImgFy_0
    FramePictureButton* m_next = nullptr;     // ImgFy_1
    int m_focusedCell = -1;                   // the cell that has the focus and has not been left yet
};
