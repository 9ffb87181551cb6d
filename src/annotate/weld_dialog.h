// The welding-symbol dialog: 38 weld shapes as thumbnails, surface contours, finish letters,
// field-weld and all-round marks, the values above and below the reference line and three
// comments, with a preview of the whole symbol. Every preview drawing appends to the welding
// buffers; "戻  る" empties them, draws once more and hands the symbol over.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

struct FormWel : DialogWindow {
  explicit FormWel(Form1& owner);
  PictureBox* PicWel = nullptr;  // the dialog's own drawing surface, under every control
  Label* Label1 = nullptr;
  std::array<Label*, 38> Labelw{};
  std::array<PictureBox*, 38> Pic1{};
  Frame *Frame1 = nullptr, *FramekD = nullptr, *Frame2 = nullptr, *FrameSD = nullptr,
        *Frame3 = nullptr;
  std::array<OptionButton*, 4> OptK{}, OptDk{}, OptSiage{}, OptSD{}, OptG{};
  TextBox *TxtRoot = nullptr, *TxtKaisaki = nullptr, *TxtFukasa = nullptr;
  TextBox *TxtRootD = nullptr, *TxtkaisakiD = nullptr, *TxtFukasaD = nullptr;
  TextBox *TxtComentU = nullptr, *TxtComent = nullptr, *TxtComentD = nullptr;
  Label *LblRoot = nullptr, *LblKaisaki = nullptr, *LblFukasa = nullptr;
  Label *LblrootD = nullptr, *LblkaisakiD = nullptr, *LblFukasaD = nullptr;
  Label* Label2 = nullptr;
  CommandButton *CmdReset = nullptr, *CmdKaku = nullptr, *CmdEnd = nullptr;

  double WelKijun = 0;         // 0.9 x the inner width; u = 0.035 of it is the layout unit
  double WelKigouGentenX = 0;  // the symbol origin
  float WelKigouGentenY = 0;
  bool handed_over = false;  // closed by "戻  る", not by the window frame
};

// The dialog's events.
void Form_Load(FormWel& d);
void Form_Paint(FormWel& d);
void Pic1_Click(FormWel& d, int index);
void Labelw_Click(FormWel& d, int index);
void OptK_Click(FormWel& d, int index);
void OptDk_Click(FormWel& d, int index);
void OptSiage_Click(FormWel& d, int index);
void OptSD_Click(FormWel& d, int index);
void OptG_Click(FormWel& d, int index);
void CmdKaku_Click(FormWel& d);
void CmdReset_Click(FormWel& d);
void CmdEnd_Click(FormWel& d);

// The whole preview: the symbol, then the two depth circles kept from before.
void WelSaiga(FormWel& d);
// Clears the preview and draws the reference line, the shapes, contours, marks, letters and
// values of the current choice.
void WelKigouSakusei(FormWel& d);
// F5 in a depth box: the circle around the depth value of that side.
void WelMaruSet(FormWel& d, bool below);

}  // namespace vn
