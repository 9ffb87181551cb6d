// The development dialog: its window of control models, re-made at each opening, and the
// variables the dialog object keeps for the whole run (the kind it is set up for, the focused
// box, the sketch, each kind's remembered values).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "develop/dialog/sketch.h"
#include "platform/controls.h"
#include "state/develop_params.h"
#include "state/typed_values.h"

namespace vn {

struct Form1;

// Parameter box positions, the order of BoxFocusNo.
enum BoxNo : int {
  kBoxSD = 1,
  kBoxD,
  kBoxH,
  kBoxU1,
  kBoxU2,
  kBoxS1,
  kBoxS2,
  kBoxBun,
  kBoxT,
  kBoxEt,
  kBoxR1,
};
inline constexpr int kBoxCount = 11;

struct Form2Window {
  Form form{"Form2"};
  // Entry n (1..11) is parameter row n; entry 0 stays empty.
  std::array<Label*, kBoxCount + 1> lbl{};
  std::array<TextBox*, kBoxCount + 1> box{};
  TextBox *Txtsd = nullptr, *txtd = nullptr, *txth = nullptr, *txtu1 = nullptr, *txtu2 = nullptr,
          *txts1 = nullptr, *txts2 = nullptr, *TXTBUN = nullptr, *TxtT = nullptr, *txtet = nullptr,
          *txtr1 = nullptr;
  Label *lblsd = nullptr, *lbld = nullptr, *lblh = nullptr, *LBLT = nullptr;
  std::map<std::string, CommandButton*> ok_buttons;  // the kinds' OK buttons and the two unused
  std::map<std::string, CommandButton*> buttons_3d;
  std::map<std::string, Frame*> frames;  // the option frames, Frame3 and Frame4 included
  std::map<std::string, OptionButton*> options;
  std::map<std::string, Menu*> menu_items;
  CommandButton* Cmdcan = nullptr;
  PictureBox* pct1 = nullptr;
  Label* Lblstatus = nullptr;
  Menu* mnuview = nullptr;
  CommandButton* ok(const std::string& name) const;
  OptionButton* option(const std::string& name) const;
};

// The remembered values of the dished-head film.
struct KagamiFilmMemory {
  TenkaiValue SD, D;   // empty until the check first runs
  double Bunkatu = 0;  // number of film pieces
};

// The remembered values that the rectangular transition and the bucket share, box by box: the
// last values either check read, whether its tests then passed or not.
struct KakuKakuMemory {
  TenkaiValue SD, D, H, U1, U2, S1, S2, Bun, T, R1;  // empty until one of the checks first runs
  double Et = 0;
};

// The remembered values of the rib on an inclined post.
struct RibMemory {
  TenkaiValue H, L, A;  // empty until the check first runs
  double S = 0;         // mounting angle
};

// The remembered values of the box.
struct BoxMemory {
  TenkaiValue BoxA, BoxB, BoxH, BoxChuuritumen;  // empty until the check first runs
  double BoxItaatu = 0;
};

// The remembered values of the screw flight.
struct ScrewMemory {
  TenkaiValue ScrewSD, ScrewD1, ScrewD2;  // empty until the check first runs
  double ScrewPitch = 0;
};

// The remembered values of the branch pipe and its hole, one set for both kinds.
struct SoukanMemory {
  TenkaiValue SD, D, HHW, Bunkatu, T, S2, U, H;  // empty until either check first runs
  double A = 0;                                  // the angle between the axes, degrees
  double Kei = 0;                                // the development diameter
};

// The remembered values of the manhole neck, the manhole shell plate or the visor, box by box
// (each kind has its own): the last values its check read, whether its tests then passed or not.
struct ManholeMemory {
  TenkaiValue SD, D, H, U1, U2, S1, S2, Bun;  // empty until the kind's check first runs
  double T = 0;                               // plate thickness
};

// The remembered values of the gear pair, each empty until first written.
struct GearMemory {
  TenkaiValue GearModule, GearZ1, GearZ2, GearKyori, GearSokudoHi, GearTeni1, GearTeni2;
};

// The remembered values of the cone with an inclined bottom cut; the eccentric cone's check also
// writes the division count.
struct EnsuicutMemory {
  TenkaiValue SD, D, H, U2, Bun, T, S1;  // empty until the check first runs
  double S2 = 0;                         // shown as 180 while it is 0
};

// The remembered values of the branch pipe on a cone; the second route to the cone's hole writes
// them too.
struct EnsuiEdaMemory {
  TenkaiValue SD, D, H, Bun, S1, S2, U1, U2, T, Et;  // empty until the check first runs
  double R1 = 0;                                     // the cone's plate thickness
};

// The remembered values of the equal-diameter pipe, shared with the lobster-back elbow for the
// boxes both use; the elbow's bend angle is its own.
struct DoukeiMemory {
  TenkaiValue D, H, Bunkatu, Itaatu, S1, S2, U2;  // empty until a check first runs
  double Kei = 0;                                 // development diameter or cutting width
  TenkaiValue U1;                                 // the elbow's bend angle
};

// The remembered values of the oblique pipe section.
struct EntouDanmenMemory {
  TenkaiValue D, H, Bunkatu, S1, S2;
  double Itaatu = 0;
};

// The remembered values of the irregular transition.
struct IkeiMemory {
  TenkaiValue SD, D, H, Bun, S1, S2, U1, T;  // empty until the check first runs
  double U2 = 0;
};

// The remembered values of the spiral strip.
struct UzuMemory {
  TenkaiValue R, D, H, Bun, U, U2;  // empty until the check first runs
  double T = 0;                     // plate thickness
};

// The remembered values of the square-to-round transition; the diameter is kept as its box's
// text.
struct KakumaruMemory {
  TenkaiValue SD, D, H, T, S1;  // empty until the check first runs
  double Bun = 0, S2 = 0;
  std::string R1;
};

struct Form2 {
  float GamenHiritu = 0;          // screen height / screen width, taken at load
  std::uint8_t HyoujiSyurui = 0;  // the kind the dialog is set up for (a TenkaiSyurui code)
  std::uint8_t BoxFocusNo = 0;    // the box that last had the focus, or the arrows stepped to
  FormulaValue BoxSuusikiKekka;   // the value of the box being left
  int chrome_height = -1;         // the window's height less its client area
  SketchState sketch;
  KagamiFilmMemory film;
  KakuKakuMemory kakukaku;
  RibMemory rib;
  BoxMemory box;
  ScrewMemory screw;
  SoukanMemory soukan;
  ManholeMemory manhole1, manhole2, hisashi;
  GearMemory gear;
  EnsuicutMemory ensuicut;
  EnsuiEdaMemory ensuieda;
  DoukeiMemory doukei;
  EntouDanmenMemory danmen;
  IkeiMemory ikei;
  UzuMemory uzu;
  KakumaruMemory kakumaru;
  std::unique_ptr<Form2Window> w;  // the controls of the current (or last) opening
};

// The dialog object of the main window, made at its first use.
Form2& TenkaiDialog(Form1& f);

// The steps of the window (form2.cpp).
void Form2_Load(Form1& f, Form2& d);
void Form2_Resize(Form1& f, Form2& d);
void TenkaiHihyouji(Form2& d);
void mnuview_Click(Form1& f, Form2& d);
void Form2_KeyDown(Form1& f, Form2& d, int key_code);
// Closes the dialog: the main window's wait ends.
void Form2Unload(Form1& f, Form2& d);

// The parameter boxes (boxes.cpp): their events are wired when the window is made.
void WireTenkaiBoxes(Form1& f, Form2& d);
void BoxFocusSet(Form2& d, int n);
void BoxFocusIdou(Form2& d);
// The next box of Enter in box n for the kind the dialog is set up for; 0 when Enter stays.
int TenkaiEnterNext(int hyouji_syurui, int n);
// Leaving a box: the formula evaluated into the box (the division box too; its count is left as
// typed, for the kind's check to take or refuse).
void TenkaiBoxLeave(Form1& f, Form2& d, int n);

// The division count as the checks hand it over: the box's value made whole (halves to even),
// halved with the remainder dropped, and doubled. A count that passed DivisionCountFits is
// handed over as typed.
TenkaiValue TenkaiBunkatuOf(const TextBox& box);

// The division counts a kind can develop: the even whole numbers from `fewest` to `most`.
struct DivisionRange {
  double fewest, most;
};
bool DivisionCountFits(double typed, DivisionRange r);
// Refuses the count in the division box: a message that names the counts the kind takes, then
// the focus back in the box with its text selected. The box keeps what was typed.
void RefuseDivisionCount(Form1& f, Form2& d, DivisionRange r);

// A remembered value as its set-up writes it into a box: empty until a check first read it.
std::string remembered_text(const TenkaiValue& v);

// Makes a box and its label visible with the given caption.
void ShowTenkaiBox(Form2& d, int n, const std::string& caption);

// Kinds 2 and 3, the branch pipe and the hole it cuts in the main pipe, on one set-up
// (branch_pipe_kind.cpp); the 3D view of the hole is as wide as the branch is long.
void menusoukan_Click(Form1& f, Form2& d);
void SoukanCheck(Form1& f, Form2& d);
void SoukanAnaCheck(Form1& f, Form2& d);
double SoukanAnaHaba3D(const Form1& f);

// Kind 27, the film of a dished head (film_kind.cpp).
void mnuQT_Click(Form1& f, Form2& d);
void KagamiFilmCheck(Form1& f, Form2& d);

// Kinds 10 and 16, the rectangle-to-rectangle transition and the bucket (kind_10_16.cpp): their
// set-ups, checks and the 3D window's size after a passed check.
void mnukakukaku_Click(Form1& f, Form2& d);
void mnuDkakukaku_Click(Form1& f, Form2& d);
void KakuKakuCheck(Form1& f, Form2& d);
void BaketCheck(Form1& f, Form2& d);
double KakuKaku3DHaba(const Form1& f);
double Baket3DHaba(const Form1& f);
// Kinds 17, 18 and 19: the rib on an inclined post, the box and the screw flight
// (kind_17_18_19.cpp), with the half-widths of the 3D window of kinds 17 and 19.
void menRib_Click(Form1& f, Form2& d);
void RibCheck(Form1& f, Form2& d);
double RibRittai3DHaba(const Form1& f);
void menuBox_Click(Form1& f, Form2& d);
void BoxCheck(Form1& f, Form2& d);
void mnuSc_Click(Form1& f, Form2& d);
void ScrewCheck(Form1& f, Form2& d);
double ScrewRittai3DHaba(const Form1& f);
// Kinds 13, 14 and 15: the manhole neck, the manhole shell plate and the visor on a cylindrical
// shell (kind_13_14_15.cpp), with the half-widths of their 3D window.
void menumanhole1_Click(Form1& f, Form2& d);
void menumanhole2_Click(Form1& f, Form2& d);
void menuHisashi_Click(Form1& f, Form2& d);
void Manhole1Check(Form1& f, Form2& d);
void Manhole2Check(Form1& f, Form2& d);
void HisashiCheck(Form1& f, Form2& d);
// The larger of H and W (kind 13), of H1 and H2 (kind 14).
double ManholeRittai3DHaba(const Form1& f);
double HisashiRittai3DHaba(const Form1& f);
// Kind 20, the spur gear pair (gear_kind.cpp): the set-up, the Enter steps of its boxes, the
// live calculations that keep centre distance and profile shifts consistent, the tooth
// thickness on the tip circle, and the check.
void mnuGear_Click(Form1& f, Form2& d);
void GearEnter(Form1& f, Form2& d, int n);
void GearTeniKeisan(Form2& d);
void GearKyoriKeisan(Form2& d);
double GearHasakiHaba(std::int16_t z, float m, double x);
void GearCheck(Form1& f, Form2& d);
// Kinds 8 and 12: the cone with an inclined bottom cut and the branch pipe on a cone
// (kind_08_12.cpp), with the half-widths of their 3D window.
void menuensuidcut_Click(Form1& f, Form2& d);
void EnsuicutCheck(Form1& f, Form2& d);
double Ensuicut3DHaba(const Form1& f);
void menuensui_Click(Form1& f, Form2& d);
void EnsuiEdaCheck(Form1& f, Form2& d);
double EnsuiEda3DHaba(const Form1& f);
// Kind 25, the eccentric cone (eccentric_cone_kind.cpp): its check leaves the half cone's points
// on the plate's mid-surface in the shared contour array; the 3D window takes D or H.
void mnuJougo_Click(Form1& f, Form2& d);
void HEnsuiCheck(Form1& f, Form2& d);
double HEnsui3DHaba(const Form1& f);
// Kinds 5 and 6, the pipe cut at both ends and the oblique pipe section, and kind 26, the
// lobster-back elbow (pipe_kinds.cpp).
void menudoukei_Click(Form1& f, Form2& d);
void DoukeiCheck(Form1& f, Form2& d);
double DoukeiRittai3DHaba(const Form1& f);
void menuentoudanmen_Click(Form1& f, Form2& d);
void EntouDanmenCheck(Form1& f, Form2& d);
double EntouDanmenRittai3DHaba(const Form1& f);
void mnuEbi_Click(Form1& f, Form2& d);
void EbiCheck(Form1& f, Form2& d);

// The 3D window the 3D buttons show after a passed check; a test may put another in its place
// and gets back the one it replaced.
using Form4Shower = void (*)(Form1& f);
Form4Shower ReplaceForm4Shower(Form4Shower show);
// Kinds 1 and 4: the irregular transition and the spiral strip (kind_01_04.cpp), with the
// half-widths of their 3D window.
void menuikei_Click(Form1& f, Form2& d);
void IkeiCheck(Form1& f, Form2& d);
double Ikei3DHaba(const Form1& f);
void menuuzu_Click(Form1& f, Form2& d);
void UzuCheck(Form1& f, Form2& d);
double Uzu3DHaba(const Form1& f);
// Kind 11, the square-to-round transition (kind_11.cpp), with the size of its 3D window.
void menukakumaru_Click(Form1& f, Form2& d);
void KakumaruCheck(Form1& f, Form2& d);
double Kakumaru3DHaba(const Form1& f);

}  // namespace vn
