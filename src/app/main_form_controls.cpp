#include "state/main_form_controls.h"

#include "app/main_layout.h"

namespace vn {

namespace {

const MainMenuDesign kMenus[] = {
    {"mnufile", -1, "", "ファイル(&F)...", true},
    {"mnuF", 0, "mnufile", "ファイルを開く(&O)...", true},
    {"mnuF", 1, "mnufile", "ファイル名を付けて保存(&H)...", true},
    {"mnuF", 2, "mnufile", "ファイルの上書き保存(&U)", true},
    {"mnuF", 3, "mnufile", "DWG⇔DXF変換(&C)...", true},
    {"mnuFileSep1", -1, "mnufile", "-", true},
    {"mnuPrinterWaku", -1, "mnufile", "印刷範囲描画", true},
    {"mnuPrinterWakuJ", -1, "mnufile", "実長印刷範囲描画", true},
    {"mnuHiduke", -1, "mnufile", "日付印刷", true},
    {"mnuHidukeOn", -1, "mnuHiduke", "日付印刷する", true},
    {"mnuHidukeoff", -1, "mnuHiduke", "日付印刷しない", true},
    {"mnuFileSep2", -1, "mnufile", "-", true},
    {"mnuExit", -1, "mnufile", "終了(&X)", true},
    {"mnuHensyu", -1, "", "編集(&E)", true},
    {"mnuCC", -1, "mnuHensyu", "画像コピー", true},
    {"mnuSirokuro", -1, "mnuHensyu", "白黒画像コピー", true},
    {"mnuHensyuSep", -1, "mnuHensyu", "-", true},
    {"mnuCut", -1, "mnuHensyu", "図形切取(&N)", true},
    {"mnuZcopy", -1, "mnuHensyu", "図形コピー(&C)", true},
    {"mnuHarituke", -1, "mnuHensyu", "図形貼り付け(&P)", true},
    {"mnutext", 0, "mnuHensyu", "-", true},
    {"mnutext", 1, "mnuHensyu", "テキスト", true},
    {"mnutext", 2, "mnuHensyu", "文字外形", true},
    {"mnutext", 3, "mnuHensyu", "矢印文字", true},
    {"mnuZukei", -1, "", "図形作図", true},
    {"mnuZu", 0, "mnuZukei", "角溝カット", true},
    {"mnuZu", 1, "mnuZukei", "V溝カット", true},
    {"mnuZu", 2, "mnuZukei", "U溝カット", true},
    {"mnuZu", 3, "mnuZukei", "-", true},
    {"mnuZu", 4, "mnuZukei", "図形を四角で囲む", true},
    {"mnuZu", 5, "mnuZukei", "ハッチング", true},
    {"mnuZu", 6, "mnuZukei", "円内接正多角形", true},
    {"mnuZu", 7, "mnuZukei", "円外接正多角形", true},
    {"mnuZu", 8, "mnuZukei", "不描画四角形", true},
    {"mnuZu", 9, "mnuZukei", "海老管", true},
    {"mnuZu", 10, "mnuZukei", "線連結", true},
    {"mnuBuhin", -1, "", "部品", true},
    {"mnutouroku", -1, "mnuBuhin", "部品登録...", true},
    {"mnuyobidashi", -1, "mnuBuhin", "部品呼び出し...", true},
    {"mnuSettei", -1, "", "設定(&S)", true},
    {"mnuGmenIro", -1, "mnuSettei", "画面色（黒又は白）", true},
    {"mnuR", -1, "mnuSettei", "レーザ選択", true},
    {"mnuMitubisi", -1, "mnuR", "　　三菱", true},
    {"mnuHV2", -1, "mnuR", "　　三菱(HV2-R)", true},
    {"mnu40CFL", -1, "mnuR", "　　三菱(40CF反時計回り)", true},
    {"mnuHVP", -1, "mnuR", "　　三菱(HVP35CX)", true},
    {"mnuHVPR", -1, "mnuR", "　　三菱(HVP35CX)時計回り", true},
    {"mnuSibuya3530", -1, "mnuR", "　　渋谷SPL3530C", true},
    {"mnuSibuyaHantokei", -1, "mnuSibuya3530", "反時計回り", true},
    {"mnuSibuyaTokei", -1, "mnuSibuya3530", "時計周り", true},
    {"mnuKomatu", -1, "mnuR", "　こまつTFP3051反時計", true},
    {"mnuKomatuSubari", -1, "mnuKomatu", "サブ有り", true},
    {"mnuKomatuSubNasi", -1, "mnuKomatu", "サブなし", true},
    {"mnuKomatuTokeisabunasi", -1, "mnuR", "　コマツ時計回りサブ無", true},
    {"mnuKomatuTokeiSubari", -1, "mnuR", "　コマツ時計回りサブ有", true},
    {"mnuNC", -1, "mnuSettei", "NC条件設定...", true},
    {"mnuSetteiSep1", -1, "mnuSettei", "-", true},
    {"mnuWell", -1, "mnuSettei", "溶接記号(&W)...", true},
    {"mnuDouble", -1, "mnuSettei", "多重線除去", true},
    {"mnuSunBai", -1, "mnuSettei", "寸法値変更(&B)", true},
    {"mnuJisun", -1, "mnuSettei", "実寸法値に変更(&J)", true},
    {"mnuSetteiSep2", -1, "mnuSettei", "-", true},
    {"mnuFont", -1, "mnuSettei", "フォント(&F),,,", true},
    {"mnuPrinter", -1, "mnuSettei", "プリンター(&P)...", true},
    {"mnuMaisu", -1, "mnuSettei", "印刷枚数指定", true},
    {"mnuSonota", -1, "", "その他機能", true},
    {"mnuGOUSEIGo", -1, "mnuSonota", "図形合成", true},
    {"mnuGouseiSet", -1, "mnuSonota", "図形合成設定", true},
    {"mnuzaiH", -1, "mnuSonota", "材料表作成", true},
    {"mnuTable", -1, "mnuSonota", "簡易表(&T)...", true},
    {"mnuWaku", -1, "mnuSonota", "図面枠作成...", true},
    {"mnuCheckD", -1, "mnuSonota", "同一図形チェック", true},
    {"mnuHaikan", -1, "mnuSonota", "配管OFF", true},
    {"mnuMoveOnOFF", -1, "mnuSonota", "MoveOFF", true},
    {"mnuBmptoAvi", -1, "mnuSonota", "連番bmpからAVI作成", true},
    {"mnuKouzai", -1, "", "工業材料(&K)", true},
    {"mnuzai", 0, "mnuKouzai", "等辺山形鋼...", true},
    {"mnuzai", 1, "mnuKouzai", "不等辺山形鋼...", true},
    {"mnuzai", 2, "mnuKouzai", "みぞ形鋼...", true},
    {"mnuzai", 3, "mnuKouzai", "鋼管...", true},
    {"mnuzai", 4, "mnuKouzai", "H形鋼...", true},
    {"mnuzai", 5, "mnuKouzai", "Ｉ ビーム...", true},
    {"mnuzai", 6, "mnuKouzai", "JISレール...", true},
    {"mnuzai", 7, "mnuKouzai", "エルボ...", true},
    {"mnuzai", 8, "mnuKouzai", "六角ボルト...", true},
    {"mnuzai", 9, "mnuKouzai", "鋼製管フランジ...", true},
    {"mnu3DMenu", -1, "", "3D(&D)", true},
    {"mnu3D", 0, "mnu3DMenu", "切断(&C)", true},
    {"mnu3D", 1, "mnu3DMenu", "3D回転", true},
    {"mnu3D", 2, "mnu3DMenu", "色分け表示(&I)...", true},
    {"mnu3D", 3, "mnu3DMenu", "見取り図表示", true},
    {"mnu3D", 4, "mnu3DMenu", "3D属性表示", true},
    {"mnu3D", 5, "mnu3DMenu", "立体距離", true},
    {"mnu3D", 6, "mnu3DMenu", "立体曲面", true},
    {"mnu3D", 7, "mnu3DMenu", "-", true},
    {"mnu3D", 8, "mnu3DMenu", "立体点全消去", true},
    {"mnu3D", 9, "mnu3DMenu", "立体図形全消去", true},
    {"mnu3D", 10, "mnu3DMenu", "回転体の球を展開球に変換", true},
    {"mnuhelp", -1, "", "Help(&H)", true},
    {"mnuPopup", -1, "", "ポップアップ", false},
    {"mnupop", 0, "mnuPopup", "画像コピー", true},
    {"mnupop", 1, "mnuPopup", "白黒画像コピー", true},
    {"mnupop", 2, "mnuPopup", "-", true},
    {"mnupop", 3, "mnuPopup", "図形切り取り", true},
    {"mnupop", 4, "mnuPopup", "図形コピー", true},
    {"mnupop", 5, "mnuPopup", "図形貼り付け", true},
};

template <class T>
T* add_control(Form& form, const MainControlDesign& s) {
  return &form.Add<T>(std::string(s.name), s.index);
}

}  // namespace

std::span<const MainMenuDesign> MainMenuDesigns() { return kMenus; }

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
  }
  // Typed handles of the placed controls.
  Text1 = static_cast<TextBox*>(form.Find("Text1"));
  lblStatus = static_cast<Label*>(form.Find("lblStatus"));
  Lblfont = static_cast<Label*>(form.Find("Lblfont"));
  TextMoji = static_cast<TextBox*>(form.Find("TextMoji"));
  Lblx3 = static_cast<Label*>(form.Find("Lblx3"));
  lblxx = static_cast<Label*>(form.Find("lblxx"));
  Lbly3 = static_cast<Label*>(form.Find("Lbly3"));
  Textx3 = static_cast<TextBox*>(form.Find("Textx3"));
  Textbun = static_cast<TextBox*>(form.Find("Textbun"));
  Texty3 = static_cast<TextBox*>(form.Find("Texty3"));
  Lblx2 = static_cast<Label*>(form.Find("Lblx2"));
  Lbly2 = static_cast<Label*>(form.Find("Lbly2"));
  Textx2 = static_cast<TextBox*>(form.Find("Textx2"));
  Texty2 = static_cast<TextBox*>(form.Find("Texty2"));
  Lblofsetx = static_cast<Label*>(form.Find("Lblofsetx"));
  lblx = static_cast<Label*>(form.Find("lblx"));
  Lblkaisu = static_cast<Label*>(form.Find("Lblkaisu"));
  lbly = static_cast<Label*>(form.Find("lbly"));
  lblk = static_cast<Label*>(form.Find("lblk"));
  lblr = static_cast<Label*>(form.Find("lblr"));
  Textx = static_cast<TextBox*>(form.Find("Textx"));
  Texty = static_cast<TextBox*>(form.Find("Texty"));
  textk = static_cast<TextBox*>(form.Find("textk"));
  Textr = static_cast<TextBox*>(form.Find("Textr"));
  CmdUwagaki = static_cast<CommandButton*>(form.Find("CmdUwagaki"));
  lblKazu = static_cast<Label*>(form.Find("lblKazu"));
  CmdNest = static_cast<CommandButton*>(form.Find("CmdNest"));
  cmdirohenkan = static_cast<CommandButton*>(form.Find("cmdirohenkan"));
  CmdEnkesu = static_cast<CommandButton*>(form.Find("CmdEnkesu"));
  Cmdirokesu = static_cast<CommandButton*>(form.Find("Cmdirokesu"));
  CmdTenKesu = static_cast<CommandButton*>(form.Find("CmdTenKesu"));
  CmdhasenKesu = static_cast<CommandButton*>(form.Find("CmdhasenKesu"));
  CmdBlockTen = static_cast<CommandButton*>(form.Find("CmdBlockTen"));
  CmdPkesu = static_cast<CommandButton*>(form.Find("CmdPkesu"));
  CmdBlock = static_cast<CommandButton*>(form.Find("CmdBlock"));
  cmdzuum = static_cast<CommandButton*>(form.Find("cmdzuum"));
  cmdall = static_cast<CommandButton*>(form.Find("cmdall"));
  FrameTen = static_cast<Frame*>(form.Find("FrameTen"));
  cmdCls = static_cast<CommandButton*>(form.Find("cmdCls"));
  cmdKesu = static_cast<CommandButton*>(form.Find("cmdKesu"));
  CmdsunpouKesu = static_cast<CommandButton*>(form.Find("CmdsunpouKesu"));
  CmdTextkesu = static_cast<CommandButton*>(form.Find("CmdTextkesu"));
  Cmd3d = static_cast<CommandButton*>(form.Find("Cmd3d"));
  Cmdgroopkaijo = static_cast<CommandButton*>(form.Find("Cmdgroopkaijo"));
  Cmdgroop = static_cast<CommandButton*>(form.Find("Cmdgroop"));
  CmdGamenSentak = static_cast<CommandButton*>(form.Find("CmdGamenSentak"));
  cmdHani = static_cast<CommandButton*>(form.Find("cmdHani"));
  cmdHaniigai = static_cast<CommandButton*>(form.Find("cmdHaniigai"));
  cmdNozoku = static_cast<CommandButton*>(form.Find("cmdNozoku"));
  cmdTuika = static_cast<CommandButton*>(form.Find("cmdTuika"));
  cmdFukum = static_cast<CommandButton*>(form.Find("cmdFukum"));
  OptNoten = static_cast<OptionButton*>(form.Find("OptNoten"));
  OptKouten = static_cast<OptionButton*>(form.Find("OptKouten"));
  OptTanten = static_cast<OptionButton*>(form.Find("OptTanten"));
  Optencyu = static_cast<OptionButton*>(form.Find("Optencyu"));
  Optsessen = static_cast<OptionButton*>(form.Find("Optsessen"));
  OptT = static_cast<OptionButton*>(form.Find("OptT"));
  FramZukei = static_cast<Frame*>(form.Find("FramZukei"));
  Label1 = static_cast<Label*>(form.Find("Label1"));
  OptH = static_cast<OptionButton*>(form.Find("OptH"));
  OptV = static_cast<OptionButton*>(form.Find("OptV"));
  OptK = static_cast<OptionButton*>(form.Find("OptK"));
  Optsen = static_cast<OptionButton*>(form.Find("Optsen"));
  Opten = static_cast<OptionButton*>(form.Find("Opten"));
  Optsenbun = static_cast<OptionButton*>(form.Find("Optsenbun"));
  Optenko = static_cast<OptionButton*>(form.Find("Optenko"));
  Optdaen = static_cast<OptionButton*>(form.Find("Optdaen"));
  Optten = static_cast<OptionButton*>(form.Find("Optten"));
  OptTenbunkatu = static_cast<OptionButton*>(form.Find("OptTenbunkatu"));
  Optheikou = static_cast<OptionButton*>(form.Find("Optheikou"));
  Optsuisen = static_cast<OptionButton*>(form.Find("Optsuisen"));
  Optshikaku = static_cast<OptionButton*>(form.Find("Optshikaku"));
  Optcyusen = static_cast<OptionButton*>(form.Find("Optcyusen"));
  Optnagaana = static_cast<OptionButton*>(form.Find("Optnagaana"));
  Optpoli = static_cast<OptionButton*>(form.Find("Optpoli"));
  Optclear = static_cast<OptionButton*>(form.Find("Optclear"));
  Labelofset = static_cast<Label*>(form.Find("Labelofset"));
  Optabu = static_cast<OptionButton*>(form.Find("Optabu"));
  Optryougawa = static_cast<OptionButton*>(form.Find("Optryougawa"));
  Optsoutai = static_cast<OptionButton*>(form.Find("Optsoutai"));
  Labelcorner = static_cast<Label*>(form.Find("Labelcorner"));
  OptKad = static_cast<OptionButton*>(form.Find("OptKad"));
  Optmaru = static_cast<OptionButton*>(form.Find("Optmaru"));
  Optmentori = static_cast<OptionButton*>(form.Find("Optmentori"));
  Optkakugiri = static_cast<OptionButton*>(form.Find("Optkakugiri"));
  Optshikarap = static_cast<OptionButton*>(form.Find("Optshikarap"));
  Labeltorim = static_cast<Label*>(form.Find("Labeltorim"));
  Optstrech = static_cast<OptionButton*>(form.Find("Optstrech"));
  OptTencut = static_cast<OptionButton*>(form.Find("OptTencut"));
  Optsencut = static_cast<OptionButton*>(form.Find("Optsencut"));
  Optsensyusei = static_cast<OptionButton*>(form.Find("Optsensyusei"));
  OptBubunsakujo = static_cast<OptionButton*>(form.Find("OptBubunsakujo"));
  Labelsunpou = static_cast<Label*>(form.Find("Labelsunpou"));
  Optsunhol = static_cast<OptionButton*>(form.Find("Optsunhol"));
  OptSunVal = static_cast<OptionButton*>(form.Find("OptSunVal"));
  Optsunpal = static_cast<OptionButton*>(form.Find("Optsunpal"));
  OptSunhaba = static_cast<OptionButton*>(form.Find("OptSunhaba"));
  Optsunrad = static_cast<OptionButton*>(form.Find("Optsunrad"));
  Optsundai = static_cast<OptionButton*>(form.Find("Optsundai"));
  Optsunang = static_cast<OptionButton*>(form.Find("Optsunang"));
  Optsunark = static_cast<OptionButton*>(form.Find("Optsunark"));
  TxtBairitu = static_cast<TextBox*>(form.Find("TxtBairitu"));
  Commandjibairitu = static_cast<CommandButton*>(form.Find("Commandjibairitu"));
  Labelbairitu = static_cast<Label*>(form.Find("Labelbairitu"));
  Txtketa = static_cast<TextBox*>(form.Find("Txtketa"));
  Commandsunlenzoku = static_cast<CommandButton*>(form.Find("Commandsunlenzoku"));
  Labelketa = static_cast<Label*>(form.Find("Labelketa"));
  Labelidou = static_cast<Label*>(form.Find("Labelidou"));
  Labelcopy = static_cast<Label*>(form.Find("Labelcopy"));
  Optheikouidou = static_cast<OptionButton*>(form.Find("Optheikouidou"));
  Optheikoucopy = static_cast<OptionButton*>(form.Find("Optheikoucopy"));
  Optkaitenidou = static_cast<OptionButton*>(form.Find("Optkaitenidou"));
  Optkaitencopy = static_cast<OptionButton*>(form.Find("Optkaitencopy"));
  Optmirroridou = static_cast<OptionButton*>(form.Find("Optmirroridou"));
  Optmirrorcopy = static_cast<OptionButton*>(form.Find("Optmirrorcopy"));
  Optdaisyouidou = static_cast<OptionButton*>(form.Find("Optdaisyouidou"));
  Optdaisyoucopy = static_cast<OptionButton*>(form.Find("Optdaisyoucopy"));
  Optidoukaiten = static_cast<OptionButton*>(form.Find("Optidoukaiten"));
  Optcopykaiten = static_cast<OptionButton*>(form.Find("Optcopykaiten"));
  Label3di = static_cast<Label*>(form.Find("Label3di"));
  Label3dc = static_cast<Label*>(form.Find("Label3dc"));
  Optgentenidou = static_cast<OptionButton*>(form.Find("Optgentenidou"));
  Opt3dHeikouI = static_cast<OptionButton*>(form.Find("Opt3dHeikouI"));
  Opt3dHeikouC = static_cast<OptionButton*>(form.Find("Opt3dHeikouC"));
  CmdIMT = static_cast<CommandButton*>(form.Find("CmdIMT"));
  Opt3dKaitenI = static_cast<OptionButton*>(form.Find("Opt3dKaitenI"));
  OptNc = static_cast<OptionButton*>(form.Find("OptNc"));
  Opt3dKaitenC = static_cast<OptionButton*>(form.Find("Opt3dKaitenC"));
  OptMenseki = static_cast<OptionButton*>(form.Find("OptMenseki"));
  Opt3DMirror = static_cast<OptionButton*>(form.Find("Opt3DMirror"));
  OptNcTedou = static_cast<OptionButton*>(form.Find("OptNcTedou"));
  Opt3DMirrorC = static_cast<OptionButton*>(form.Find("Opt3DMirrorC"));
  Optzokusei = static_cast<OptionButton*>(form.Find("Optzokusei"));
  Opt3DKakudai = static_cast<OptionButton*>(form.Find("Opt3DKakudai"));
  OptNchanjidou = static_cast<OptionButton*>(form.Find("OptNchanjidou"));
  Opt3DKakudaiC = static_cast<OptionButton*>(form.Find("Opt3DKakudaiC"));
  OptBitMap = static_cast<OptionButton*>(form.Find("OptBitMap"));
  Opt3DIK = static_cast<OptionButton*>(form.Find("Opt3DIK"));
  OptKigou = static_cast<OptionButton*>(form.Find("OptKigou"));
  Opt3DM = static_cast<OptionButton*>(form.Find("Opt3DM"));
  OptPatern = static_cast<OptionButton*>(form.Find("OptPatern"));
  Opt3Dmaru = static_cast<OptionButton*>(form.Find("Opt3Dmaru"));
  Opttenkai = static_cast<OptionButton*>(form.Find("Opttenkai"));
  Opt3DAna = static_cast<OptionButton*>(form.Find("Opt3DAna"));
  OptTEXT = static_cast<OptionButton*>(form.Find("OptTEXT"));
  Opt3Dmen = static_cast<OptionButton*>(form.Find("Opt3Dmen"));
  Optfrangi = static_cast<OptionButton*>(form.Find("Optfrangi"));
  Opt3Dkakugiri = static_cast<OptionButton*>(form.Find("Opt3Dkakugiri"));
  OptMoji = static_cast<OptionButton*>(form.Find("OptMoji"));
  Opt3Ddock = static_cast<OptionButton*>(form.Find("Opt3Ddock"));
  Optkoushi = static_cast<OptionButton*>(form.Find("Optkoushi"));
  Opt3Dhenkei = static_cast<OptionButton*>(form.Find("Opt3Dhenkei"));
  OptYajirushi = static_cast<OptionButton*>(form.Find("OptYajirushi"));
  Opt3dHyouji = static_cast<OptionButton*>(form.Find("Opt3dHyouji"));
  OptPrint = static_cast<OptionButton*>(form.Find("OptPrint"));
  Opt3dDanmen = static_cast<OptionButton*>(form.Find("Opt3dDanmen"));
  Optback = static_cast<OptionButton*>(form.Find("Optback"));
  Optgo = static_cast<OptionButton*>(form.Find("Optgo"));
  Optprintblack = static_cast<OptionButton*>(form.Find("Optprintblack"));
  Labelx = static_cast<Label*>(form.Find("Labelx"));
  txtx = static_cast<TextBox*>(form.Find("txtx"));
  Labely = static_cast<Label*>(form.Find("Labely"));
  txty = static_cast<TextBox*>(form.Find("txty"));
  for (int i = 0; i < 7; ++i) cmdIro[i] = static_cast<CommandButton*>(form.Find("cmdIro", i));
  for (int i = 0; i < 5; ++i) cmdJissen[i] = static_cast<CommandButton*>(form.Find("cmdJissen", i));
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
  for (const MainMenuDesign& s : kMenus) {
    Menu& m = form.Add<Menu>(std::string(s.name), s.index);
    m.SetCaption(std::string(s.caption));
    m.SetVisible(s.visible);
    if (!s.parent.empty()) m.SetParentMenu(static_cast<Menu*>(form.Find(std::string(s.parent))));
  }
  mnufile = static_cast<Menu*>(form.Find("mnufile"));
  mnuFileSep1 = static_cast<Menu*>(form.Find("mnuFileSep1"));
  mnuPrinterWaku = static_cast<Menu*>(form.Find("mnuPrinterWaku"));
  mnuPrinterWakuJ = static_cast<Menu*>(form.Find("mnuPrinterWakuJ"));
  mnuHiduke = static_cast<Menu*>(form.Find("mnuHiduke"));
  mnuHidukeOn = static_cast<Menu*>(form.Find("mnuHidukeOn"));
  mnuHidukeoff = static_cast<Menu*>(form.Find("mnuHidukeoff"));
  mnuFileSep2 = static_cast<Menu*>(form.Find("mnuFileSep2"));
  mnuExit = static_cast<Menu*>(form.Find("mnuExit"));
  mnuHensyu = static_cast<Menu*>(form.Find("mnuHensyu"));
  mnuCC = static_cast<Menu*>(form.Find("mnuCC"));
  mnuSirokuro = static_cast<Menu*>(form.Find("mnuSirokuro"));
  mnuHensyuSep = static_cast<Menu*>(form.Find("mnuHensyuSep"));
  mnuCut = static_cast<Menu*>(form.Find("mnuCut"));
  mnuZcopy = static_cast<Menu*>(form.Find("mnuZcopy"));
  mnuHarituke = static_cast<Menu*>(form.Find("mnuHarituke"));
  mnuZukei = static_cast<Menu*>(form.Find("mnuZukei"));
  mnuBuhin = static_cast<Menu*>(form.Find("mnuBuhin"));
  mnutouroku = static_cast<Menu*>(form.Find("mnutouroku"));
  mnuyobidashi = static_cast<Menu*>(form.Find("mnuyobidashi"));
  mnuSettei = static_cast<Menu*>(form.Find("mnuSettei"));
  mnuGmenIro = static_cast<Menu*>(form.Find("mnuGmenIro"));
  mnuR = static_cast<Menu*>(form.Find("mnuR"));
  mnuMitubisi = static_cast<Menu*>(form.Find("mnuMitubisi"));
  mnuHV2 = static_cast<Menu*>(form.Find("mnuHV2"));
  mnu40CFL = static_cast<Menu*>(form.Find("mnu40CFL"));
  mnuHVP = static_cast<Menu*>(form.Find("mnuHVP"));
  mnuHVPR = static_cast<Menu*>(form.Find("mnuHVPR"));
  mnuSibuya3530 = static_cast<Menu*>(form.Find("mnuSibuya3530"));
  mnuSibuyaHantokei = static_cast<Menu*>(form.Find("mnuSibuyaHantokei"));
  mnuSibuyaTokei = static_cast<Menu*>(form.Find("mnuSibuyaTokei"));
  mnuKomatu = static_cast<Menu*>(form.Find("mnuKomatu"));
  mnuKomatuSubari = static_cast<Menu*>(form.Find("mnuKomatuSubari"));
  mnuKomatuSubNasi = static_cast<Menu*>(form.Find("mnuKomatuSubNasi"));
  mnuKomatuTokeisabunasi = static_cast<Menu*>(form.Find("mnuKomatuTokeisabunasi"));
  mnuKomatuTokeiSubari = static_cast<Menu*>(form.Find("mnuKomatuTokeiSubari"));
  mnuNC = static_cast<Menu*>(form.Find("mnuNC"));
  mnuSetteiSep1 = static_cast<Menu*>(form.Find("mnuSetteiSep1"));
  mnuWell = static_cast<Menu*>(form.Find("mnuWell"));
  mnuDouble = static_cast<Menu*>(form.Find("mnuDouble"));
  mnuSunBai = static_cast<Menu*>(form.Find("mnuSunBai"));
  mnuJisun = static_cast<Menu*>(form.Find("mnuJisun"));
  mnuSetteiSep2 = static_cast<Menu*>(form.Find("mnuSetteiSep2"));
  mnuFont = static_cast<Menu*>(form.Find("mnuFont"));
  mnuPrinter = static_cast<Menu*>(form.Find("mnuPrinter"));
  mnuMaisu = static_cast<Menu*>(form.Find("mnuMaisu"));
  mnuSonota = static_cast<Menu*>(form.Find("mnuSonota"));
  mnuGOUSEIGo = static_cast<Menu*>(form.Find("mnuGOUSEIGo"));
  mnuGouseiSet = static_cast<Menu*>(form.Find("mnuGouseiSet"));
  mnuzaiH = static_cast<Menu*>(form.Find("mnuzaiH"));
  mnuTable = static_cast<Menu*>(form.Find("mnuTable"));
  mnuWaku = static_cast<Menu*>(form.Find("mnuWaku"));
  mnuCheckD = static_cast<Menu*>(form.Find("mnuCheckD"));
  mnuHaikan = static_cast<Menu*>(form.Find("mnuHaikan"));
  mnuMoveOnOFF = static_cast<Menu*>(form.Find("mnuMoveOnOFF"));
  mnuBmptoAvi = static_cast<Menu*>(form.Find("mnuBmptoAvi"));
  mnuKouzai = static_cast<Menu*>(form.Find("mnuKouzai"));
  mnu3DMenu = static_cast<Menu*>(form.Find("mnu3DMenu"));
  mnuhelp = static_cast<Menu*>(form.Find("mnuhelp"));
  mnuPopup = static_cast<Menu*>(form.Find("mnuPopup"));
  for (int i = 0; i < 4; ++i) mnuF[i] = static_cast<Menu*>(form.Find("mnuF", i));
  for (int i = 0; i < 4; ++i) mnutext[i] = static_cast<Menu*>(form.Find("mnutext", i));
  for (int i = 0; i < 11; ++i) mnuZu[i] = static_cast<Menu*>(form.Find("mnuZu", i));
  for (int i = 0; i < 10; ++i) mnuzai[i] = static_cast<Menu*>(form.Find("mnuzai", i));
  for (int i = 0; i < 11; ++i) mnu3D[i] = static_cast<Menu*>(form.Find("mnu3D", i));
  for (int i = 0; i < 6; ++i) mnupop[i] = static_cast<Menu*>(form.Find("mnupop", i));
}

MainFormControls::~MainFormControls() = default;

}  // namespace vn
