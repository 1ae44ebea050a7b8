#pragma once
// A numbered PNG sequence that replaces the frames of a folder all at once. The frames are
// written into a hidden folder inside the target folder; only when every one of them is on the
// disk do renames move the old frames out and the new ones in. After a successful run the
// folder holds exactly the new frames beside everything of its own that is no frame; after a
// failed or interrupted one it holds exactly what it held before.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "image_files.h"

namespace exporter {

// The file name of frame `index`: frame-0000.png, frame-0001.png, ...
QString FrameFileName(int index);
// Whether `name` is one that a frame sequence writes, whatever its length.
bool IsFrameFileName(const QString& name);
// The frame files of `folder`, by name.
QStringList FrameFilesIn(const QString& folder);
// The first frame file of `folder` that is not a plain regular file, with what it is
// ("frame-0003.png in it is a FIFO"); such a folder is not written to.
std::optional<QString> ForbiddenFrameFile(const QString& folder);

// The sink of a frame sequence into an existing folder; null with the reason in `error` when
// not even the hidden folder can be made.
std::unique_ptr<FrameSink> OpenFrameFolder(const QString& folder, QString& error);

} // namespace exporter
