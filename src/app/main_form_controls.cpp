#include "state/main_form_controls.h"

#include "app/main_layout.h"

#include <vector>

namespace vn {

namespace {

const MainMenuRow kMenus[] = {
    {"mnufile", -1, Member<&MainFormControls::mnufile>(), "", "ファイル(&F)...", true},
    {"mnuF", 0, Member<&MainFormControls::mnuF>(), "mnufile", "ファイルを開く(&O)...", true},
    {"mnuF", 1, Member<&MainFormControls::mnuF>(), "mnufile", "ファイル名を付けて保存(&H)...",
     true},
    {"mnuF", 2, Member<&MainFormControls::mnuF>(), "mnufile", "ファイルの上書き保存(&U)", true},
    {"mnuF", 3, Member<&MainFormControls::mnuF>(), "mnufile", "DWG⇔DXF変換(&C)...", true},
    {"mnuFileSep1", -1, Member<&MainFormControls::mnuFileSep1>(), "mnufile", "-", true},
    {"mnuPrinterWaku", -1, Member<&MainFormControls::mnuPrinterWaku>(), "mnufile", "印刷範囲描画",
     true},
    {"mnuPrinterWakuJ", -1, Member<&MainFormControls::mnuPrinterWakuJ>(), "mnufile",
     "実長印刷範囲描画", true},
    {"mnuHiduke", -1, Member<&MainFormControls::mnuHiduke>(), "mnufile", "日付印刷", true},
    {"mnuHidukeOn", -1, Member<&MainFormControls::mnuHidukeOn>(), "mnuHiduke", "日付印刷する",
     true},
    {"mnuHidukeoff", -1, Member<&MainFormControls::mnuHidukeoff>(), "mnuHiduke", "日付印刷しない",
     true},
    {"mnuFileSep2", -1, Member<&MainFormControls::mnuFileSep2>(), "mnufile", "-", true},
    {"mnuExit", -1, Member<&MainFormControls::mnuExit>(), "mnufile", "終了(&X)", true},
    {"mnuHensyu", -1, Member<&MainFormControls::mnuHensyu>(), "", "編集(&E)", true},
    {"mnuCC", -1, Member<&MainFormControls::mnuCC>(), "mnuHensyu", "画像コピー", true},
    {"mnuSirokuro", -1, Member<&MainFormControls::mnuSirokuro>(), "mnuHensyu", "白黒画像コピー",
     true},
    {"mnuHensyuSep", -1, Member<&MainFormControls::mnuHensyuSep>(), "mnuHensyu", "-", true},
    {"mnuCut", -1, Member<&MainFormControls::mnuCut>(), "mnuHensyu", "図形切取(&N)", true},
    {"mnuZcopy", -1, Member<&MainFormControls::mnuZcopy>(), "mnuHensyu", "図形コピー(&C)", true},
    {"mnuHarituke", -1, Member<&MainFormControls::mnuHarituke>(), "mnuHensyu", "図形貼り付け(&P)",
     true},
    {"mnutext", 0, Member<&MainFormControls::mnutext>(), "mnuHensyu", "-", true},
    {"mnutext", 1, Member<&MainFormControls::mnutext>(), "mnuHensyu", "テキスト", true},
    {"mnutext", 2, Member<&MainFormControls::mnutext>(), "mnuHensyu", "文字外形", true},
    {"mnutext", 3, Member<&MainFormControls::mnutext>(), "mnuHensyu", "矢印文字", true},
    {"mnuZukei", -1, Member<&MainFormControls::mnuZukei>(), "", "図形作図", true},
    {"mnuZu", 0, Member<&MainFormControls::mnuZu>(), "mnuZukei", "角溝カット", true},
    {"mnuZu", 1, Member<&MainFormControls::mnuZu>(), "mnuZukei", "V溝カット", true},
    {"mnuZu", 2, Member<&MainFormControls::mnuZu>(), "mnuZukei", "U溝カット", true},
    {"mnuZu", 3, Member<&MainFormControls::mnuZu>(), "mnuZukei", "-", true},
    {"mnuZu", 4, Member<&MainFormControls::mnuZu>(), "mnuZukei", "図形を四角で囲む", true},
    {"mnuZu", 5, Member<&MainFormControls::mnuZu>(), "mnuZukei", "ハッチング", true},
    {"mnuZu", 6, Member<&MainFormControls::mnuZu>(), "mnuZukei", "円内接正多角形", true},
    {"mnuZu", 7, Member<&MainFormControls::mnuZu>(), "mnuZukei", "円外接正多角形", true},
    {"mnuZu", 8, Member<&MainFormControls::mnuZu>(), "mnuZukei", "不描画四角形", true},
    {"mnuZu", 9, Member<&MainFormControls::mnuZu>(), "mnuZukei", "海老管", true},
    {"mnuZu", 10, Member<&MainFormControls::mnuZu>(), "mnuZukei", "線連結", true},
    {"mnuBuhin", -1, Member<&MainFormControls::mnuBuhin>(), "", "部品", true},
    {"mnutouroku", -1, Member<&MainFormControls::mnutouroku>(), "mnuBuhin", "部品登録...", true},
    {"mnuyobidashi", -1, Member<&MainFormControls::mnuyobidashi>(), "mnuBuhin", "部品呼び出し...",
     true},
    {"mnuSettei", -1, Member<&MainFormControls::mnuSettei>(), "", "設定(&S)", true},
    {"mnuGmenIro", -1, Member<&MainFormControls::mnuGmenIro>(), "mnuSettei", "画面色（黒又は白）",
     true},
    {"mnuR", -1, Member<&MainFormControls::mnuR>(), "mnuSettei", "レーザ選択", true},
    {"mnuMitubisi", -1, Member<&MainFormControls::mnuMitubisi>(), "mnuR", "　　三菱", true},
    {"mnuHV2", -1, Member<&MainFormControls::mnuHV2>(), "mnuR", "　　三菱(HV2-R)", true},
    {"mnu40CFL", -1, Member<&MainFormControls::mnu40CFL>(), "mnuR", "　　三菱(40CF反時計回り)",
     true},
    {"mnuHVP", -1, Member<&MainFormControls::mnuHVP>(), "mnuR", "　　三菱(HVP35CX)", true},
    {"mnuHVPR", -1, Member<&MainFormControls::mnuHVPR>(), "mnuR", "　　三菱(HVP35CX)時計回り",
     true},
    {"mnuSibuya3530", -1, Member<&MainFormControls::mnuSibuya3530>(), "mnuR", "　　渋谷SPL3530C",
     true},
    {"mnuSibuyaHantokei", -1, Member<&MainFormControls::mnuSibuyaHantokei>(), "mnuSibuya3530",
     "反時計回り", true},
    {"mnuSibuyaTokei", -1, Member<&MainFormControls::mnuSibuyaTokei>(), "mnuSibuya3530", "時計周り",
     true},
    {"mnuKomatu", -1, Member<&MainFormControls::mnuKomatu>(), "mnuR", "　こまつTFP3051反時計",
     true},
    {"mnuKomatuSubari", -1, Member<&MainFormControls::mnuKomatuSubari>(), "mnuKomatu", "サブ有り",
     true},
    {"mnuKomatuSubNasi", -1, Member<&MainFormControls::mnuKomatuSubNasi>(), "mnuKomatu", "サブなし",
     true},
    {"mnuKomatuTokeisabunasi", -1, Member<&MainFormControls::mnuKomatuTokeisabunasi>(), "mnuR",
     "　コマツ時計回りサブ無", true},
    {"mnuKomatuTokeiSubari", -1, Member<&MainFormControls::mnuKomatuTokeiSubari>(), "mnuR",
     "　コマツ時計回りサブ有", true},
    {"mnuNC", -1, Member<&MainFormControls::mnuNC>(), "mnuSettei", "NC条件設定...", true},
    {"mnuSetteiSep1", -1, Member<&MainFormControls::mnuSetteiSep1>(), "mnuSettei", "-", true},
    {"mnuWell", -1, Member<&MainFormControls::mnuWell>(), "mnuSettei", "溶接記号(&W)...", true},
    {"mnuDouble", -1, Member<&MainFormControls::mnuDouble>(), "mnuSettei", "多重線除去", true},
    {"mnuSunBai", -1, Member<&MainFormControls::mnuSunBai>(), "mnuSettei", "寸法値変更(&B)", true},
    {"mnuJisun", -1, Member<&MainFormControls::mnuJisun>(), "mnuSettei", "実寸法値に変更(&J)",
     true},
    {"mnuSetteiSep2", -1, Member<&MainFormControls::mnuSetteiSep2>(), "mnuSettei", "-", true},
    {"mnuFont", -1, Member<&MainFormControls::mnuFont>(), "mnuSettei", "フォント(&F),,,", true},
    {"mnuPrinter", -1, Member<&MainFormControls::mnuPrinter>(), "mnuSettei", "プリンター(&P)...",
     true},
    {"mnuMaisu", -1, Member<&MainFormControls::mnuMaisu>(), "mnuSettei", "印刷枚数指定", true},
    {"mnuSonota", -1, Member<&MainFormControls::mnuSonota>(), "", "その他機能", true},
    {"mnuGOUSEIGo", -1, Member<&MainFormControls::mnuGOUSEIGo>(), "mnuSonota", "図形合成", true},
    {"mnuGouseiSet", -1, Member<&MainFormControls::mnuGouseiSet>(), "mnuSonota", "図形合成設定",
     true},
    {"mnuzaiH", -1, Member<&MainFormControls::mnuzaiH>(), "mnuSonota", "材料表作成", true},
    {"mnuTable", -1, Member<&MainFormControls::mnuTable>(), "mnuSonota", "簡易表(&T)...", true},
    {"mnuWaku", -1, Member<&MainFormControls::mnuWaku>(), "mnuSonota", "図面枠作成...", true},
    {"mnuCheckD", -1, Member<&MainFormControls::mnuCheckD>(), "mnuSonota", "同一図形チェック",
     true},
    {"mnuHaikan", -1, Member<&MainFormControls::mnuHaikan>(), "mnuSonota", "配管OFF", true},
    {"mnuMoveOnOFF", -1, Member<&MainFormControls::mnuMoveOnOFF>(), "mnuSonota", "MoveOFF", true},
    {"mnuBmptoAvi", -1, Member<&MainFormControls::mnuBmptoAvi>(), "mnuSonota", "連番bmpからAVI作成",
     true},
    {"mnuKouzai", -1, Member<&MainFormControls::mnuKouzai>(), "", "工業材料(&K)", true},
    {"mnuzai", 0, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "等辺山形鋼...", true},
    {"mnuzai", 1, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "不等辺山形鋼...", true},
    {"mnuzai", 2, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "みぞ形鋼...", true},
    {"mnuzai", 3, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "鋼管...", true},
    {"mnuzai", 4, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "H形鋼...", true},
    {"mnuzai", 5, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "Ｉ ビーム...", true},
    {"mnuzai", 6, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "JISレール...", true},
    {"mnuzai", 7, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "エルボ...", true},
    {"mnuzai", 8, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "六角ボルト...", true},
    {"mnuzai", 9, Member<&MainFormControls::mnuzai>(), "mnuKouzai", "鋼製管フランジ...", true},
    {"mnu3DMenu", -1, Member<&MainFormControls::mnu3DMenu>(), "", "3D(&D)", true},
    {"mnu3D", 0, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "切断(&C)", true},
    {"mnu3D", 1, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "3D回転", true},
    {"mnu3D", 2, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "色分け表示(&I)...", true},
    {"mnu3D", 3, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "見取り図表示", true},
    {"mnu3D", 4, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "3D属性表示", true},
    {"mnu3D", 5, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体距離", true},
    {"mnu3D", 6, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体曲面", true},
    {"mnu3D", 7, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "-", true},
    {"mnu3D", 8, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体点全消去", true},
    {"mnu3D", 9, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "立体図形全消去", true},
    {"mnu3D", 10, Member<&MainFormControls::mnu3D>(), "mnu3DMenu", "回転体の球を展開球に変換",
     true},
    {"mnuhelp", -1, Member<&MainFormControls::mnuhelp>(), "", "Help(&H)", true},
    {"mnuPopup", -1, Member<&MainFormControls::mnuPopup>(), "", "ポップアップ", false},
    {"mnupop", 0, Member<&MainFormControls::mnupop>(), "mnuPopup", "画像コピー", true},
    {"mnupop", 1, Member<&MainFormControls::mnupop>(), "mnuPopup", "白黒画像コピー", true},
    {"mnupop", 2, Member<&MainFormControls::mnupop>(), "mnuPopup", "-", true},
    {"mnupop", 3, Member<&MainFormControls::mnupop>(), "mnuPopup", "図形切り取り", true},
    {"mnupop", 4, Member<&MainFormControls::mnupop>(), "mnuPopup", "図形コピー", true},
    {"mnupop", 5, Member<&MainFormControls::mnupop>(), "mnuPopup", "図形貼り付け", true},
};

template <class T>
T* add_control(Form& form, const MainControlDesign& s) {
  return &form.Add<T>(std::string(s.name), s.index);
}

}  // namespace

std::span<const MainMenuRow> MainMenuRows() { return kMenus; }

std::span<const MainMenuDesign> MainMenuDesigns() {
  static const std::vector<MainMenuDesign> designs = [] {
    std::vector<MainMenuDesign> d;
    for (const MainMenuRow& r : kMenus)
      d.push_back({r.name, r.index, r.parent, r.caption, r.visible});
    return d;
  }();
  return designs;
}

MainFormControls::MainFormControls() {
  Control* frame_ten = nullptr;
  Control* fram_zukei = nullptr;
  for (const MainControlDesign& s : MainControlDesigns()) {
    Control* made = nullptr;
    std::string_view n = s.name;
    switch (s.kind) {
      case MainControlKind::kPictureBox: made = add_control<PictureBox>(form, s); break;
      case MainControlKind::kTextBox:
      case MainControlKind::kMultiLineTextBox: {
        TextBox* t = add_control<TextBox>(form, s);
        t->SetMultiLine(s.kind == MainControlKind::kMultiLineTextBox);
        t->SetText(std::string(s.caption));
        made = t;
        break;
      }
      case MainControlKind::kLabel: {
        Label* l = add_control<Label>(form, s);
        l->SetCaption(std::string(s.caption));
        if (IsPaletteHeading(n)) l->Alignment = 2;  // centred
        made = l;
        break;
      }
      case MainControlKind::kCommandButton: {
        auto* b = add_control<CommandButton>(form, s);
        b->SetCaption(std::string(s.caption));
        made = b;
        break;
      }
      case MainControlKind::kOptionButton: {
        auto* o = add_control<OptionButton>(form, s);
        o->SetCaption(std::string(s.caption));
        o->Style = true;  // graphical: looks like a push button, stays pressed while chosen
        made = o;
        break;
      }
      case MainControlKind::kFrame: {
        auto* fr = add_control<Frame>(form, s);
        if (n == "FrameTen") frame_ten = fr;
        if (n == "FramZukei") fram_zukei = fr;
        made = fr;
        break;
      }
    }
    if (s.parent == MainControlParent::kFrameTen) made->SetContainer(frame_ten);
    if (s.parent == MainControlParent::kFramZukei) made->SetContainer(fram_zukei);
    made->SetVisible(s.visible);
    if (!s.tool_tip.empty()) made->SetToolTipText(std::string(s.tool_tip));
    s.member.bind(*this, made, s.index);
  }
  // Controls the layout leaves at their design places.
  Picmain = &form.Add<PictureBox>("Picmain");
  Picture1 = &form.Add<PictureBox>("Picture1");
  Picture2 = &form.Add<PictureBox>("Picture2");
  TextKazu = &form.Add<TextBox>("TextKazu");
  Label2 = &form.Add<Label>("Label2");
  Timer2 = &form.Add<Timer>("Timer2");
  Picture1->SetVisible(false);
  Picture2->SetVisible(false);
  TextKazu->SetVisible(false);
  Label2->SetVisible(false);
  // The menu bar.
  for (const MainMenuRow& s : kMenus) {
    Menu& m = form.Add<Menu>(std::string(s.name), s.index);
    m.SetCaption(std::string(s.caption));
    m.SetVisible(s.visible);
    if (!s.parent.empty()) m.SetParentMenu(static_cast<Menu*>(form.Find(std::string(s.parent))));
    s.member.bind(*this, &m, s.index);
  }
}

MainFormControls::~MainFormControls() = default;

}  // namespace vn
