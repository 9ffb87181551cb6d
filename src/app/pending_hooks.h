// Calls into parts of the program that are not built yet. Each does nothing until its part
// lands; the list with what fills each one is PENDING.md. The real definition replaces the one in
// pending_hooks.cpp (a second definition fails to link, so none is missed).
#pragma once

namespace vn {

struct Form1;

// model: one wheel step towards the user: zoom out about the cursor.
void vbWheelMinus(Form1& f);
// model: one wheel step away from the user: zoom in about the cursor.
void vbWheelPlus(Form1& f);
// app: closes every other window of the program (dialogs, palettes, the 3D window).
void CloseOtherWindows(Form1& f);
// develop: writes the bend table into the hidden bend-table dialog's two columns of boxes.
void FormGouseiBoxesSet(Form1& f);
// output: stores the current printer settings.
void PrinterSetteiHozon(Form1& f);
// output: the print runs of the colour and the black print buttons.
void OptPrint_GotFocus(Form1& f);
void Optprintblack_GotFocus(Form1& f);
// solid: the 3D display button: the solids shown in the 3D window.
void Opt3dHyouji_GotFocus(Form1& f);
// nest: the nesting part table emptied to parts 0..1999 of one point each.
void NestPartTableShokika(Form1& f);
// solid: erases the labels of the plan, front and side view regions.
void SanmenMojiKesu(Form1& f);

// Menu items of other parts of the program.
void mnuPrinterWaku_Click(Form1& f);   // output: draws the print-range frame
void mnuPrinterWakuJ_Click(Form1& f);  // output: draws the real-size sheet frame
void mnuHidukeOn_Click(Form1& f);      // output: date printing on
void mnuHidukeoff_Click(Form1& f);     // output: date printing off
void mnutext_Click(
    Form1& f,
    int index);  // annotate: the text items of the edit menu (run the text option buttons)
void mnutouroku_Click(Form1& f);         // files/parts_library.cpp: arms part registration
void mnuyobidashi_Click(Form1& f);       // files/parts_library.cpp: arms part recall
void mnuGmenIro_Click(Form1& f);         // model: switches the canvas between black and white
void mnuNC_Click(Form1& f);              // nc: the cutting-condition dialog
void mnuWell_Click(Form1& f);            // annotate: the welding-symbol dialog
void mnuFont_Click(Form1& f);            // output: the font dialog
void mnuPrinter_Click(Form1& f);         // output: the printer set-up
void mnuMaisu_Click(Form1& f);           // output: the print count dialog
void mnuGouseiSet_Click(Form1& f);       // develop: shows the bend-table dialog
void mnuzaiH_Click(Form1& f);            // bom: the bill of materials
void mnuTable_Click(Form1& f);           // bom: the table editor (plain table)
void mnuWaku_Click(Form1& f);            // bom: the drawing-frame table
void mnuMoveOnOFF_Click(Form1& f);       // output: switches moving-figure recording
void mnuBmptoAvi_Click(Form1& f);        // output: makes a video from numbered bitmaps
void mnuzai_Click(Form1& f, int index);  // catalog: the standard-part catalogues
void mnu3D_Click(Form1& f, int index);   // solid: the 3D menu

}  // namespace vn
