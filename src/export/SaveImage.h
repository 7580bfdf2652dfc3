// Saving the view's picture to a file, the one way both "保存图像..." and the command line
// do it: the picture of the last full rendering, pixel for pixel, for jpg/jpeg, png and bmp;
// the scene drawn anew at the size of that rendering, as lines and text, for svg and pdf.
#pragma once

#include <QString>

#include "export/PictureWriter.h"

class CGraphEnvironment;

// `scale` above 1 draws a jpg/jpeg, png or bmp picture anew at that many device pixels per
// pixel of the rendering; svg and pdf are the same at any scale.
CWriteResult SaveImage(CGraphEnvironment& env, const QString& path, int scale = 1);
