#include "state/form1.h"
#include "model/table_traits.h"
#include "model/tables.h"
#include "base/color.h"
#include "base/cp932.h"
#include "base/numeric.h"
#include "base/sign_codes.h"
#include "state/state_codes.h"
#include "platform/controls.h"
#include "model/primitives.h"
#include "model/stores.h"

namespace vn {

void JMojiStock(Form1& f, std::int32_t angle, double x, double y, double height,
                const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return;
  if (f.MojiIro == kWhite && f.HaikeiIro == kWhite) f.MojiIro = kBlack;

  const std::int32_t i = open_entry<TextTraits>(f);
  f.MojiKazu = f.JMojiKazu;
  JMojiRecord& r = f.JMojiTable[i];
  r.Joutai = kJoutaiNew;
  r.Takasa = height;
  r.X = x;
  r.Y = y;
  // A text typed with sign codes (%%c20) is kept and drawn with its signs (φ20), as every
  // reader of the drawing's files shows it.
  r.Text = SignCodesToSigns(text);
  if (f.MojiText.find("%%") != std::string::npos) f.MojiText = SignCodesToSigns(f.MojiText);
  r.Kakudo = angle % 360;
  r.HabaHi = f.MojiHabaHi;
  r.Font = f.MojiFont;
  r.Iro = f.MojiIro;

  f.Moji3Flag = MarkDisplay::Shown;
  // The origin stays in the third-point boxes, where the text keys and the next text read it.
  f.Textx3->SetText(FormatGeneral(x));
  f.Texty3->SetText(FormatGeneral(y));
  JMojiPrintSub(f, f.picmain);
}

int MojiByteSu(std::string_view text) { return Cp932ByteLength(text); }

}  // namespace vn
