#include "export/SaveImage.h"

#include "plot/GraphEnvironment.h"

CWriteResult SaveImage(CGraphEnvironment& env, const QString& path) {
    if (!IsVectorFormat(FormatOf(path))) {
        return CPictureWriter::WriteImage(env.CachedPicture(), path);
    }
    const ScreenRect& client = env.ClientRect();
    // The scene drawn again adds nothing to the hover index.
    return CPictureWriter::WriteScene(path, client.right, client.bottom, [&env](CDrawSurface& dc) {
        const CGraphEnvironment::CNoHoverRegistration noRegistration(env);
        env.DrawScene(dc);
    });
}
