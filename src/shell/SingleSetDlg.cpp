#include "shell/SingleSetDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/GraphEnvironment.h"
#include "plot/NumberText.h"
#include "shell/Document.h"
#include "shell/FieldNumbers.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"
#include "shell/Utf8Limit.h"

namespace {

// Each field is read up to 62 bytes; longer text could only be digits nobody means.
constexpr int kFieldBytes = 62;

double ReadDoubleField(const QLineEdit* field) {
    return ReadDouble(FieldText(field));
}

int ReadIntField(const QLineEdit* field) {
    return ReadInt(FieldText(field));
}

}  // namespace

SingleSetDlg::SingleSetDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("坐标系设置"), parent) {
    const CDialogUnits& units = Units();

    // Created in tab order: OK, Cancel, then the fields from top to bottom.
    QPushButton* okButton = MakeOkButton();
    QPushButton* cancelButton = MakeCancelButton();

    auto* rangeBox = new QGroupBox(tr("坐标范围"), this);
    xFromField = MakeField(rangeBox, units, kFieldBytes, 42);
    xToField = MakeField(rangeBox, units, kFieldBytes, 48);
    yBottomField = MakeField(rangeBox, units, kFieldBytes, 42);
    yTopField = MakeField(rangeBox, units, kFieldBytes, 48);
    auto* rangeGrid = new QGridLayout(rangeBox);
    rangeGrid->addWidget(MakeLabel(tr("横坐标范围："), rangeBox, xFromField), 0, 0);
    rangeGrid->addWidget(xFromField, 0, 1);
    rangeGrid->addWidget(MakeLabel(QStringLiteral("To"), rangeBox, xToField), 0, 2);
    rangeGrid->addWidget(xToField, 0, 3);
    rangeGrid->addWidget(MakeLabel(tr("纵坐标范围："), rangeBox, yBottomField), 1, 0);
    rangeGrid->addWidget(yBottomField, 1, 1);
    rangeGrid->addWidget(MakeLabel(QStringLiteral("To"), rangeBox, yTopField), 1, 2);
    rangeGrid->addWidget(yTopField, 1, 3);
    rangeGrid->setColumnStretch(4, 1);

    auto* precisionBox = new QGroupBox(tr("精度设置（高级）"), this);
    samplesField = MakeField(precisionBox, units, kFieldBytes, 51);
    auto* samplesHint = new QLabel(tr("建议填0，这样程序会自动计算出需要的点数"), precisionBox);
    samplesHint->setWordWrap(true);
    samplesHint->setFixedWidth(units.X(95));
    decimalsField = MakeField(precisionBox, units, kFieldBytes, 52);
    auto* decimalsLabel = MakeLabel(tr("精确到小数点后几位："), precisionBox, decimalsField);
    decimalsLabel->setWordWrap(true);
    decimalsLabel->setFixedWidth(units.X(44));
    auto* precisionGrid = new QGridLayout(precisionBox);
    precisionGrid->addWidget(MakeLabel(tr("采样点数："), precisionBox, samplesField), 0, 0);
    precisionGrid->addWidget(samplesField, 0, 1);
    precisionGrid->addWidget(samplesHint, 0, 2);
    precisionGrid->addWidget(decimalsLabel, 1, 0);
    precisionGrid->addWidget(decimalsField, 1, 1);
    precisionGrid->setColumnStretch(3, 1);

    SetTabChain({okButton, cancelButton, xFromField, xToField, yBottomField, yTopField,
                 samplesField, decimalsField});

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(rangeBox);
    boxes->addWidget(precisionBox);
    PlaceBesideButtons(this, boxes, {okButton, cancelButton}, units);

    okButton->setFocus();
}

void SingleSetDlg::OnInitDialog() {
    xFromField->setText(FormatFieldDouble(g_xFrom));
    xToField->setText(FormatFieldDouble(g_xTo));
    yBottomField->setText(FormatFieldDouble(g_yBottom));
    yTopField->setText(FormatFieldDouble(g_yTop));
    decimalsField->setText(FormatFieldInt(g_decimals));
    // A count above what is drawn is shown as the count in use; 0 (one per pixel column) and
    // the negative settings that sample nothing stay as they were typed.
    samplesField->setText(
        FormatFieldInt(std::min(g_sampleCount, CGraphEnvironment::kMaxSampleCount)));
}

void SingleSetDlg::OnOK() {
    // A range that is not a finite number leaves a view that no key brings back: refused.
    // Anything else that has no sound meaning is clamped where it is used.
    CViewSettings settings;
    const std::pair<QLineEdit*, double*> ranges[] = {
        {xFromField, &settings.xFrom},
        {xToField, &settings.xTo},
        {yBottomField, &settings.yBottom},
        {yTopField, &settings.yTop},
    };
    for (const auto& [field, value] : ranges) {
        *value = ReadDoubleField(field);
        if (!std::isfinite(*value)) {
            ShowMessage(this, tr("坐标范围必须是有限的数！"));
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    settings.decimals = std::min(ReadIntField(decimalsField), CGraphEnvironment::kMaxDecimals);
    settings.sampleCount = ReadIntField(samplesField);
    Document().SetViewSettings(settings);
    accept();
}
