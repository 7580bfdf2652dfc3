/*
 * Builds a dialog with a function box, three number fields, a table view over a model holding the
 * last computed table, and buttons. Compute, copy and save all rebuild the table from the fields
 * first, so copied or saved text matches the fields at that moment. A refusal from BuildValueTable
 * arrives as a CTextError, is shown as a message, and leaves the previous table in place, because
 * the throw happens before SetTable runs. The model formats each cell's text only when the view
 * asks for it, at the decimals stored with the table. The save path comes from `chooser` when one
 * is set.
 */
#include "shell/ValueTableDlg.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "export/SafeFile.h"
#include "expr/TextError.h"
#include "plot/NumberField.h"
#include "shell/FunctionChoice.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"
#include "shell/Utf8Limit.h"

namespace {

// The UTF-8 byte limit handed to MakeField for the from, to and step fields.
constexpr int kNumberFieldBytes = 62;

}  // namespace

// The rows as the table view asks for them: texts made only for the rows on the screen, so
// a table of 100,000 rows opens at once.
class CValueTableModel : public QAbstractTableModel {
public:
    explicit CValueTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The reset brackets the swap so the view drops its cached rows and asks for the counts again;
    // without it the view could read rows of a shorter table.
    void SetTable(CValueTable newValues, int newDecimals) {
        beginResetModel();
        values = std::move(newValues);
        decimals = newDecimals;
        endResetModel();
    }
    const CValueTable& Values() const { return values; }

    int rowCount(const QModelIndex& parent) const override {
        // A flat table: no index has child rows, only the invisible root has the table's rows.
        return parent.isValid() ? 0 : static_cast<int>(values.rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override {
        // Rows past the end give an empty value instead of indexing `rows` out of range.
        if (!index.isValid() || index.row() >= rowCount({})) {
            return {};
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole) {
            return {};
        }
        const CValueRow& row = values.rows[static_cast<std::size_t>(index.row())];
        // Column 0 shows x and column 1 f(x), both through TableNumber at the stored decimals.
        return QString::fromStdString(TableNumber(index.column() == 0 ? row.x : row.y, decimals));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        if (section == 0) {
            return QStringLiteral("x");
        }
        // The second header is the tabulated formula, or "f(x)" when the table carries none.
        return values.formula.empty() ? QStringLiteral("f(x)")
                                      : QString::fromStdString(values.formula);
    }

private:
    CValueTable values;
    int decimals = 4;
};

CValueTableDlg::CValueTableDlg(CTarnwickDoc& doc, QWidget* parent)
    : CTarnwickDialog(doc, tr("数值表"), parent) {
    const CDialogUnits& units = Units();

    functionBox = MakeFunctionBox(this, units, 160);
    fromField = MakeField(this, units, kNumberFieldBytes, 50);
    toField = MakeField(this, units, kNumberFieldBytes, 50);
    stepField = MakeField(this, units, kNumberFieldBytes, 50);
    auto* computeButton = MakeButton(tr("计算"), this, units);
    computeButton->setDefault(true);
    auto* copyButton = MakeButton(tr("复制"), this, units);
    auto* saveButton = MakeButton(tr("保存..."), this, units);
    auto* closeButton = MakeButton(tr("关闭"), this, units);

    model = new CValueTableModel(this);
    table = new QTableView(this);
    table->setModel(model);
    table->verticalHeader()->hide();
    // Row height is the font's line height plus two vertical dialog units.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + units.Y(2));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setMinimumSize(units.Size(236, 150));

    auto* functionRow = new QHBoxLayout;
    functionRow->addWidget(MakeLabel(QStringLiteral("f(x) ="), this, functionBox));
    functionRow->addWidget(functionBox, 1);
    functionRow->addWidget(computeButton);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(MakeLabel(tr("从"), this, fromField));
    rangeRow->addWidget(fromField);
    rangeRow->addWidget(MakeLabel(tr("到"), this, toField));
    rangeRow->addWidget(toField);
    rangeRow->addWidget(MakeLabel(tr("步长"), this, stepField));
    rangeRow->addWidget(stepField);
    rangeRow->addStretch(1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(copyButton);
    buttonRow->addWidget(saveButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(functionRow);
    layout->addLayout(rangeRow);
    layout->addWidget(table, 1);
    layout->addLayout(buttonRow);

    // The "计算" button, which is also the default button for Enter, goes through OnOK.
    connect(computeButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(copyButton, &QPushButton::clicked, this, &CValueTableDlg::OnCopy);
    connect(saveButton, &QPushButton::clicked, this, &CValueTableDlg::OnSave);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

CValueTableDlg::~CValueTableDlg() = default;

QLineEdit* CValueTableDlg::FormulaField() const {
    return functionBox->lineEdit();
}

const CValueTable& CValueTableDlg::Values() const {
    return model->Values();
}

void CValueTableDlg::OnInitDialog() {
    FillFunctionBox(functionBox);
    const CViewSettings view = CurrentViewSettings();
    fromField->setText(QString::fromStdString(ShortestNumberText(view.xFrom)));
    toField->setText(QString::fromStdString(ShortestNumberText(view.xTo)));
    // The step is a tenth of the view's x span: a view from -5 to 5 gives from -5, to 5, step 1.
    stepField->setText(QString::fromStdString(ShortestNumberText((view.xTo - view.xFrom) / 10)));
    // Starts empty, so Values() stays empty when the first computation is skipped or refused.
    model->SetTable({}, g_decimals);
    // The table of the function offered is there at once; nothing to complain about yet.
    if (!FormulaField()->text().isEmpty()) {
        // Called with false: a refusal here shows no message and the table stays empty.
        Compute(false);
    }
    functionBox->setFocus();
}

bool CValueTableDlg::Compute(bool showRefusal) {
    try {
        model->SetTable(BuildValueTable(FieldText(FormulaField()), FieldText(fromField),
                                        FieldText(toField), FieldText(stepField)),
                        g_decimals);
        return true;
    } catch (const CTextError& e) {
        if (showRefusal) {
            ShowMessage(this, QString::fromStdString(e.Text()));
        }
    }
    return false;
}

void CValueTableDlg::OnOK() {
    Compute();
}

void CValueTableDlg::OnCopy() {
    // On a refusal Compute has already shown why, and the clipboard is left alone.
    if (Compute()) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(TableText(Values(), g_decimals, TableFormat::Tabs)));
    }
}

void CValueTableDlg::OnSave() {
    if (!Compute()) {
        return;
    }
    // A replacement chooser set through SetPathChooser takes the place of the platform save
    // dialog.
    const QString path = chooser
                             ? chooser(this)
                             : QFileDialog::getSaveFileName(this, QString(), tr("数值表.csv"),
                                                            tr("CSV 文件 (*.csv);;所有文件 (*)"));
    // An empty path means the user cancelled, so nothing is written.
    if (!path.isEmpty()) {
        SaveCsv(path);
    }
}

bool CValueTableDlg::SaveCsv(const QString& path) {
    // The same table as the copy, but in CSV format rather than tab-separated.
    const QByteArray bytes =
        QByteArray::fromStdString(TableText(Values(), g_decimals, TableFormat::Csv));
    const CWriteResult written = WriteWholeFile(path, bytes);
    if (!written.ok) {
        // The message names the path and the error text reported by WriteWholeFile.
        ShowMessage(this, tr("无法保存“%1”：\n%2").arg(path, written.error));
    }
    return written.ok;
}
