// The outlines of the fittings that make a flanged or lapped joint or a valve. All but the
// socket-welding and screwed valve ends stand at the joint plane, whatever their slot.
#include <optional>
#include <string>

#include "base/numeric.h"
#include "base/runtime_error.h"
#include "catalog/fitting_outline_parts.h"
#include "catalog/piping_palette.h"
#include "catalog/steel_sections.h"
#include "platform/controls.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

std::string box_text(const Form1& f, TextBox* FormHaikan::*box) {
  if (!f.FormHaikanWindow) return {};
  return BoxText((*f.FormHaikanWindow).*box);
}

// The gasket thickness; a text that does not begin with a number is no gasket.
double gasket(const Form1& f) { return LeadingNumber(box_text(f, &FormHaikan::TextPakkn)); }

// The valve's face-to-face distance, which must read as a number as a whole; otherwise the
// error is shown and nothing is drawn (the fitting stays registered).
std::optional<double> face_to_face(const Form1& f) {
  const std::optional<double> v = WholeNumber(box_text(f, &FormHaikan::TextMenkan));
  if (!v && f.ui != nullptr)
    f.ui->MsgBox(ErrorBoxTextNoTag(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch)),
                 kMbOkOnly);
  return v;
}

int pipe_flanges(const OutlineSlot& o) {
  const double g = gasket(o.f) / 2;
  const double h = static_cast<double>(o.e.A[o.s]) / 2;
  const double t1 = o.e.T1[o.s];
  Form1& f = o.f;
  OutlinePut(f, 1, -g, -h);
  OutlinePut(f, 2, -t1 - g, -h);
  OutlinePut(f, 3, -t1 - g, h);
  OutlinePut(f, 4, -g, h);
  OutlinePut(f, 5, g, h);
  OutlinePut(f, 6, g + t1, h);
  OutlinePut(f, 7, g + t1, -h);
  OutlinePut(f, 8, g, -h);
  OutlinePut(f, 9, g, h);
  OutlinePut(f, 0, -g, h);
  return 9;
}

int flanged_valve(const OutlineSlot& o) {
  const double k = gasket(o.f);
  const std::optional<double> length = face_to_face(o.f);
  if (!length) return -1;
  const double m = *length / 2;
  const double a = static_cast<double>(SteelSection.ZaiA) / 2;
  const double t = SteelSection.ZaiT;
  Form1& f = o.f;
  OutlinePut(f, 1, t - m, -a);
  OutlinePut(f, 2, -m - k - t, -a);
  OutlinePut(f, 3, -m - k - t, a);
  OutlinePut(f, 4, -m - k, a);
  OutlinePut(f, 5, -m - k, -a);
  OutlinePut(f, 6, -m, -a);
  OutlinePut(f, 7, -m, a);
  OutlinePut(f, 8, -m + t, a);
  OutlinePut(f, 9, m - t, -a);
  OutlinePut(f, 10, m + t + k, -a);
  OutlinePut(f, 11, m + t + k, a);
  OutlinePut(f, 12, m + k, a);
  OutlinePut(f, 13, m + k, -a);
  OutlinePut(f, 14, m, -a);
  OutlinePut(f, 15, m, a);
  OutlinePut(f, 16, m - t, a);
  OutlinePut(f, 17, m - t, -a);
  OutlinePut(f, 18, m - t, a);
  OutlinePut(f, 19, -m + t, -a);
  OutlinePut(f, 20, -m + t, a);
  OutlinePut(f, 0, -m + t, a);
  return 20;
}

int valve_in_pipe(const OutlineSlot& o) {
  const std::optional<double> length = face_to_face(o.f);
  if (!length) return -1;
  const double m = *length / 2;
  const double a = static_cast<double>(SteelSection.ZaiA) / 2;
  const double t = SteelSection.ZaiT;
  const double p = o.p;
  Form1& f = o.f;
  OutlinePut(f, 1, -m + t - p, -a);
  OutlinePut(f, 2, -m - p, -a);
  OutlinePut(f, 3, -m - p, a);
  OutlinePut(f, 4, -m + t - p, a);
  OutlinePut(f, 5, m - t - p, -a);
  OutlinePut(f, 6, m - p, -a);
  OutlinePut(f, 7, m - p, a);
  OutlinePut(f, 8, m - t - p, a);
  OutlinePut(f, 0, m - t - p, a);
  return 8;
}

int square_flanges(const OutlineSlot& o) {
  const double h = static_cast<double>(o.e.A[o.s]) / 2;
  const double t1 = o.e.T1[o.s];
  Form1& f = o.f;
  OutlinePut(f, 1, 0, -h);
  OutlinePut(f, 2, -t1, -h);
  OutlinePut(f, 3, -t1, h);
  OutlinePut(f, 4, t1, h);
  OutlinePut(f, 5, t1, -h);
  OutlinePut(f, 6, 0, -h);
  OutlinePut(f, 7, 0, h);
  OutlinePut(f, 0, 0, h);
  return 7;
}

int l_flange(const OutlineSlot& o) {
  const double h = static_cast<double>(o.e.A[o.s]) / 2;
  const double half = static_cast<double>(o.e.T1[o.s]) / 2;
  const double far = half * 0.7;
  Form1& f = o.f;
  OutlinePut(f, 1, far, -h);
  OutlinePut(f, 2, -half, -h);
  OutlinePut(f, 3, -half, h);
  OutlinePut(f, 4, far, h);
  OutlinePut(f, 0, far, h);
  return 4;
}

int stub_ends(const OutlineSlot& o) {
  const double h = static_cast<double>(o.e.A[o.s]) / 2;
  const double lap = static_cast<double>(o.e.B[o.s]) / 2;
  const double t1 = o.e.T1[o.s];
  const double t = SteelSection.ZaiT;
  Form1& f = o.f;
  OutlinePut(f, 1, 0, -lap);
  OutlinePut(f, 2, 0, lap);
  OutlinePut(f, 3, t, lap);
  OutlinePut(f, 4, t, h);
  OutlinePut(f, 5, t1, h);
  OutlinePut(f, 6, t1, -h);
  OutlinePut(f, 7, t, -h);
  OutlinePut(f, 8, t, -lap);
  OutlinePut(f, 9, -t, -lap);
  OutlinePut(f, 10, -t, -h);
  OutlinePut(f, 11, -t1, -h);
  OutlinePut(f, 12, -t1, h);
  OutlinePut(f, 13, -t, h);
  OutlinePut(f, 14, -t, lap);
  OutlinePut(f, 15, 0, lap);
  OutlinePut(f, 0, 0, -lap);
  return 15;
}

}  // namespace

int FlangeValveOutline(const OutlineSlot& o, std::uint8_t code) {
  if (code >= 17 && code <= 23) return pipe_flanges(o);
  if (code >= 24 && code <= 30) return flanged_valve(o);
  if (code == 31 || code == 32) return valve_in_pipe(o);
  if (code >= 14 && code <= 16) return square_flanges(o);
  if (code == 39) return l_flange(o);
  if (code == 5) return stub_ends(o);
  return -1;
}

}  // namespace vn
