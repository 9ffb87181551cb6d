#include "edit/commands/snap.h"

#include <cstdint>

#include "select/candidate_circles.h"
#include "state/form1.h"

namespace vn {

void KrickShuruiSet(Form1& f, int kind) {
  f.form.SetFocus(*f.Picmain);
  f.KrickShurui = static_cast<std::int16_t>(kind);
  SetsuEnKouhoKettei(f);
}

void OptKouten_GotFocus(Form1& f) { KrickShuruiSet(f, KrickShurui::Intersection); }
void OptTanten_GotFocus(Form1& f) { KrickShuruiSet(f, KrickShurui::EndPoint); }
void Optencyu_GotFocus(Form1& f) { KrickShuruiSet(f, KrickShurui::MidPoint); }
void Optsessen_GotFocus(Form1& f) { KrickShuruiSet(f, KrickShurui::Tangent); }
void OptT_GotFocus(Form1& f) { KrickShuruiSet(f, KrickShurui::Point); }
void OptNoten_GotFocus(Form1& f) { KrickShuruiSet(f, KrickShurui::Automatic); }

void snap_start(Form1& f) { f.KrickShurui = KrickShurui::Automatic; }

}  // namespace vn
