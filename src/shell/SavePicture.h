// "保存图像...": writes the picture of the last full rendering to a file the user names,
// JPEG by default, and tells the user when it could not be written.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The largest "放大倍数" the save dialog offers.
inline constexpr int kMaxPictureScale = 8;

// Asks for the file and the scale in a save dialog and writes the picture there; nothing on
// cancel.
void SavePictureCommand(QWidget* parent);

// Writes the picture to `path` in the format its extension names: the cached picture for
// jpg/jpeg, png and bmp; the scene drawn anew for svg and pdf. Shows a message and returns
// false when nothing could be written. A raster picture gets `scale` times the pixels.
bool WritePicture(const QString& path, QWidget* parent, int scale = 1);
