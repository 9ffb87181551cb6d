// The table editor on the scripted Ui: a fresh plain table, the column fit, the keys of grid and
// edit box, rows inserted and removed, the block copy, the one-level undo, the rows/columns
// dialog, and the openers' modes with what the window hands over when it closes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bom/table_editor.h"
#include "bom/table_window.h"
#include "output/recording_printer.h"
#include "state/form1.h"
#include "state/printing.h"
#include "support/scenario.h"

namespace vn::test::table_editor_test {
namespace {

// 0.995 of a 1920-pixel screen at 15 twips a pixel.
constexpr int kFormHaba = 28656;

class TableEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    PrintVars() = PrintState{};
    PrintVars().PrinterMei = "Office Laser";
    PrintVars().PrinterYoushi = 9;
    PrintVars().PrinterMuki = 2;
    SetPrinterService(&printer);
  }
  void TearDown() override {
    SetPrinterService(nullptr);
    PrintVars() = PrintState{};
  }

  FormEx& open() {
    mnuTable_Click(f);
    FormEx& w = *f.HyouWindow;
    w.FG1->SetFocus();
    Events::Drain();
    return w;
  }
  // A key pressed and released on the window: key down, its character, key up.
  static void key(FormEx& w, int code, int ch = 0) {
    const int left = w.form.DispatchKeyDown(code, 0);
    Events::Drain();
    if (left != 0 && ch != 0) {
      w.form.DispatchKeyPress(ch);
      Events::Drain();
    }
    w.form.DispatchKeyUp(code, 0);
    Events::Drain();
  }
  static void go(FormEx& w, int row, int col) {
    w.FG1->ClickCell(row, col);
    w.FG1->SetFocus();
    Events::Drain();
  }
  // Types a text into a cell through the edit box and commits it with Enter.
  static void edit(FormEx& w, int row, int col, const std::string& text) {
    go(w, row, col);
    key(w, kKeyBack, 8);
    w.TxtForEdit->UserEdited(text, static_cast<int>(text.size()));
    key(w, kKeyReturn, 13);
  }
  static void mouse(FormEx& w, int button, bool down, int row, int col) {
    w.FG1->SetMouseCell(row, col);
    Events::Run([&] {
      if (down) w.FG1->MouseDown(button, 0, 0, 0);
      else w.FG1->MouseUp(button, 0, 0, 0);
    });
  }
  static std::vector<std::string> texts(const Grid& g) {
    std::vector<std::string> out;
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) out.push_back(g.TextMatrix(r, c));
    return out;
  }
  static std::string panel(FormEx& w, int n) { return w.Sbr->PanelText(n); }
  // The cells without the empty rows at the end that the arrays may hold beyond the table.
  static TableCells trimmed(TableCells cells) {
    auto empty_row = [&](std::size_t r) {
      for (const auto& column : cells)
        if (r < column.size() && !(column[r] == TableCell{})) return false;
      return true;
    };
    while (!cells.empty() && cells[0].size() > 1 && empty_row(cells[0].size() - 1))
      for (auto& column : cells) column.pop_back();
    return cells;
  }

  RecordingPrinter printer;
  Scenario s{Scenario::TablesOnly{}};
  Form1& f = *s.f;
};

TEST_F(TableEditor, AFreshPlainTableIsFiveByFiveAndPortrait) {
  FormEx& w = open();
  EXPECT_EQ(s.ui.shown_forms, std::vector<std::string>{"FormEx"});
  EXPECT_EQ(w.form.Caption(), "表");
  EXPECT_TRUE(w.form.Visible());
  EXPECT_EQ(f.HyouMode, kHyouModePlain);
  EXPECT_EQ(f.HyouHyoujiChuu, -1);
  EXPECT_EQ(w.FormHaba, kFormHaba);
  const Grid& g = *w.FG1;
  ASSERT_EQ(g.Rows(), 6);
  ASSERT_EQ(g.Cols(), 6);
  EXPECT_EQ(f.HyouGyouSu, 5);
  EXPECT_EQ(f.HyouRetuSu, 5);
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(g.TextMatrix(0, c), std::to_string(c));
    EXPECT_EQ(g.CellAlignmentAt(0, c), 4) << "centred header " << c;
    EXPECT_EQ(g.ColWidth(c), 1000);
    EXPECT_EQ(g.TextMatrix(c, 0), std::to_string(c));
    EXPECT_EQ(g.RowHeight(c), 400);
    EXPECT_EQ(g.CellAlignmentAt(c, c), 1) << "left, centred vertically";
  }
  EXPECT_EQ(g.RowHeight(0), 300);
  EXPECT_EQ(g.ColWidth(0), 860);  // 0.03 of the window width
  EXPECT_EQ(panel(w, 3), "プリンターOffice Laser / A4-縦印刷");
  EXPECT_EQ(printer.orientation, kOrientationPortrait);
  // The cell array matches the grid.
  EXPECT_EQ(f.HyouCell.size(), 22u);
  EXPECT_EQ(f.HyouCell[3][0].Haba, 1000);
  EXPECT_EQ(f.HyouCell[0][5].Takasa, 400);
  // Closing puts the printer's orientation back and hands nothing over in the plain mode.
  f.HyoudaiZuban = "kept";
  mnuExit_Click(w);
  EXPECT_EQ(f.HyouHyoujiChuu, 0);
  EXPECT_FALSE(w.form.Visible());
  EXPECT_EQ(printer.orientation, kOrientationLandscape);
  EXPECT_EQ(f.HyoudaiZuban, "kept");
}

// A screen wider than 16 bits of twips still gives the window its width.
TEST_F(TableEditor, AWideScreenGivesTheWindowItsWidth) {
  s.ui.screen.width = 2560;
  FormEx& w = open();
  EXPECT_EQ(w.FormHaba, 38208);
  EXPECT_EQ(w.FG1->ColWidth(0), 1146);
  EXPECT_NEAR(w.FG1->FontSize(), 38208 * 0.0006, 1e-2);
}

TEST_F(TableEditor, AnOpenTableIsShownAgainNotMadeAfresh) {
  FormEx& w = open();
  edit(w, 1, 1, "keep");
  mnuTable_Click(f);
  EXPECT_EQ(f.HyouWindow.get(), &w);
  EXPECT_EQ(w.FG1->TextMatrix(1, 1), "keep");
  mnuExit_Click(w);
  mnuTable_Click(f);  // closed: a new empty table
  EXPECT_EQ(f.HyouWindow->FG1->TextMatrix(1, 1), "");
  EXPECT_EQ(HyouCellText(f, 1, 1), "");
}

// The column fit takes the longest text's length in the Japanese code page: a full-width
// character counts 2, a half-width kana 1.
TEST_F(TableEditor, ARightClickOnAHeaderFitsTheColumnToItsLongestText) {
  struct Case {
    std::vector<std::string> texts;
    int bytes;
  };
  const Case cases[] = {
      {{"abc"}, 3},
      {{"図形", "ab"}, 4},
      {{"ｱｲｳ", "x"}, 3},
      {{"", "ab図"}, 4},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    for (std::size_t i = 0; i < c.texts.size(); ++i)
      edit(w, static_cast<int>(i) + 1, 2, c.texts[i]);
    mouse(w, kRightButton, true, 0, 2);
    mouse(w, kRightButton, false, 0, 2);
    const float want =
        static_cast<float>(kFormHaba) * 0.0006f * 160.0f / 13.0f * static_cast<float>(c.bytes);
    EXPECT_EQ(w.FG1->ColWidth(2), static_cast<int>(std::nearbyint(want))) << c.texts[0];
    EXPECT_EQ(f.HyouCell[2][0].Haba, w.FG1->ColWidth(2));
    mnuExit_Click(w);
  }
  EXPECT_FALSE(s.ui.popups_shown.empty());
  EXPECT_EQ(s.ui.popups_shown.back(), "mnuPopup");
}

TEST_F(TableEditor, FittingAnEmptyColumnChangesNothingAndKeepsTheSnapshot) {
  FormEx& w = open();
  edit(w, 1, 1, "before");
  const TableCells snapshot = f.HyouCellBackup;
  mouse(w, kRightButton, true, 0, 3);
  mouse(w, kRightButton, false, 0, 3);
  EXPECT_EQ(w.FG1->ColWidth(3), 1000);
  EXPECT_EQ(f.HyouCellBackup, snapshot);
  // A right click on a data cell only shows the pop-up.
  edit(w, 2, 4, "wide text");
  mouse(w, kRightButton, true, 2, 4);
  mouse(w, kRightButton, false, 2, 4);
  EXPECT_EQ(w.FG1->ColWidth(4), 1000);
}

// The keys of grid and edit box, each from a table whose cell (1, 1) reads "xyz" and the
// current cell is the one named.
TEST_F(TableEditor, KeysOfTheGridAndTheEditBox) {
  struct Press {
    int code, ch;
  };
  struct Case {
    const char* what;
    int row, col;
    std::vector<Press> keys;
    const char* typed;  // put into the box after the keys (nullptr: nothing)
    std::vector<Press> then;
    bool box_visible;
    std::string box_text;
    int caret;
    int want_row, want_col;
    std::string cell_text;  // of the cell where the editing began
  };
  const Case cases[] = {
      {"a letter", 1, 1, {{'A', 'a'}}, nullptr, {}, true, "a", 1, 1, 1, "xyz"},
      {"a full-width letter", 1, 1, {{229, 0x56F3}}, nullptr, {}, true, "図", 1, 1, 1, "xyz"},
      {"Space", 1, 1, {{kKeySpace, ' '}}, nullptr, {}, true, "xyz", 0, 1, 1, "xyz"},
      {"Backspace", 1, 1, {{kKeyBack, 8}}, nullptr, {}, true, "", 0, 1, 1, "xyz"},
      {"Delete", 1, 1, {{kKeyDelete, 0}}, nullptr, {}, true, "", 0, 1, 1, "xyz"},
      {"Enter in the grid", 1, 1, {{kKeyReturn, 13}}, nullptr, {}, false, "xyz", 3, 1, 1, "xyz"},
      {"Esc in the box",
       1,
       1,
       {{kKeyBack, 8}},
       "new",
       {{kKeyEscape, 27}},
       false,
       "new",
       3,
       1,
       1,
       "xyz"},
      {"Enter commits, moves right",
       1,
       1,
       {{kKeyBack, 8}},
       "new",
       {{kKeyReturn, 13}},
       false,
       "new",
       3,
       1,
       2,
       "new"},
      {"Enter wraps at column 4",
       1,
       4,
       {{kKeyBack, 8}},
       "w",
       {{kKeyReturn, 13}},
       false,
       "w",
       1,
       2,
       1,
       "w"},
      {"Enter wraps at column 5",
       1,
       5,
       {{kKeyBack, 8}},
       "w",
       {{kKeyReturn, 13}},
       false,
       "w",
       1,
       2,
       1,
       "w"},
      {"Enter on the last row's wrap",
       5,
       4,
       {{kKeyBack, 8}},
       "z",
       {{kKeyReturn, 13}},
       false,
       "z",
       1,
       5,
       4,
       "z"},
      {"Up on the first row", 1, 2, {{kKeyBack, 8}}, "u", {{kKeyUp, 0}}, false, "u", 1, 1, 2, "u"},
      {"Up", 3, 2, {{kKeyBack, 8}}, "u", {{kKeyUp, 0}}, false, "u", 1, 2, 2, "u"},
      {"Down on the last row",
       5,
       2,
       {{kKeyBack, 8}},
       "d",
       {{kKeyDown, 0}},
       false,
       "d",
       1,
       5,
       2,
       "d"},
      {"Left stays in the box",
       1,
       3,
       {{kKeyBack, 8}},
       "ab",
       {{kKeyLeft, 0}},
       true,
       "ab",
       2,
       1,
       3,
       ""},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    edit(w, 1, 1, "xyz");
    go(w, c.row, c.col);
    for (const Press& p : c.keys) key(w, p.code, p.ch);
    if (c.typed) w.TxtForEdit->UserEdited(c.typed, static_cast<int>(std::string(c.typed).size()));
    for (const Press& p : c.then) key(w, p.code, p.ch);
    const TextBox& box = *w.TxtForEdit;
    EXPECT_EQ(box.Visible(), c.box_visible) << c.what;
    EXPECT_EQ(box.Text(), c.box_text) << c.what;
    EXPECT_EQ(box.SelStart(), c.caret) << c.what;
    EXPECT_EQ(w.FG1->Row(), c.want_row) << c.what;
    EXPECT_EQ(w.FG1->Col(), c.want_col) << c.what;
    EXPECT_EQ(w.FG1->TextMatrix(c.row, c.col), c.cell_text) << c.what;
    EXPECT_EQ(HyouCellText(f, c.col, c.row), c.cell_text) << c.what;
    if (c.box_visible) {
      // The box lies over its cell and has the focus.
      const Grid& g = *w.FG1;
      EXPECT_EQ(box.Left(), g.Left() + (g.CellLeft() + 7) / 15) << c.what;
      EXPECT_EQ(box.Width(), (g.CellWidth() + 7) / 15) << c.what;
      EXPECT_EQ(w.form.ActiveControl(), w.TxtForEdit) << c.what;
    }
    mnuExit_Click(w);
  }
}

// Down out of the visible rows scrolls the grid by one row.
TEST_F(TableEditor, UpAndDownScrollByOneRowAtTheEdgeOfTheGrid) {
  FormEx& w = open();
  Grid& g = *w.FG1;
  g.SetHeight((300 + 3 * 400) / 15);  // the header and three rows
  go(w, 3, 1);
  key(w, kKeyBack, 8);
  key(w, kKeyDown);
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.TopRow(), 2);
  key(w, kKeyBack, 8);
  key(w, kKeyUp);
  key(w, kKeyBack, 8);
  key(w, kKeyUp);
  key(w, kKeyBack, 8);
  key(w, kKeyUp);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.TopRow(), 1);
}

TEST_F(TableEditor, InsertAndF1AddAndRemoveRows) {
  FormEx& w = open();
  for (int r = 1; r <= 5; ++r) edit(w, r, 1, "r" + std::to_string(r));
  Grid& g = *w.FG1;
  // Insert below row 2: an empty row 3, the rows below move down.
  go(w, 2, 3);
  SetStatus(w, 2, "hint");
  key(w, kKeyInsert);
  EXPECT_EQ(panel(w, 2), "");
  ASSERT_EQ(g.Rows(), 7);
  EXPECT_EQ(f.HyouGyouSu, 6);
  EXPECT_EQ(g.TextMatrix(3, 1), "");
  EXPECT_EQ(g.TextMatrix(4, 1), "r3");
  EXPECT_EQ(g.TextMatrix(6, 0), "6");
  EXPECT_EQ(g.RowHeight(3), 400);
  EXPECT_EQ(HyouCellText(f, 1, 6), "r5");
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);
  // Insert on the last row adds an empty last row.
  go(w, 6, 1);
  key(w, kKeyInsert);
  EXPECT_EQ(f.HyouGyouSu, 7);
  EXPECT_EQ(g.TextMatrix(7, 1), "");
  // F1 on a middle row moves the rows below up.
  go(w, 3, 1);
  key(w, kKeyF1);
  EXPECT_EQ(f.HyouGyouSu, 6);
  EXPECT_EQ(g.TextMatrix(3, 1), "r3");
  EXPECT_EQ(HyouCellText(f, 1, 5), "r5");
  EXPECT_EQ(g.Row(), 3);
  // F1 on the last row removes it and goes one row up.
  go(w, 6, 2);
  key(w, kKeyF1);
  EXPECT_EQ(f.HyouGyouSu, 5);
  EXPECT_EQ(g.Row(), 5);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.TextMatrix(5, 1), "r5");
}

TEST_F(TableEditor, RefusedRowKeysDoNothingAtAll) {
  struct Case {
    const char* what;
    int rows;
    std::uint8_t mode;
    int row;
    int code;
  };
  const Case cases[] = {
      {"Insert on row 9999", 9999, kHyouModePlain, 9999, kKeyInsert},
      {"F1 with one data row", 1, kHyouModePlain, 1, kKeyF1},
      {"Insert in the point table", 5, kHyouModePoints, 2, kKeyInsert},
      {"F1 in the point table", 5, kHyouModePoints, 2, kKeyF1},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    f.HyouGyouSu = c.rows;
    HyouShokika(w);
    f.HyouMode = c.mode;
    go(w, c.row, 1);
    SetStatus(w, 2, "hint");
    const TableCells before = f.HyouCellBackup;
    key(w, c.code);
    EXPECT_EQ(w.FG1->Rows(), c.rows + 1) << c.what;
    EXPECT_EQ(panel(w, 2), "hint") << c.what;
    EXPECT_EQ(f.HyouCellBackup, before) << c.what;
    f.HyouMode = kHyouModePlain;
    mnuExit_Click(w);
  }
}

// A 2 x 3 block dropped near the right and bottom edges copies the part that fits, pictures
// with their flags.
TEST_F(TableEditor, TheMiddleButtonCopiesTheSelectedBlock) {
  FormEx& w = open();
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) edit(w, r, c, std::to_string(r) + std::to_string(c));
  Grid& g = *w.FG1;
  Image dot;
  dot.width = dot.height = 1;
  dot.pixels = {0x00FF00};
  g.SetRow(1);
  g.SetCol(1);
  g.SetCellPicture(dot);
  f.HyouCell[1][1].ZukeiFlag = CellFlag::Yes;
  // The block from (3, 2) back to (1, 1): the corners are put in order.
  g.SetSelection(3, 2, 1, 1);
  mouse(w, kLeftButton, false, 1, 1);
  EXPECT_EQ(panel(w, 2), "選択した。中マウスで貼り付け");
  EXPECT_EQ(w.SentakRetu1, 1);
  EXPECT_EQ(w.SentakRetu2, 2);
  EXPECT_EQ(w.SentakGyou1, 1);
  EXPECT_EQ(w.SentakGyou2, 3);
  mouse(w, kMiddleButton, true, 4, 5);
  mouse(w, kMiddleButton, false, 4, 5);
  EXPECT_EQ(panel(w, 2), "コピーした");
  EXPECT_EQ(g.TextMatrix(4, 5), "11");
  EXPECT_EQ(g.TextMatrix(5, 5), "21");
  EXPECT_EQ(HyouCellText(f, 5, 5), "21");
  EXPECT_EQ(g.CellPictureAt(4, 5), dot);
  EXPECT_EQ(f.HyouCell[5][4].ZukeiFlag, -1);
  EXPECT_EQ(f.HyouCell[5][5].ZukeiFlag, 0);
  EXPECT_EQ(g.Cols(), 6);  // nothing beyond the grid
  EXPECT_EQ(g.Rows(), 6);
  // A press on the header column drops into column 1.
  mouse(w, kMiddleButton, true, 4, 0);
  mouse(w, kMiddleButton, false, 4, 0);
  EXPECT_EQ(g.TextMatrix(4, 1), "11");
  EXPECT_EQ(g.TextMatrix(5, 2), "22");
}

TEST_F(TableEditor, BeforeAnySelectionTheMiddleButtonCopiesTheCornerCell) {
  FormEx& w = open();
  edit(w, 2, 2, "gone");
  mouse(w, kMiddleButton, true, 2, 2);
  mouse(w, kMiddleButton, false, 2, 2);
  EXPECT_EQ(w.FG1->TextMatrix(2, 2), "");
}

// Every changing operation takes the snapshot first: Esc restores the table before it, and a
// second Esc the same again.
TEST_F(TableEditor, EscUndoesTheLastChangeAndAgainTheSame) {
  struct Case {
    const char* what;
    std::function<void(FormEx&)> change;
  };
  const Case cases[] = {
      {"commit", [](FormEx& w) { edit(w, 2, 2, "changed"); }},
      {"insert",
       [](FormEx& w) {
         go(w, 2, 1);
         key(w, kKeyInsert);
       }},
      {"F1",
       [](FormEx& w) {
         go(w, 3, 1);
         key(w, kKeyF1);
       }},
      {"F1 on the last row",
       [](FormEx& w) {
         go(w, 5, 1);
         key(w, kKeyF1);
       }},
      {"block copy",
       [](FormEx& w) {
         w.FG1->SetSelection(1, 1, 2, 2);
         mouse(w, kLeftButton, false, 1, 1);
         mouse(w, kMiddleButton, true, 3, 3);
         mouse(w, kMiddleButton, false, 3, 3);
       }},
      {"column fit",
       [](FormEx& w) {
         mouse(w, kRightButton, true, 0, 1);
         mouse(w, kRightButton, false, 0, 1);
       }},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    for (int r = 1; r <= 5; ++r) edit(w, r, 1, "row " + std::to_string(r));
    go(w, 4, 3);
    const std::vector<std::string> grid_before = texts(*w.FG1);
    const TableCells cells_before = f.HyouCell;
    c.change(w);
    EXPECT_TRUE(texts(*w.FG1) != grid_before || f.HyouCell != cells_before) << c.what;
    for (int again = 0; again < 2; ++again) {
      go(w, 1, 1);
      key(w, kKeyEscape, 27);
      EXPECT_EQ(texts(*w.FG1), grid_before) << c.what << " " << again;
      EXPECT_TRUE(trimmed(f.HyouCell) == trimmed(cells_before)) << c.what << " " << again;
      EXPECT_EQ(f.HyouGyouSu, 5) << c.what;
      EXPECT_EQ(w.FG1->ColWidth(1), 1000) << c.what;
    }
    mnuExit_Click(w);
  }
}

TEST_F(TableEditor, TheFontSizesChangeOnlyTheFont) {
  FormEx& w = open();
  struct Case {
    std::function<void(FormEx&)> item;
    double points;
  };
  const Case cases[] = {{mnuMojiDai_Click, kFormHaba * 0.0008},
                        {mnuMojiS_Click, kFormHaba * 0.00045},
                        {mnuMoniM_Click, kFormHaba * 0.0006}};
  for (const Case& c : cases) {
    c.item(w);
    EXPECT_NEAR(w.FG1->FontSize(), c.points, 1e-2);
    EXPECT_EQ(w.FG1->ColWidth(1), 1000);
    EXPECT_EQ(w.FG1->RowHeight(1), 400);
  }
}

TEST_F(TableEditor, TheRowsAndColumnsDialogMakesAnEmptyPlainTable) {
  struct Case {
    const char* rows;
    const char* cols;
    bool ok;
    int want_rows, want_cols;
    bool refused;
  };
  const Case cases[] = {
      {"3", "25", true, 3, 20, false}, {"7.5", "2", true, 8, 2, false},
      {"3", "4", false, 5, 5, false},  // cancel
      {"0", "4", true, 5, 5, true},    {"3", "0", true, 5, 5, true},
      {"abc", "4", true, 5, 5, true},  {"-2", "4", true, 5, 5, true},
  };
  for (const Case& c : cases) {
    FormEx& w = open();
    edit(w, 2, 1, "old");
    go(w, 4, 4);
    const std::size_t shown = s.ui.messages.size();
    s.ui.AnswerModal([&](Form& dialog) {
      EXPECT_EQ(dialog.Caption(), "行数・列数");
      auto* rows = dynamic_cast<TextBox*>(dialog.Find("TextGyo"));
      auto* cols = dynamic_cast<TextBox*>(dialog.Find("TextREtu"));
      ASSERT_TRUE(rows && cols);
      EXPECT_EQ(rows->Text(), "5");
      EXPECT_EQ(cols->Text(), "5");
      rows->SetText(c.rows);
      cols->SetText(c.cols);
      static_cast<CommandButton*>(dialog.Find(c.ok ? "CmdOK" : "CmdC"))->Press();
    });
    Events::Run([&] { mnuGyoRetSet_Click(w); });
    EXPECT_EQ(f.HyouGyouSu, c.want_rows) << c.rows << "," << c.cols;
    EXPECT_EQ(f.HyouRetuSu, c.want_cols) << c.rows << "," << c.cols;
    EXPECT_EQ(w.FG1->Rows(), c.want_rows + 1);
    EXPECT_EQ(w.FG1->Cols(), c.want_cols + 1);
    const bool fresh = c.ok && !c.refused;
    EXPECT_EQ(w.FG1->TextMatrix(2, 1), fresh ? "" : "old") << c.rows << "," << c.cols;
    if (fresh) {
      EXPECT_EQ(w.FG1->Row(), 1);
      EXPECT_EQ(w.FG1->Col(), 1);
    }
    EXPECT_EQ(s.ui.messages.size(), shown + (c.refused ? 1 : 0)) << c.rows << "," << c.cols;
    mnuExit_Click(w);
  }
}

// Each opener sets its own mode: a plain or moving-figure table opened after a drawing-frame
// table hands nothing over when it closes.
TEST_F(TableEditor, OnlyTheDrawingFrameTableHandsOverTheTitleBlock) {
  s.ui.AnswerModal([](Form& form) {
    auto* ex = dynamic_cast<Grid*>(form.Find("FG1"));
    ASSERT_NE(ex, nullptr);
  });
  f.HyouMode = kHyouModeFrame;
  // The frame table's cells as its layout lays them; the layout itself comes with the layouts.
  FormExShowModal(f);
  EXPECT_EQ(f.HyouHyoujiChuu, 0);  // a modal editor is closed when it returns
  f.BuhinHyouKazu = 3;
  f.HyoudaiZuban = "D-100";
  f.HyoudaiMeishou1 = "name";
  FormExShowMoving(f);
  FormEx& moving = *f.HyouWindow;
  EXPECT_EQ(f.HyouMode, kHyouModeMoving);
  EXPECT_TRUE(moving.form.Visible());
  mnuExit_Click(moving);
  EXPECT_EQ(f.HyoudaiZuban, "D-100");
  EXPECT_EQ(f.HyoudaiMeishou1, "name");
  EXPECT_EQ(f.BuhinHyouKazu, 3);
  // A moving-figure table is not opened over a loaded editor.
  FormEx& plain = open();
  FormExShowMoving(f);
  EXPECT_EQ(f.HyouMode, kHyouModePlain);
  EXPECT_EQ(f.HyouWindow.get(), &plain);
}

TEST_F(TableEditor, TheDrawingFrameTableHandsOverItsItemsAndTitles) {
  s.ui.AnswerModal([&](Form&) {
    FormEx& w = *f.HyouWindow;
    f.HyouRetuSu = 8;
    f.HyouGyouSu = 5;
    HyouShokika(w);
    const char* row1[] = {"名称1", "会社1", "D-1", "1", "ボルト", "SS400", "4", ""};
    const char* row2[] = {"名称2", "会社2", "", "2", "", "", "", "memo"};
    const char* row3[] = {"", "", "", "3", "ナット", "", "8", ""};
    for (int c = 1; c <= 8; ++c) {
      w.FG1->SetTextMatrix(1, c, row1[c - 1]);
      w.FG1->SetTextMatrix(2, c, row2[c - 1]);
      w.FG1->SetTextMatrix(3, c, row3[c - 1]);
    }
    GridToCell(w);
  });
  f.HyouMode = kHyouModeFrame;
  FormExShowModal(f);
  ASSERT_EQ(f.BuhinHyouKazu, 3);  // the last filled item name; the empty one above stays
  ASSERT_EQ(f.BuhinHyou.size(), 4u);
  EXPECT_EQ(f.BuhinHyou[0].Hinmei, "ボルト");
  EXPECT_EQ(f.BuhinHyou[0].Zaishitsu, "SS400");
  EXPECT_EQ(f.BuhinHyou[0].Kosuu, "4");
  EXPECT_EQ(f.BuhinHyou[1].Hinmei, "");
  EXPECT_EQ(f.BuhinHyou[1].Tekiyou, "memo");
  EXPECT_EQ(f.BuhinHyou[2].Fugou, "3");
  EXPECT_EQ(f.HyoudaiZuban, "D-1");
  EXPECT_EQ(f.HyoudaiMeishou1, "名称1");
  EXPECT_EQ(f.HyoudaiMeishou2, "名称2");
  EXPECT_EQ(f.HyoudaiKaisha1, "会社1");
  EXPECT_EQ(f.HyoudaiKaisha2, "会社2");
}

TEST_F(TableEditor, ThePointTableFillsBlock210) {
  f.Textx->SetText("2");
  f.Texty->SetText("3");
  f.Block3DTable[210].Chouten[50].X = 99;  // cleared first
  s.ui.AnswerModal([&](Form&) {
    FormEx& w = *f.HyouWindow;
    f.HyouRetuSu = 3;
    f.HyouGyouSu = 6;
    HyouShokika(w);
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 3; ++c) w.FG1->SetTextMatrix(r, c, std::to_string(10 * r + c));
    w.FG1->SetTextMatrix(2, 3, "x");  // not a number: 0
    GridToCell(w);
  });
  FormExShowPoints(f);
  const Block3DRecord& b = f.Block3DTable[210];
  EXPECT_EQ(b.Chouten[0].X, 2);
  EXPECT_EQ(b.Chouten[0].Y, 3);
  EXPECT_EQ(b.Chouten[1].X, 11);
  EXPECT_EQ(b.Chouten[1].Y, 21);
  EXPECT_EQ(b.Chouten[1].Z, 31);
  EXPECT_EQ(b.Chouten[3].Y, 0);
  EXPECT_EQ(b.Chouten[22].X, 42);
  EXPECT_EQ(b.Chouten[23].Z, 63);
  EXPECT_EQ(b.Chouten[50].X, 0);
}

TEST_F(TableEditor, EnteringTheLastRowShowsTheRowKeys) {
  FormEx& w = open();
  w.FG1->ClickCell(5, 2);
  EXPECT_EQ(panel(w, 2), "行を増は[Insert],減は[F1]");
  EXPECT_EQ(f.HyouGenGyou, 5);
  EXPECT_EQ(f.HyouGenRetu, 2);
  key(w, 'Q');  // any key in the grid empties the hint
  EXPECT_EQ(panel(w, 2), "");
}

}  // namespace
}  // namespace vn::test::table_editor_test
