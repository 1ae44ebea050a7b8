// SPDX-License-Identifier: MIT
#pragma once
// The lesson at the head of the help, in the window and in the page alike: what the model
// shows and what it leaves out, how to read the working-cycle chart, and a lesson on the
// firing order that a colleague can follow step by step.

#include <string>

#include "chart_translate.h"

namespace chart {

// The lesson as HTML in the front end's language; the list of keys follows it in the help.
std::string LessonHtml(const Translate& translate);

} // namespace chart
