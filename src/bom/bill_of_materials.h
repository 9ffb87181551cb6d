// The bill of materials of the drawing.
#pragma once

#include <string>

namespace vn {

struct Form1;

// The menu item of the bill of materials: the window, then the cutting plan drawn.
void mnuzaiH_Click(Form1& f);

// The cutting plan of the last bill's steel list drawn into the drawing from y = 400 upward,
// 400 a bar (nothing when the bill had no lists); the current colour and line type are kept.
void KouzaiSetsudanZu(Form1& f);

// The value a part-number piece sorts by: its number, or the place in the alphabet of its
// first letter, or the code-page place of its first hiragana or katakana; 0 otherwise.
float BangouSuuchi(const std::string& piece);

// Records 1..NestPartKazu: each part number split at "-" into at most four pieces (an empty
// piece reads "0"), their values and the order key
// a0 * 100000000 + a1 * 100000 + a2 * 100 + a3 as text.
void ZaiBangouBunkai(Form1& f);

// Records 1..NestPartKazu sorted by their keys, the figure columns moved with them; equal keys
// keep their order.
void ZaiHyouNarabekae(Form1& f);

// Every figure column 0..NestPartKazu - 1 brought to lie right of and below the origin with its
// top left corner there, at least as wide as high: a part as high as wide or higher is turned a
// quarter turn clockwise, a wider one only moved. Element 0 then holds its width (Xmax) and
// height (Ymax).
void ZaiZukeiSeiki(Form1& f);

}  // namespace vn
