// SPDX-License-Identifier: MIT
#pragma once
// The program's icon in every size rendered from its drawing, for its windows.

#include <QIcon>

QIcon ProgramIcon();
