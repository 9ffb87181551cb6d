// The controls of the main window and its menu bar, held by the form that owns them. The main
// window struct inherits this, so procedures write f.Text1->SetText(...) or f.cmdIro[1].
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <span>

#include "base/numeric.h"
#include "platform/controls.h"

namespace vn {

struct MainMenuDesign {
  std::string_view name;
  int index;                // -1 for a single item
  std::string_view parent;  // empty for a menu of the bar
  std::string_view caption;
  bool visible;
};

// Every menu of the main window, parents before their items, in menu order.
std::span<const MainMenuDesign> MainMenuDesigns();

struct MainFormControls {
  MainFormControls();
  ~MainFormControls();
  MainFormControls(const MainFormControls&) = delete;
  MainFormControls& operator=(const MainFormControls&) = delete;

  // The window itself; it owns every control below.
  Form form{"Form1"};

  // Placed controls, in the order the layout places them.
  TextBox* Text1 = nullptr;
  Label* lblStatus = nullptr;
  Label* Lblfont = nullptr;
  TextBox* TextMoji = nullptr;
  Label* Lblx3 = nullptr;
  Label* lblxx = nullptr;
  Label* Lbly3 = nullptr;
  TextBox* Textx3 = nullptr;
  TextBox* Textbun = nullptr;
  TextBox* Texty3 = nullptr;
  Label* Lblx2 = nullptr;
  Label* Lbly2 = nullptr;
  TextBox* Textx2 = nullptr;
  TextBox* Texty2 = nullptr;
  Label* Lblofsetx = nullptr;
  Label* lblx = nullptr;
  Label* Lblkaisu = nullptr;
  Label* lbly = nullptr;
  Label* lblk = nullptr;
  Label* lblr = nullptr;
  TextBox* Textx = nullptr;
  TextBox* Texty = nullptr;
  TextBox* textk = nullptr;
  TextBox* Textr = nullptr;
  CommandButton* CmdUwagaki = nullptr;
  Label* lblKazu = nullptr;
  CommandButton* CmdNest = nullptr;
  CommandButton* cmdirohenkan = nullptr;
  CommandButton* CmdEnkesu = nullptr;
  CommandButton* Cmdirokesu = nullptr;
  CommandButton* CmdTenKesu = nullptr;
  CommandButton* CmdhasenKesu = nullptr;
  CommandButton* CmdBlockTen = nullptr;
  CommandButton* CmdPkesu = nullptr;
  CommandButton* CmdBlock = nullptr;
  CommandButton* cmdzuum = nullptr;
  CommandButton* cmdall = nullptr;
  Frame* FrameTen = nullptr;
  CommandButton* cmdCls = nullptr;
  CommandButton* cmdKesu = nullptr;
  CommandButton* CmdsunpouKesu = nullptr;
  CommandButton* CmdTextkesu = nullptr;
  CommandButton* Cmd3d = nullptr;
  CommandButton* Cmdgroopkaijo = nullptr;
  CommandButton* Cmdgroop = nullptr;
  CommandButton* CmdGamenSentak = nullptr;
  CommandButton* cmdHani = nullptr;
  CommandButton* cmdHaniigai = nullptr;
  CommandButton* cmdNozoku = nullptr;
  CommandButton* cmdTuika = nullptr;
  CommandButton* cmdFukum = nullptr;
  OptionButton* OptNoten = nullptr;
  OptionButton* OptKouten = nullptr;
  OptionButton* OptTanten = nullptr;
  OptionButton* Optencyu = nullptr;
  OptionButton* Optsessen = nullptr;
  OptionButton* OptT = nullptr;
  Frame* FramZukei = nullptr;
  Label* Label1 = nullptr;
  OptionButton* OptH = nullptr;
  OptionButton* OptV = nullptr;
  OptionButton* OptK = nullptr;
  OptionButton* Optsen = nullptr;
  OptionButton* Opten = nullptr;
  OptionButton* Optsenbun = nullptr;
  OptionButton* Optenko = nullptr;
  OptionButton* Optdaen = nullptr;
  OptionButton* Optten = nullptr;
  OptionButton* OptTenbunkatu = nullptr;
  OptionButton* Optheikou = nullptr;
  OptionButton* Optsuisen = nullptr;
  OptionButton* Optshikaku = nullptr;
  OptionButton* Optcyusen = nullptr;
  OptionButton* Optnagaana = nullptr;
  OptionButton* Optpoli = nullptr;
  OptionButton* Optclear = nullptr;
  Label* Labelofset = nullptr;
  OptionButton* Optabu = nullptr;
  OptionButton* Optryougawa = nullptr;
  OptionButton* Optsoutai = nullptr;
  Label* Labelcorner = nullptr;
  OptionButton* OptKad = nullptr;
  OptionButton* Optmaru = nullptr;
  OptionButton* Optmentori = nullptr;
  OptionButton* Optkakugiri = nullptr;
  OptionButton* Optshikarap = nullptr;
  Label* Labeltorim = nullptr;
  OptionButton* Optstrech = nullptr;
  OptionButton* OptTencut = nullptr;
  OptionButton* Optsencut = nullptr;
  OptionButton* Optsensyusei = nullptr;
  OptionButton* OptBubunsakujo = nullptr;
  Label* Labelsunpou = nullptr;
  OptionButton* Optsunhol = nullptr;
  OptionButton* OptSunVal = nullptr;
  OptionButton* Optsunpal = nullptr;
  OptionButton* OptSunhaba = nullptr;
  OptionButton* Optsunrad = nullptr;
  OptionButton* Optsundai = nullptr;
  OptionButton* Optsunang = nullptr;
  OptionButton* Optsunark = nullptr;
  TextBox* TxtBairitu = nullptr;
  CommandButton* Commandjibairitu = nullptr;
  Label* Labelbairitu = nullptr;
  TextBox* Txtketa = nullptr;
  CommandButton* Commandsunlenzoku = nullptr;
  Label* Labelketa = nullptr;
  Label* Labelidou = nullptr;
  Label* Labelcopy = nullptr;
  OptionButton* Optheikouidou = nullptr;
  OptionButton* Optheikoucopy = nullptr;
  OptionButton* Optkaitenidou = nullptr;
  OptionButton* Optkaitencopy = nullptr;
  OptionButton* Optmirroridou = nullptr;
  OptionButton* Optmirrorcopy = nullptr;
  OptionButton* Optdaisyouidou = nullptr;
  OptionButton* Optdaisyoucopy = nullptr;
  OptionButton* Optidoukaiten = nullptr;
  OptionButton* Optcopykaiten = nullptr;
  Label* Label3di = nullptr;
  Label* Label3dc = nullptr;
  OptionButton* Optgentenidou = nullptr;
  OptionButton* Opt3dHeikouI = nullptr;
  OptionButton* Opt3dHeikouC = nullptr;
  CommandButton* CmdIMT = nullptr;
  OptionButton* Opt3dKaitenI = nullptr;
  OptionButton* OptNc = nullptr;
  OptionButton* Opt3dKaitenC = nullptr;
  OptionButton* OptMenseki = nullptr;
  OptionButton* Opt3DMirror = nullptr;
  OptionButton* OptNcTedou = nullptr;
  OptionButton* Opt3DMirrorC = nullptr;
  OptionButton* Optzokusei = nullptr;
  OptionButton* Opt3DKakudai = nullptr;
  OptionButton* OptNchanjidou = nullptr;
  OptionButton* Opt3DKakudaiC = nullptr;
  OptionButton* OptBitMap = nullptr;
  OptionButton* Opt3DIK = nullptr;
  OptionButton* OptKigou = nullptr;
  OptionButton* Opt3DM = nullptr;
  OptionButton* OptPatern = nullptr;
  OptionButton* Opt3Dmaru = nullptr;
  OptionButton* Opttenkai = nullptr;
  OptionButton* Opt3DAna = nullptr;
  OptionButton* OptTEXT = nullptr;
  OptionButton* Opt3Dmen = nullptr;
  OptionButton* Optfrangi = nullptr;
  OptionButton* Opt3Dkakugiri = nullptr;
  OptionButton* OptMoji = nullptr;
  OptionButton* Opt3Ddock = nullptr;
  OptionButton* Optkoushi = nullptr;
  OptionButton* Opt3Dhenkei = nullptr;
  OptionButton* OptYajirushi = nullptr;
  OptionButton* Opt3dHyouji = nullptr;
  OptionButton* OptPrint = nullptr;
  OptionButton* Opt3dDanmen = nullptr;
  OptionButton* Optback = nullptr;
  OptionButton* Optgo = nullptr;
  OptionButton* Optprintblack = nullptr;
  Label* Labelx = nullptr;
  TextBox* txtx = nullptr;
  Label* Labely = nullptr;
  TextBox* txty = nullptr;
  std::array<CommandButton*, 7> cmdIro{};
  std::array<CommandButton*, 5> cmdJissen{};
  // Controls kept at their design places.
  PictureBox* Picmain = nullptr;
  PictureBox* Picture1 = nullptr;
  PictureBox* Picture2 = nullptr;
  TextBox* TextKazu = nullptr;
  Label* Label2 = nullptr;
  Timer* Timer2 = nullptr;
  // Menus.
  Menu* mnufile = nullptr;
  Menu* mnuFileSep1 = nullptr;
  Menu* mnuPrinterWaku = nullptr;
  Menu* mnuPrinterWakuJ = nullptr;
  Menu* mnuHiduke = nullptr;
  Menu* mnuHidukeOn = nullptr;
  Menu* mnuHidukeoff = nullptr;
  Menu* mnuFileSep2 = nullptr;
  Menu* mnuExit = nullptr;
  Menu* mnuHensyu = nullptr;
  Menu* mnuCC = nullptr;
  Menu* mnuSirokuro = nullptr;
  Menu* mnuHensyuSep = nullptr;
  Menu* mnuCut = nullptr;
  Menu* mnuZcopy = nullptr;
  Menu* mnuHarituke = nullptr;
  Menu* mnuZukei = nullptr;
  Menu* mnuBuhin = nullptr;
  Menu* mnutouroku = nullptr;
  Menu* mnuyobidashi = nullptr;
  Menu* mnuSettei = nullptr;
  Menu* mnuGmenIro = nullptr;
  Menu* mnuR = nullptr;
  Menu* mnuMitubisi = nullptr;
  Menu* mnuHV2 = nullptr;
  Menu* mnu40CFL = nullptr;
  Menu* mnuHVP = nullptr;
  Menu* mnuHVPR = nullptr;
  Menu* mnuSibuya3530 = nullptr;
  Menu* mnuSibuyaHantokei = nullptr;
  Menu* mnuSibuyaTokei = nullptr;
  Menu* mnuKomatu = nullptr;
  Menu* mnuKomatuSubari = nullptr;
  Menu* mnuKomatuSubNasi = nullptr;
  Menu* mnuKomatuTokeisabunasi = nullptr;
  Menu* mnuKomatuTokeiSubari = nullptr;
  Menu* mnuNC = nullptr;
  Menu* mnuSetteiSep1 = nullptr;
  Menu* mnuWell = nullptr;
  Menu* mnuDouble = nullptr;
  Menu* mnuSunBai = nullptr;
  Menu* mnuJisun = nullptr;
  Menu* mnuSetteiSep2 = nullptr;
  Menu* mnuFont = nullptr;
  Menu* mnuPrinter = nullptr;
  Menu* mnuMaisu = nullptr;
  Menu* mnuSonota = nullptr;
  Menu* mnuGOUSEIGo = nullptr;
  Menu* mnuGouseiSet = nullptr;
  Menu* mnuzaiH = nullptr;
  Menu* mnuTable = nullptr;
  Menu* mnuWaku = nullptr;
  Menu* mnuCheckD = nullptr;
  Menu* mnuHaikan = nullptr;
  Menu* mnuMoveOnOFF = nullptr;
  Menu* mnuBmptoAvi = nullptr;
  Menu* mnuKouzai = nullptr;
  Menu* mnu3DMenu = nullptr;
  Menu* mnuhelp = nullptr;
  Menu* mnuPopup = nullptr;
  std::array<Menu*, 4> mnuF{};
  std::array<Menu*, 4> mnutext{};
  std::array<Menu*, 11> mnuZu{};
  std::array<Menu*, 10> mnuzai{};
  std::array<Menu*, 11> mnu3D{};
  std::array<Menu*, 6> mnupop{};
};

// The number a value box of the main window shows: its leading number, 0 where it has none.
inline double BoxNumber(const TextBox* box) { return LeadingNumber(box->Text()); }

}  // namespace vn
