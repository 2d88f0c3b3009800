#pragma once

#include <QWidget>
#include <array>
#include <optional>

class Dialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;
struct VoucherStart;
struct VoucherVariant;

// The start-position settings row: the check box `ChkWz` and, shown only while it is ticked, the
// heading `LabWz` over the fields `TxtWz` (0 row, 1 page, 2 face letter for books with faces)
// with their spinners `VSWz`. A field left with a value out of range is reported and gets the
// focus back; the run is not blocked by it.
class VoucherStartPanel : public QWidget {
    Q_OBJECT
public:
    VoucherStartPanel(const VoucherVariant& variant, Dialogs& dialogs, QWidget* parent);

    QCheckBox* check() const { return m_check; }
    QLineEdit* field(int i) const { return m_fields[static_cast<size_t>(i)]; }
    QScrollBar* spinner(int i) const { return m_spinners[static_cast<size_t>(i)]; }

    // What Start reads: the face from its spinner, row and page as typed and as spun. Values
    // typed into the fields and still in range are moved onto their spinners first.
    VoucherStart read(bool fullPrompt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fieldIsValid(int i) const;
    std::optional<int> fieldValue(int i) const;
    void commitField(int i);
    void showFields(bool show);

    const VoucherVariant& m_variant;
    Dialogs& m_dialogs;
    QCheckBox* m_check = nullptr;
    QWidget* m_fieldsBox = nullptr;
    QLabel* m_heading = nullptr;
    std::array<QLineEdit*, 3> m_fields{};
    std::array<QScrollBar*, 3> m_spinners{};
};
