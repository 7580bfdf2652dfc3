#include "shell/SingleSetDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plot/NumberText.h"
#include "shell/DialogLayout.h"
#include "shell/FieldNumbers.h"
#include "shell/FullRedraw.h"
#include "shell/ShellGlobals.h"
#include "shell/Utf8Limit.h"

namespace {

// Each field is read up to 62 bytes; longer text could only be digits nobody means.
constexpr int kFieldBytes = 62;
constexpr int kMostDecimals = 12;

QLineEdit* MakeField(QWidget* parent, const CDialogUnits& units, int width) {
    auto* field = new QLineEdit(parent);
    LimitFieldBytes(field, kFieldBytes);
    field->setFixedWidth(units.X(width));
    return field;
}

QLabel* MakeLabel(const QString& text, QWidget* parent, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

double ReadDoubleField(const QLineEdit* field) {
    return ReadDouble(FieldText(field));
}

int ReadIntField(const QLineEdit* field) {
    return ReadInt(FieldText(field));
}

}  // namespace

SingleSetDlg::SingleSetDlg(QWidget* parent) : QDialog(parent) {
    const CDialogUnits units = SetUpDialog(this, QStringLiteral("坐标系设置"));

    // Created in tab order: OK, Cancel, then the fields from top to bottom.
    auto* okButton = MakeButton(QStringLiteral("确定"), this, units);
    okButton->setDefault(true);
    auto* cancelButton = MakeButton(QStringLiteral("取消"), this, units);

    auto* rangeBox = new QGroupBox(QStringLiteral("坐标范围"), this);
    xFromField = MakeField(rangeBox, units, 42);
    xToField = MakeField(rangeBox, units, 48);
    yBottomField = MakeField(rangeBox, units, 42);
    yTopField = MakeField(rangeBox, units, 48);
    auto* rangeGrid = new QGridLayout(rangeBox);
    rangeGrid->addWidget(MakeLabel(QStringLiteral("横坐标范围："), rangeBox, xFromField), 0, 0);
    rangeGrid->addWidget(xFromField, 0, 1);
    rangeGrid->addWidget(MakeLabel(QStringLiteral("To"), rangeBox, xToField), 0, 2);
    rangeGrid->addWidget(xToField, 0, 3);
    rangeGrid->addWidget(MakeLabel(QStringLiteral("纵坐标范围："), rangeBox, yBottomField), 1, 0);
    rangeGrid->addWidget(yBottomField, 1, 1);
    rangeGrid->addWidget(MakeLabel(QStringLiteral("To"), rangeBox, yTopField), 1, 2);
    rangeGrid->addWidget(yTopField, 1, 3);
    rangeGrid->setColumnStretch(4, 1);

    auto* precisionBox = new QGroupBox(QStringLiteral("精度设置（高级）"), this);
    samplesField = MakeField(precisionBox, units, 51);
    auto* samplesHint =
        new QLabel(QStringLiteral("建议填0，这样程序会自动计算出需要的点数"), precisionBox);
    samplesHint->setWordWrap(true);
    samplesHint->setFixedWidth(units.X(95));
    decimalsField = MakeField(precisionBox, units, 52);
    auto* decimalsLabel =
        MakeLabel(QStringLiteral("精确到小数点后几位："), precisionBox, decimalsField);
    decimalsLabel->setWordWrap(true);
    decimalsLabel->setFixedWidth(units.X(44));
    auto* precisionGrid = new QGridLayout(precisionBox);
    precisionGrid->addWidget(MakeLabel(QStringLiteral("采样点数："), precisionBox, samplesField), 0,
                             0);
    precisionGrid->addWidget(samplesField, 0, 1);
    precisionGrid->addWidget(samplesHint, 0, 2);
    precisionGrid->addWidget(decimalsLabel, 1, 0);
    precisionGrid->addWidget(decimalsField, 1, 1);
    precisionGrid->setColumnStretch(3, 1);

    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, xFromField);
    setTabOrder(xFromField, xToField);
    setTabOrder(xToField, yBottomField);
    setTabOrder(yBottomField, yTopField);
    setTabOrder(yTopField, samplesField);
    setTabOrder(samplesField, decimalsField);

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(rangeBox);
    boxes->addWidget(precisionBox);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(boxes, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, &SingleSetDlg::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    okButton->setFocus();
}

int SingleSetDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void SingleSetDlg::OnInitDialog() {
    xFromField->setText(FormatFieldDouble(g_xFrom));
    xToField->setText(FormatFieldDouble(g_xTo));
    yBottomField->setText(FormatFieldDouble(g_yBottom));
    yTopField->setText(FormatFieldDouble(g_yTop));
    decimalsField->setText(FormatFieldInt(g_decimals));
    samplesField->setText(FormatFieldInt(g_sampleCount));
}

void SingleSetDlg::OnOK() {
    // Nothing is refused: what has no sound meaning is clamped where it is used.
    g_xFrom = ReadDoubleField(xFromField);
    g_xTo = ReadDoubleField(xToField);
    g_yBottom = ReadDoubleField(yBottomField);
    g_yTop = ReadDoubleField(yTopField);
    g_decimals = ReadIntField(decimalsField);
    if (g_decimals > kMostDecimals) {
        g_decimals = kMostDecimals;
    }
    g_sampleCount = ReadIntField(samplesField);
    RequestFullRedraw();
    accept();
}
