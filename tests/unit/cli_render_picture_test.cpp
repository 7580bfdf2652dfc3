// The picture the command line writes is the one the window's paint renders, pixel for pixel,
// in every raster format that keeps pixels exactly.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <sstream>

#include "cli/RenderCommand.h"
#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

namespace {

// Builds a request that writes to `output`. It holds ten functions (one with a colour after its
// semicolon), a conic and a vector, so the picture mixes several kinds of object. Size, bounds,
// samples and decimals keep the request's defaults.
CRenderRequest TenFunctions(const std::string& output) {
    CRenderRequest request;
    request.output = output;
    for (const char* f : {"sin(x)", "cos(x);C89014", "tan(x)", "x^2", "ln(x)", "sqrt(x)", "1/x",
                          "x^3-x", "abs(x)", "floor(x)"}) {
        request.objects.push_back({"function", f});
    }
    request.objects.push_back({"conic", "1;1;4"});
    request.objects.push_back({"vector", "v;0;0;1;1"});
    return request;
}

// The same request rendered through a window's paint: a window picture and a painter on it.
QImage WindowPicture(const CRenderRequest& request) {
    // Adds each object argument through the same AddObjectArg call the command line uses, so both
    // pictures start from identical environments.
    CGraphEnvironment env;
    for (const auto& arg : request.objects) {
        AddObjectArg(env, arg);
    }
    // An RGB32 image the size of the request stands in for the window. The painter on it stays
    // open until the function returns.
    QImage window(request.width, request.height, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, request.width, request.height};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, request.xFrom, request.xTo, request.yTop, request.yBottom,
                request.samples, request.decimals);
    // Render draws into the environment's cached picture, and that cached image is what gets
    // compared, not `window`.
    env.Render();
    return env.CachedPicture();
}

TEST(RenderPicture, TheWrittenFileDecodesToTheWindowsPicture) {
    QTemporaryDir dir;
    for (const char* name : {"out.png", "out.bmp"}) {
        SCOPED_TRACE(name);
        const CRenderRequest request = TenFunctions(dir.filePath(name).toStdString());
        std::ostringstream out;
        std::ostringstream err;
        // The file has to exist before it is decoded. On failure, err carries the reason into the
        // assertion message.
        ASSERT_EQ(RunRender(request, out, err), StatusOk) << err.str();
        const QImage written(QString::fromStdString(request.output));
        const QImage expected = WindowPicture(request);
        ASSERT_EQ(written.size(), expected.size());
        // Both PNG and BMP are decoded into the window's own format, so the pixel values compare
        // directly.
        const QImage decoded = written.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                // The alpha byte is forced opaque on both sides, so only the colour channels must
                // match. ASSERT stops at the first differing pixel instead of flooding the log.
                ASSERT_EQ(decoded.pixel(x, y) | 0xFF000000u, expected.pixel(x, y) | 0xFF000000u)
                    << "pixel " << x << ", " << y;
            }
        }
    }
}

}  // namespace
