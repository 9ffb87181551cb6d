// The fields of a text between one separator character, as the dialogs' shape strings and the
// frame's title-block values hold them.
#pragma once

#include <string>
#include <vector>

namespace vn {

// The pieces of s between the separators, empty pieces included: a text without a separator is
// one piece, an empty text one empty piece.
std::vector<std::string> SplitFields(const std::string& s, char separator);

}  // namespace vn
