// The outline contour of the one-sheet development: the outer outline of the front view traced,
// divided into the points of ImtoTen, each point given its depth from the plan view; then the
// contour centred for the 3D window, the flat pattern placed beside the origin and drawn with
// its bend lines and angles.
#pragma once

#include <cstdint>

namespace vn {

struct Form1;
struct GaikeiRecord;

// What the build takes from the features above it, handed down by its caller: `clear` empties
// the cutting path's loop store, `keep` keeps the traced outline in it (as loop 0 after the
// clear), `extents` measures the contour points with their depths into HaniXmax .. HaniZmin.
struct ContourSteps {
  void (*clear)(Form1& f) = nullptr;
  void (*keep)(Form1& f) = nullptr;
  void (*extents)(Form1& f) = nullptr;
};

// The whole build: the outline traced and checked, the contour built and given its depths, the
// contour's extents left in HaniXmax .. HaniYmin. False when a message said why nothing was
// built (no outline, an open outline, a drawing the contour cannot follow): the caller stops.
bool GaikeiSakusei(Form1& f, const ContourSteps& steps);
// Traces the outer outline of the front view (x < 0, y < 0) and checks it; a closed outline is
// oriented and kept (`keep`) as loop 0 of the loop store. False after the message of a missing
// or open outline.
bool GaikeiSenCheck(Form1& f, const ContourSteps& steps);
void GaikeiSenTansaku(Form1& f);

// Builds ImtoTen, ImtoKazu and GaikeiSenBangou from loop 0 of the loop store; a division count
// of 0 is set from the first arc. False after a message when the drawing gives no contour: a
// plan arc reaching beyond its front arc, a vertical dotted line, or no division count for a
// line met before any arc.
bool GaikeiTenSet(Form1& f);
// Point marks at the end of an arc element and at the start (mode 1) or end (mode 2) of a line
// element; each gives back the index of the last written record.
std::int32_t EnHashiTenKensaku(Form1& f, std::int32_t arc, double x, double y, std::int32_t k);
std::int32_t SenHashiTenKensaku(Form1& f, std::int32_t line, double x, double y, std::int32_t k,
                                int mode);
// One numbered repeat of a marked point at record k; `kind` 1 line, 2 arc.
void GaikeiTenTsuika(Form1& f, std::uint8_t kind, std::int32_t entity, double x, double y,
                     std::int32_t k);
// The colour and line type of another entity that ends at (x, y); colour 0 when none does.
struct VertexAttributes {
  std::int32_t colour = 0;
  std::uint8_t line_type = 0;
};
VertexAttributes ChoutenZokusei(const Form1& f, std::uint8_t kind, std::int32_t entity, double x,
                                double y);
// A front-view bend line (magenta, all ends below 0 in x and y) ends at (x, y).
bool OriSenHashiHantei(const Form1& f, double x, double y);

// Every contour point's depth from the plan view; one message when any stays undetermined.
void GaikeiZSet(Form1& f);
// The depth at x of the point whose line type and colour pairs `point` carries, into
// GaikeiZKekka (0 undetermined).
void GaikeiZKensaku(Form1& f, double x, const GaikeiRecord& point);
// The candidates cut to the one where the plan edges of both pairs meet, then near duplicates
// removed.
void ZKouhoShougou(Form1& f, const GaikeiRecord& point);
void ZKouhoSeiri(Form1& f);

// The contour centred for the 3D window (depth turned about the solids' middle depth), and the
// flat pattern moved to lie one twentieth of the view's width from the origin.
void GaikeiHantenChuusin(Form1& f);
void GaikeiHantenGenten(Form1& f);
// Stores the flat pattern in yellow, its bend or marking lines in magenta and the bend angles.
void GaikeiPrint(Form1& f);
// The angle text of bend line n at the middle of the pen line.
void MageKakudoPrint(Form1& f, std::int32_t n);

}  // namespace vn
