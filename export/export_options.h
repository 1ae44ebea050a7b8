// SPDX-License-Identifier: MIT
#pragma once
// The command line of the exporter: what it draws and where the pictures go.

#include <QString>
#include <QStringList>

#include <optional>

#include "picture_state.h"

namespace exporter {

struct ExportRequest {
    PictureState state;
    QString picturePath;  // one PNG, or empty
    QString cyclePath;    // an animated GIF or WebP, or empty
    QString framesFolder; // a numbered PNG sequence, or empty
    QString chartPath;    // the working-cycle chart, SVG or PNG, or empty
    int delayMs = 0;
    std::optional<int> webpQuality; // lossy WebP at this quality; unset: lossless
    bool quiet = false;
};

// The outcome of reading the command line.
struct ParsedCommandLine {
    enum class Outcome { Run, Shown, BadInput };
    Outcome outcome = Outcome::Run;
    ExportRequest request;
    QString error; // one line naming the option and what it allows
    QString text;  // the help or version text when Shown
};

// Reads the arguments (the program name first); reads the file system only to check the
// output folders.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

} // namespace exporter
