// The laser cutting-condition dialog: the speeds and times of the estimate, the Mitsubishi
// lookup by material and thickness, the Shibuya condition codes and D codes, the punch pierce
// time and the Komatsu A-code with its thickness search. Every way of closing it hands the
// values over.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace vn {

struct Form1;

struct FormNcTime {
  explicit FormNcTime(Form1& f);
  Form form{"FormNcTime"};
  // The general values.
  TextBox* TextVcut = nullptr;
  TextBox* TextVkegaki = nullptr;
  TextBox* TextVsend = nullptr;
  TextBox* TextTpias = nullptr;
  TextBox* TextSTime = nullptr;
  // Mitsubishi.
  Frame* FrameMitubisi = nullptr;
  OptionButton* OptMss = nullptr;
  OptionButton* OptMsus = nullptr;
  OptionButton* OptMsusN = nullptr;
  OptionButton* OptMAL = nullptr;
  TextBox* TxtT = nullptr;
  Label* LblComent = nullptr;
  // Shibuya.
  Frame* FrameSibuya = nullptr;
  OptionButton* OptSS = nullptr;
  OptionButton* OptSUS = nullptr;
  OptionButton* Optsusn = nullptr;
  TextBox* TextItaatu = nullptr;
  TextBox* Textstop = nullptr;
  TextBox* TextTeisoku = nullptr;
  TextBox* TextCyuusoku = nullptr;
  TextBox* TextKousoku = nullptr;
  TextBox* TextA = nullptr;
  TextBox* TextO = nullptr;
  TextBox* TextPiaTime = nullptr;
  // Komatsu.
  TextBox* TextKomatu = nullptr;
  TextBox* TextT = nullptr;
  Frame* FrameZ = nullptr;
  Frame* FrameN = nullptr;
  std::array<OptionButton*, 4> OptionZ{};
  std::array<OptionButton*, 5> OptionN{};
  CommandButton* CmdEnd = nullptr;

  // The A-code shown and its tables (A-code n is entry n - 1).
  std::uint8_t ACodeBangou = 0;
  std::vector<std::string> ACodeZaishitu, ACodeItaatu, ACodeNozuru;
  // Set once the values are handed over by a close.
  bool HandedOver = false;
};

// Opening: the boxes from the conditions of the main window.
void FormNcTime_Load(Form1& f, FormNcTime& d);
// The Shibuya condition code and T values of the chosen material and NcItaatuSibuya.
void SibuyaJoukenSet(Form1& f, FormNcTime& d);
// The A-code found from code `start` on for the thickness held in SuusikiKekka, 0 when none.
std::uint8_t ItaatuACodeKensaku(Form1& f, FormNcTime& d, std::uint8_t start);
// The values into the conditions of the main window.
void NcJoukenSet(Form1& f, FormNcTime& d);
// The dialog while it is shown, else null.
FormNcTime* FormNcTimeShown();

}  // namespace vn
