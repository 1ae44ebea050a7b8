// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include <QDir>

namespace {
// Where the build puts the rendered sizes among the program's resources.
constexpr char IconResourceDir[] = ":/program-icon";
} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    const QDir pictures(IconResourceDir);
    for (const QString& name : pictures.entryList({"*.png"}, QDir::Files)) {
        icon.addFile(pictures.filePath(name));
    }
    return icon;
}
