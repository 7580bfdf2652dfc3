#include "shell/ModifyPlotObject.h"

#include "curves/AreaObject.h"
#include "curves/ParamCurve.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "plot/FunctionCurve.h"
#include "plot/PlotObject.h"
#include "shell/AddFuncDlg.h"
#include "shell/AreaDlg.h"
#include "shell/FactorDlg.h"
#include "shell/ParamFuncDlg.h"
#include "shell/PolarDlg.h"

namespace {

// Runs `Dialog` on `object` of its kind; `prepare` sets what else the opening sets.
template <typename Dialog, typename Object, typename Prepare>
void RunOn(CTarnwickDoc& doc, COrvImageObject* object, QWidget* parent, Prepare prepare) {
    Dialog dlg(doc, parent);
    dlg.editedObject = static_cast<Object*>(object);
    prepare(dlg);
    dlg.exec();
}

void Nothing(QDialog&) {}

}  // namespace

void ModifyPlotObject(CTarnwickDoc& doc, COrvImageObject* object, QWidget* parent) {
    if (!object) {
        return;
    }
    // The dialog replaces the object on OK; Cancel changes nothing, so nothing follows the
    // modal run.
    switch (object->Kind()) {
        case PlotType::Function:
            RunOn<CAddFuncDlg, COrvImageFunction>(doc, object, parent, Nothing);
            break;
        case PlotType::Param:
            RunOn<CParamFuncDlg, COrvImageParam>(doc, object, parent, [](CParamFuncDlg& dlg) {
                dlg.caption = CParamFuncDlg::tr(kParamPlaneCaption);
                dlg.kind = PlotType::Param;
            });
            break;
        case PlotType::Param3D:
            // Modifying names it a space curve, unlike the command that draws a new one.
            RunOn<CParamFuncDlg, COrvImageParam>(doc, object, parent, [](CParamFuncDlg& dlg) {
                dlg.caption = CParamFuncDlg::tr(kParamSpaceCaption);
                dlg.kind = PlotType::Param3D;
            });
            break;
        case PlotType::Polar:
            RunOn<CPolarDlg, COrvImagePolar>(doc, object, parent, Nothing);
            break;
        case PlotType::Vector:
            RunOn<CFactorDlg, COrvImageVector>(doc, object, parent, Nothing);
            break;
        case PlotType::Area:
            RunOn<CAreaDlg, COrvImageArea>(doc, object, parent, Nothing);
            break;
        case PlotType::ImportData:
            // Imported data has no input dialog.
            break;
    }
}
