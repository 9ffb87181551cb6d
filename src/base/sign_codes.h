// The sign codes of drafting texts: %%c for the diameter sign, %%d for the degree sign, %%p
// for plus-minus (in either case) and %%% for a percent sign. Every drafting program draws
// them as their signs, so the program stores a text that holds them with the signs themselves:
// what the canvas shows is then what every other reader of its files shows.
#pragma once

#include <string>
#include <string_view>

namespace vn {

// The text with its sign codes as the signs (φ, °, ±, %); any other %% code stays as it is.
std::string SignCodesToSigns(std::string_view text);

}  // namespace vn
