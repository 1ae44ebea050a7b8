// SPDX-License-Identifier: MIT
#pragma once
// How the chart's plain parts ask a front end for their texts in its language.

#include <functional>
#include <string>

namespace chart {

// The text of `source` under the catalogue's `context`, in the front end's language, UTF-8.
using Translate = std::function<std::string(const char* context, const char* source)>;

} // namespace chart
