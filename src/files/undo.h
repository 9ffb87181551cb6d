// The undo history: snapshots of the whole drawing in the drawing-file format, taken by the
// compaction when the drawing changed, and the buttons "戻る" and "進む" that load them again.
#pragma once

#include <string>

namespace vn {

struct Form1;

// The compaction run at the end of every command and after every file read: closes the gaps of
// the four tables, counts the entities into ZukeiTotal, redraws when anything moved and takes
// an undo snapshot when the drawing changed. Run-time errors show the box "ZUKEITOTAL  ".
void ZUKEITOTAL(Form1& f);
// The same for a caller that fits the view to the whole drawing (cmdall_Click) straight after,
// which redraws the whole canvas: the compaction leaves its own redraw to the fit (on a large
// drawing just opened, a redraw as long as the fit's), unless the fit will draw nothing.
void ZukeiTotalBeforeFit(Form1& f);

// The count label: "2D", the entity count of the last compaction, ":3D" and the solid count
// ("2D12:3D0"). Set by the command reset and after every file read, so that it never shows
// the count of a drawing that is gone.
void ZukeiKazuHyouji(Form1& f);

// Takes a snapshot (nothing while a snapshot is being loaded). Up to 11 are kept; the twelfth
// drops the oldest. After a step back, the snapshot stepped back to moves to the end first (the
// ones stepped over stay, just behind it), so that the new one is the newest and 戻る from it
// returns to the drawing it was made on. The drawing is encoded here and written on the
// snapshot writer's thread (see UnDoWriterFinish). A failure to encode or to move the files is
// raised to the caller with the counters as they were before and no snapshot mode left set.
void UnDoHozon(Form1& f);

// The end of the compaction: takes a snapshot when the number of lines, circles and points
// (against old_zukei_total) or the number of texts changed, or when anything else in the drawing
// changed since the last snapshot (HenkouKaunta); then remembers the text count. Raises what
// UnDoHozon raises (the compaction's trap reports it).
void UnDoHozonIfChanged(Form1& f, double old_zukei_total);

// Replaces the drawing by snapshot UnDoNo.
void UnDoYomikomi(Form1& f);

// The buttons "戻る" and "進む": each press first runs the command reset (what was drawn since
// the last snapshot becomes the newest one), then steps once; a press on the button already
// chosen steps too. Run-time errors (a missing snapshot file) are shown in a box. A
// snapshot that is missing, or that the drawing-file reader would not read whole, is refused
// before the drawing is touched: the box the open would give, the drawing and the step as they
// were.
void Optback_Click(Form1& f);
void Optgo_Click(Form1& f);

// "戻る" follows the drawing: whenever the drawing differs from the snapshot it stands at (or
// from the opened file standing for the first one), 戻る can be pressed, and its press keeps
// the change as the newest snapshot and steps back from it. Run after every event.
void UnDoButtonsFollow(Form1& f);

// The snapshots are written on a thread of their own while the user goes on; the next command
// does not wait for them. Waits until the writes in hand are done; when one failed, its
// snapshot and those taken after it are taken out of the history again (the counts and "戻る"
// as they were before it, the drawing kept in no snapshot, so that the next compaction takes
// it) and the failure is raised. Without a call, a failure is reported by the next compaction
// or press of "戻る" or "進む" that finds the write done.
void UnDoWriterFinish(Form1& f);
// Waits until the writes in hand are done, reporting nothing (the next check reports a failure).
void UnDoWriterWait(Form1& f);

// Deletes the snapshot files 1 to UnDoKazu of this run (opening a file, closing the window),
// and the link of an opened file standing for snapshot 1.
void UnDoFilesDelete(Form1& f);

// True when the drawing holds nothing a snapshot would keep.
bool UnDoDrawingEmpty(const Form1& f);

// After `path` was read whole into an empty drawing: the file stands for the first snapshot, so
// the compaction of the open writes none; the first change takes it in as snapshot 1 (a link
// made now in the snapshot folder, else a copy then) and takes its own as snapshot 2.
void UnDoKeepOpenedFile(Form1& f, const std::string& path, bool dxf);

}  // namespace vn
