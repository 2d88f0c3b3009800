#pragma once

#include "core/ui/TrainingFrame.h"
#include "entry/ScreenEntryRun.h"

class QFrame;
class QLabel;
class ReviewPageStrip;
class ScreenTextBox;

// The screen-to-screen window "综合训练" (对屏录入): a page of numbers shown in the source box
// `Rtx` is retyped in `Rtx2`, every character judged as it arrives, on the shared training frame.
class frmDplr : public TrainingFrame {
    Q_OBJECT
public:
    static const QColor RightColour; // olive, RGB(192, 192, 0)
    static const QColor WrongColour; // red

    explicit frmDplr(Services& services, QWidget* parent = nullptr);

    ScreenEntryRun& run() { return m_run; }
    ScreenTextBox* sourceBox() const { return m_sourceBox; }
    ScreenTextBox* typingBox() const { return m_typingBox; }

    // Characters that arrive without a key press (an input method), judged one by one.
    void typeText(const QString& text);

protected:
    void listsLoaded() override;
    bool copySettingsToContext() override;
    bool prepareRun() override;
    void beginRun() override;
    void runStarted() override;
    void tick(qint64 nowMs) override;
    void onResumed() override;
    void onStopping() override;
    // The run's own score, not rounded; Stop takes it from the final counts.
    float scoreNow() const override;
    FrameAnnouncement endAnnouncement() const override;
    void onReview() override;
    void onSettingsClosed() override;
    bool moduleKey(QKeyEvent* event) override;
    void applyColours(const QColor& back, const QColor& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTextFrame();
    void buildPageStrip(int top);
    bool judging() const;
    bool typingKey(QKeyEvent* event);
    void apply(const ScreenEntryRun::Step& step);
    void showCounts();
    bool showClock(qint64 nowMs); // true at time-up
    void showRunPage();
    void showReviewPage();
    void reviewStep(bool forward);
    void focusTyping();
    ScoreRule scoreRule() const;
    QColor shadeColour(ScreenEntryRun::Shade shade) const;

    ScreenEntryRun m_run;
    ScreenPages m_preparedPages;
    QFrame* m_textFrame = nullptr;          // FraTm
    ScreenTextBox* m_sourceBox = nullptr;   // Rtx
    ScreenTextBox* m_typingBox = nullptr;   // Rtx2
    QLabel* m_right = nullptr;              // lbZq
    QLabel* m_wrong = nullptr;              // LbCw
    QLabel* m_accuracy = nullptr;           // LbZQL
    QLabel* m_speed = nullptr;              // LbSd
    ReviewPageStrip* m_pageStrip = nullptr; // FraFy with ImgFy_0 and ImgFy_1
    QLabel* m_pageLine = nullptr;           // LabTs3
};
