#include "export/SaveImage.h"

#include <QImage>

#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

CWriteResult SaveImage(CGraphEnvironment& env, const QString& path, int scale) {
    const ScreenRect& client = env.ClientRect();
    if (!IsVectorFormat(FormatOf(path))) {
        const QImage& cached = env.CachedPicture();
        if (scale <= 1 || cached.isNull()) {
            return CPictureWriter::WriteImage(cached, path);
        }
        // The same scene at `scale` times the pixels, with the fonts of the rendering's
        // resolution, so that every text keeps its place.
        QImage picture;
        {
            const auto dc = CPainterSurface::DrawInto(picture, client.right, client.bottom, scale,
                                                      cached.logicalDpiX(), cached.logicalDpiY());
            const CGraphEnvironment::CNoHoverRegistration noRegistration(env);
            env.DrawScene(*dc);
        }
        return CPictureWriter::WriteImage(picture, path);
    }
    // The scene drawn again adds nothing to the hover index.
    return CPictureWriter::WriteScene(path, client.right, client.bottom, [&env](CDrawSurface& dc) {
        const CGraphEnvironment::CNoHoverRegistration noRegistration(env);
        env.DrawScene(dc);
    });
}
