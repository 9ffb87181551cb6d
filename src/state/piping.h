// Piping mode: the pipe route traced from a centre line with the fittings registered at the ends
// of its elements, the fitting chosen on the piping palette, the point buffer the outlines and
// walls are built in, and what Esc needs to take the last placement back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vn {

struct FormHaikan;

// Fitting positions at one end of a route element: slot 0 at the joint itself, higher slots
// stacked further along the element. Only slots 0 to 20 are handed out.
inline constexpr int kPipeSlots = 22;
inline constexpr int kPipeFullEnd = 21;

// One end of a route element and the fittings placed there.
struct PipeEndRecord {
  float X = 0, Y = 0;  // the end point
  float Muki = 0;      // degrees the outline of a fitting placed here is turned by
  std::string Mei;     // name of the fitting stored last at this end
  std::array<float, kPipeSlots> BoKei{};   // main-pipe outside diameter per slot
  std::array<float, kPipeSlots> EdaKei{};  // branch outside diameter per slot
  std::array<std::uint8_t, kPipeSlots> Code{};  // fitting code; 0 = slot free
  std::array<float, kPipeSlots> T1{};
  std::array<float, kPipeSlots> T2{};
  std::array<float, kPipeSlots> Hikae2{};
  std::array<float, kPipeSlots> T{};
  float R = 0;  // bend radius of the last fitting stored here
  std::array<float, kPipeSlots> B{};
  std::array<float, kPipeSlots> A{};
  float KiriKaku = 0;  // arcs: degrees the slot-0 fitting cuts this end of the arc back by
};

// One element of the route, in the order of the trace.
struct PipeRouteRecord {
  std::uint8_t YousoKazu = 0;  // elements in the route
  std::int32_t ZukeiNo = 0;    // index in the line table or the circle table
  std::uint8_t Shurui = 0;     // 1 straight line, 2 arc
  float Nagasa = 0;            // straight distance start -> finish
  float Kakudo = 0;            // direction start -> finish, degrees 0..360
  PipeEndRecord Hajime;        // start end in the order of the trace
  PipeEndRecord Owari;         // finish end
  float Hankei = 0;            // arc radius; 0 for a straight element
  std::int16_t EnMuki = 0;     // arcs: -1 when the element runs with the arc (counter-clockwise)
};

struct PipePoint {
  float x = 0, y = 0;
};

// What one drawing step of piping mode added to the tables (first and last index of each),
// with the registration it made, so that Esc can take exactly that step back.
struct PipingStep {
  bool fitting = false;          // a placed fitting (else the walls of a middle click)
  std::int32_t element = 0;      // the route element the fitting was registered on
  std::int16_t end = 0;          // 1 the start end, 2 the finish end
  std::uint8_t slot = 0;         // the slot it took
  std::uint8_t code = 0;         // its fitting code
  bool mirrored = false;         // slot 0 was copied onto the neighbouring element
  std::int32_t first_line = 0, last_line = 0;
  std::int32_t first_circle = 0, last_circle = 0;
  std::int32_t first_text = 0, last_text = 0;
};

// The end of a route element a fitting is placed at (HaikanSentaku): none picked, the element's
// start (Hajime) or its end (Owari).
namespace HaikanSentaku {
enum : std::int16_t { None = 0, AtStart = 1, AtEnd = 2 };
static_assert(None == 0 && AtStart == 1 && AtEnd == 2);
}  // namespace HaikanSentaku

struct PipingState {
  // The route: records 0..n-1 are the traced elements, record n stays zero; empty while no
  // route exists.
  std::vector<PipeRouteRecord> HaikanRoot;
  // The point buffer of the outlines and wall rectangles.
  std::array<PipePoint, 21> HaikanTen{};
  std::string HaikanMei;     // the label text
  float HaikanMojiKaku = 0;  // the label angle, degrees

  // The end of the route element a fitting is placed at (HaikanSentaku); the fitting's outline
  // and its stacking slot follow that end.
  std::int16_t HaikanSentaku = 0;
  // The fitting chosen on the palette.
  std::uint8_t HaikanBuhinNo = 0;  // 0 none, 1 branch size only, 2..46 a fitting
  float HaikanBoKei = 0;           // main pipe OD; 0 no main size chosen
  float HaikanEdaKei = 0;          // branch pipe OD; 0 none
  float HaikanKakudo = 0;          // elbow angle 45 or 90; 180 free angle; 0 not an elbow
  float HaikanHikae2 = 0;          // reducing elbows: centre to the main-side pipe end

  // The click being registered.
  std::uint8_t KasaneNo1 = 0, KasaneNo2 = 0;  // first free slots at the two ends
  float MagariKaku = 0;                       // turn at the joint (free-angle elbow)
  float HantenKaku = 0;                       // 180 when a two-size fitting is reversed

  // The drawing steps since the route was traced, oldest first.
  std::vector<PipingStep> PipingSteps;

  // The palette window while piping mode shows it; it brings its own deleter.
  std::unique_ptr<FormHaikan, void (*)(FormHaikan*)> FormHaikanWindow{nullptr, nullptr};
};

}  // namespace vn
