#include "cli/RenderCommand.h"

#include <ostream>

#include "cli/ObjectOptions.h"
#include "cli/UsageError.h"
#include "curves/ObjectRow.h"
#include "export/SaveImage.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"
#include "surface/OffscreenTarget.h"

namespace {

// The full rendering, as the window's paint would do it for a client area of this size; only
// its picture is kept, so nothing is copied to a window.
void RenderPicture(CGraphEnvironment& env, const CRenderRequest& r) {
    COffscreenTarget surface;
    const ScreenRect rect{0, 0, r.width, r.height};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, r.xFrom, r.xTo, r.yTop, r.yBottom, r.samples, r.decimals);
    env.Render();
}

}  // namespace

void AddObjectArg(CGraphEnvironment& env, const CObjectArg& arg) {
    const CObjectOption* option = FindObjectOption(arg.option);
    if (option == nullptr) {
        throw CUsageError("--" + arg.option + " is not available in this version of Tarnwick");
    }
    env.AddObject(option->build(arg.value));
}

int RunRender(const CRenderRequest& r, std::ostream& out, std::ostream& err) {
    const QString path = QString::fromStdString(r.output);
    const PictureFormat format = FormatOf(path);
    if (format == PictureFormat::Unknown) {
        err << "tarnwick: " << r.output
            << ": unknown picture format (use .jpg, .jpeg, .png, .bmp, .svg or .pdf)\n";
        return StatusUsage;
    }

    CGraphEnvironment env;
    try {
        for (const auto& arg : r.objects) {
            AddObjectArg(env, arg);
        }
    } catch (const CUsageError& e) {
        err << "tarnwick: " << e.what() << "\n";
        return StatusUsage;
    } catch (const CTextError& e) {
        err << e.what() << "\n";
        return StatusRefused;
    }

    if (r.labels) {
        env.SetLabelObserver([&out](int x, int y, const std::string& text) {
            out << x << ' ' << y << ' ' << text << '\n';
        });
    }
    RenderPicture(env, r);
    env.SetLabelObserver(nullptr);

    const CWriteResult written = SaveImage(env, path);

    if (r.list) {
        for (const auto& object : env.Objects()) {
            const CObjectRow row = DescribeObject(*object);
            out << row.kind << '\t' << row.color << '\t' << row.expression << '\n';
        }
    }
    out.flush();
    if (!written.ok) {
        err << "tarnwick: " << r.output << ": " << written.error.toStdString() << "\n";
        return StatusWriteFailed;
    }
    return StatusOk;
}
