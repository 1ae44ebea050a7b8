// SPDX-License-Identifier: MIT
#pragma once
// What a killed run leaves: staged files (".NAME.kurbelschau-XXXX.part") and staging folders
// of frames (".kurbelschau-export-XXXXXX"). Removed by the next writer in the same folder, once
// it holds the folder's lock (folder_locks.h), which tells that nobody is staging there.

#include <QByteArray>
#include <QString>

namespace output {

// The marker in the name of every staged file, before its random part.
inline constexpr char StagedFileMarker[] = ".kurbelschau-";
inline constexpr char StagedFileEnding[] = ".part";
// The name of a staging folder, its random part left for mkdtemp(3).
inline constexpr char StagingFolderTemplate[] = ".kurbelschau-export-XXXXXX";

bool IsStagedFileName(const QByteArray& name);
bool IsStagingFolderName(const QByteArray& name);

// Removes the staged files of `folder`, and of its staging folders the new frames; old frames
// that a killed commit had moved aside go back where their names are free. Nothing else is
// touched, and a staging folder that still holds something stays.
void RemoveLeftovers(const QString& folder);

} // namespace output
