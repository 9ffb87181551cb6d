// The automatic cutting path: every yellow outline traced and stored, then every circular and
// outlined part of the drawing converted into one path in the machine's cutting order.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "nc/nc_path.h"
#include "nc/uncut_figures.h"
#include "outline/loop_orient.h"
#include "outline/loop_trace.h"
#include "outline/part_pick.h"
#include "platform/controls.h"
#include "platform/error_trap.h"
#include "platform/ui.h"
#include "state/form1.h"
#include "state/state_codes.h"

namespace vn {

namespace {

// The outlines kept while the store is refilled: rows 0..500 until the first copy.
constexpr std::size_t kKeptOutlineRows = 501;

bool nesting(const Form1& f) { return f.NestMode != NestMode::None; }

// Two lines traced as a loop are one line drawn twice over, not a part to place.
bool doubled_line(const Form1& f) {
  return f.LoopKazu == 2 && f.LoopGenzai[0].Shurui == kLoopLine &&
         f.LoopGenzai[1].Shurui == kLoopLine;
}

void busy(Form1& f, bool on) {
  if (f.ui != nullptr) f.ui->SetBusyCursor(on);
}

// The members of every group are parts to cut like the plain entities: a nested part keeps
// its group (the undo of the nesting carries it back by it), and a user's group is still a
// part. The traces and collectors take plain entities only and leave them plain, so for the
// run each member is plain and afterwards it goes back to its group.
class GroupsTakenAsPlain {
 public:
  explicit GroupsTakenAsPlain(Form1& f) : f_(f) {
    take(f.SenJoutai, f.SenSaigo, lines_);
    take(f.EnJoutai, f.EnSaigo, circles_);
    take(f.TenJoutai, f.TenSaigo, points_);
  }
  ~GroupsTakenAsPlain() {
    give_back(f_.SenJoutai, lines_);
    give_back(f_.EnJoutai, circles_);
    give_back(f_.TenJoutai, points_);
  }
  GroupsTakenAsPlain(const GroupsTakenAsPlain&) = delete;
  GroupsTakenAsPlain& operator=(const GroupsTakenAsPlain&) = delete;

 private:
  struct Member {
    std::int32_t index, code;
  };
  Form1& f_;
  std::vector<Member> lines_, circles_, points_;

  template <class Code>
  static void take(Slots<Code>& state, std::int32_t last, std::vector<Member>& out) {
    for (std::int32_t i = 1; i <= last && i <= state.Upper(); ++i) {
      if (!IsGroopCode(state[i])) continue;
      out.push_back({i, static_cast<std::int32_t>(state[i])});
      state[i] = kJoutaiPlain;
    }
  }
  template <class Code>
  static void give_back(Slots<Code>& state, const std::vector<Member>& members) {
    for (const Member& m : members)
      if (m.index <= state.Upper()) state[m.index] = static_cast<Code>(m.code);
  }
};

// The cyan full circles, each converted as a circular part with what lies inside it; a circle
// of radius 0 is no part and is skipped. The circles converted are added to `parts`.
int circular_parts(Form1& f, std::vector<PartOutline>& parts) {
  EnAnaSet(f);
  std::vector<std::int32_t> circles;
  for (long long k = 0; k <= f.EnAnaList.Upper() && f.EnAnaList[k].Bangou != 0; ++k)
    circles.push_back(f.EnAnaList[k].Bangou);
  f.EnAnaList.Fresh(0);
  int skipped = 0;
  for (const std::int32_t c : circles) {
    if (f.EnR[c] == 0) {
      ++skipped;
      continue;
    }
    parts.push_back(CircleOutline(f.EnCX[c], f.EnCY[c], f.EnR[c]));
    LoopStockClear(f);
    f.EnKouho[0] = c;
    EnAnaLoopSet(f);
  }
  return skipped;
}

// The stored outlines, each traced again from its first element and converted as a part with
// what lies inside it, in the order they were stored. The outlines are added to `parts`.
void outlined_parts(Form1& f, std::vector<PartOutline>& parts) {
  LoopAllSet(f);
  const std::vector<PartOutline> stored_outlines = StoredPartOutlines(f, f.LoopKosuu);
  parts.insert(parts.end(), stored_outlines.begin(), stored_outlines.end());
  LoopKiiroClear(f);
  LoopStoreHozonSet(f);
  // Each conversion refills the store and recounts it: the bound is the count found here.
  const std::int32_t stored = f.LoopKosuu;
  for (std::int32_t i = 0; i < stored; ++i) {
    LoopStockClear(f);
    const LoopRecord& first = f.LoopStoreHozon[static_cast<std::size_t>(i)][0];
    if (first.Shurui == kLoopArc) {
      f.EnKouho[0] = first.Bangou;
      f.SenKouho[0] = 0;
    } else {
      f.SenKouho[0] = first.Bangou;
      f.EnKouho[0] = 0;
    }
    GaikeiLoopSet(f);
  }
}

// What the path left out of a part, in the program's words; empty when nothing.
std::string left_out_note(int zero_circles, int uncut) {
  std::string note;
  if (zero_circles > 0)
    note += "半径0の外形円" + std::to_string(zero_circles) + "個は切断しません。";
  if (uncut > 0)
    note += "外形の内側に切断しない色の閉じた図形が" + std::to_string(uncut) +
            "個あります。内形は緑で描く事。";
  return note;
}

}  // namespace

void NcJidouset(Form1& f) {
  const GroupsTakenAsPlain groups(f);
  std::string note;
  RunUnderErrorTrap(f.ui, ErrorBox::Tagged(" NcJidouset "), [&] {
    f.NcAproachNagasa = BoxNumber(f.Texty);
    busy(f, true);
    f.LoopStoreHozon.assign(kKeptOutlineRows, Slots<LoopRecord>(1));
    f.NcPathKosuu = 0;
    f.NcPathKazu = 0;
    f.NcAnaKeiKazu = 0;
    NcPathClear(f);
    f.NcTokeiFlag = f.NcKishu > 4 ? -1 : 0;
    std::vector<PartOutline> parts;
    const int zero_circles = circular_parts(f, parts);
    outlined_parts(f, parts);
    LoopStockClear(f);
    LoopJoutaiClear(f);
    note = left_out_note(zero_circles, UncutClosedFigures(f, parts));
    NcPathSakusei(f);
    NcPathMojiHenkan(f);
    busy(f, false);
    NcJikanHyouji(f);
    f.NcTokeiFlag = 0;
  });
  // After a failure the pointer must not go on saying the program is busy: what was built so
  // far stays, and the user can work on.
  busy(f, false);
  // Nothing a shop would cut goes missing in silence: the prompt keeps the note under the
  // estimate, and a box says it before the program is written.
  if (!note.empty()) {
    if (f.Text1 != nullptr) f.Text1->SetText(f.Text1->Text() + "\r\n" + note);
    if (f.ui != nullptr) f.ui->MsgBox(note);
  }
}

void LoopAllSet(Form1& f) {
  f.PenIro = kYellow;
  f.LoopKosuu = 0;
  for (;;) {
    f.LoopTojiFlag = 0;
    if (nesting(f) && f.NcMode != NcMode::Batch) loopknestset(f);
    else Loopkset(f);
    if (nesting(f) && doubled_line(f)) f.LoopTojiFlag = 0;
    // Every trace takes its entities out of the plain state, so the drawing runs out of
    // outlines and the loop ends.
    if (f.LoopKazu == 0) break;
    LoopSumiSet(f);
    LoopHoukouSet(f);
    f.LoopMaxKazu = std::max(f.LoopMaxKazu, f.LoopKazu);
    LoopStock(f);
  }
  f.LoopKazu = f.LoopKosuu;
  if (!nesting(f)) LoopJunban(f);
}

}  // namespace vn
