// "保存图像...": writes the picture of the last full rendering to a file the user names,
// JPEG by default, and tells the user when it could not be written.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Asks for the file in a save dialog and writes the picture there; nothing on cancel.
void SavePictureCommand(QWidget* parent);

// Writes the picture to `path` in the format its extension names: the cached picture for
// jpg/jpeg, png and bmp; the scene drawn anew for svg and pdf. Shows a message and returns
// false when nothing could be written.
bool WritePicture(const QString& path, QWidget* parent);
