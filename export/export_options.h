// SPDX-License-Identifier: MIT
#pragma once
// The command line of the exporter: what it draws and where the pictures go.

#include <QString>
#include <QStringList>

#include "cycle_writer.h"
#include "picture_state.h"

namespace exporter {

struct ExportRequest {
    output::PictureState state;
    QString picturePath;          // one PNG, or empty
    output::CycleTargets cycle;   // the working cycle's files, or none
    QString chartPath;            // the working-cycle chart, SVG or PNG, or empty
    QString worksheetPath;        // the worksheet, PDF or SVG, or empty
    bool worksheetBlanks = false; // firing order and interval left to fill in
    bool quiet = false;
    bool force = false; // write-protected files are replaced as well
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
