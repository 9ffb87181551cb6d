#include "catalog/catalogue_grids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "base/color.h"
#include "base/numeric.h"
#include "catalog/standard_parts.h"
#include "catalog/steel_sections.h"
#include "interaction/settings.h"
#include "platform/ui.h"
#include "state/form1.h"

namespace vn {

// How a window takes its font and sizes when it loads.
enum class GridLayout {
  kEqualAngles,    // font from the screen height, window from the columns and 0.95 of the rows
  kUnequalAngles,  // the design font and sizes stay
  kHSections,      // font from the screen height, window from the rows and the caption
  kIBeams,         // font from the screen width, window from the rows and the caption
  kChannels,       // font from the screen height / 1.5, window height from the screen
  kPipes,          // font from the window's width, window from the columns, rows and caption
  kElbows,         // the same with wider type and columns of one width
};

// What a click chooses: the whole current row, or the current cell of a pipe or an elbow.
enum class ClickRule { kRow, kPipeCell, kElbowCell };

// The field each column after the first goes into; column 0 holds "A x B".
using Field = float SteelSectionRecord::*;

struct GridCatalogue {
  const char* name;
  const char* caption;
  GridLayout layout;
  int fixed_rows;
  std::vector<const char*> header;  // row 0, column by column
  std::vector<const char*> rows;    // rows 1.., their cells separated by commas
  std::vector<Field> fields;        // columns 1..
  double design_points = 9;
  bool bold = false;
  // The design colours; those not given are the grid control's own.
  std::int32_t cells, fixed;
  std::int32_t background = Rgb(128, 128, 128);
  std::int32_t selected_back = 0x800000;
  std::int32_t selected_text = 0xFFFFFF;
  std::int32_t lines = 0xC0C0C0;
  bool centred = false;
  ClickRule click = ClickRule::kRow;
  std::int32_t window_back = -1;  // the window's own background; -1 keeps the form's
};

namespace {

const std::vector<const char*> kEqualAngles = {
    "25x25,3.0,4.0,2.0",      "30x30,3.0,4.0,2.0",      "40x40,3.0,4.5,2.0",
    "40x40,5.0,4.5,3.0",      "45x45,4.0,6.5,3.0",      "45x45,5.0,6.5,3.0",
    "50x50,4.0,6.5,3.0",      "50x50,5.0,6.5,3.0",      "50x50,6.0,6.5,4.5",
    "60x60,4.0,6.5,3.0",      "60x60,5.0,6.5,3.0",      "65x65,5.0,8.5,3.0",
    "65x65,6.0,8.5,4.0",      "65x65,8.0,8.5,6.0",      "70x70,6.0,8.5,4.0",
    "75x75,6.0,8.5,4.0",      "75x75,9.0,8.5,6.0",      "75x75,12.0,8.5,6.0",
    "80x80,6.0,8.5,4.0",      "90x90,6.0,10.0,5.0",     "90x90,7.0,10.0,5.0",
    "90x90,10.0,10.0,7.0",    "90x90,13.0,10.0,7.0",    "100x100,7.0,10.0,5.0",
    "100x100,10.0,10.0,7.0",  "100x100,13.0,10.0,7.0",  "120x120,8.0,12.0,5.0",
    "130x130,9.0 ,12.0,6.0",  "130x130,12.0,12.0,8.5",  "130x130,15.0,12.0,8.5",
    "150x150,12.0,14.0,7.0",  "150x150,15.0,14.0,10.0", "150x150,19.0,14.0,10.0",
    "175x175,12.0,15.0,11.0", "175x175,15.0,15.0,11.0", "200x200,15.0,17.0,12.0",
    "200x200,20.0,17.0,12.0", "200x200,25.0,17.0,12.0", "250x250,25.0,24.0,12.0",
    "250x250,35.0,24.0,18.0",
};

const std::vector<const char*> kUnequalAngles = {
    "90x75,6.0,8.5,6.0",    "90x75,9.0,8.5,6.0",     "90x75,12.0,8.5,6.0",
    "100x75,7.0,10.0,5.0",  "100x75,10.0,10.0,7.0",  "100x75,13.0,10.0,7.0",
    "125x75,7.0,10.0,5.0",  "125x75,10.0,10.0,7.0",  "125x75,13.0,10.0,7.0",
    "125x90,9.0,10.0,7.0",  "125x90,10.0,10.0,7.0",  "125x90,13.0,10.0,7.0",
    "150x90,9.0,12.0,6.0",  "150x90,12.0,12.0,8.5",  "150x90,15.0,12.0,8.5",
    "150x100,9.0,12.0,6.0", "150x100,12.0,12.0,8.5", "150x100,15.0,12.0,8.5",
};

const std::vector<const char*> kHSections = {
    "100x100,6,8,8",    "125x125,6.5,9,8",  "150x150,7,10,8",   "175x175,7.5,11,13",
    "200x200,8,12,13",  "250x250,9,14,13",  "300x300,10,15,13", "350x350,12,19,13",
    "400x400,13,21,22", "414x405,18,28,22", "428x407,20,35,22", "148x100,6,9,8",
    "194x150,6,9,8",    "244x175,7,11,13",  "294x200,8,12,13",  "340x250,9,14,13",
    "390x300,10,16,13", "440x300,11,18,13", "488x300,11,18,13", "588x300,12,20,13",
    "700x300,13,24,18", "800x300,14,26,18", "890x299,15,23,18", "900x300,16,28,18",
    "912x302,18,34,18", "150x75,5,7,8",     "175x90,5,8,8",     "200x100,5.5,8,8",
    "250x125,6,9,8",    "300x150,6.5,9,13", "350x175,7,11,13",  "400x200,8,13,13",
    "450x200,9,14,13",  "500x200,10,16,13", "600x200,11,17,13",
};

const std::vector<const char*> kIBeams = {
    "75x75,5.0,8.0,7.0,3.5",       "100x75,5.0,8.0,7.0,3.5",      "125x75,5.5,9.5,9.0,4.5",
    "150x75,5.5,9.5,9.0,4.5",      "150x125,8.5,14.0,13.0,6.5",   "180x100,6.0,10.0,10.0,5.0",
    "200x100,7.0,10.0,10.0,5.0",   "200x150,9.0,16.0,15.0,7.5",   "230x100,7.5,11.5,11.0,5.5",
    "250x125,7.5,12.5,12.0,6.0",   "250x125,10.0,19.0,21.0,10.5", "300x150,8.0,13.0,12.0,6.0",
    "300x150,11.5,22.0,23.0,11.5", "350x150,9.0,15.0,13.0,6.5",   "350x150,12.0,24.0,25.0,12.5",
    "400x150,10.0,18.0,17.0,8.5",  "400x150,12.5,25.0,27.0,13.5", "450x175,11.0,20.0,19.0,9.5",
    "450x175,13.0,26.0,27.0,13.5", "500x190,11.5,23.0,22.0,11.0", "500x190,15.0,30.0,32.0,16.0",
    "600x190,13.0,25.0,25.0,12.5", "600x190,16.0,35.0,38.0,19.0",
};

// Row 48 repeats row 44 (300x100), standing between two 380x100 rows.
const std::vector<const char*> kChannels = {
    "75x40,5.0,7.0,8.0,4.0",       "100x50,5.0,7.5,8.0,4.0",      "125x65,6.0,8.0,8.0,4.0",
    "150x70,6.0,8.5,9.0,4.5",      "150x75,6.5,10.0,10.0,5.0",    "150x75,9.0,12.5,15.0,7.5",
    "150x90,6.0,10.5,9.0,4.5",     "150x90,9.0,14.0,16.0,8.0",    "150x90,12.0,17.5,23.0,11.5",
    "180x75,7.0,10.5,11.0,5.5",    "180x75,10.0,13.5,17.5,8.5",   "180x75,12.0,15.5,21.0,10.5",
    "180x90,7.5,12.5,13.0,6.5",    "180x90,10.0,15.5,19.0,9.5",   "180x90,12.5,18.5,25.0,12.5",
    "200x70,7.0,10.0,11.0,5.5",    "200x80,7.5,11.0,12.0,6.0",    "200x80,9.0,13.5,16.0,8.0",
    "200x80,10.5,15.5,20.5,10.0",  "200x90,8.0,13.5,14.0,7.0",    "200x90,10.0,15.5,19.0,9.5",
    "200x90,12.0,18.0,24.0,12.0",  "230x80,8.0,12.0,13.0,6.5",    "230x80,10.0,15.0,19.5,9.5",
    "230x80,12.0,17.5,24.5,12.0",  "230x90,8.5,13.5,15.0,7.5",    "230x90,10.5,16.0,20.0,10.0",
    "230x90,12.5,18.5,25.0,12.5",  "250x80,8.0,12.5,14.0,7.0",    "250x80,10.0,15.0,19.5,9.5",
    "250x80,12.5,17.5,24.5,12.0",  "250x90,9.0,13.0,14.0,7.0",    "250x90,11.0,14.5,17.0,8.5",
    "250x90,13.0,18.0,24.0,12.0",  "280x100,9.0,13.0,14.0,7.0",   "280x100,11.5,16.0,18.0,9.0",
    "280x100,13.0,18.0,21.0,10.5", "300x90,9.0,13.0,14.0,7.0",    "300x90,10.0,15.5,19.0,9.5",
    "300x90,12.0,16.0,19.0,9.5",   "300x90,13.0,19.5,23.0,11.5",  "300x100,10.0,16.0,17.0,8.5",
    "300x100,12.0,18.0,21.0,10.5", "300x100,14.0,20.0,24.0,12.0", "380x100,10.5,16.0,18.0,9.0",
    "380x100,13.0,16.5,18.0,9.0",  "380x100,13.0,20.0,24.0,12.0", "300x100,14.0,20.0,24.0,12.0",
    "380x100,15.5,23.5,29.0,14.5", "425x100,10.5,16.0,18.0,9.0",  "425x100,13.0,19.5,24.0,12.0",
    "425x100,15.5,23.5,29.0,14.5",
};

// One row per nominal size: the size as "A(B)", the outside diameter, then the wall thickness
// of each series or schedule. A value in parentheses counts only when nothing stands in front
// of it; cells left out at a row's end are never written.
const std::vector<const char*> kPipes = {
    "6 (1/8),10.5 ,2.0 ,   (1.0),   (1.2),   (1.5),  ,1.7(1.7),2.2(   ),2.4(2.4)",
    "8 (1/4),13.8 ,2.3 ,   (1.2),   (1.65),   (2.0),,2.2(2.2),2.4(   ),3.0(3.0)",
    "10(3/8),17.3 ,2.3 ,   (1.2),   (1.65),   (2.0),,2.3(2.3),2.8(   ),3.2(3.2)",
    "15(1/2),21.7 ,2.8 ,   (1.65),   (2.1) ,   (2.5),,2.8(2.8),3.2(   ),3.7(3.7),,,,4.7",
    "20(3/4),27.2 ,2.8 ,   (1.65),   (2.1) ,   (2.5),,2.9(2.9),3.4(   ),3.9(3.9),,,,5.5",
    "25(1),34.0 ,3.2 ,   (1.65),   (2.8) ,   (3.0),  ,3.4(3.4),3.9(   ),4.5(4.5),,,,6.4",
    "32(1+1/4),42.7 ,3.5 ,   (1.65),   (2.8) ,   (3.0),,3.6(3.6),4.5(   ),4.9(4.9),,,,6.4",
    "40(1+1/2),48.6 ,3.5 ,   (1.65),   (2.8) ,   (3.0),,3.7(3.7),4.5(   ),5.1(5.1),,,,7.1",
    "50(2),60.5 ,3.8 ,   (1.65),   (2.8) ,3.2(3.5),,3.9(3.9),4.9(   ),5.5(5.5),,,,8.7",
    "65(2+1/2),76.3 ,4.2 ,   (2.1) ,   (3.0) ,4.5(3.5),   ,5.2(5.2),6.0(   ),7.0(7.0),,,,9.5",
    "80(3),89.1 ,4.2 ,   (2.1) ,   (3.0) ,4.5(4.0),,5.5(5.5),6.6(   ),7.6(7.6),,,,11.1",
    "90(3+1/2),101.6,4.2 ,   (2.1) ,   (3.0) ,4.5(4.0),,5.7(5.7),7.0(   ),8.1(8.1),,,,12.7",
    "100(4),114.3,4.5 ,   (2.1) ,   (3.0) ,4.9(4.0),,6.0(6.0),7.1(   ),8.6(8.6),,11.1,,13.5",
    "125(5),139.8,4.5 ,   (2.8) ,   (3.4) ,5.1(5.0),,6.6(6.6),8.1(   ),9.5(9.5),,12.7,,15.9",
    "150(6),165.2,5.0 ,   (2.8) ,   (3.4) ,5.5(5.0),,7.1(7.1),9.3(   ),11.0(11.0),,14.3,,18.2",
    "175(7),190.7,5.3 ,    ,   ,   , ,,,,,,,",
    "200(8),216.3,5.8 ,   (2.8) ,   (4.0) ,6.4(6.5),7.0,8.2(8.2),10.3(   ),12.7(12.7),15.1,18.2,"
    "20.6,23.0",
    "225(9),241.8,6.2 ",
    "250(10),267.4,6.6 ,   (3.4) ,   (4.0) ,6.4(6.5),7.8,9.3(9.3),12.7(   ),15.1(15.1),18.2,21.4,"
    "25.4,28.6",
    "300(12),318.5,6.9 ,   (4.0) ,   (4.5) ,6.4(6.5),8.4,10.3(10.3),14.3(   ),17.4(17.4),21.4,"
    "25.4,28.6,33.3",
    "350(14),355.6,7.9 ,,6.4,7.9,9.5,11.1,15.1,19.0,23.8,27.8,31.8,35.7",
    "400(16),406.4,7.9 ,,6.4,7.9,9.5,12.7,16.7,21.4,26.2,30.9,36.5,40.5",
    "450(18),457.2,7.9,,6.4,7.9,11.1,14.3,19,23.8,29.4,34.9,39.7,45.2",
    "500(20),508.0,7.9,,6.4,9.5,12.7,15.1,20.6,26.2,32.5,38.1,44.4,50.0",
    "550(22),558.8,,,6.4,9.5,12.7,15.9,22.2,28.6,39.4,41.3,47.6,54.0",
    "600(24),609.6,,,6.4,9.5,14.3,17.5,24.6,31.0,38.9,46.0,52.4,59.5",
    "650(26),660.4,,,7.9,12.7,,18.9,26.4,34.0,41.6,49.1,56.6,64.2",
};

// One row per nominal size: the size, the pipe's outside diameter, then the centre-to-end
// distance of the 45° and 90° elbows and the centre-to-centre distance of the 180° returns.
const std::vector<const char*> kElbows = {
    "15 (1/2),21.7 ,15.8,38.1,,76.2,  ",
    "20 (3/4),27.2,15.8,38.1,,76.2,",
    "25(1),34.0,15.8,38.1,25.4,76.2,50.8",
    "32(1+1/4),42.7,19.7,47.6,31.8,95.2,63.5",
    "40(1+1/2),48.6,23.7,57.2,38.1,114.3,76.2",
    "50(2),60.5,31.6,76.2,50.8,152.4,101.6",
    "65(2+1/2),76.3,39.5,95.3,63.5,190.5,127",
    "80(3),89.1,47.3,114.3,76.2,228.6,152.4",
    "90(3+1/2),101.6,55.3,133.4,88.9,266.7,177.8",
    "100(4),114.3,63.1,152.4,101.6,304.8,203.2",
    "125(5),139.8,78.9,190.5,127,381,254",
    "150(6),165.2,94.7,228.6,152.4,457.2,304.8",
    "200(8),216.3,126.3,304.8,203.2,609.6,406.4",
    "250(10),267.4,157.8,381,254,762,508",
    "300(12),318.5,189.4,457.2,304.8,914.4,609.6",
    "350(14),355.6,220.9,533.4,355.6,1066.8,711.2",
    "400(16),406.4,252.5,609.6,406.4,1219.2,812.8",
    "450(18),457.2,284.1,685.8,457.2,,",
    "500(20),508.0,315.6,762,508,,",
    "550(22),558.8,347.2,838.2,558.8,,",
    "600(24),609.6,378.7,914.4,609.6,,",
    "650(26),660.4,410.3,990.6,660.4,,",
    "700(28),711.2,441.9,1066.8,711.2,,",
    "750(30),762.0,473.4,1143,762,,",
    "800(32),812.8,505,1219.2,812.8,,",
    "850(34),863.6,536.6,1295.4,863.6,,",
    "900(36),914.4,568.1,1371.6,914.4,,",
};

const std::vector<Field> kAngleFields = {&SteelSectionRecord::ZaiT1, &SteelSectionRecord::ZaiR,
                                         &SteelSectionRecord::ZaiR2};
const std::vector<Field> kHFields = {&SteelSectionRecord::ZaiT1, &SteelSectionRecord::ZaiT2,
                                     &SteelSectionRecord::ZaiR};
const std::vector<Field> kFlangedFields = {&SteelSectionRecord::ZaiT1, &SteelSectionRecord::ZaiT2,
                                           &SteelSectionRecord::ZaiR, &SteelSectionRecord::ZaiR2};

}  // namespace

const GridCatalogue kFormAngl = {.name = "FormAngl",
                                 .caption = "等辺山形鋼",
                                 .layout = GridLayout::kEqualAngles,
                                 .fixed_rows = 1,
                                 .header = {"A x B", " t1 ", " R1 ", " R2 "},
                                 .rows = kEqualAngles,
                                 .fields = kAngleFields,
                                 .design_points = 12,
                                 .bold = true,
                                 .cells = Rgb(255, 255, 128),
                                 .fixed = Rgb(255, 255, 0),
                                 .background = Rgb(128, 128, 128),
                                 .selected_back = Rgb(255, 255, 192),
                                 .selected_text = Rgb(255, 255, 0),
                                 .lines = Rgb(224, 224, 224),
                                 .centred = true};
const GridCatalogue kFormAngl2 = {.name = "FormAngl2",
                                  .caption = "不等辺山形鋼",
                                  .layout = GridLayout::kUnequalAngles,
                                  .fixed_rows = 1,
                                  .header = {"A x B", " t1 ", " R1 ", " R2 "},
                                  .rows = kUnequalAngles,
                                  .fields = kAngleFields,
                                  .design_points = 12,
                                  .bold = true,
                                  .cells = Rgb(128, 255, 128),
                                  .fixed = Rgb(0, 192, 0),
                                  .background = Rgb(0, 255, 0),
                                  .lines = Rgb(192, 192, 192)};
// The H table has no fixed row: its header row is an ordinary row a click can make current.
const GridCatalogue kFormH = {.name = "FormH",
                              .caption = "Ｈ形鋼",
                              .layout = GridLayout::kHSections,
                              .fixed_rows = 0,
                              .header = {"   H x B", "   t1 ", "   t2 ", "   r "},
                              .rows = kHSections,
                              .fields = kHFields,
                              .cells = Rgb(192, 255, 255),
                              .fixed = Rgb(128, 255, 255),
                              .centred = true};
const GridCatalogue kFormI = {.name = "FormI",
                              .caption = "Ｉ ビーム",
                              .layout = GridLayout::kIBeams,
                              .fixed_rows = 1,
                              .header = {"   A x B", "   t1 ", "   t2 ", "   r1 ", "   r2 "},
                              .rows = kIBeams,
                              .fields = kFlangedFields,
                              .cells = Rgb(255, 224, 192),
                              .fixed = Rgb(255, 192, 128)};
const GridCatalogue kFormC = {.name = "FormC",
                              .caption = "みぞ形鋼",
                              .layout = GridLayout::kChannels,
                              .fixed_rows = 1,
                              .header = {"   A x B", "   t1 ", "   t2 ", "   r1 ", "   r2 "},
                              .rows = kChannels,
                              .fields = kFlangedFields,
                              .design_points = 9.75,
                              .cells = Rgb(192, 255, 255),
                              .fixed = Rgb(0, 255, 255),
                              .background = Rgb(0, 128, 128),
                              .centred = true};

const GridCatalogue kFormPipe = {.name = "FormPipe",
                                 .caption = "鋼管",
                                 .layout = GridLayout::kPipes,
                                 .fixed_rows = 1,
                                 .header = {"A (B)", " D ", "SGP(厚) ", "5S(sus)", "10S(sus)",
                                            "20S(sus)", "  30S", "40S(sus)", "  60S", "80S(sus)",
                                            "100S", "120S", "140S", "160S"},
                                 .rows = kPipes,
                                 .fields = {},
                                 .design_points = 9.75,
                                 .bold = true,
                                 .cells = Rgb(192, 255, 255),
                                 .fixed = Rgb(0, 255, 255),
                                 .background = Rgb(192, 255, 255),
                                 .selected_text = Rgb(192, 255, 255),
                                 .lines = Rgb(0, 0, 0),
                                 .centred = true,
                                 .click = ClickRule::kPipeCell,
                                 .window_back = Rgb(128, 255, 255)};
const GridCatalogue kFormElbo = {.name = "FormElbo",
                                 .caption = "エルボ",
                                 .layout = GridLayout::kElbows,
                                 .fixed_rows = 1,
                                 .header = {"A (B)", "外形D ", "45°ロング", "90°ロング",
                                            "90°ショート", "180°ロング", "180°ショート"},
                                 .rows = kElbows,
                                 .fields = {},
                                 .cells = Rgb(255, 255, 128),
                                 .fixed = Rgb(255, 255, 192),
                                 .background = Rgb(192, 192, 0),
                                 .selected_back = Rgb(255, 255, 192),
                                 .lines = Rgb(192, 192, 192),
                                 .centred = true,
                                 .click = ClickRule::kElbowCell};

namespace {

int pixels(double twips, int per_pixel) {
  return static_cast<int>(std::lround(twips / std::max(per_pixel, 1)));
}

}  // namespace

CatalogueGridWindow::CatalogueGridWindow(Form1& owner, const GridCatalogue& c)
    : DialogWindow(owner, c.name), catalogue(c) {
  form.SetCaption(c.caption);
  form.StartUpPosition = c.centred ? 2 : 0;
  if (c.window_back != -1) form.BackColor = c.window_back;
  MSFlexGrid1 = &form.Add<Grid>("MSFlexGrid1");
  Grid& g = *MSFlexGrid1;
  g.SetRows(static_cast<int>(c.rows.size()) + 1);
  g.SetCols(static_cast<int>(c.header.size()));
  g.SetFixedRows(c.fixed_rows);
  g.SetFixedCols(1);
  // A new grid puts its current cell on the first cell after the fixed ones.
  g.SetRow(c.fixed_rows);
  g.SetCol(1);
  g.SetBackColor(c.cells);
  g.BackColorFixed = c.fixed;
  g.BackColorBkg = c.background;
  g.BackColorSel = c.selected_back;
  g.ForeColorSel = c.selected_text;
  g.GridColor = c.lines;
  FontSpec font = g.Font();
  font.name = "ＭＳ Ｐゴシック";
  font.weight = c.bold ? 700 : 400;
  g.SetFont(font);
  g.SetFontSize(c.design_points);
  g.Click = [this] { MSFlexGrid1_Click(*this); };
}

void Form_Load(CatalogueGridWindow& w) {
  const GridCatalogue& c = w.catalogue;
  Grid& g = *w.MSFlexGrid1;
  const ScreenMetrics screen = w.f.ui != nullptr ? w.f.ui->Screen() : ScreenMetrics{};
  g.SetTwipsPerPixel(screen.twips_per_pixel_x, screen.twips_per_pixel_y);
  const double screen_w = static_cast<double>(screen.width) * screen.twips_per_pixel_x;
  const double screen_h = static_cast<double>(screen.height) * screen.twips_per_pixel_y;
  // 1. The font follows the screen, so that the table reads alike on every screen.
  double S = 0;
  switch (c.layout) {
    case GridLayout::kEqualAngles:
    case GridLayout::kHSections:
      S = RoundHalfEven(screen_h * 0.95);
      g.SetFontSize(S / 1000);
      break;
    case GridLayout::kIBeams:
      S = RoundHalfEven(screen_w * 0.95);
      g.SetFontSize(S / 1000);
      break;
    case GridLayout::kChannels:
      S = RoundHalfEven(screen_h * 0.95);
      g.SetFontSize(S / 1500);
      break;
    case GridLayout::kPipes:
      // The window is first made 0.95 of the screen wide; the type follows that width.
      S = RoundHalfEven(screen_w * 0.95);
      g.SetFontSize(S / 1800);
      break;
    case GridLayout::kElbows:
      S = RoundHalfEven(screen_w * 0.95);
      g.SetFontSize(S / 1200);
      break;
    case GridLayout::kUnequalAngles: break;
  }
  // 2. The header centred, cell by cell; the last header cell stays current.
  if (c.layout != GridLayout::kEqualAngles && c.layout != GridLayout::kUnequalAngles) {
    for (int col = 0; col < g.Cols(); ++col) {
      g.SetRow(0);
      g.SetCol(col);
      g.SetCellAlignment(4);
    }
  }
  // The size column (the pipes) or every column (the elbows) a share of the width.
  if (c.layout == GridLayout::kPipes) g.SetColWidth(0, ToInt32(S * 120 / 1500));
  if (c.layout == GridLayout::kElbows)
    for (int col = 0; col < g.Cols(); ++col) g.SetColWidth(col, ToInt32(S * 120 / 1200));
  // 3. The table.
  for (int col = 0; col < g.Cols(); ++col)
    g.SetTextMatrix(0, col, c.header[static_cast<std::size_t>(col)]);
  for (std::size_t r = 0; r < c.rows.size(); ++r) {
    const std::vector<std::string> cells = split_cells(c.rows[r]);
    for (int col = 0; col < g.Cols() && col < static_cast<int>(cells.size()); ++col)
      g.SetTextMatrix(static_cast<int>(r) + 1, col, cells[static_cast<std::size_t>(col)]);
  }
  // 4. and 5. The window metrics and the measures of the filled grid.
  if (c.layout != GridLayout::kUnequalAngles) MadoWakuSize(w.f);
  double W = 0, H = 0;
  for (int col = 0; col < g.Cols(); ++col) W += g.ColWidth(col);
  for (int r = 0; r < g.Rows(); ++r) H += g.RowHeight(r);
  const double caption = w.f.CaptionTakasa;
  // 6. and 7. The window and the grid.
  double grid_left = 0;
  switch (c.layout) {
    case GridLayout::kEqualAngles:
      w.WidthTwips = 1.12 * W;
      w.HeightTwips = 0.95 * H;  // the grid scrolls to its last rows
      w.GridHeightTwips = w.HeightTwips;
      w.GridWidthTwips = 0.97 * w.WidthTwips;
      break;
    case GridLayout::kUnequalAngles:
      w.WidthTwips = 5250;
      w.HeightTwips = 6255;
      grid_left = 30;
      w.GridWidthTwips = 5010;
      w.GridHeightTwips = 6045;
      break;
    case GridLayout::kHSections:
      w.WidthTwips = 1.12 * W;
      w.HeightTwips = H + 1.7 * caption;
      w.GridWidthTwips = w.WidthTwips;
      w.GridHeightTwips = 0.97 * w.HeightTwips;
      break;
    case GridLayout::kIBeams:
      w.WidthTwips = W + 150;
      w.HeightTwips = H + 1.5 * caption;
      w.GridWidthTwips = w.WidthTwips;
      w.GridHeightTwips = w.HeightTwips;
      break;
    case GridLayout::kChannels:
      w.WidthTwips = 1.12 * W;
      w.HeightTwips = 0.9 * S;
      w.GridHeightTwips = 0.95 * w.HeightTwips;
      w.GridWidthTwips = 0.97 * w.WidthTwips;
      break;
    case GridLayout::kPipes:
    case GridLayout::kElbows:
      // Every row in view.
      w.WidthTwips = W + 200;
      w.HeightTwips = H + 2 * caption;
      w.GridWidthTwips = w.WidthTwips;
      w.GridHeightTwips = w.HeightTwips;
      break;
  }
  const int tx = screen.twips_per_pixel_x, ty = screen.twips_per_pixel_y;
  // The outer size less the caption is the client area the grid stands in.
  const int width = pixels(w.WidthTwips, tx), height = pixels(w.HeightTwips, ty);
  w.form.Move(0, 0, width, std::max(1, height - screen.caption_height));
  g.Move(pixels(grid_left, tx), 0, pixels(w.GridWidthTwips, tx), pixels(w.GridHeightTwips, ty));
}

namespace {

constexpr const char* kNoData = "データーが存在しません";

// A catalogue cell without a value is no choice: the window says so and stays open for another
// cell, and the fields stay cleared, so that closing it arms nothing.
void refuse_empty_cell(CatalogueGridWindow& w) {
  if (w.f.ui != nullptr) w.f.ui->MsgBox(kNoData, kMbExclamation);
}

// The pipe's wall: the value in front of the parentheses, or the one inside them when nothing
// stands in front.
float wall_thickness(std::string t) {
  t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
  const std::size_t open = t.find('(');
  if (open == 0) {
    const std::size_t close = t.find(')');
    return CellNumber(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  }
  return CellNumber(open == std::string::npos ? t : t.substr(0, open));
}

// The current cell of the pipe table: half the row's outside diameter and the cell's wall. The
// header row and the size and diameter columns choose nothing and leave the window open.
bool choose_pipe(CatalogueGridWindow& w) {
  const Grid& g = *w.MSFlexGrid1;
  const int r = g.Row(), c = g.Col();
  if (c < 2 || r < 1) return false;
  const float wall = wall_thickness(g.TextMatrix(r, c));
  if (wall == 0) {
    refuse_empty_cell(w);
    return false;
  }
  SteelSection.ZaiR = CellNumber(g.TextMatrix(r, 1)) / 2;
  SteelSection.ZaiT1 = wall;
  return true;
}

// The current cell of the elbow table: its column is the kind, its value the bend radius (a 45°
// elbow bends as the 90° long one of its size; a return's value is twice its radius).
bool choose_elbow(CatalogueGridWindow& w) {
  const Grid& g = *w.MSFlexGrid1;
  const int r = g.Row(), c = g.Col();
  if (c < 2 || r == 0) return false;
  float bend = CellNumber(g.TextMatrix(r, c));
  if (bend == 0) {
    refuse_empty_cell(w);
    return false;
  }
  if (c == 2) bend = CellNumber(g.TextMatrix(r, 3));
  if (c == 5 || c == 6) bend /= 2;
  SteelSection.ZaiR2 = bend;
  SteelSection.ZaiR = CellNumber(g.TextMatrix(r, 1)) / 2;
  SteelSection.ZaiA = static_cast<float>(c);
  return true;
}

// The current row's size "A x B" and its dimensions into their fields.
void choose_row(CatalogueGridWindow& w) {
  SteelSectionRecord& s = SteelSection;
  const Grid& g = *w.MSFlexGrid1;
  const int r = g.Row();  // any cell of a row chooses the whole row
  const std::string& size = g.TextMatrix(r, 0);
  const std::size_t x = size.find_first_of("xX");
  s.ZaiA = CellNumber(size.substr(0, x));
  s.ZaiB = x == std::string::npos ? 0 : CellNumber(size.substr(x + 1));
  const std::vector<Field>& fields = w.catalogue.fields;
  for (std::size_t k = 0; k < fields.size(); ++k)
    s.*fields[k] = CellNumber(g.TextMatrix(r, static_cast<int>(k) + 1));
}

}  // namespace

void MSFlexGrid1_Click(CatalogueGridWindow& w) {
  SteelSectionRecord& s = SteelSection;
  s.ZaiA = 0;
  s.ZaiB = 0;
  s.ZaiT1 = 0;
  s.ZaiR = 0;
  s.ZaiR2 = 0;
  switch (w.catalogue.click) {
    case ClickRule::kRow: choose_row(w); break;
    case ClickRule::kPipeCell:
      if (!choose_pipe(w)) return;
      break;
    case ClickRule::kElbowCell:
      if (!choose_elbow(w)) return;
      break;
  }
  w.Chosen = true;
  HideForm(w.f.ui, w.form);
}

bool CatalogueGridShowModal(CatalogueGridWindow& w) {
  Form_Load(w);
  if (w.f.ui == nullptr) return false;
  ShowModalThenUnload(*w.f.ui, w.form);
  return w.Chosen;
}

namespace {

template <class Window>
bool show_modal(Form1& f) {
  auto w = std::make_unique<Window>(f);
  return CatalogueGridShowModal(*w);
}

}  // namespace

bool FormAnglShowModal(Form1& f) { return show_modal<FormAngl>(f); }
bool FormAngl2ShowModal(Form1& f) { return show_modal<FormAngl2>(f); }
bool FormHShowModal(Form1& f) { return show_modal<FormH>(f); }
bool FormIShowModal(Form1& f) { return show_modal<FormI>(f); }
bool FormCShowModal(Form1& f) { return show_modal<FormC>(f); }
bool FormPipeShowModal(Form1& f) { return show_modal<FormPipe>(f); }
bool FormElboShowModal(Form1& f) { return show_modal<FormElbo>(f); }

float CellNumber(const std::string& text) { return static_cast<float>(LeadingNumber(text)); }

std::vector<std::string> split_cells(const std::string& row) {
  std::vector<std::string> out(1);
  for (char c : row) {
    if (c == ',') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

}  // namespace vn
