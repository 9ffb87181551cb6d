// Variables of the main window that the load step gives start values and whose subsystems
// read them: the files and undo state, the bend table, the NC conditions, printing and nesting
// settings, and flags that other windows set while they draw into the drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "state/slots.h"

namespace vn {

struct BendTableDialog;

struct MainWindowState {
  double Pai = 0;  // 4 * atan(1)

  // Files and undo.
  std::string FileMei;               // the current drawing file; empty until saved or opened
  std::string OpenFileMei;           // the file to read next
  std::string FileMeiHozon;          // the name erase-all puts aside
  std::int16_t BackupYoukyuu = 0;    // -1 asks the next save for a dated backup
  double ZukeiTotal = 0;             // lines + circles + points at the last compaction
  std::int32_t HozonZukeiTotal = 0;  // ZukeiTotal at the last save
  std::int32_t MaeMojiKazu = 0;      // texts at the last compaction
  std::uint8_t UnDoKazu = 0;         // undo snapshots kept
  std::uint8_t UnDoNo = 0;           // the current snapshot
  std::uint8_t UnDoMode = 0;         // 1 writing a snapshot, 2 loading one
  std::int16_t PreviewChu = 0;       // -1 while the open preview draws or solids are read
  std::uint8_t BackupNo = 0;         // backup counter of the settings file

  // Bend table and figure composition.
  Slots<float> GoItaatu = Slots<float>(14);  // plate thickness, entries 0..13
  Slots<float> GoKyori = Slots<float>(14);   // inside to neutral plane, entries 0..13
  std::string GoFileMei;
  float GouseiItaatu = 0;
  float GouseiKyori = 0;
  std::shared_ptr<BendTableDialog> FormGousei;  // the bend-table dialog, made when first loaded

  // Cutting machine and cutting conditions.
  std::uint8_t NcKishu = 0;                                       // NcKishu:: in state/kinds.h
  Slots<std::int32_t> NcSetsudanSokudo = Slots<std::int32_t>(2);  // cutting, feed speed
  std::int32_t NcKegakiSokudo = 0;
  float NcItaatuSibuya = 0;
  std::string NcKousoku, NcTeisoku, NcChuusoku;
  std::string NcACode, NcDUchi, NcDSoto, NcPunchStop;

  // Nesting and printing.
  std::uint8_t NestHaichi = 0;
  std::int16_t HidukeInsatu = 0;
  std::int16_t InsatuMaisu = 0;   // copies of the next print run; 0 or less prints one
  std::int32_t InsatuBangou = 0;  // the copy a print run is at, from 1

  // Flags other subsystems set while they draw into the drawing; the stores read them.
  std::int16_t PatSyugamen = 0;        // -1 while pattern parts are copied into the drawing
  std::int16_t GaikeiPrintChuu = 0;    // -1 while the outline contour is drawn
  std::int16_t ImtoSenPrintChu = 0;    // -1 while a pattern is drawn from the contour array
  std::uint8_t IchimaiTenkaiMode = 0;  // one-sheet development: 2 while it draws its own lines
};

}  // namespace vn
