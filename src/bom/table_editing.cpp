// Editing the table: the in-place edit box and the keys of grid and box, rows inserted and
// removed, the block selection and its copy with the middle button, the column fit of a right
// click on a header, and the rows/columns dialog.
#include <algorithm>
#include <string>
#include <utility>

#include "base/numeric.h"
#include "base/stored_flag.h"
#include "base/utf8.h"
#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "platform/captioned.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

namespace {

constexpr int kMaxRows = 9999;  // Insert stops at this row; the dialog takes no more

const char* const kHintLastRow = "行を増は[Insert],減は[F1]";
const char* const kHintSelected = "選択した。中マウスで貼り付け";
const char* const kHintCopied = "コピーした";
const char* const kCountRefused = "行数は1～9999、列数は1以上の数を打て";

bool point_table(const FormEx& w) { return w.f.HyouMode == kHyouModePoints; }

// The UTF-8 text of one character code as the host reports it.
std::string character_text(int code) {
  std::string out;
  AppendUtf8(out, static_cast<char32_t>(code));
  return out;
}

// A row edit: the grid's texts taken into the cells and backed up before `edit`, the cells
// shown in the grid again after it.
template <class Edit>
void edit_rows(FormEx& w, Edit edit) {
  GridToCell(w);
  HyouBackup(w);
  edit();
  GridToCell(w);
  CellToGrid(w);
}

void insert_row(FormEx& w) {
  Grid& g = *w.FG1;
  const int row = g.Row(), col = g.Col();
  edit_rows(w, [&] {
    g.InsertRow(row + 1);
    GyouSounyuu(w, row);
  });
  g.SetRow(row);
  g.SetCol(col);
}

void remove_row(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  const int row = g.Row(), col = g.Col();
  int back_to = row;
  edit_rows(w, [&] {
    if (row == g.Rows() - 1) {
      g.RemoveRow(row);
      back_to = row - 1;
      f.HyouGyouSu = g.Rows() - 1;
      f.HyouGenGyou = back_to;
    } else {
      g.RemoveRow(row);
      GyouSakujo(w, g.Row());
    }
  });
  g.SetCol(col);
  g.SetRow(back_to);
}

// The middle button's copy of the selected block to the cell pressed.
void copy_block(FormEx& w) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  HyouBackup(w);
  const int keep_row = g.Row(), keep_col = g.Col();
  for (int i = 0; i <= w.SentakRetu2 - w.SentakRetu1; ++i)
    for (int j = 0; j <= w.SentakGyou2 - w.SentakGyou1; ++j) {
      const int tc = w.HaritsukeRetu + i, tr = w.HaritsukeGyou + j;
      if (tc >= g.Cols() || tr >= g.Rows() || tc < 0 || tr < 0) continue;
      const int sc = w.SentakRetu1 + i, sr = w.SentakGyou1 + j;
      const TableCell& source = TableCellAt(f.HyouCell, sc, sr);
      g.SetTextMatrix(tr, tc, source.Moji);
      if (source.ZukeiFlag == CellFlag::Yes && sr < g.Rows() && sc < g.Cols()) {
        const Image picture = g.CellPictureAt(sr, sc);
        g.SetRow(tr);
        g.SetCol(tc);
        g.SetCellPicture(picture);
        TableCellRef(f.HyouCell, tc, tr).ZukeiFlag = CellFlag::Yes;
      }
    }
  g.SetRow(keep_row);
  g.SetCol(keep_col);
  SetStatus(w, 2, kHintCopied);
  GridToCell(w);
}

}  // namespace

void FG1_KeyPress(FormEx& w, int& key_ascii) {
  SetStatus(w, 2, "");
  const int code = key_ascii;
  key_ascii = 0;
  HenshuKaishi(w, code);
}

void FG1_KeyDown(FormEx& w, int& key_code, int) {
  Grid& g = *w.FG1;
  const int row = g.Row();
  switch (key_code) {
    case kKeyDelete: HenshuKaishi(w, kKeyBack); break;
    case kKeyInsert:
      if (point_table(w) || row == kMaxRows) return;
      insert_row(w);
      break;
    case kKeyF1:
      if (g.Rows() - 1 <= 1 || point_table(w)) return;
      remove_row(w);
      break;
    case kKeyEscape: HyouModosu(w); break;
    default:
      if (key_code > 127) HenshuKaishi(w, kKeySpace);
      break;
  }
  SetStatus(w, 2, "");
}

void FG1_EnterCell(FormEx& w) {
  Grid& g = *w.FG1;
  w.f.HyouGenGyou = g.Row();
  w.f.HyouGenRetu = g.Col();
  if (g.Row() == g.Rows() - 1) SetStatus(w, 2, kHintLastRow);
}

void FG1_Scroll(FormEx& w) {
  if (w.TxtForEdit->Visible()) w.FG1->SetFocus();
}

void FG1_MouseDown(FormEx& w, int button) {
  Grid& g = *w.FG1;
  w.MouseGyou = g.MouseRow();
  if (button == kRightButton) {
    if (w.f.ui) w.f.ui->PopupMenu(w.form, *w.mnuPopup);
  } else if (button == kMiddleButton) {
    w.HaritsukeRetu = g.MouseCol() <= 0 ? 1 : g.MouseCol();
    w.HaritsukeGyou = g.MouseRow();
  }
}

void FG1_MouseUp(FormEx& w, int button) {
  Grid& g = *w.FG1;
  if (button == kRightButton) {
    if (w.MouseGyou == 0) RetuHabaJidou(w, g.MouseCol());
  } else if (button == kLeftButton) {
    w.SentakRetu1 = g.Col();
    w.SentakRetu2 = g.ColSel();
    w.SentakGyou1 = g.Row();
    w.SentakGyou2 = g.RowSel();
    if (w.SentakRetu1 > w.SentakRetu2) std::swap(w.SentakRetu1, w.SentakRetu2);
    if (w.SentakGyou2 < w.SentakGyou1) std::swap(w.SentakGyou1, w.SentakGyou2);
    SetStatus(w, 2, kHintSelected);
  } else if (button == kMiddleButton) {
    copy_block(w);
  }
}

void TxtForEdit_KeyDown(FormEx& w, int& key_code, int shift) { HenshuKey(w, key_code, shift); }

void TxtForEdit_KeyPress(FormEx&, int& key_ascii) {
  if (key_ascii == kKeyReturn || key_ascii == kKeyEscape) key_ascii = 0;
}

void TxtForEdit_LostFocus(FormEx& w) {
  TextBox& box = *w.TxtForEdit;
  if (!box.Visible()) return;
  HyouBackup(w);
  Grid& g = *w.FG1;
  if (w.HenshuGyou < g.Rows() && w.HenshuRetu < g.Cols()) {
    g.SetTextMatrix(w.HenshuGyou, w.HenshuRetu, box.Text());
    TableCellRef(w.f.HyouCell, w.HenshuRetu, w.HenshuGyou).Moji =
        g.TextMatrix(w.HenshuGyou, w.HenshuRetu);
  }
  box.SetVisible(false);
}

void HenshuKaishi(FormEx& w, int code) {
  Grid& g = *w.FG1;
  TextBox& box = *w.TxtForEdit;
  const std::string& text = g.TextMatrix(g.Row(), g.Col());
  if (code == kKeyReturn) {
    box.SetText(text);
    box.SetSelStart(1000);
    return;
  }
  if ((code >= 0 && code < kKeySpace && code != kKeyBack) || code == 127) return;
  if (code == kKeyBack) {
    box.SetText("");
  } else if (code == kKeySpace) {
    box.SetText(text);
    box.SetSelStart(0);
  } else {
    box.SetText(character_text(code));
    box.SetSelStart(1000);
  }
  if (code == kKeyBack) box.SetSelStart(1000);
  // Over the current cell, as the grid shows it now.
  box.Move(g.Left() + ToPixelsX(w, g.CellLeft()), g.Top() + ToPixelsY(w, g.CellTop()),
           ToPixelsX(w, g.CellWidth()), ToPixelsY(w, g.CellHeight()));
  box.SetVisible(true);
  box.SetFocus();
  w.HenshuRetu = static_cast<std::int16_t>(g.Col());
  w.HenshuGyou = static_cast<std::int16_t>(g.Row());
  w.f.HyouGenGyou = g.Row();
  w.f.HyouGenRetu = g.Col();
}

void HenshuKey(FormEx& w, int key_code, int) {
  Grid& g = *w.FG1;
  switch (key_code) {
    case kKeyEscape:
      w.TxtForEdit->SetVisible(false);
      g.SetFocus();
      break;
    case kKeyReturn:
      g.SetFocus();
      if (g.Col() < g.Cols() - 2) {
        g.SetCol(g.Col() + 1);
      } else if (g.Row() < g.Rows() - 1) {
        g.SetRow(g.Row() + 1);
        g.SetCol(1);
      }
      break;
    case kKeyUp:
      g.SetFocus();
      if (w.f.ui) w.f.ui->DoEvents();
      if (g.Row() > g.FixedRows()) {
        g.SetRow(g.Row() - 1);
        if (!g.RowIsVisible(g.Row())) g.SetTopRow(g.TopRow() - 1);
      }
      break;
    case kKeyDown:
      g.SetFocus();
      if (w.f.ui) w.f.ui->DoEvents();
      if (g.Row() < g.Rows() - 1) {
        g.SetRow(g.Row() + 1);
        if (!g.RowIsVisible(g.Row())) g.SetTopRow(g.TopRow() + 1);
      }
      break;
    default: break;  // Shift, Left, Right and the rest: the box's own
  }
}

void GyouSounyuu(FormEx& w, int r) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  f.HyouGyouSu = g.Rows() - 1;
  ResizeTableRows(f.HyouCell, f.HyouGyouSu);
  ResizeTableRows(f.HyouCellBackup, f.HyouGyouSu);
  if (r + 1 == f.HyouGyouSu) {
    g.SetRow(f.HyouGyouSu);
    TableCellRef(f.HyouCell, 0, r + 1).Takasa = 400;
    g.SetRowHeight(r + 1, 400);
    return;
  }
  for (int q = f.HyouGyouSu; q >= r + 1; --q)
    for (int c = 0; c < kHyouRetuUpper; ++c)
      TableCellRef(f.HyouCell, c, q) = TableCellRef(f.HyouCell, c, q - 1);
  for (int c = 1; c < kHyouRetuUpper; ++c) {
    TableCell& cell = TableCellRef(f.HyouCell, c, r + 1);
    cell.Moji.clear();
    if (cell.ZukeiFlag == CellFlag::Yes) {
      if (c < g.Cols()) {
        g.SetRow(r + 1);
        g.SetCol(c);
        g.SetCellPicture(Image());
      }
      cell.ZukeiFlag = CellFlag::No;
    }
  }
  TableCellRef(f.HyouCell, 0, r + 1).Takasa = 400;
  g.SetRowHeight(r + 1, 400);
  g.SetRow(r);
  f.HyouGenGyou = r;
}

void GyouSakujo(FormEx& w, int r) {
  Form1& f = w.f;
  Grid& g = *w.FG1;
  if (r == 0) return;
  f.HyouGyouSu = g.Rows() - 1;
  const int cols = std::min(f.HyouRetuSu, kHyouRetuUpper - 1);
  for (int c = 1; c <= cols; ++c)
    if (TableCellRef(f.HyouCell, c, r).ZukeiFlag == CellFlag::Yes)
      TableCellRef(f.HyouCell, c, r).ZukeiFlag = CellFlag::No;
  for (int q = r; q <= f.HyouGyouSu; ++q)
    for (int c = 0; c <= cols; ++c)
      TableCellRef(f.HyouCell, c, q) = TableCellRef(f.HyouCell, c, q + 1);
  for (int c = 0; c <= cols; ++c) TableCellRef(f.HyouCell, c, f.HyouGyouSu + 1).Moji.clear();
  g.SetRow(r);
  f.HyouGenGyou = r;
}

// ---- the rows/columns dialog

FormGouREtu::FormGouREtu(FormEx& owner) : w(owner) {
  form.SetCaption("行数・列数");
  form.BorderStyle = 3;
  form.StartUpPosition = 2;
  form.KeyPreview = true;
  form.Move(0, 0, 260, 150);
  auto label = [&](const char* name, const char* caption, int top) {
    Label& l = AddCaptioned<Label>(form, name, caption);
    l.Move(16, top + 3, 70, 20);
  };
  label("Label1", "行　　数", 16);
  TextGyo = &form.Add<TextBox>("TextGyo");
  TextGyo->Move(96, 16, 120, 24);
  TextGyo->InputMethodOff = true;
  TextGyo->SetTabIndex(0);
  label("Label2", "列　　数", 50);
  TextREtu = &form.Add<TextBox>("TextREtu");
  TextREtu->Move(96, 50, 120, 24);
  TextREtu->InputMethodOff = true;
  TextREtu->SetTabIndex(1);
  CmdOK = &AddCaptioned<CommandButton>(form, "CmdOK", "OK");
  CmdOK->Move(30, 88, 90, 28);
  CmdOK->SetTabIndex(2);
  CmdC = &AddCaptioned<CommandButton>(form, "CmdC", "キャンセル");
  CmdC->Move(136, 88, 90, 28);
  CmdC->SetTabIndex(3);

  TextGyo->GotFocus = [this] { TextGyo->SelectAll(); };
  TextREtu->GotFocus = [this] { TextREtu->SelectAll(); };
  TextGyo->KeyDown = [this](int& k, int) {
    if (k == kKeyReturn) TextREtu->SetFocus();
  };
  TextREtu->KeyDown = [this](int& k, int) {
    if (k == kKeyReturn) TextGyo->SetFocus();
  };
  form.KeyPress = [](int& k) {
    if (k == kKeyReturn) k = 0;
  };
  CmdOK->Click = [this] { FormGouREtu_CmdOK_Click(*this); };
  CmdC->Click = [this] {
    GyouRetuKekka = 0;
    HideForm(w.f.ui, form);
  };
}

void FormGouREtu_Load(FormGouREtu& d) {
  d.GyouRetuKekka = 0;
  d.TextGyo->SetText(std::to_string(d.w.f.HyouGyouSu));
  d.TextREtu->SetText(std::to_string(d.w.f.HyouRetuSu));
}

void FormGouREtu_CmdOK_Click(FormGouREtu& d) {
  const double rows = RoundHalfEven(LeadingNumber(d.TextGyo->Text()));
  const double cols = RoundHalfEven(LeadingNumber(d.TextREtu->Text()));
  // A table needs a data row and a data column for its current cell; a count the grid cannot
  // hold is refused and the dialog stays for another.
  if (!(rows >= 1 && rows <= kMaxRows && cols >= 1)) {
    if (d.w.f.ui) d.w.f.ui->MsgBox(kCountRefused, kMbExclamation);
    d.TextGyo->SetFocus();
    return;
  }
  d.w.f.HyouGyouSu = static_cast<std::int32_t>(rows);
  d.w.f.HyouRetuSu = static_cast<std::int32_t>(std::min(cols, 1e6));
  d.GyouRetuKekka = StoredFlag::On;
  HideForm(d.w.f.ui, d.form);
}

void mnuGyoRetSet_Click(FormEx& w) {
  Form1& f = w.f;
  // The dialog's own events run while it is shown, not after it is gone.
  const auto d = LoadThenShowModal<FormGouREtu>(f.ui, w, FormGouREtu_Load);
  if (d->GyouRetuKekka != StoredFlag::On) return;
  Grid& g = *w.FG1;
  f.HyouGenGyou = 1;
  f.HyouGenRetu = 1;
  g.SetRow(1);
  g.SetCol(1);
  if (f.HyouRetuSu > kHyouDataRetuMax) f.HyouRetuSu = kHyouDataRetuMax;
  g.Clear();
  HyouShokika(w);
}

}  // namespace vn
