/*
 * Carries out a render request in a fixed order: check the output's format, load the opened
 * document, lay the options over its settings and display, add each object option through its
 * dialog's builder, print areas and tables, draw headless while the label observers print, write
 * the picture and then the graph file, and print the object list. Usage faults return 1, refused
 * input 2 and failed writes 3.
 */
#include "cli/RenderCommand.h"

#include <ostream>
#include <vector>

#include "cli/ObjectOptions.h"
#include "cli/UsageError.h"
#include "curves/AreaObject.h"
#include "curves/FieldLimits.h"
#include "curves/ObjectRow.h"
#include "doc/GraphFile.h"
#include "export/SaveImage.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"
#include "plot/NumberField.h"
#include "plot/ValueTable.h"
#include "surface/OffscreenTarget.h"

namespace {

// The full rendering, as the window's paint would do it for a client area of this size; only
// its picture is kept, so nothing is copied to a window.
void RenderPicture(CGraphEnvironment& env, const CRenderRequest& r, const CViewSettings& s) {
    COffscreenTarget surface(r.scale);
    const ScreenRect rect{0, 0, r.width, r.height};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, s.xFrom, s.xTo, s.yTop, s.yBottom, s.sampleCount,
                s.decimals);
    env.Render();
}

// The settings of the picture: an opened document's, with the options given on top.
CViewSettings Settings(const CRenderRequest& r, const CViewSettings& opened) {
    CViewSettings s = opened;
    // The four window edges are replaced together, and only when the window was given; samples and
    // decimals each override on their own. An opened document with 500 samples and --samples 1000
    // renders 1000 samples in the document's window.
    if (r.windowGiven) {
        s.xFrom = r.xFrom;
        s.xTo = r.xTo;
        s.yBottom = r.yBottom;
        s.yTop = r.yTop;
    }
    if (r.samplesGiven) {
        s.sampleCount = r.samples;
    }
    if (r.decimalsGiven) {
        s.decimals = r.decimals;
    }
    return s;
}

// --table "F;FROM;TO;STEP": the rows the table dialog shows.
CValueTable TableOption(const std::string& value) {
    // Splits on every ';' and keeps empty fields: "sin(x);0;1;0.1" gives four fields, while
    // "x;0;1" gives three and "x;0;1;0.1;" five, and both are refused below.
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t semicolon; (semicolon = value.find(';', start)) != std::string::npos;
         start = semicolon + 1) {
        f.push_back(value.substr(start, semicolon - start));
    }
    f.push_back(value.substr(start));
    if (f.size() != 4) {
        throw CUsageError("--table takes four fields separated by ';', F;FROM;TO;STEP: " + value);
    }
    CheckTableFields(f[0], f[1], f[2], f[3]);
    return BuildValueTable(f[0], f[1], f[2], f[3]);
}

}  // namespace

COrvImageObject* AddObjectArg(CGraphEnvironment& env, const CObjectArg& arg) {
    const CObjectOption* option = FindObjectOption(arg.option);
    if (option == nullptr) {
        throw CUsageError("--" + arg.option + " is not available in this version of Tarnwick");
    }
    return env.AddObject(option->build(arg.value));
}

int RunRender(const CRenderRequest& r, std::ostream& out, std::ostream& err) {
    const QString path = QString::fromStdString(r.output);
    // This is checked before anything is loaded or built, so an unknown format fails at once with
    // status 1 and no graph file is saved.
    if (!r.output.empty() && FormatOf(path) == PictureFormat::Unknown) {
        err << "tarnwick: " << r.output
            << ": unknown picture format (use .jpg, .jpeg, .png, .bmp, .svg or .pdf)\n";
        return StatusUsage;
    }

    CGraphEnvironment env;
    CViewSettings opened;
    if (!r.open.empty()) {
        try {
            // A document that cannot be loaded is refused input (status 2) and is reported with
            // its path. Its objects replace the empty environment's, and its settings and display
            // become the base that the options apply to.
            CGraphContent content = LoadGraphFile(QString::fromStdString(r.open));
            ReplaceObjects(env, content);
            opened = content.settings;
            env.SetDisplayOptions(content.display);
        } catch (const CTextError& e) {
            err << "tarnwick: " << r.open << ": " << e.what() << "\n";
            return StatusRefused;
        }
    }
    const CViewSettings settings = Settings(r, opened);
    // The options only add to the display: intersections can be turned on but never off, and a
    // given style replaces the document's.
    if (r.intersections || r.style) {
        CDisplayOptions display = env.DisplayOptions();
        display.intersections = display.intersections || r.intersections;
        display.style = r.style.value_or(display.style);
        env.SetDisplayOptions(display);
    }
    std::vector<const COrvImageArea*> areas;  // to print, in the order given
    std::vector<CValueTable> tables;
    try {
        for (const auto& arg : r.objects) {
            COrvImageObject* listed = AddObjectArg(env, arg);
            // The returned object may be an equal one that was listed earlier, so its kind is
            // checked before the cast below.
            if (arg.option == "area" && listed->Kind() == PlotType::Area) {
                areas.push_back(static_cast<const COrvImageArea*>(listed));
            }
        }
        for (const std::string& table : r.tables) {
            tables.push_back(TableOption(table));
        }
    } catch (const CUsageError& e) {
        err << "tarnwick: " << e.what() << "\n";
        return StatusUsage;
    } catch (const CTextError& e) {
        err << e.what() << "\n";
        return StatusRefused;
    }

    for (const COrvImageArea* area : areas) {
        const CIntegral& i = area->Integral();
        out << ShortestNumberText(area->A()) << ' ' << ShortestNumberText(area->B()) << ' '
            << ShortestNumberText(i.value) << ' ' << ShortestNumberText(i.error) << '\n';
    }
    for (const CValueTable& table : tables) {
        out << TableText(table, settings.decimals, TableFormat::Tabs);
    }
    if (r.labels) {
        env.SetLabelObserver([&out](int x, int y, const std::string& text) {
            out << x << ' ' << y << ' ' << text << '\n';
        });
    }
    if (r.labelBoxes) {
        env.SetLabelBoxObserver([&out](const CLabelBox& label) {
            out << label.box.left << ' ' << label.box.top << ' ' << label.box.right << ' '
                << label.box.bottom << ' ' << label.text << '\n';
        });
    }
    if (!r.output.empty() || r.labels || r.labelBoxes) {
        RenderPicture(env, r, settings);
    }
    env.SetLabelObserver(nullptr);
    env.SetLabelBoxObserver(nullptr);

    // The graph file is saved only if the picture was written. failedPath names the last write
    // that was tried, so the error reports the file that failed.
    CWriteResult written{true, {}};
    std::string failedPath;
    if (!r.output.empty()) {
        written = SaveImage(env, path);
        failedPath = r.output;
    }
    if (written.ok && !r.save.empty()) {
        QString error;
        written.ok = SaveGraphFile(QString::fromStdString(r.save), env.Objects(), settings, &error,
                                   env.DisplayOptions());
        written.error = error;
        failedPath = r.save;
    }

    // The list is printed even when a write failed, and it is flushed before the error is
    // reported.
    if (r.list) {
        for (const auto& object : env.Objects()) {
            const CObjectRow row = DescribeObject(*object);
            out << row.kind << '\t' << row.color << '\t' << row.expression << '\n';
        }
    }
    out.flush();
    if (!written.ok) {
        err << "tarnwick: " << failedPath << ": " << written.error.toStdString() << "\n";
        return StatusWriteFailed;
    }
    return StatusOk;
}
