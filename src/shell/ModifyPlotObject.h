// Opens the input dialog that matches an object's kind, pre-filled with the object, so the
// user can change it; the dialog replaces the object through the document on OK. Imported
// data opens nothing.
#pragma once

class COrvImageObject;
class CTarnwickDoc;
class QWidget;

void ModifyPlotObject(CTarnwickDoc& doc, COrvImageObject* object, QWidget* parent = nullptr);
