// Copy and paste: the picture goes to the clipboard as an image (and as SVG for programs
// that take drawings); text with one formula per line comes back as functions.
#pragma once

class CTarnwickDoc;
class QWidget;

// Puts the picture of the last full rendering on the clipboard; nothing before one.
void CopyPicture();

// Adds a function for every line of the clipboard's text (blank lines are passed over), all
// as one change; the lines that are refused are reported together in one message, each with
// its reason. True when something was added.
bool PasteFormulas(CTarnwickDoc& doc, QWidget* parent);
