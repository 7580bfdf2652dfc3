// The table of values ("数值表"): for a function chosen from the listed ones (or typed), x
// from a start to an end in equal steps with f(x) at the program's decimals; the table is
// copied to the clipboard as tab-separated text or saved as a CSV file.
#pragma once

#include <functional>
#include <memory>

#include "plot/ValueTable.h"
#include "shell/TarnwickDialog.h"

class QComboBox;
class QLineEdit;
class QTableView;
class CValueTableModel;

class CValueTableDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    // Asks where to save the CSV file; empty for Cancel.
    using PathChooser = std::function<QString(QWidget* owner)>;

    explicit CValueTableDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);
    ~CValueTableDlg() override;

    // The newest function, and the view window's x range in ten steps, tabulated.
    void OnInitDialog() override;
    // "计算" and Enter: fills the table from the fields, or shows why not; stays open.
    void OnOK() override;
    // "复制": the table, computed first, as tab-separated text on the clipboard.
    void OnCopy();
    // "保存...": the table, computed first, into a CSV file the user names.
    void OnSave();
    // Writes the table as CSV to `path`; false, with the message shown, when it cannot.
    bool SaveCsv(const QString& path);

    QComboBox* FunctionBox() const { return functionBox; }
    QLineEdit* FormulaField() const;
    QLineEdit* FromField() const { return fromField; }
    QLineEdit* ToField() const { return toField; }
    QLineEdit* StepField() const { return stepField; }
    QTableView* Table() const { return table; }
    // The table shown; empty before a successful "计算".
    const CValueTable& Values() const;

    // Replaces the file chooser of this dialog (tests); an empty one restores the platform's.
    void SetPathChooser(PathChooser replacement) { chooser = std::move(replacement); }

private:
    // Computes the table from the fields; false (after showing why, if asked) when refused.
    bool Compute(bool showRefusal = true);

    QComboBox* functionBox = nullptr;
    QLineEdit* fromField = nullptr;
    QLineEdit* toField = nullptr;
    QLineEdit* stepField = nullptr;
    QTableView* table = nullptr;
    CValueTableModel* model = nullptr;
    PathChooser chooser;
};
