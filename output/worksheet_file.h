// SPDX-License-Identifier: MIT
#pragma once
// The worksheet of a state, written as a PDF of two A4 pages or as one SVG with both sheets.

#include <QString>

#include <memory>

#include "picture_state.h"
#include "staged_file.h"
#include "worksheet_scene.h"

class QPainter;

namespace output {

// The worksheet of the state's layout, direction, step width and crank angle, in the running
// language; its answer is the state's chart file.
chart::Worksheet WorksheetOf(const PictureState& state, bool blanks);
// Sheet 0 (the exercise) or 1 (the answer) on a painter whose units are the sheet's pixels.
void PaintSheet(QPainter& painter, const chart::Worksheet& sheet, int index);

// PDF or SVG by the file name's ending. The file is staged: null with the reason in `error`
// when it cannot be written.
std::unique_ptr<StagedFile> StageWorksheet(const PictureState& state, bool blanks,
                                           const QString& path, QString& error);

} // namespace output
