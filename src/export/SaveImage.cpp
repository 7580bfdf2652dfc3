#include "export/SaveImage.h"

#include "plot/GraphEnvironment.h"

CWriteResult SaveImage(CGraphEnvironment& env, const QString& path) {
    if (!IsVectorFormat(FormatOf(path))) {
        return CPictureWriter::WriteImage(env.CachedPicture(), path);
    }
    const ScreenRect& client = env.ClientRect();
    return CPictureWriter::WriteScene(path, client.right, client.bottom,
                                      [&env](CDrawSurface& dc) { env.DrawScene(dc); });
}
