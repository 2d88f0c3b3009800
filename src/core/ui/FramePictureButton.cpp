/*
 * Shows a tag text either as a picture from the program folder or as plain button text. setTag
 * stores the tag and calls reload, which chooses between picture and text. resizeEvent keeps the
 * picture's icon as large as the button while a picture is shown.
 */
#include "core/ui/FramePictureButton.h"

#include "core/TrainingContext.h"

#include <QPixmap>

FramePictureButton::FramePictureButton(const TrainingContext& context, const QString& objectName, QWidget* parent)
    : QPushButton(parent), m_context(context) {
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void FramePictureButton::setTag(const QString& tag) {
    // Reloads even for the same tag when no picture is shown and the text was changed elsewhere.
    if (tag == m_tag && (m_hasPicture || text() == tag))
        return;
    m_tag = tag;
    reload();
}

void FramePictureButton::reload() {
    QPixmap picture;
    if (!m_tag.isEmpty())
        picture.load(m_context.programPath(QStringLiteral("image\\按钮\\") + m_tag + QStringLiteral(".jpg")));
    m_hasPicture = !picture.isNull();
    if (m_hasPicture) {
        setText(QString());
        setIcon(QIcon(picture));
        setIconSize(size());
        // Border and padding are removed so the picture covers the whole button.
        setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    } else {
        setIcon(QIcon());
        setText(m_tag);
        setStyleSheet(QString());
        // Undoes the constructor's flat look so a text-only button still looks like a button.
        setFlat(false);
    }
    setAccessibleName(m_tag);
}

void FramePictureButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (m_hasPicture)
        setIconSize(size());
}
