// The bill of materials' worksheet.
#include "bom/bill_of_materials_sheet.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "base/numeric.h"
#include "bom/bill_of_materials_window.h"
#include "bom/bill_of_materials_workbook.h"
#include "bom/steel_lists.h"
#include "nest/material_records.h"
#include "platform/png_image.h"
#include "platform/workbook.h"
#include "state/form1.h"

namespace vn {

ZaiHyouSiki ZaiHyouSikiOf(std::uint8_t style) {
  if (style == 1) return {37, 4, 21, true};
  return {34, 8, 19, false};
}

namespace {

enum class Title { None, Steel, Parts };

// The number a spreadsheet takes a typed text for, when the text is a plain decimal number:
// digits with an optional minus sign and decimals ("12", "-3", "2.5", "0.50"). A text whose
// number would not show what it shows stays a text: leading zeros ("007"), a lone or trailing
// point, blanks, signs of other kinds, exponents, more than 15 significant digits.
std::optional<double> sheet_number(const std::string& t) {
  std::size_t i = t.size() > 1 && t[0] == '-' ? 1 : 0;
  const std::size_t int_start = i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  const std::size_t int_digits = i - int_start;
  if (int_digits == 0) return std::nullopt;
  if (int_digits > 1 && t[int_start] == '0') return std::nullopt;
  if (i < t.size()) {
    if (t[i] != '.') return std::nullopt;
    const std::size_t frac_start = ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == frac_start || i != t.size()) return std::nullopt;
  }
  std::size_t significant = 0;
  bool leading = true;
  for (std::size_t k = int_start; k < t.size(); ++k) {
    if (t[k] == '.') continue;
    if (leading && t[k] == '0') continue;
    leading = false;
    ++significant;
  }
  if (significant > 15) return std::nullopt;
  return std::strtod(t.c_str(), nullptr);
}

class PageWriter {
 public:
  PageWriter(WorkbookSheet& sheet, const ZaiHyouSiki& s) : sheet_(sheet), s_(s) {}

  // The next row: the last two rows of a page are passed over, and a new page begins with its
  // header block (and the list's title) before its first data row.
  int Advance(Title title) {
    ++r_;
    if (r_ % s_.page_rows == s_.page_rows - 1) r_ += 2;
    if (r_ % s_.page_rows == 0) ++r_;
    const int page = (r_ - 1) / s_.page_rows;
    if (page > last_page_) last_page_ = page;
    if (r_ % s_.page_rows == 1) {
      Header(r_ - 1, title);
      r_ += s_.data_offset;
    }
    return r_;
  }
  void Skip() { ++r_; }
  // The counter at the top of a new page.
  void NewPage() { r_ = s_.page_rows * (last_page_ + 1); }
  int Row() const { return r_; }
  int LastPage() const { return last_page_; }

  // A text that is a plain number goes in as the number, as a spreadsheet takes it when typed,
  // so that quantities, thicknesses and sizes can be summed.
  void Text(int row, int column, const std::string& t) {
    if (const std::optional<double> v = sheet_number(t)) sheet_.SetNumber(row, column, *v);
    else sheet_.SetText(row, column, t);
  }
  void Number(int row, int column, double v) { sheet_.SetNumber(row, column, v); }

 private:
  void Header(int b, Title title) {
    if (s_.berka) {
      Text(b + 2, 1, ZaiSakuseiBi);
      Text(b + 5, 1, ZaiKoujiBangou);
      Text(b + 8, 1, ZaiZuban);
      Text(b + 11, 1, ZaiMeisyou);
      Text(b + 12, 1, ZaiMeisyou2);
      Text(b + 15, 1, ZaiSeisakuSuu);
      Text(b + 17, 1, ZaiNouki);
      Text(b + 21, 1, ZaiChuui);
      if (title == Title::Steel) Text(b + 4, 7, "鋼材リスト");
      if (title == Title::Parts) Text(b + 4, 16, "部品リスト");
    } else {
      Text(b + 2, 3, ZaiSakuseiBi);
      Text(b + 3, 3, ZaiKoujiBangou);
      Text(b + 2, 9, ZaiZuban);
      Text(b + 4, 3, ZaiMeisyou + ZaiMeisyou2);
      Text(b + 3, 9, ZaiSeisakuSuu);
      Text(b + 4, 9, ZaiNouki);
      if (title == Title::Steel) Text(b + 8, 4, "鋼材リスト");
      if (title == Title::Parts) Text(b + 8, 4, "部品リスト");
    }
  }

  WorkbookSheet& sheet_;
  ZaiHyouSiki s_;
  int r_ = 0;
  int last_page_ = 0;
};

// The columns of a part row's texts in each style (0: not written).
struct PartColumns {
  int hinmei, zaisitu, itaatu, x, y, suuryou, hacchuusaki, jouken, tanjuu, bikou;
};
constexpr PartColumns kBerkaColumns{16, 6, 7, 10, 12, 13, 0, 15, 14, 19};
constexpr PartColumns kSolanColumns{4, 5, 6, 8, 10, 11, 12, 13, 0, 15};

void part_row(PageWriter& w, const ZaiHyouSiki& s, int r, const ZaiRecord& z) {
  if (s.berka) {
    w.Text(r, 2, z.BuhinBubun[0]);
    for (int d = 1; d < 4; ++d)
      if (z.BuhinKey[d] != 0) w.Text(r, 2 + d, z.BuhinBubun[d]);
    if (z.Juuryou != 0) w.Number(r, 18, z.Juuryou);
  } else {
    w.Text(r, 1, z.BuhinBubun[0]);
    if (z.BuhinKey[1] != 0) w.Text(r, 2, z.BuhinBubun[1]);
    // The third and fourth pieces share one column.
    if (z.BuhinKey[3] != 0) w.Text(r, 3, z.BuhinBubun[2] + "-" + z.BuhinBubun[3]);
    else if (z.BuhinKey[2] != 0) w.Text(r, 3, z.BuhinBubun[2]);
  }
  const PartColumns& c = s.berka ? kBerkaColumns : kSolanColumns;
  const std::pair<int, const std::string*> cells[] = {
      {c.hinmei, &z.Hinmei},  {c.zaisitu, &z.Zaishitsu},
      {c.itaatu, &z.Itaatsu}, {c.x, &z.SunpouX},
      {c.y, &z.SunpouY},      {c.suuryou, &z.Kazu},
      {c.jouken, &z.Jouken},  {c.hacchuusaki, &z.Hacchuusaki},
      {c.tanjuu, &z.Tanjuu},  {c.bikou, &z.Bikou}};
  for (const auto& [column, text] : cells)
    if (column != 0) w.Text(r, column, *text);
}

// The outline of a plate part as a picture filling its figure cell.
void figure(Form1& f, WorkbookSheet& sheet, int row, int column, long long part_column) {
  const CellRect cell = sheet.CellRectOf(row, column);
  const int width = static_cast<int>(std::lround(PointsToSheetPixels(cell.width))) - 2;
  const int height = static_cast<int>(std::floor(PointsToSheetPixels(cell.height))) - 2;
  sheet.SetPicture(row, column, EncodePng(ZaiZukeiGazou(f, part_column, width, height)));
}

}  // namespace

std::string ZaiHyouKakikomi(Form1& f, WorkbookSheet& sheet, std::uint8_t style) {
  const ZaiHyouSiki s = ZaiHyouSikiOf(style);
  sheet.SetPageForm(ZaiHyouPageForm(style));
  PageWriter w(sheet, s);
  const std::int32_t n = f.NestPartKazu;
  for (std::int32_t i = 1; i <= n; ++i) {
    const ZaiRecord& z = ZaiHyou[static_cast<std::size_t>(i)];
    const int r = w.Advance(Title::None);
    part_row(w, s, r, z);
    if (ZaiZuKaku == -1 && z.ItaFlag != ItaFlag::Other) figure(f, sheet, r, s.figure_column, i - 1);
    if (i >= n) continue;
    const ZaiRecord& next = ZaiHyou[static_cast<std::size_t>(i) + 1];
    if (z.BuhinKey[1] != 0 && z.BuhinKey[0] != next.BuhinKey[0]) w.Skip();
    if (z.BuhinKey[2] != 0 && z.BuhinKey[1] != next.BuhinKey[1]) w.Skip();
  }

  std::string left_out;
  if (ZaiListSakusei == -1) {
    left_out = KouzaiListSakusei(f);
    KouzaiRiyouritu();
    const int name = s.berka ? 7 : 4, material = s.berka ? 6 : 5;
    const int length = s.berka ? 10 : 8, count = s.berka ? 13 : 11, note = s.berka ? 16 : 15;
    w.NewPage();
    for (int k = 1; k <= KouzaiListKazu; ++k) {
      const ZaiListRecord& e = KouzaiList[static_cast<std::size_t>(k)];
      int r = w.Advance(Title::Steel);
      if (e.BouKazu != 0) {
        w.Text(r, name, e.Meisyou);
        w.Text(r, material, e.Zaisitu);
        w.Text(r, length, "定尺" + FormatSingle(KouzaiTeisyaku));
        w.Number(r, count, e.BouKazu);
        w.Text(r, note,
               "利用率 " + FormatSingle(e.Riyouritu) + "% 合計長さ " +
                   FormatSingle(e.GoukeiNagasa) + "mm");
      }
      for (int g = 1; g <= e.TeisyakuGaiKazu; ++g) {
        r = w.Advance(Title::Steel);
        w.Text(r, name, e.Meisyou);
        w.Text(r, material, e.Zaisitu);
        w.Number(r, length, e.TeisyakuGai[g]);
        w.Text(r, count, "1");
      }
    }
    BuhinListSakusei(f);
    const int item = s.berka ? 16 : 4, thickness = s.berka ? 7 : 6;
    w.NewPage();
    for (std::int32_t k = 1; k <= BuhinListKazu; ++k) {
      const ZaiListRecord& e = BuhinList[static_cast<std::size_t>(k)];
      const int r = w.Advance(Title::Parts);
      w.Text(r, item, e.Hinmei);
      w.Text(r, material, e.Zaisitu);
      w.Text(r, thickness, e.Itaatu);
      w.Text(r, length, e.SunpouX);
      w.Number(r, count, e.Suuryou);
    }
  }

  // Page numbers are counted past the first page's number without a byte's limit.
  const int page_column = s.berka ? 20 : 19;
  for (int k = 0; k <= w.LastPage(); ++k)
    w.Text(s.page_rows * k + 1, page_column, "( " + std::to_string(ZaiPageNo + k) + "/   )");
  std::string summary = ZaiMeisyou + "材料表 " + std::to_string(ZaiPageNo + w.LastPage());
  if (!s.berka && n == kZaiMaxRecords)
    summary += "ページ  部品総数が190を超えました。正確な部品表はできません";
  else summary += "ページ  部品総数 " + std::to_string(n);
  if (!left_out.empty()) summary += "\r\n" + left_out;
  return summary;
}

}  // namespace vn
