// SPDX-License-Identifier: MIT
// Outside input (a name from a save file, a word of a script or of the command line)
// as error messages cite it: cut to a readable length, and with every byte that could
// move a terminal's cursor or hide the rest of the line written as an escape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sg {

inline constexpr std::size_t kMaxCitedCharacters = 200;

// Control bytes and DEL become \n, \t, \r or \xHH, bytes that are not UTF-8 become
// \xHH, the C1 controls \u0080 to \u009f; past 200 characters the rest becomes "...".
[[nodiscard]] std::string CiteInput(std::string_view text);

}  // namespace sg
