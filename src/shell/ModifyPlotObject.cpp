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

void ModifyParam(COrvImageObject* object, PlotType kind, const char16_t* caption, QWidget* parent) {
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
    switch (object->Kind()) {
        case PlotType::Function: {
            CAddFuncDlg dlg(parent);
            dlg.editedObject = static_cast<COrvImageFunction*>(object);
            dlg.exec();
            break;
        }
        case PlotType::Param:
            ModifyParam(object, PlotType::Param, kParamPlaneCaption, parent);
            break;
        case PlotType::Param3D:
            // Modifying names it a space curve, unlike the command that draws a new one.
            ModifyParam(object, PlotType::Param3D, kParamSpaceCaption, parent);
            break;
        case PlotType::Polar: {
            CPolarDlg dlg(parent);
            dlg.editedObject = static_cast<COrvImagePolar*>(object);
            dlg.exec();
            break;
        }
        case PlotType::Vector: {
            CFactorDlg dlg(parent);
            dlg.editedObject = static_cast<COrvImageVector*>(object);
            dlg.exec();
            break;
        }
        case PlotType::ImportData:
        default:
            // Imported data has no input dialog.
            break;
    }
}
