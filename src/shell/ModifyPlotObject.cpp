#include "shell/ModifyPlotObject.h"

#include <QDialog>

#include "plot/FunctionCurve.h"
#include "plot/PlotObject.h"
#include "shell/AddFuncDlg.h"

void ModifyPlotObject(COrvImageObject* object, QWidget* parent) {
    if (!object) {
        return;
    }
    // The dialog replaces the object and requests the redraw itself on OK; Cancel changes
    // nothing, so nothing follows the modal run.
    switch (object->GetTypeId()) {
        case TypeFunction: {
            CAddFuncDlg dlg(parent);
            dlg.editedObject = static_cast<COrvImageFunction*>(object);
            dlg.exec();
            break;
        }
        case TypeParam:
        case TypeParam3D:
        case TypePolar:
        case TypeVector:
            // Parametric (caption and kind per dimension), polar and vector objects open the
            // input dialog of their kind here, with editedObject = object, once those
            // dialogs exist; until then modifying them does nothing.
            break;
        case TypeImportData:
        default:
            // Imported data has no input dialog.
            break;
    }
}
