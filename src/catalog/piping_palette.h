// The piping palette "配管表": a small tool window beside the drawing while piping mode is on,
// where the user chooses the main and branch sizes and the fitting that the next click on the
// pipe centre line places. Its choices are the fitting selection of PipingState and the
// dimensions of SteelSection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

struct FormHaikan : DialogWindow {
  explicit FormHaikan(Form1& owner);
  vn::Label* Label1 = nullptr;
  vn::Label* LblName = nullptr;
  CommandButton* CmdCancel = nullptr;
  ComboBox* ComboPipe1 = nullptr;
  ComboBox* ComboPipe2 = nullptr;
  ComboBox* ComboElbo = nullptr;
  ComboBox* ComboSonota = nullptr;
  Frame* Frame1 = nullptr;
  OptionButton* OptSasi = nullptr;
  OptionButton* OptNeji = nullptr;
  ComboBox* ComboKg = nullptr;
  ComboBox* ComboBalbSyurui = nullptr;
  ComboBox* ComboF = nullptr;
  ComboBox* ComboKikaku = nullptr;
  vn::Label* Label2 = nullptr;
  TextBox* TextF = nullptr;
  vn::Label* Label = nullptr;
  TextBox* TextMenkan = nullptr;
  vn::Label* Label3 = nullptr;
  TextBox* TextPakkn = nullptr;

  // The nominal sizes and their outside diameters, index 0 to 35.
  std::vector<std::string> PipeYobikei, PipeGaikei;
  // The list index of the main size last chosen; -1 until the first choice.
  std::int16_t BoKanNo = -1;
  // The list index of the branch size last chosen.
  std::uint8_t EdaKanNo = 0;
  // Insertion depths by size index (how far a pipe enters a socket or screws into a fitting).
  std::vector<std::string> KomiFukasa, KomiFukasa2;
  // The width across the flats of a reducing nipple's or a bushing's hexagon.
  float HaikanHosun = 0;
};

// The nominal size texts and outside diameters of the two size lists.
const std::vector<std::string>& PipeSizeTexts();
const std::vector<std::string>& PipeOutsideDiameters();

// ---- events of the palette
void Form_Load(FormHaikan& w);
void CmdCancel_Click(FormHaikan& w);
void ComboPipe1_Click(FormHaikan& w);
void ComboPipe2_Click(FormHaikan& w);
void ComboKg_Click(FormHaikan& w);
void ComboBalbSyurui_Click(FormHaikan& w);
void OptNeji_Click(FormHaikan& w);
void OptSasi_Click(FormHaikan& w);
void TextF_LostFocus(FormHaikan& w);
void TextF_KeyPress(FormHaikan& w, int& key);
void TextMenkan_KeyPress(FormHaikan& w, int& key);
void TextPakkn_KeyPress(FormHaikan& w, int& key);
// The three fitting lists; they come with the outlines of their fittings.
void ComboElbo_Click(FormHaikan& w);
void ComboSonota_Click(FormHaikan& w);
void ComboF_Click(FormHaikan& w);

// ---- procedures of the palette
// The error box "手順エラー"; no fitting stays chosen after it.
void TejunError(FormHaikan& w, const std::string& message);
// A caption written into a list leaves it with no chosen entry; its Click is not raised.
void ShowCaption(ComboBox& c, const std::string& caption);
// What the elbow and the other-fittings lists check first: FCMB has no socket-welded fittings,
// and a fitting takes the pipe size chosen before it (else `list` shows `caption` again). False,
// after the error box, when the choice is refused.
bool FittingChoiceReady(FormHaikan& w, ComboBox& list, const std::string& no_size,
                        const std::string& caption);
// "コンボリセット": no size, no fitting, the lists show their captions.
void ComboReset(FormHaikan& w);
// The name of the chosen fitting for its label; HaikanMeiSet2 leaves the branch size out unless
// the fitting has two sizes.
void HaikanMeiSet(FormHaikan& w);
void HaikanMeiSet2(FormHaikan& w);
// The insertion depth tables for the chosen end kind.
void KomiFukasaSet(FormHaikan& w);
// The depth at size index i of one of those tables; 0 past its end.
float KomiFukasaAt(const std::vector<std::string>& table, int i);
// The flange set-back from the flange and packing boxes.
void FrangeHikaeSet(FormHaikan& w);
// Focus into a visible box with its whole text selected.
void TextSentaku(TextBox& box);
// The drop-down part of a list made n items high.
void ComboListTakasa(ComboBox& combo, std::uint8_t n);
// Distance along route element k from its start end (family 1) or finish end (2) to the fitting
// in slot n; 0 for n = 0 or another family.
float HaikanBuhinKyori(const Form1& f, std::uint8_t k, std::uint8_t family, std::uint8_t n);
// The two-size fittings, whose name carries the branch size.
bool TwoSizeFitting(std::uint8_t code);

// ---- the main window's side
// Loads the palette (when not loaded) and shows it without blocking the main window, which owns
// it.
void HaikanPaletteShow(Form1& f);
// The palette of piping mode, loaded if it is not.
FormHaikan& HaikanPalette(Form1& f);
// Releases the pipe route and closes the piping palette.
void HaikanPaletteClose(Form1& f);

// Clears the fitting data of route element `element` of `count` (takes back the last fitting).
void HaikanHensukesu(Form1& f, std::uint8_t element, std::uint8_t count);

}  // namespace vn
