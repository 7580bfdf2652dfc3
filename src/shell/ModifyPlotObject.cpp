#include "shell/ModifyPlotObject.h"

#include <QDialog>

#include "curves/ParamCurve.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "plot/FunctionCurve.h"
#include "plot/PlotObject.h"
#include "shell/AddFuncDlg.h"
#include "shell/FactorDlg.h"
#include "shell/ParamFuncDlg.h"
#include "shell/PolarDlg.h"

namespace {

void ModifyParam(COrvImageObject* object, int kind, const char16_t* caption, QWidget* parent) {
    CParamFuncDlg dlg(parent);
    dlg.caption = QString::fromUtf16(caption);
    dlg.kind = kind;
    dlg.editedObject = static_cast<COrvImageParam*>(object);
    dlg.exec();
}

}  // namespace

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
            ModifyParam(object, TypeParam, kParamPlaneCaption, parent);
            break;
        case TypeParam3D:
            // Modifying names it a space curve, unlike the command that draws a new one.
            ModifyParam(object, TypeParam3D, kParamSpaceCaption, parent);
            break;
        case TypePolar: {
            CPolarDlg dlg(parent);
            dlg.editedObject = static_cast<COrvImagePolar*>(object);
            dlg.exec();
            break;
        }
        case TypeVector: {
            CFactorDlg dlg(parent);
            dlg.editedObject = static_cast<COrvImageVector*>(object);
            dlg.exec();
            break;
        }
        case TypeImportData:
        default:
            // Imported data has no input dialog.
            break;
    }
}
