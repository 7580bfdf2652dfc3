// Imported data: points loaded once from a text file and drawn as a line through them in file
// order, named after the file.
#pragma once

#include <QtGlobal>
#include <memory>
#include <string>
#include <string_view>

#include "curves/PointData.h"
#include "plot/PlotObject.h"
#include "surface/Gdi.h"

class COrvImageImportData : public COrvImageObject {
public:
    static constexpr std::size_t kMaxNameBytes = 255;

    // Loads the file at `path` (CPointData::Load; its errors pass out and no object results)
    // and takes its name from the path.
    COrvImageImportData(COLORREF color, const std::string& path);
    // Points read before, under the name they were listed with (a graph document).
    COrvImageImportData(COLORREF color, std::string_view name, CPointData data);

    int Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) override;
    int GetObjectSize() const override { return sizeof(*this); }
    // The same file name, whatever the letter case and the folder.
    bool IsSameAs(const COrvImageObject& other) const override;
    int GetTypeId() const override { return TypeId(PlotType::ImportData); }
    const char* GetTypeName() const override { return QT_TRANSLATE_NOOP("PlotKind", "导入数据"); }
    std::optional<CLegendEntry> LegendEntry() const override;

    const std::string& Name() const { return name; }
    const CPointData& Data() const { return data; }
    COLORREF Color() const { return color; }

private:
    std::string name;
    CPointData data;
    COLORREF color;
};

// The text after the last "/" of the path, at most 255 bytes; "Unknown" when there is no "/".
std::string DataFileName(std::string_view path);

// What the load command does with the chosen path: a black imported-data object. Throws
// CTextError "打开文件失败！" or "文件格式错误", which the command shows with the caption
// "错误提示".
std::unique_ptr<COrvImageImportData> BuildImportData(const std::string& path);
