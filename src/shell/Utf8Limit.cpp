#include "shell/Utf8Limit.h"

#include <QLineEdit>
#include <string>

namespace {
qsizetype Utf8Bytes(QStringView text) {
    return text.toUtf8().size();
}
}  // namespace

CUtf8LengthValidator::CUtf8LengthValidator(int maxBytes, QObject* parent)
    : QValidator(parent), maxBytes(maxBytes) {}

QValidator::State CUtf8LengthValidator::validate(QString& input, int& pos) const {
    qsizetype excess = Utf8Bytes(input) - maxBytes;
    if (excess <= 0) {
        return Acceptable;
    }
    // Like a field's maximum length: what was just typed or pasted ends before the cursor,
    // so drop whole characters from there until the text fits.
    qsizetype end = pos;
    qsizetype start = end;
    while (excess > 0 && start > 0) {
        qsizetype length = 1;
        if (start >= 2 && input[start - 1].isLowSurrogate() && input[start - 2].isHighSurrogate()) {
            length = 2;
        }
        start -= length;
        excess -= Utf8Bytes(QStringView(input).mid(start, length));
    }
    if (excess > 0) {
        return Invalid;
    }
    input.remove(start, end - start);
    pos = static_cast<int>(start);
    return Acceptable;
}

void LimitFieldBytes(QLineEdit* field, int maxBytes) {
    field->setValidator(new CUtf8LengthValidator(maxBytes, field));
}

std::string FieldText(const QLineEdit* field) {
    return field->text().toStdString();
}
