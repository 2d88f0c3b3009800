#pragma once

#include <QValidator>

// Keeps a text box to one line: line breaks and tabs typed or pasted into it are dropped. The
// length is not cut here; what is too long is refused with a message when the text is used.
class SingleLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
