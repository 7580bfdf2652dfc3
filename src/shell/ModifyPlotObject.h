// Opens the input dialog that matches an object's kind, pre-filled with the object, so the
// user can change it; the dialog replaces the object on OK. Imported data opens nothing.
#pragma once

class COrvImageObject;
class QWidget;

void ModifyPlotObject(COrvImageObject* object, QWidget* parent = nullptr);
