// A maximum length in UTF-8 bytes for edit fields: typing stops and pasted text is cut at
// the limit, always between whole characters, so the program never has to cut it later.
#pragma once

#include <QValidator>
#include <string>

class QLineEdit;

class CUtf8LengthValidator : public QValidator {
    Q_OBJECT
public:
    CUtf8LengthValidator(int maxBytes, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    int maxBytes;
};

// Gives `field` a maximum length of `maxBytes` UTF-8 bytes.
void LimitFieldBytes(QLineEdit* field, int maxBytes);

// The field's text as UTF-8.
std::string FieldText(const QLineEdit* field);
