// Writes pictures to files in the format their extension names: jpg/jpeg, png and bmp as
// pixels, svg and pdf as drawing. A file is replaced only by a completely written picture.
#pragma once

#include <QImage>
#include <QString>

#include "export/PictureEncoder.h"
#include "export/SafeFile.h"

class CPictureWriter {
public:
    // Writes `picture` as it is; into svg or pdf it goes as an image of its logical size.
    static CWriteResult WriteImage(const QImage& picture, const QString& path);

    // Draws the scene, width x height pixels, into the file: through the SVG or PDF painter
    // for those, into a white 96-dpi picture for the raster formats.
    static CWriteResult WriteScene(const QString& path, int width, int height,
                                   const SceneDrawer& drawScene);

private:
    static CWriteResult Save(const CEncodedPicture& encoded, const QString& path);
};
