// SPDX-License-Identifier: MIT
#pragma once
// The texts only the browser edition shows, in German, marked for the program's catalogue so
// that they are translated with the window's texts.

#include <string>
#include <vector>

namespace web {

// Every text of the context "Page", as the page passes it to its tr().
std::vector<std::string> PageTexts();

} // namespace web
