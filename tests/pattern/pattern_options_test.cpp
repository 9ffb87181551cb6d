// The option buttons of the flange and the stop plate: which input rows each shows, their
// captions, the boxes it fills or empties, the kind it records and where it puts the focus.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pattern/dialog_harness.h"
#include "pattern/form3.h"
#include "pattern/plate_figures.h"

namespace vn::test::pattern_options_test {
namespace {

// These tests open the pattern dialog, choose the flange or the stop plate from its menu, press an
// option button and read back what the form shows. The first checks visibility, captions, the
// recorded kind and the focus; the second checks which texts an option writes, empties or leaves;
// the third presses the same option again after a row was finished. Boxes and labels are reached
// by the box's name, so the tables can speak of a row by one name. Each case opens the dialog
// anew, and texts or focus have to be set before the press, since the press is what is tested.
class OptionsTest : public PatternDialogHarness {};

// The boxes of the rows the options handle, in their order.
const char* const kRowBoxes[] = {"texta",  "textb", "textd", "textk", "texts", "textc1",
                                 "textf1", "texte", "Textx", "Texty", "Textm", "textkakur"};

// Two of the boxes are members of their own and are picked out here; the rest are found by name
// through PatBox.
TextBox& row_box(Form3& d, const std::string& name) {
  if (name == "textc1") return *d.w->textc1;
  if (name == "textf1") return *d.w->textf1;
  return PatBox(d, name.c_str());
}
// Takes the name of the box, not of the label. A name that is not in the table throws from at(),
// so a new row has to be added here as well as to kRowBoxes.
Label& row_label(Form3& d, const std::string& box) {
  if (box == "textc1") return *d.w->lblc1;
  if (box == "textf1") return *d.w->lblf1;
  static const std::map<std::string, std::string> labels = {
      {"texta", "lbla"}, {"textb", "lblb"},        {"textd", "lbld"}, {"textk", "lblk"},
      {"texts", "lbls"}, {"texte", "lble"},        {"Textx", "lblx"}, {"Texty", "lbly"},
      {"Textm", "lblm"}, {"textkakur", "lblkakur"}};
  return *d.w->labels.at(labels.at(box));
}

// Returns the names of the visible boxes. A box and label that disagree fail here, under the row's
// name, and the box alone then decides whether the row counts as shown.
std::set<std::string> shown_rows(Form3& d) {
  std::set<std::string> out;
  for (const char* b : kRowBoxes) {
    const bool box = row_box(d, b).Visible(), label = row_label(d, b).Visible();
    EXPECT_EQ(box, label) << b;  // a row is shown or hidden as a pair
    if (box) out.insert(b);
  }
  return out;
}

// Captions are listed only where they are checked, and a listed row need not be visible:
// optfkegaki names textc1, which it does not show.
struct OptionCase {
  const char* menu;
  const char* option;
  std::set<std::string> shown;
  std::map<std::string, std::string> captions;  // box -> its label's caption
  bool finish_shown;
  // The kind expected after the press. For optfnon it is 7, the value set beforehand, which means
  // that this option leaves the kind alone.
  double kind;
};

TEST_F(OptionsTest, EachOptionShowsAndCaptionsItsRows) {
  const std::set<std::string> all_but_corner = {"texta", "textb",  "textd",  "textk",
                                                "texts", "textc1", "textf1", "texte",
                                                "Textx", "Texty",  "Textm"};
  std::set<std::string> all = all_but_corner;
  all.insert("textkakur");
  const OptionCase cases[] = {
      {"mnufranji", "optfnon", {"texta", "textb", "Textm"}, {}, false, 7},
      {"mnufranji",
       "optfana",
       {"texta", "textb", "textd", "textk", "textc1", "texte", "Textm"},
       {{"texta", "A外径"},
        {"textb", "B内径"},
        {"textd", "穴のP.C.D."},
        {"textk", "K穴の径"},
        {"textc1", "穴の数"},
        {"texte", "初穴の角度"}},
       true,
       1},
      {"mnufranji",
       "optfkegaki",
       {"texta", "textb", "textk", "texte", "Textx", "Texty", "Textm"},
       {{"textk", "けがきの長さ"},
        {"texte", "けがきの傾き"},
        {"Textx", "ケガキ中心ｘ座標"},
        {"Texty", "ケガキ中心Y座標"},
        {"textc1", "横の穴数"}},
       true,
       3},
      {"mnumawari", "optnon", {"texta", "textb"}, {}, true, 0},
      {"mnumawari",
       "optana",
       all_but_corner,
       {{"textd", "Dのピッチ"},
        {"textk", "K穴の長"},
        {"texts", "S穴の長"},
        {"textc1", "横の穴数"},
        {"textf1", "縦の穴数"},
        {"texte", "Eのピッチ"},
        {"Textx", "ｘ座標"},
        {"Texty", "Y座標"}},
       true,
       1},
      {"mnumawari",
       "Optkaku",
       all,
       {{"textd", "Dのピッチ"},
        {"textk", "角穴の長k"},
        {"texts", "角穴の長s"},
        {"textc1", "横の角穴数"},
        {"textf1", "縦の角穴数"},
        {"texte", "Eのピッチ"},
        {"Textx", "ｘ座標"},
        {"Texty", "Y座標"}},
       true,
       2},
      {"mnumawari",
       "optkegaki",
       all_but_corner,
       {{"textd", "Dのピッチ"},
        {"textk", "けがき長K"},
        {"texts", "けがき長S"},
        {"textc1", "横けがき数"},
        {"textf1", "縦けがき数"},
        {"texte", "Eのピッチ"},
        {"Textx", "けがき始点X"},
        {"Texty", "ケガキ始点Y"}},
       true,
       3},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.option);
    open([&](Form3& d) {
      mnuview_Click(f, d);
      d.w->menu_items.at(c.menu)->Click();
      d.SubShuruiSentaku = 7;  // a kind the option may leave
      // The focus is first put on another box, so finding it on texta afterwards shows that the
      // option moved it there.
      d.w->form.SetFocus(*d.w->Textfile);
      d.w->options.at(c.option)->Press();
      EXPECT_EQ(shown_rows(d), c.shown);
      for (const auto& [box, caption] : c.captions)
        EXPECT_EQ(row_label(d, box).Caption(), caption) << box;
      const bool flange = std::string(c.menu) == "mnufranji";
      // Only the first finish button depends on the option; the one whose name ends in e has to be
      // visible in every case.
      EXPECT_EQ(d.w->figure_buttons.at(flange ? "cmdfranji" : "cmdmawari")->Visible(),
                c.finish_shown);
      EXPECT_TRUE(d.w->figure_buttons.at(flange ? "cmdfranjie" : "cmdmawarie")->Visible());
      EXPECT_EQ(d.SubShuruiSentaku, c.kind);
      EXPECT_EQ(d.w->form.ActiveControl(), &PatBox(d, "texta"));
    });
  }
}

// The boxes an option fills: ケガキサブ takes the length and the centre from A; 穴サブ of the
// flange and 角穴 and ケガキサブ of the stop plate empty the D box, 穴サブ of the stop plate keeps
// it.
TEST_F(OptionsTest, OptionsFillOrEmptyTheirBoxesFromWhatAHoldsNow) {
  struct Case {
    const char* menu;
    const char* option;
    const char* a;
    std::map<std::string, std::string> texts;
  };
  // The length box takes A's text as it stands, while the centre is half of A's number, with a
  // minus for Y: 123.5mm gives the texts 123.5mm, 61.75 and -61.75. An empty A leaves the length
  // empty and both centres 0, without a minus sign.
  const Case cases[] = {
      {"mnufranji",
       "optfkegaki",
       "500",
       {{"textk", "500"}, {"texte", "0"}, {"Textx", "250"}, {"Texty", "-250"}, {"textd", "77"}}},
      {"mnufranji",
       "optfkegaki",
       "123.5mm",
       {{"textk", "123.5mm"}, {"Textx", "61.75"}, {"Texty", "-61.75"}}},
      {"mnufranji",
       "optfkegaki",
       "",
       {{"textk", ""}, {"texte", "0"}, {"Textx", "0"}, {"Texty", "0"}}},
      {"mnufranji", "optfana", "500", {{"textd", ""}, {"textk", "9"}, {"texte", "9"}}},
      {"mnumawari", "optana", "500", {{"textd", "77"}, {"textk", "9"}}},
      {"mnumawari", "Optkaku", "500", {{"textd", ""}, {"textk", "9"}}},
      {"mnumawari", "optkegaki", "500", {{"textd", ""}, {"Textx", "9"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " A=" + c.a);
    open([&](Form3& d) {
      d.w->menu_items.at(c.menu)->Click();
      // Every box gets a text no option would write for these cases, so a 9 found later means the
      // box was left alone.
      for (const char* b : {"textd", "textk", "texte", "Textx", "Texty"}) PatBox(d, b).SetText("9");
      // The D box gets its own mark, 77, so a kept value cannot be mistaken for one copied from
      // another box.
      PatBox(d, "textd").SetText("77");
      // A has to be filled before the press, because the option works from what the box holds at
      // that moment.
      PatBox(d, "texta").SetText(c.a);
      d.w->options.at(c.option)->Press();
      for (const auto& [box, text] : c.texts) EXPECT_EQ(PatBox(d, box.c_str()).Text(), text) << box;
      // The option reads A but must not rewrite it, not even to drop the mm.
      EXPECT_EQ(PatBox(d, "texta").Text(), c.a);
    });
  }
}

// After "入力続" cleared the options, choosing 穴サブ again empties only the P.C.D. box; the other
// boxes keep the last row's texts for the next one.
TEST_F(OptionsTest, ChoosingHolesAgainKeepsTheLastRowsTexts) {
  open([&](Form3& d) {
    d.w->menu_items.at("mnufranji")->Click();
    // The option is pressed before the boxes are filled, since pressing it empties the P.C.D. box.
    d.w->options.at("optfana")->Press();
    PatBox(d, "texta").SetText("500");
    PatBox(d, "textb").SetText("200");
    PatBox(d, "textd").SetText("350");
    PatBox(d, "textk").SetText("30");
    PatBox(d, "texte").SetText("15");
    d.w->textc1->SetText("6");
    // This click takes in the row and clears all three options, but it leaves the texts in their
    // boxes.
    d.w->figure_buttons.at("cmdfranjie")->Click();
    for (const char* o : {"optfnon", "optfana", "optfkegaki"})
      EXPECT_FALSE(d.w->options.at(o)->Value());
    EXPECT_TRUE(d.w->figure_buttons.at("cmdfranji")->Visible());
    // The second press starts with every box filled, so the empty P.C.D. box below is the work of
    // this press or of the click before it, and the other texts have outlived both.
    d.w->options.at("optfana")->Press();
    EXPECT_EQ(PatBox(d, "textd").Text(), "");
    EXPECT_EQ(PatBox(d, "textk").Text(), "30");
    EXPECT_EQ(PatBox(d, "texte").Text(), "15");
    EXPECT_EQ(d.w->textc1->Text(), "6");
    EXPECT_EQ(PatBox(d, "texta").Text(), "500");
  });
}

}  // namespace
}  // namespace vn::test::pattern_options_test
