// Choosing a listed function curve in the tools: the editable list of their formulas in the
// tools' dialogs (any formula may be typed instead), and the question which one to take.
#pragma once

#include <string>

#include "shell/TarnwickDialog.h"

class COrvImageFunction;
class QComboBox;

// An editable list of formulas, `width` dialog units wide at least, taking at most a
// formula's 255 bytes.
QComboBox* MakeFunctionBox(QWidget* parent, const CDialogUnits& units, int width);
// Lists the listed function curves, newest first, and shows `text` (the first one's formula
// when `text` is empty).
void FillFunctionBox(QComboBox* box, const std::string& text = {});
// The listed function whose formula the box shows, if it was chosen from the list and is
// still listed; else null.
const COrvImageFunction* ChosenFunction(const QComboBox* box);

// The dialog that asks which function: "选择函数".
class CChooseFunctionDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    CChooseFunctionDlg(CTarnwickDoc& doc, const QString& caption, QWidget* parent = nullptr);

    void OnInitDialog() override;

    QComboBox* Box() const { return box; }
    const COrvImageFunction* Chosen() const;

private:
    QComboBox* box = nullptr;
};

// The function the user means: null with the message "请先绘制一个函数图像。" when none is
// listed; the only one without asking; else the one chosen in CChooseFunctionDlg (null for
// Cancel).
const COrvImageFunction* ChooseFunction(CTarnwickDoc& doc, const QString& caption, QWidget* parent);
