// SPDX-License-Identifier: MIT
#pragma once
// The licence, as every program and front end names it.

#include "translatable.h"

namespace core {

inline constexpr char LicenceName[] = "MIT";
// The line after the version in --version, as GNU tools write theirs.
inline constexpr char LicenceLine[] = QT_TRANSLATE_NOOP(
    "CommandLine", "Lizenz MIT: die MIT-Lizenz <https://spdx.org/licenses/MIT.html>.");

} // namespace core
