// The bill of materials' window: the header of the bill, the first page number, the style, the
// figure and list options and the standard bar length; its button collects the parts, orders
// them by part number and hands them to the workbook writer of the chosen style.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "state/dialog_window.h"

namespace vn {

struct Form1;

// What the last press of "材料表作成" stored; the writers read it.
extern std::string ZaiSakuseiBi, ZaiKoujiBangou, ZaiZuban, ZaiMeisyou, ZaiMeisyou2, ZaiSeisakuSuu,
    ZaiNouki, ZaiChuui;
extern std::uint8_t ZaiPageNo;
extern std::uint8_t ZairyouHyouSiki;  // 1 ベルカ式, 2 (or 0, never chosen) ソラン式
extern std::int16_t ZaiZuKaku;        // -1 the part figures are drawn into the bill
extern std::int16_t ZaiListSakusei;   // -1 the parts and steel lists are added

struct FormzaiRyo : DialogWindow {
  explicit FormzaiRyo(Form1& owner);
  Label* Label1[7] = {};
  Label* Label2 = nullptr;
  TextBox* TextD = nullptr;
  TextBox* TextNO = nullptr;
  TextBox* TextZUBAN = nullptr;
  TextBox* TextNAME = nullptr;
  TextBox* TextName2 = nullptr;
  TextBox* TextKAZU = nullptr;
  TextBox* TextNOKI = nullptr;
  TextBox* TextC = nullptr;
  Label* Label3 = nullptr;
  TextBox* Textp = nullptr;
  Frame* Frame1 = nullptr;
  OptionButton* Option1 = nullptr;
  OptionButton* Option2 = nullptr;
  Frame* Frame2 = nullptr;
  OptionButton* OptYes = nullptr;
  OptionButton* OptNo = nullptr;
  Frame* Frame3 = nullptr;
  OptionButton* OptKYes = nullptr;
  OptionButton* OptKNo = nullptr;
  Label* Label4 = nullptr;
  TextBox* TextL = nullptr;
  CommandButton* CMDGO = nullptr;
  CommandButton* CMDC = nullptr;
  Label* lblna = nullptr;
  Label* Labelcation = nullptr;
};

// The instructions, the stored header with today's date, the focus in the job number, a
// standard length of 6000.
void Form_Load(FormzaiRyo& w);
// The run: header stored, parts collected, keyed, sorted and brought to the standard position,
// options stored, the writer of the style called, the window closed. A run-time error shows
// "cmdgo  " with its number and leaves the window open.
void CMDGO_Click(FormzaiRyo& w);
// Nothing typed is stored.
void CMDC_Click(FormzaiRyo& w);

// The window shown modally for a bill.
void FormzaiRyoShowModal(Form1& f);

// The workbook writers of the two styles.
void EXCELOPEN1(Form1& f);
void EXCELOPEN2(Form1& f);

}  // namespace vn
