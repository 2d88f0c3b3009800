#include "vouchers/ui/VoucherStartPanel.h"

#include "platform/Dialogs.h"
#include "vouchers/VoucherRun.h"
#include "vouchers/VoucherStartFields.h"
#include "vouchers/VoucherVariant.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

VoucherStartPanel::VoucherStartPanel(const VoucherVariant& variant, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_variant(variant), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("VoucherStartFields"));
    m_check = new QCheckBox(variant.startCheckText, parent);
    m_check->setObjectName(QStringLiteral("ChkWz"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    m_heading = new QLabel(variant.startHeading, this);
    m_heading->setObjectName(QStringLiteral("LabWz"));
    v->addWidget(m_heading);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    v->addLayout(h);

    // Face (only for books with faces), row, page, in the order the heading names them.
    struct Spec {
        int index;
        int min, max;
        QString text;
    };
    std::vector<Spec> specs;
    if (variant.hasFaces)
        specs.push_back({2, VoucherStartFields::FaceMin, VoucherStartFields::FaceMax, QStringLiteral("A")});
    specs.push_back({0, 1, variant.rowCount, QStringLiteral("1")});
    specs.push_back({1, VoucherStartFields::PageMin, VoucherStartFields::PageMax, QStringLiteral("1")});
    for (const Spec& s : specs) {
        auto* edit = new QLineEdit(s.text, this);
        edit->setObjectName(QStringLiteral("TxtWz_%1").arg(s.index));
        edit->setFixedWidth(44);
        edit->installEventFilter(this);
        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(QStringLiteral("VSWz_%1").arg(s.index));
        bar->setRange(s.min, s.max);
        bar->setValue(s.min);
        bar->setFixedSize(16, 26);
        bar->setInvertedAppearance(true);
        bar->setFocusPolicy(Qt::NoFocus);
        const bool face = s.index == 2;
        connect(bar, &QScrollBar::valueChanged, edit, [edit, face](int value) {
            edit->setText(face ? VoucherStartFields::letterOfFace(value) : QString::number(value));
        });
        h->addWidget(edit);
        h->addWidget(bar);
        h->addSpacing(6);
        m_fields[static_cast<size_t>(s.index)] = edit;
        m_spinners[static_cast<size_t>(s.index)] = bar;
    }
    h->addStretch();
    connect(m_check, &QCheckBox::toggled, this, &VoucherStartPanel::showFields);
    showFields(false);
}

void VoucherStartPanel::showFields(bool show) { setVisible(show); }

bool VoucherStartPanel::fieldIsValid(int i) const {
    const QString text = m_fields[static_cast<size_t>(i)]->text();
    if (i == 2)
        return VoucherStartFields::faceTextInRange(text);
    const QScrollBar* bar = m_spinners[static_cast<size_t>(i)];
    return VoucherStartFields::numberInRange(text, bar->minimum(), bar->maximum());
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
            } else if (i == 2) {
                // A typed face letter moves the face spinner, so Start uses the face the field shows.
                if (const auto face = VoucherStartFields::faceOfLetter(edit->text()))
                    m_spinners[2]->setValue(*face);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

VoucherStart VoucherStartPanel::read(bool fullPrompt) const {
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
