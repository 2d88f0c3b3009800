#include "core/ui/SingleLineValidator.h"

#include "core/TextInput.h"

QValidator::State SingleLineValidator::validate(QString& input, int& position) const {
    const QString line = TextInput::singleLine(input);
    if (line.size() != input.size()) {
        // The cursor stays after what was typed, less the characters dropped before it.
        position = static_cast<int>(TextInput::singleLine(input.left(position)).size());
        input = line;
    }
    return Acceptable;
}
