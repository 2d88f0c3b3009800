/*
 * Collects name, student number and class in three single-line boxes and hands them to
 * MenuUsers::add when 确定 is pressed. Each refused result shows a dialog and puts the cursor back,
 * with the text selected, in the box to correct, keeping everything typed. Only a successful add
 * and 取消 end the panel, through finished(true) and finished(false). Call reset() before each
 * showing.
 */
#include "core/ui/MenuRegisterPanel.h"

#include "core/DatabaseReports.h"
#include "core/MenuUsers.h"
#include "core/TextInput.h"
#include "core/ui/SingleLineValidator.h"
#include "platform/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One line each; a text too long for its column is refused when the user is registered, never
// cut short while it is typed or pasted.
QLineEdit* box(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The validator is parented to the box and is deleted with it.
    edit->setValidator(new SingleLineValidator(edit));
    return edit;
}
} // namespace

MenuRegisterPanel::MenuRegisterPanel(MenuUsers& users, Dialogs& dialogs, QWidget* parent)
    : QGroupBox(QStringLiteral("注册"), parent), m_users(users), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FraZc"));
    auto* heading = new QLabel(QStringLiteral("用户注册"), this);
    heading->setObjectName(QStringLiteral("LabZc"));
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    heading->setFont(big);

    m_name = box("TxtXm", this);
    m_number = box("TxtXh", this);
    m_class = box("TxtBj", this);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setVerticalSpacing(14);
    form->addRow(QStringLiteral("姓名"), m_name);
    form->addRow(QStringLiteral("学号"), m_number);
    form->addRow(QStringLiteral("班级"), m_class);

    m_confirm = new QPushButton(QStringLiteral("确定"), this);
    m_confirm->setObjectName(QStringLiteral("CmdZc_0"));
    m_cancel = new QPushButton(QStringLiteral("取消"), this);
    m_cancel->setObjectName(QStringLiteral("CmdZc_1"));
    for (QPushButton* b : {m_confirm, m_cancel})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(6);
    layout->addWidget(heading);
    layout->addSpacing(10);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(m_confirm, &QPushButton::clicked, this, &MenuRegisterPanel::registerUser);
    // 取消 leaves the boxes as typed; reset() clears them at the next opening.
    connect(m_cancel, &QPushButton::clicked, this, [this] { emit finished(false); });
}

void MenuRegisterPanel::reset() {
    for (QLineEdit* edit : {m_name, m_number, m_class})
        edit->clear();
    m_name->setFocus();
}

bool MenuRegisterPanel::confirmEnabled() const {
    return m_confirm->isEnabled();
}
bool MenuRegisterPanel::cancelEnabled() const {
    return m_cancel->isEnabled();
}

void MenuRegisterPanel::confirm() {
    if (confirmEnabled())
        m_confirm->click();
}

void MenuRegisterPanel::cancel() {
    if (cancelEnabled())
        m_cancel->click();
}

void MenuRegisterPanel::registerUser() {
    // add decides the outcome from the raw texts; this method only reports it and moves the
    // cursor.
    switch (m_users.add(m_name->text(), m_number->text(), m_class->text())) {
    case MenuUsers::AddResult::BadName:
        m_dialogs.message(QStringLiteral("请填写规范的姓名"), QStringLiteral("警告"), MsgIcon::Error);
        m_name->setFocus();
        m_name->selectAll();
        return;
    case MenuUsers::AddResult::TooLong:
        m_dialogs.message(TextInput::tooLongText(), QStringLiteral("警告"), MsgIcon::Warning);
        // The boxes are tried in the order name, number, class, and the first whose trimmed text
        // is too long gets the cursor. If none matches, focus stays where it was.
        for (QLineEdit* edit : {m_name, m_number, m_class})
            if (TextInput::tooLong(edit->text().trimmed())) {
                edit->setFocus();
                edit->selectAll();
                break;
            }
        return;
    // A duplicate is reported against the name box, the same way as a malformed name.
    case MenuUsers::AddResult::Exists:
        m_dialogs.message(QStringLiteral("该用户已经存在，请选择其他名字。"));
        m_name->setFocus();
        m_name->selectAll();
        return;
    case MenuUsers::AddResult::Failed:
        // Never report a row the database did not take as registered; the panel stays as typed.
        DatabaseReports::changeFailed(m_users.database(), m_dialogs);
        return;
    case MenuUsers::AddResult::Added:
        // finished(true) is emitted only on this branch; 取消 is the only path to finished(false).
        m_dialogs.message(QStringLiteral("用户注册成功"), QStringLiteral("注册"), MsgIcon::Information);
        emit finished(true);
        return;
    }
}
