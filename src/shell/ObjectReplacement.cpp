/*
 * Runs the builder first and touches the global environment only if the builder returns without
 * throwing: the old object is removed, the new one is added, and a full redraw is requested.
 */
#include "shell/ObjectReplacement.h"

#include <QString>

#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"
#include "shell/FullRedraw.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

bool AddBuiltObject(QWidget* dialog, COrvImageObject* replaced, const ObjectBuilder& build) {
    std::unique_ptr<COrvImageObject> object;
    try {
        object = build();
    } catch (const CTextError& e) {
        ShowMessage(dialog, QString::fromStdString(e.Text()));
        return false;
    } catch (...) {
        ShowMessage(dialog, QStringLiteral("未知错误！"));
        return false;
    }
    if (replaced != nullptr) {
        theEnvironment.RemoveObject(replaced);
    }
    theEnvironment.AddObject(std::move(object));
    RequestFullRedraw();
    return true;
}
