// The cutting path of one sheet (NcPath) with its counts, the hole-size table that travels with
// it, the NC program lines, and the three loop stores the automatic path walks: outer outlines,
// inner outlines and marking chains, each a header list and one element row per slot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/scrap_region.h"
#include "state/kinds.h"
#include "state/loop_element.h"
#include "state/slots.h"

namespace vn {

// Whether a loop record closes on itself (TojiFlag).
namespace TojiFlag {
enum : std::int16_t { Open = 0, Closed = -1 };
static_assert(Open == 0 && Closed == -1);
}  // namespace TojiFlag

// The header of one slot of a loop store.
struct LoopJouhouRecord {
  double AproachX = 0, AproachY = 0;  // the pierce point
  double KaishiX = 0, KaishiY = 0;    // where the cut enters the outline
  std::int16_t TojiFlag = 0;          // -1 closed, 0 open
  std::int32_t YousoKazu = 0;         // elements in the row; 0 = a free slot
  double ChuusinX = 0, ChuusinY = 0;  // centre of the extents
  double Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;  // extents (outer outlines only)
};

// One entry of the circle and point collectors: a full circle (centre, radius, line type) or a
// point (radius 0); Bangou 0 is no entry, and the first such entry ends a list.
struct EnAnaRecord {
  double X = 0, Y = 0;
  std::int32_t Bangou = 0;
  double Hankei = 0;
  std::uint8_t Senshu = 0;  // 2 marks a micro-joint
};

// One loop store: headers 0..capacity and as many element rows, each 0..max elements.
struct LoopStoreTable {
  Slots<LoopJouhouRecord> Jouhou;
  std::vector<Slots<LoopRecord>> Rows;

  // Back to `capacity` + 1 free slots of one zero element each. The rows keep their storage:
  // the stores are emptied for every part of a sheet.
  void Empty(long long capacity) {
    Jouhou.Fresh(capacity);
    Rows.resize(static_cast<std::size_t>(capacity + 1));
    for (Slots<LoopRecord>& r : Rows) r.Fresh(0);
  }
  long long Capacity() const { return Jouhou.Upper(); }
  // Every row to elements 0..max, keeping what fits.
  void RedimRows(long long max) {
    for (Slots<LoopRecord>& r : Rows) r.Redim(max);
  }
  // The first free slot from 0 upward; -1 when every slot is taken.
  long long FreeSlot() const {
    for (long long s = 0; s <= Capacity(); ++s)
      if (Jouhou[s].YousoKazu == 0) return s;
    return -1;
  }
};

// The kind of the element that opens a contour (NcShurui); the elements after it carry none.
// The path keeps it as a double, which compares with these directly.
namespace NcShurui {
enum : std::int16_t {
  None = 0,
  OuterLeadIn = 1,  // lead-in of an outer contour or of a circular part
  Marking = 2,      // first element of a marking circle or chain
  Punch = 3,        // punch point, on its rapid move
  InnerLeadIn = 4,  // lead-in of a closed inner contour
  OpenInner = 5,    // first element of an open inner chain (no lead-in, no compensation)
};
static_assert(None == 0 && OuterLeadIn == 1 && Marking == 2 && Punch == 3 && InnerLeadIn == 4 &&
              OpenInner == 5);
}  // namespace NcShurui

// How the path reaches an element's end (NcIdou): cutting, or a rapid move with the beam off.
namespace NcIdou {
enum : std::int16_t { Cut = 0, Rapid = 1 };
static_assert(Cut == 0 && Rapid == 1);
}  // namespace NcIdou

// The cutting direction of the outer contours (NcTokeiFlag), from the machine's code.
namespace NcTokeiFlag {
enum : std::int16_t { CounterClockwise = 0, Clockwise = -1 };
static_assert(CounterClockwise == 0 && Clockwise == -1);
}  // namespace NcTokeiFlag

// The direction the machine `code` cuts its outer contours in.
inline std::int16_t NcTokeiFlagOf(std::uint8_t code) {
  return IsClockwiseMachine(code) ? NcTokeiFlag::Clockwise : NcTokeiFlag::CounterClockwise;
}

inline constexpr long long kLoopStoreSlots = 1000;      // outer and inner outlines: 0..1000
inline constexpr long long kMarkingStoreSlots = 5000;   // marking chains: 0..5000
inline constexpr long long kNcLineSlots = 20000;        // NC program lines: 0..20000
inline constexpr long long kHoleSizeSlots = 1000;       // hole sizes: 0..1000
inline constexpr long long kHoleGroups = 100, kHoleGroupMembers = 1000;

struct NcPathState {
  // The path, elements 1..NcPathKazu; element 0 stands for the machine origin and stays zero.
  Slots<double> NcXSuuchi, NcYSuuchi;  // end point
  Slots<double> NcHankei;              // arc radius, 0 a straight element
  Slots<double> NcKaishiKaku;          // arc: direction from its centre to where it starts
  Slots<double> NcKakudo;              // arc: signed sweep, positive counter-clockwise
  Slots<double> NcShurui;              // kind of the element that opens a contour, 0 none
  Slots<double> NcIdou;                // 1 rapid move with the beam off
  Slots<double> NcAnaBangou;           // 10 x hole size on the rapid move to a hole, 0 none
  Slots<std::uint8_t> NcPathByte;      // line type of the drawing element (2 micro-joint)
  Slots<std::string> NcX, NcY, NcI, NcJ;  // the words of the element

  std::int32_t NcPathKosuu = 0;  // elements while the path is built
  float NcPathKazu = 0;          // elements handed to the words, the display and the writers

  // Hole sizes placed in the path, 1..NcAnaKeiKazu.
  std::int16_t NcAnaKeiKazu = 0;
  Slots<double> NcAnaKei;     // diameter
  Slots<double> NcAnaJouken;  // lead length of that size

  // The lines of the NC program being written or read.
  Slots<std::string> NcGyou;

  // The loop stores and their element bounds and counts.
  LoopStoreTable LoopStore, MidoriLoopStore, MurasakiLoopStore;
  LoopStoreTable LoopStoreScratch;  // one row, for swapping
  double MidoriMaxKazu = 0;
  std::int16_t MurasakiMaxKazu = 0;
  std::int16_t MurasakiEnKazu = 0;
  std::int32_t LoopKosuu = 0;  // outer outlines stored since the stores were emptied
  // The collectors of a picked part's inside: outer circles, marking circles, punch points,
  // and the green circles grouped by size.
  Slots<EnAnaRecord> EnAnaList, MurasakiEnList, NcTenList;
  std::vector<Slots<EnAnaRecord>> MidoriEnHyou;  // groups 0..100 of members 0..1000
  std::int16_t MidoriEnKazu[kHoleGroups + 1] = {};  // members of each group
  // The outer loops as ordered, kept while the store is refilled one outline at a time.
  std::vector<Slots<LoopRecord>> LoopStoreHozon;

  // The cutting direction (-1 clockwise machines), the window of the framed conversion, the
  // longest stored outer loop and the lead-in length.
  std::int16_t NcTokeiFlag = 0;
  double NcMadoXmax = 0, NcMadoYmax = 0, NcMadoXmin = 0, NcMadoYmin = 0;
  std::int32_t LoopMaxKazu = 0;
  double NcAproachNagasa = 0;
  // The sheet's scrap (the drawing less every part's material), held while the automatic path
  // runs, so that every lead-in of the run is fitted against the same neighbours; and the
  // contours whose lead found no room, named for the prompt when the run ends.
  std::shared_ptr<const ScrapRegion> NcScrap;
  std::vector<std::string> NcLeadTight;
  // The last run's scrap, emptied and kept for its memory: a full sheet's walls take megabytes,
  // which the system would hand out afresh to the next run (a fault on the first touch of every
  // page) once the last run's were given back.
  std::shared_ptr<ScrapRegion> NcScrapSpare;

  // The manual path's micro-joint length, the start element chosen on a traced loop, and the
  // reference the figure composition takes from a loop.
  float NcMJointNagasa = 0;
  std::int16_t NcKaishiBangou = 0;
  double GouseiKijunX = 0, GouseiKijunY = 0, GouseiKijunKaku = 0;

  // The path offset typed in the x box, the program name, the length totals of the display.
  float NcHoseiChi = 0;
  std::string NcNamae;
  float NcCutNagasa = 0, NcKegakiNagasa = 0, NcOkuriNagasa = 0;
  float NcMJNagasa = 0;  // the hole marker's joint length

  // What the display of a path that only grows has drawn so far: while a conversion appends
  // part after part (NcPathGrowing held), each display draws only the elements added since the
  // last one, and this is what it needs to carry on as a display of the whole path would.
  struct GrowingDisplay {
    int held = 0;                    // scopes held; 0: every display draws the whole path
    const void* surface = nullptr;   // the canvas drawn on, 0 nothing drawn yet
    long long drawn = 0;             // elements 1..drawn are on the canvas
    int mode = 0, width = 0;         // the canvas's draw mode and width when they were drawn
    float scale[4] = {};             // and its scale
    std::int32_t head_pen = 0;       // the pen the display started with
    bool head_uses_pen = false;      // a cut before the first colour change took that pen
    bool pen_set = false;            // a cut changed the pen: `pen` is the pen after `drawn`
    std::int32_t pen = 0;
    bool rapid_drawn = false;        // a rapid move was drawn (the style ends solid)
    bool marker_drawn = false;       // a hole marker was drawn: `joint` is the last one's
    float joint = 0;
  };
  GrowingDisplay NcPathGrowth;
};

}  // namespace vn
