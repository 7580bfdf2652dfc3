// The parametric dialog: the user types x(t), y(t) (and z(t) for a space curve), the range of
// t and the colour; on OK the curve is drawn, or replaces the listed curve it was opened on.
#pragma once

#include <QString>

#include "plot/PlotObject.h"
#include "shell/TarnwickDialog.h"

class COrvImageParam;
class CCurveColor;
class QLabel;
class QLineEdit;

// The captions of the dialog's openings: a new plane curve (and modify of one), a new 3D
// curve, and modify of a 3D curve.
inline constexpr const char* kParamPlaneCaption =
    QT_TRANSLATE_NOOP("CParamFuncDlg", "平面曲线 => 绘制一元参数方程图像");
inline constexpr const char* kParam3DCaption =
    QT_TRANSLATE_NOOP("CParamFuncDlg", "三维曲线 => 绘制一元参数方程图像");
inline constexpr const char* kParamSpaceCaption =
    QT_TRANSLATE_NOOP("CParamFuncDlg", "空间曲线 => 绘制一元参数方程图像");

class CParamFuncDlg : public CTarnwickDialog {
    Q_OBJECT
public:
    explicit CParamFuncDlg(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Set by whoever opens the dialog, before it is shown.
    QString caption = tr(kParamPlaneCaption);
    PlotType kind = PlotType::Param;  // the curve to build: Param (plane) or Param3D (space)
    // The listed curve being modified (of the type `kind`), or null for a new curve. Not owned.
    COrvImageParam* editedObject = nullptr;

    // Sets the caption and fills the fields (from editedObject or the defaults); enables the
    // z field for a space curve.
    void OnInitDialog() override;
    // Builds the curve and hands it over, then accepts; or shows the message and stays open.
    void OnOK() override;

    QLineEdit* TFromField() const { return tFromField; }
    QLineEdit* TToField() const { return tToField; }
    QLineEdit* XField() const { return xField; }
    QLineEdit* YField() const { return yField; }
    QLineEdit* ZField() const { return zField; }
    QLabel* ZLabel() const { return zLabel; }
    CCurveColor* ColorControls() const { return colorControls; }

private:
    QLineEdit* tFromField = nullptr;
    QLineEdit* tToField = nullptr;
    QLineEdit* xField = nullptr;
    QLineEdit* yField = nullptr;
    QLineEdit* zField = nullptr;
    QLabel* zLabel = nullptr;
    CCurveColor* colorControls = nullptr;
};
