/*
 * Builds a framed password prompt from a title bar, a prompt line, a masked entry box and two
 * buttons, styled by a sheet matched on object names. The panel checks nothing itself: 确定 or Enter
 * in the box emits confirmed with the typed text, and 放弃 emits abandoned, so the owner decides.
 * Call open() each time the panel is shown and retry() after the owner rejects a password.
 */
#include "core/ui/HistoryPasswordPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Masks the password with "*" whatever the platform style would use.
class StarMaskStyle : public QProxyStyle {
public:
    // Answers only the password-character hint and hands every other hint to the wrapped style, so
    // apart from the mask the box keeps the platform look.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

HistoryPasswordPanel::HistoryPasswordPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FraPsd"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(
        QStringLiteral("#FraPsd { background: #f4f7fb; border: 2px solid #2e6cb4; border-radius: 6px; }"
                       "#LabPsdTitle { background: #2e6cb4; color: white; font-weight: bold; padding: 5px 10px; }"
                       "QPushButton { min-width: 76px; padding: 4px 8px; }"));

    auto* title = new QLabel(QStringLiteral("密码验证"), this);
    title->setObjectName(QStringLiteral("LabPsdTitle"));
    auto* prompt = new QLabel(QStringLiteral("请输入清空密码"), this);
    prompt->setObjectName(QStringLiteral("LabPsd"));

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("TxtPsd"));
    m_box->setMaxLength(50);
    auto* mask = new StarMaskStyle;
    // The box is made the style's parent so that the style is deleted together with the box.
    mask->setParent(m_box);
    m_box->setStyle(mask);
    m_box->setEchoMode(QLineEdit::Password);

    m_ok = new QPushButton(QStringLiteral("确定(&O)"), this);
    m_ok->setObjectName(QStringLiteral("CmdPsd_0"));
    m_cancel = new QPushButton(QStringLiteral("放弃(&C)"), this);
    m_cancel->setObjectName(QStringLiteral("CmdPsd_1"));
    // No button becomes a default one, so Enter reaches 确定 only through the box's returnPressed
    // connection below.
    for (QPushButton* b : {m_ok, m_cancel})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 14);
    body->setSpacing(10);
    body->addWidget(prompt);
    body->addWidget(m_box);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addLayout(body);

    connect(m_ok, &QPushButton::clicked, this, [this] { emit confirmed(m_box->text()); });
    connect(m_box, &QLineEdit::returnPressed, m_ok, &QPushButton::click);
    connect(m_cancel, &QPushButton::clicked, this, &HistoryPasswordPanel::abandoned);
    resize(300, sizeHint().height());
}

void HistoryPasswordPanel::open() {
    // The box is cleared before showing so no earlier attempt stays visible; raise puts the panel
    // above the sibling widgets it overlaps.
    m_box->clear();
    show();
    raise();
    m_box->setFocus();
}

void HistoryPasswordPanel::retry() {
    m_box->setFocus();
    // Selecting all makes the next keystroke replace the rejected password instead of appending to
    // it.
    m_box->selectAll();
}

QString HistoryPasswordPanel::typed() const {
    return m_box->text();
}
