// The skeleton of the program's dialogs that work on the graph: the document they hand their
// changes to, the caption and font, the fields filled each time the dialog is shown
// (OnInitDialog), and OK and Cancel. An input dialog's OK ends through Commit: the object is
// built from the fields first, so a refused input shows its message and changes nothing (a
// wrong formula never loses the curve being modified); then it replaces the edited object.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "shell/DialogLayout.h"

class COrvImageObject;
class CTarnwickDoc;
class QPushButton;

using ObjectBuilder = std::function<std::unique_ptr<COrvImageObject>()>;

class CTarnwickDialog : public QDialog {
    Q_OBJECT

public:
    CTarnwickDialog(CTarnwickDoc& doc, const QString& caption, QWidget* parent = nullptr);

    // Fills the fields; runs every time the dialog is shown. Tests may call it directly.
    virtual void OnInitDialog() {}
    // The OK button and Enter.
    virtual void OnOK() { accept(); }

protected:
    void showEvent(QShowEvent* event) override;

    // "确定", the default button, running OnOK; and "取消", closing without a change.
    QPushButton* MakeOkButton();
    QPushButton* MakeCancelButton();

    // Builds the object; on success hands it to the document in place of `replaced` (null
    // for a new object) and closes with OK. On a refusal shows the builder's message (or
    // "未知错误！") and stays open. True when the object was handed over.
    bool Commit(COrvImageObject* replaced, const ObjectBuilder& build);

    CTarnwickDoc& Document() const { return document; }
    const CDialogUnits& Units() const { return units; }

private:
    CTarnwickDoc& document;
    CDialogUnits units;
};
