// The load-data-file command: the user picks a text file of points, which is added as an
// imported-data object named after the file; errors are shown with the caption "错误提示".
#pragma once

class CTarnwickDoc;
class QString;
class QWidget;

// Asks for the file with the open-file dialog, then loads it as LoadDataFileFrom does.
// Cancelling changes nothing.
void LoadDataFile(CTarnwickDoc& doc, QWidget* parent);

// Loads the file at `path` as a black imported-data object and adds it (a file of a listed
// name is not added again) through the document, which redraws. When the file cannot be opened or
// read, shows the reader's message and changes nothing.
void LoadDataFileFrom(CTarnwickDoc& doc, const QString& path, QWidget* parent);
