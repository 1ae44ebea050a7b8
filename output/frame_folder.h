// SPDX-License-Identifier: MIT
#pragma once
// A numbered PNG sequence that replaces the frames of a folder all at once. The frames are
// written into a hidden folder inside the target folder; only when every one of them is on the
// disk do renames move the old frames out and the new ones in. After a successful run the
// folder holds exactly the new frames beside everything of its own that is no frame; after a
// failed or interrupted one it holds exactly what it held before.
//
// Why this is safe: a folder made inside the target folder is on the same file system, so every
// move is a rename(2) within it. A rename copies no data and needs no space for it; each one is
// atomic, the file is at its old name or at its new one, never half-moved and never lost. A
// full disk or a signal can only come while the frames are written aside, when the target is
// still untouched. The moves come after the last check for a signal and take milliseconds; a
// move that fails even so (a folder whose permissions changed under the run) is taken back, the
// new frames out and the old ones in, before the hidden folder and what it holds are removed.
// Should even that fail, the old frames stay in the hidden folder and the message says where.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "image_files.h"

namespace output {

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

} // namespace output
