#pragma once

#include <QPushButton>

struct TrainingContext;

// A picture button that carries a tag text ("F2开始", "再见" …). Its picture is read from the
// program folder's image/按钮/<tag>.jpg whenever the tag changes; when there is no such picture
// the tag itself is drawn on a plain button, so the window stays usable. It never takes the
// focus: clicking it must not make an entry box lose the focus.
class FramePictureButton : public QPushButton {
    Q_OBJECT
public:
    FramePictureButton(const TrainingContext& context, const QString& objectName, QWidget* parent);

    void setTag(const QString& tag);
    QString tag() const { return m_tag; }
    bool hasPicture() const { return m_hasPicture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reload();

    const TrainingContext& m_context;
    QString m_tag;
    bool m_hasPicture = false;
};
