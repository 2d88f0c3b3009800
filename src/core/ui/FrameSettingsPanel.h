#pragma once

#include "core/FrameSettings.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <optional>
#include <utility>

class FramePictureButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollBar;
class RandomSource;
struct TrainingContext;

// The settings panel `FraCs` ("参数设置"). It holds the standard rows a module asks for, in the
// frame's order, and any rows the module adds; `ImgCs_0` "确定" and `ImgCs_1` "取消" below.
// Controls of rows the module did not ask for are null.
class FrameSettingsPanel : public QFrame {
    Q_OBJECT
public:
    FrameSettingsPanel(const TrainingContext& context, unsigned rows, QWidget* parent);

    // A module's own row; returns the row's label.
    QLabel* addRow(const QString& label, QWidget* field);
    QLabel* insertRow(int index, const QString& label, QWidget* field);
    int rowCount() const { return m_rowCount; }

    QComboBox* range() const { return m_range; }             // ComFw
    QComboBox* intDigits() const { return m_intDigits; }     // ComZs
    QComboBox* decDigits() const { return m_decDigits; }     // ComXs
    QLineEdit* minutes() const { return m_minutes; }         // TxtSj
    QScrollBar* minutesBar() const { return m_minutesBar; }  // VSSj
    QComboBox* penalty() const { return m_penalty; }         // ComCk
    QCheckBox* showMarks() const { return m_showMarks; }     // ChkTs
    QCheckBox* percent() const { return m_percent; }         // ChkBf
    QWidget* percentPanel() const { return m_percentPanel; } // PicBfz
    QLineEdit* count60() const { return m_count60; }         // Txt60
    QScrollBar* bar60() const { return m_bar60; }            // VS60
    QLineEdit* count100() const { return m_count100; }       // txt100
    QScrollBar* bar100() const { return m_bar100; }          // VS100
    QComboBox* colour() const { return m_colour; }           // ComBackColor
    QComboBox* music() const { return m_music; }             // ComYy
    QCheckBox* musicOn() const { return m_musicOn; }         // ChkPlayYY
    FramePictureButton* okButton() const { return m_ok; }
    FramePictureButton* cancelButton() const { return m_cancel; }

    // Only "确定", centred where both buttons will stand (the panel that opens with the window),
    // or both buttons.
    void showCancel(bool show);

    // The keyboard starts in the first row, so a student can pick a range with the arrow keys.
    void focusFirstField();

    // The fields checked as they lose the focus: minutes, 60-count, 100-count (as present).
    QList<QWidget*> checkedFields() const;
    // The warning for a field being left, if its value is wrong.
    std::optional<FrameFieldProblem> problemFor(const QObject* field, bool checkMinutes) const;
    // Any range but "随机" disables the digit lists (the entry modules).
    void linkRangeToDigits();
    // Start: the settings into the context. "随机数据快" draws one of the titles; with none
    // listed the run falls back to random numbers.
    void copyTo(TrainingContext& context, RandomSource& random);
    // Background and text colour of a "背景颜色" entry.
    static std::pair<QColor, QColor> colourPair(int index);
    // The ring around the cell with the cursor on a background: deep blue or bright yellow,
    // whichever stands out more, and black or white on a background where neither reaches a
    // contrast of 3 : 1.
    static QColor focusRing(const QColor& back);

    FrameSettingsSnapshot snapshot() const;
    // What "取消" puts back: range and digit positions, minutes, 60/100 counts and penalty.
    void restore(const FrameSettingsSnapshot& snapshot);

private:
    QLabel* placeRow(int index, const QString& label, QWidget* field);
    QWidget* numberWithBar(const QString& name, const QString& barName, int min, int max, int value,
                           const QString& unit, QLineEdit** edit, QScrollBar** bar);

    void orderTabsByRows();
    QGridLayout* m_grid = nullptr;
    int m_rowCount = 0;
    QComboBox* m_range = nullptr;
    QComboBox* m_intDigits = nullptr;
    QComboBox* m_decDigits = nullptr;
    QLineEdit* m_minutes = nullptr;
    QScrollBar* m_minutesBar = nullptr;
    QComboBox* m_penalty = nullptr;
    QCheckBox* m_showMarks = nullptr;
    QCheckBox* m_percent = nullptr;
    QWidget* m_percentPanel = nullptr;
    QLineEdit* m_count60 = nullptr;
    QScrollBar* m_bar60 = nullptr;
    QLineEdit* m_count100 = nullptr;
    QScrollBar* m_bar100 = nullptr;
    QComboBox* m_colour = nullptr;
    QComboBox* m_music = nullptr;
    QCheckBox* m_musicOn = nullptr;
    FramePictureButton* m_ok = nullptr;
    FramePictureButton* m_cancel = nullptr;
};
