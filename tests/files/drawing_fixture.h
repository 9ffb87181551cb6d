// The main window's state on the scripted Ui in a temporary program folder, with the controls
// the file commands touch, and a fixture drawing holding every kind of saved entity.
#pragma once

#include <memory>
#include <string>

#include "state/form1.h"
#include "platform/controls.h"
#include "support/scenario.h"

namespace vn::test {

struct FileWindow : Scenario {
  FileWindow();
  ~FileWindow() override;
  // The window the file commands report to, apart from the main window's own controls.
  Form form{"Form1"};

  std::string text1() const { return f->Text1->Text(); }
  std::string path(const std::string& name) const { return (home.path() / name).string(); }
};

// Appends entities at the next index (the tables' bounds follow, no gap is left).
long long AddLine(Form1& f, double x1, double y1, double x2, double y2, std::uint8_t type = 0,
                  std::int32_t colour = 0xFFFF, std::int32_t state = 1);
long long AddCircle(Form1& f, double cx, double cy, double r, double a0, double a1,
                    std::int32_t state = 1, double seam = 0);
long long AddPoint(Form1& f, double x, double y, std::int16_t state = 1, double colour = 255);
long long AddText(Form1& f, const std::string& text, double x, double y, std::int16_t state = 1,
                  const std::string& font = "ＭＳ ゴシック");
// A committed dimension of a kind at its first free number; returns the number.
int AddDimension(Form1& f, int kind, double x0);
int AddBlock(Form1& f, float x0);

// The fixture: lines of every line type, arcs, full circles (one with a seam), points,
// Japanese texts, groups 12 and 15, a committed dimension and (when with_block) a solid.
void BuildFixture(Form1& f, bool with_block = true);

// Empties the drawing as a new main window has it (no entries, bounds 0).
void EmptyDrawing(Form1& f);

// Compares the saved columns of two drawings (the infinite-line and blanked flags, the
// full-circle seam and the dimensions' P6 are not saved); "" when they agree, else the first
// difference.
std::string SavedTablesDiffer(const Form1& a, const Form1& b);

std::string Slurp(const std::string& path);

}  // namespace vn::test
