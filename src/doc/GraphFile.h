// Graph documents on disk: reading a .tarnwick file (only a regular file, of a sane size) and
// writing one (a failed save leaves the old file as it was).
#pragma once

#include <QString>

#include "doc/GraphDocument.h"

// Larger files are not graphs anybody drew (ten million embedded points take about 220 MiB).
inline constexpr qint64 kMaxGraphFileBytes = qint64{256} << 20;

// The document at `path`. Throws CTextError with what is wrong (the caller names the file).
CGraphContent LoadGraphFile(const QString& path);

// Writes the graph to `path`; false, with the reason, when the old file was kept.
bool SaveGraphFile(const QString& path, const CGraphEnvironment::ObjectList& objects,
                   const CViewSettings& settings, QString* error,
                   const CDisplayOptions& display = {});
