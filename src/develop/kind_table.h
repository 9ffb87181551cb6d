// The development kinds: for each its menu item, the dialog caption its set-up writes, its OK and
// 3D buttons, its check and the generator the main window runs after the dialog passed it.
#pragma once

#include <cstdint>
#include <vector>

namespace vn {

struct Form1;
struct Form2;

using TenkaiGenerator = void (*)(Form1& f);
using TenkaiSetup = void (*)(Form1& f, Form2& d);
using TenkaiCheck = void (*)(Form1& f, Form2& d);
using TenkaiHaba = double (*)(const Form1& f);  // the 3D window's half-width after a passed check

struct TenkaiKind {
  std::uint8_t kind = 0;
  const char* menu = nullptr;  // the item under the view menu (kinds 2 and 3 share one)
  const char* menu_caption = nullptr;
  const char* caption = nullptr;  // the dialog caption of the set-up
  const char* ok = nullptr;
  const char* ok_caption = nullptr;
  const char* check_name = nullptr;
  const char* button_3d = nullptr;  // none for kinds 2, 18, 20, 26 and 27
  const char* caption_3d = nullptr;
  TenkaiGenerator generator = nullptr;
  // Parts of the dialog built so far; a kind without them does nothing yet.
  TenkaiSetup setup = nullptr;
  TenkaiCheck check = nullptr;
  TenkaiHaba haba_3d = nullptr;
  std::vector<const char*> frames = {};  // the option frames its set-up shows
};

// Every kind in the order of the view menu.
const std::vector<TenkaiKind>& TenkaiKinds();
// The row of a kind, or null for a code that is no dialog kind (0, 7, 9, 21 to 24, ...).
const TenkaiKind* TenkaiKindOf(int kind);

// The generator the main window runs for a kind; null when the kind has none.
TenkaiGenerator TenkaiGeneratorOf(int kind);
// Puts another generator in a kind's place and gives back the one it replaced, so that a test
// can watch how the development command runs it.
TenkaiGenerator ReplaceTenkaiGenerator(int kind, TenkaiGenerator g);

}  // namespace vn
