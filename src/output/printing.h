// Printing: the printer settings, the print runs, the paper and print-range frames, the date and
// the font of the print.
#pragma once

namespace vn {

struct Form1;

// Stores the current printer settings.
void PrinterSetteiHozon(Form1& f);
// The print runs of the colour and the black print buttons.
void OptPrint_GotFocus(Form1& f);
void Optprintblack_GotFocus(Form1& f);
// The paper frame and the print-range frame the redraws end with.
void YoushiWakuPrint(Form1& f);
void InsatuWaku(Form1& f);

// Puts the kept printer settings back and writes the printer and its sheet into the prompt box.
void PrinterJouhouHyouji(Form1& f);
// A box of w x h canvas pixels hanging from the canvas's top-left corner, in the frame colour.
void InsatuWakuPrint(Form1& f, float w, float h);

// The menu items of printing.
void mnuPrinterWaku_Click(Form1& f);   // draws the print-range frame
void mnuPrinterWakuJ_Click(Form1& f);  // draws the real-size sheet frame
void mnuHidukeOn_Click(Form1& f);      // date printing on
void mnuHidukeoff_Click(Form1& f);     // date printing off
void mnuFont_Click(Form1& f);          // the font dialog
void mnuPrinter_Click(Form1& f);       // the printer set-up
void mnuMaisu_Click(Form1& f);         // the print count dialog

}  // namespace vn
