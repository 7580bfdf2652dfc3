// Full renderings of a reference set of scenes, compared pixel for pixel with checksums that were
// recorded from the program before its drawing was made faster: every shortcut of the rendering
// (grid written straight into the picture, merged runs of dense points, sampling on two threads)
// must leave these pictures exactly as they were. A failure prints the new checksum; only a
// deliberate change of the pictures may replace a recorded one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "curves/Conic.h"
#include "curves/ImportData.h"
#include "curves/ParamCurve.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

namespace {

namespace fs = std::filesystem;

// A colour whose channels are neither 0 nor 255, so that every blend of an antialiased line
// rounds somewhere.
constexpr COLORREF kMidColour = RGB(30, 144, 200);

const char* const kTenFunctions[] = {"sin(x)",  "cos(x)", "tan(x)", "x^2",    "ln(x)",
                                     "sqrt(x)", "1/x",    "x^3-x",  "abs(x)", "floor(x)"};

// Deterministic noise in [0, 1), the same on every machine.
class CNoise {
public:
    double Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t state = 12345;
};

fs::path DataFolder() {
    return fs::temp_directory_path() / ("tarnwick-reference-" + std::to_string(getpid()));
}

// Removes the data files when all tests have run.
class CDataFolderCleanup : public ::testing::Environment {
public:
    void TearDown() override { fs::remove_all(DataFolder()); }
};
[[maybe_unused]] ::testing::Environment* const kCleanup =
    ::testing::AddGlobalTestEnvironment(new CDataFolderCleanup);

// Writes a data file of `count` points made by `point` into the test's own folder.
std::string WriteData(const std::string& name, int count,
                      const std::function<std::pair<double, double>(int)>& point) {
    const fs::path folder = DataFolder();
    fs::create_directories(folder);
    const std::string path = (folder / name).string();
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fprintf(file, "%d\n", count);
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = point(i);
        std::fprintf(file, "%.9g %.9g\n", x, y);
    }
    std::fclose(file);
    return path;
}

std::string SmoothData() {
    static const std::string path = WriteData("smooth.txt", 200'000, [](int i) {
        const double x = -5 + i * (10.0 / 200'000);
        return std::pair{x, 2.5 * std::sin(1.3 * x)};
    });
    return path;
}

std::string NoisyData() {
    static const std::string path = [] {
        CNoise noise;
        return WriteData("noisy.txt", 200'000, [&noise](int i) {
            const double x = -5 + i * (10.0 / 200'000);
            return std::pair{x, 2 * std::sin(x) + noise.Next() - 0.5};
        });
    }();
    return path;
}

// Spikes far above and below, points beyond both side edges, runs straight up and down in
// one column, and stretches that leave the picture and come back.
std::string AdversarialData(const std::string& name, int count = 60'000) {
    CNoise noise;
    return WriteData(name, count, [&noise](int i) {
        const double u = noise.Next();
        const int phase = (i / 500) % 6;
        double x = -5 + (i % 20'000) * (10.0 / 20'000);
        double y = std::sin(x);
        switch (phase) {
            case 0:
                y += u < 0.02 ? (u < 0.01 ? 50 : -50) : 0;  // spikes off the picture
                break;
            case 1:
                x = std::floor(x * 10) / 10;  // runs straight up and down
                y = 6 * u - 3;
                break;
            case 2:
                x += u < 0.5 ? -7 : 7;  // beyond the side edges
                break;
            case 3:
                y = 3.2 * std::sin(x * 40);  // leaves the top and bottom and comes back
                break;
            default:
                y += 0.8 * (u - 0.5);
                break;
        }
        return std::pair{x, y};
    });
}

struct CScene {
    const char* name;
    int width;
    int height;
    double xFrom, xTo, yTop, yBottom;
    int samples;
    void (*add)(CGraphEnvironment& env);
    const char* checksum;  // SHA-1 of the 32-bit pixels, recorded
};

void PrintTo(const CScene& scene, std::ostream* os) {
    *os << scene.name;
}

void AddTenFunctions(CGraphEnvironment& env) {
    int k = 0;
    for (const char* formula : kTenFunctions) {
        env.AddObject(
            std::make_unique<COrvImageFunction>(k++ % 2 ? kMidColour : RGB(255, 0, 0), formula));
    }
}

void AddShifted(CGraphEnvironment& env) {
    env.AddObject(std::make_unique<COrvImageFunction>(RGB(0, 0, 0), "x^2"));
    env.AddObject(std::make_unique<COrvImageFunction>(kMidColour, "5*sin(3*x)"));
    env.AddObject(std::make_unique<COrvImageFunction>(RGB(0, 128, 0), "ln(x)"));
}

// Every kind of object besides the data.
void AddEveryCurveKind(CGraphEnvironment& env) {
    AddTenFunctions(env);
    env.AddObject(BuildConic({"1", "1", "4"}));
    env.AddObject(BuildConic({"1", "-1", "1"}));
    env.AddObject(
        std::make_unique<COrvImageParam3D>(RGB(0, 128, 0), "cos(t)", "sin(t)", "t/4", -5, 5));
    env.AddObject(std::make_unique<COrvImagePolar>(RGB(0, 0, 255), "sin(4*x)", 0, 6.3));
    env.AddObject(std::make_unique<COrvImageParam>(kMidColour, "t", "sin(1/t)", -5, 5));
    env.AddObject(std::make_unique<COrvImageVector>("v", WorldPoint{0, 0, 0}, WorldPoint{1, 1, 0}));
    env.AddObject(
        std::make_unique<COrvImageVector>("w", WorldPoint{-1, 2, 0}, WorldPoint{3, -1, 0}));
}

void AddEveryKind(CGraphEnvironment& env) {
    AddEveryCurveKind(env);
    env.AddObject(BuildImportData(NoisyData()));
}

void AddSmoothData(CGraphEnvironment& env) {
    env.AddObject(BuildImportData(SmoothData()));
}

void AddNoisyData(CGraphEnvironment& env) {
    env.AddObject(std::make_unique<COrvImageImportData>(kMidColour, NoisyData()));
}

void AddAdversarialData(CGraphEnvironment& env) {
    env.AddObject(BuildImportData(AdversarialData("adversarial-black.txt")));
    env.AddObject(
        std::make_unique<COrvImageImportData>(kMidColour, AdversarialData("adversarial.txt")));
}

void AddFiveCurves(CGraphEnvironment& env) {
    const char* const formulas[] = {"sin(x)", "cos(3*x)", "x^3-x", "1/x",
                                    "sqrt(abs(x))*ln(x^2+1)-tan(x/3)"};
    for (const char* formula : formulas) {
        env.AddObject(std::make_unique<COrvImageFunction>(kMidColour, formula));
    }
}

const CScene kScenes[] = {
    {"TenFunctions800x600", 800, 600, -5, 5, 3, -3, 0, AddTenFunctions,
     "034dfa0f12a738010b43576c76cdc7a479099e59"},
    {"TenFunctions1920x1080", 1920, 1080, -5, 5, 3, -3, 0, AddTenFunctions,
     "959af859e1e264360ab5755ca0e66ddec2f7c0ae"},
    {"ShiftedWindow", 640, 480, 1, 5, 10, -2, 0, AddShifted,
     "1d23d5742cc5b52668cff8f2f78f8c656934d0ed"},
    {"EveryKind1920x1080", 1920, 1080, -5, 5, 3, -3, 0, AddEveryKind,
     "27c60e2301421dda304845aa96d39a61364ec1f0"},
    {"SmoothData", 800, 600, -5, 5, 3, -3, 0, AddSmoothData,
     "b26423a65687675fb494be65399d4268c853696c"},
    {"NoisyData", 800, 600, -5, 5, 3, -3, 0, AddNoisyData,
     "e520ffec0cc0fb7010ed72cd3aa7538ea29b1b35"},
    {"AdversarialData", 800, 600, -5, 5, 3, -3, 0, AddAdversarialData,
     "05139f5eda3e65adb5addccb0bed83e3d17a53ed"},
    {"FiveCurves200000Samples", 800, 600, -5, 5, 3, -3, 200'000, AddFiveCurves,
     "12421a1f06f919e5cb3385aa6058bd85fa6b64f7"},
};

QString Checksum(const QImage& picture) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < picture.height(); ++y) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constScanLine(y)),
                                    picture.width() * 4));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The full rendering of a window's paint, as the command line does it.
QImage RenderScene(CGraphEnvironment& env, const CScene& scene) {
    QImage window(scene.width, scene.height, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, scene.width, scene.height};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, scene.xFrom, scene.xTo, scene.yTop, scene.yBottom,
                scene.samples, 4);
    env.Render();
    return env.CachedPicture();
}

class ReferencePicture : public ::testing::TestWithParam<CScene> {};

TEST_P(ReferencePicture, IsTheRecordedOnePixelForPixel) {
    const CScene& scene = GetParam();
    CGraphEnvironment env;
    scene.add(env);
    const QImage picture = RenderScene(env, scene);
    ASSERT_EQ(picture.size(), QSize(scene.width, scene.height));
    EXPECT_EQ(Checksum(picture).toStdString(), scene.checksum);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferencePicture, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// What the hover draws: every object of the scene highlighted over the finished picture, the
// oldest last.
TEST(ReferencePictureHighlight, EveryObjectHighlightedIsTheRecordedPicture) {
    const CScene scene{"Highlighted", 800, 600, -5, 5, 3, -3, 0, AddEveryCurveKind, ""};
    CGraphEnvironment env;
    scene.add(env);
    env.AddObject(BuildImportData(AdversarialData("adversarial-small.txt", 3000)));
    QImage picture = RenderScene(env, scene);
    {
        QPainter painter(&picture);
        CPainterSurface surface(painter);
        for (const auto& object : env.Objects()) {
            object->Draw(env, surface, true);
        }
    }
    EXPECT_EQ(Checksum(picture).toStdString(), "71a51ffbe5e1ede264aea2a5b4f6d7b593a21fbf");
}

// The scene drawn as an SVG document: every drawing operation with its coordinates.
TEST(ReferencePictureSvg, TheDocumentIsTheRecordedOne) {
    const CScene& scene = kScenes[3];
    CGraphEnvironment env;
    scene.add(env);
    RenderScene(env, scene);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(QSize(scene.width, scene.height));
    {
        QPainter painter(&generator);
        CPainterSurface surface(painter);
        env.DrawScene(surface);
    }
    const QString sum = QString::fromLatin1(
        QCryptographicHash::hash(buffer.data(), QCryptographicHash::Sha1).toHex());
    EXPECT_EQ(sum.toStdString(), "835547648f6a9177c0f9031645c96d8da9aecbcd");
}

}  // namespace
