#include "vouchers/ui/VoucherStartPanel.h"

#include "core/ui/FrameSpinBar.h"
#include "platform/Dialogs.h"
#include "vouchers/VoucherRun.h"
#include "vouchers/VoucherStartFields.h"
#include "vouchers/VoucherVariant.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int FieldWidth = 62; // a field with its spinner
}

VoucherStartPanel::VoucherStartPanel(const VoucherVariant& variant, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_variant(variant), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("VoucherStartFields"));
    // One settings row: the check box, and beside it the fields under their heading.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_check = new QCheckBox(variant.startCheckText, this);
    m_check->setObjectName(QStringLiteral("ChkWz"));
    row->addWidget(m_check, 0, Qt::AlignTop);
    m_fieldsBox = new QWidget(this);
    row->addWidget(m_fieldsBox, 1);
    auto* v = new QVBoxLayout(m_fieldsBox);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    m_heading = new QLabel(variant.startHeading, m_fieldsBox);
    m_heading->setObjectName(QStringLiteral("LabWz"));
    v->addWidget(m_heading);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    v->addLayout(h);

    // Face (only for books with faces), row, page, in the order the heading names them.
    struct FieldRange {
        int index;
        int min, max;
        QString text;
    };
    std::vector<FieldRange> fields;
    if (variant.hasFaces)
        fields.push_back({2, VoucherStartFields::FaceMin, VoucherStartFields::FaceMax, QStringLiteral("A")});
    fields.push_back({0, 1, variant.rowCount, QStringLiteral("1")});
    fields.push_back({1, VoucherStartFields::PageMin, VoucherStartFields::PageMax, QStringLiteral("1")});
    // Each field stands under its character of the heading ("区     行      页"); the heading's
    // characters are spaced out until every field fits under its own one.
    const QString heading = variant.startHeading;
    QList<int> marks;
    for (int i = 0; i < heading.size(); ++i)
        if (!heading.at(i).isSpace())
            marks << i;
    QFont headingFont = m_heading->font();
    const QFontMetrics plain(headingFont);
    QList<int> starts;
    for (int spacing = 0; spacing <= 30; ++spacing) {
        starts.clear();
        for (int m : marks)
            starts << plain.horizontalAdvance(heading.left(m)) + m * spacing;
        bool fits = true;
        for (int i = 1; i < starts.size(); ++i)
            fits = fits && starts[i] - starts[i - 1] >= FieldWidth;
        headingFont.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (fits)
            break;
    }
    m_heading->setFont(headingFont);
    h->setSpacing(0);
    for (size_t n = 0; n < fields.size(); ++n) {
        const FieldRange& s = fields[n];
        auto* cell = new QWidget(m_fieldsBox);
        auto* ch = new QHBoxLayout(cell);
        ch->setContentsMargins(0, 0, 0, 0);
        ch->setSpacing(1);
        const int width = int(n) + 1 < starts.size() ? starts[int(n) + 1] - starts[int(n)] : FieldWidth;
        cell->setFixedWidth(width);
        auto* edit = new QLineEdit(s.text, cell);
        edit->setObjectName(QStringLiteral("TxtWz_%1").arg(s.index));
        edit->setFixedWidth(FieldWidth - 20);
        edit->installEventFilter(this);
        auto* bar = new FrameSpinBar(QStringLiteral("VSWz_%1").arg(s.index), s.min, s.max, s.min, cell);
        const bool face = s.index == 2;
        connect(bar, &QScrollBar::valueChanged, edit, [edit, face](int value) {
            edit->setText(face ? VoucherStartFields::letterOfFace(value) : QString::number(value));
        });
        ch->addWidget(edit);
        ch->addWidget(bar);
        ch->addStretch();
        h->addWidget(cell);
        m_fields[static_cast<size_t>(s.index)] = edit;
        m_spinners[static_cast<size_t>(s.index)] = bar;
    }
    h->addStretch();
    // The row keeps its height with the fields hidden, so the settings panel never grows.
    QSizePolicy keep = m_fieldsBox->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_fieldsBox->setSizePolicy(keep);
    connect(m_check, &QCheckBox::toggled, this, &VoucherStartPanel::showFields);
    showFields(false);
}

void VoucherStartPanel::showFields(bool show) {
    m_fieldsBox->setVisible(show);
}

bool VoucherStartPanel::fieldIsValid(int i) const {
    if (i == 2)
        return VoucherStartFields::faceTextInRange(m_fields[2]->text());
    return fieldValue(i).has_value();
}

std::optional<int> VoucherStartPanel::fieldValue(int i) const {
    const QString text = m_fields[static_cast<size_t>(i)]->text();
    if (i == 2)
        return VoucherStartFields::faceOfLetter(text);
    const QScrollBar* bar = m_spinners[static_cast<size_t>(i)];
    return VoucherStartFields::numberInRange(text, bar->minimum(), bar->maximum());
}

// A value typed into a field moves its spinner, so a run starts where the fields say whichever of
// the two it reads; a value out of range leaves the spinner where it was.
void VoucherStartPanel::commitField(int i) {
    if (!m_fields[static_cast<size_t>(i)])
        return;
    if (const auto value = fieldValue(i))
        m_spinners[static_cast<size_t>(i)]->setValue(*value);
}

bool VoucherStartPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        for (int i = 0; i < 3; ++i) {
            QLineEdit* edit = m_fields[static_cast<size_t>(i)];
            if (watched != edit || !edit || !edit->isVisible() || reason == Qt::ActiveWindowFocusReason ||
                reason == Qt::PopupFocusReason)
                continue;
            if (!fieldIsValid(i)) {
                m_dialogs.message(VoucherStartFields::problemText(), QString(), MsgIcon::None, MsgButtons::Ok);
                QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
            } else {
                commitField(i);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

VoucherStart VoucherStartPanel::read(bool fullPrompt) {
    // Start may come straight from a field (Enter), before it ever lost the focus.
    for (int i = 0; i < 3; ++i)
        commitField(i);
    VoucherStart start;
    start.fixed = m_check->isChecked();
    start.faceSpinner = m_spinners[2] ? m_spinners[2]->value() : 1;
    start.rowText = m_fields[0]->text();
    start.pageText = m_fields[1]->text();
    start.rowSpinner = m_spinners[0]->value();
    start.pageSpinner = m_spinners[1]->value();
    start.fullPrompt = fullPrompt;
    return start;
}
