"""Reads a workbook with openpyxl and lists what it holds, one item a line, tab-separated.

C row column s|n framed(0|1) bold(0|1) value    a cell that holds a value (texts escaped: \\n)
I from_row from_col to_row to_col width height dark png_width png_height    a picture
B row                                            a page break after the row
H row height                                     a row's height in points
W column width                                   a column's width in characters
A print_area                                     the print area ($A$1:$C$9)
O orientation fit_width paper                    the page set-up (fit_width 0: not fitted)

Rows and columns are counted from 1. Exits 1 when the file cannot be read.
"""
import io
import sys

import openpyxl
from openpyxl.utils import column_index_from_string
from PIL import Image


def esc(v):
    return str(v).replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


def main(path, out_path):
    wb = openpyxl.load_workbook(path)
    ws = wb.worksheets[0]
    lines = []
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            kind = "n" if isinstance(c.value, (int, float)) else "s"
            framed = 1 if c.border is not None and c.border.left is not None and c.border.left.style else 0
            bold = 1 if c.font is not None and c.font.b else 0
            lines.append("C\t%d\t%d\t%s\t%d\t%d\t%s" % (c.row, c.column, kind, framed, bold, esc(c.value)))
    for img in ws._images:
        a = img.anchor
        frm = a._from
        to = getattr(a, "to", None) or frm
        pic = Image.open(io.BytesIO(img._data())).convert("L")
        dark = sum(1 for p in pic.getdata() if p < 128)
        # The size shown, in pixels, from the anchor's offsets (EMU) within its one cell.
        width = (to.colOff - frm.colOff) / 9525 if to.col == frm.col else -1
        height = (to.rowOff - frm.rowOff) / 9525 if to.row == frm.row else -1
        lines.append("I\t%d\t%d\t%d\t%d\t%s\t%s\t%d\t%d\t%d" % (
            frm.row + 1, frm.col + 1, to.row + 1, to.col + 1, width, height, dark,
            pic.size[0], pic.size[1]))
    for b in ws.row_breaks.brk:
        lines.append("B\t%d" % b.id)
    for r, d in ws.row_dimensions.items():
        if d.height is not None:
            lines.append("H\t%d\t%s" % (r, d.height))
    for letter, d in ws.column_dimensions.items():
        if d.width is not None and d.customWidth:
            for col in range(d.min or column_index_from_string(letter), (d.max or column_index_from_string(letter)) + 1):
                lines.append("W\t%d\t%s" % (col, d.width))
    area = ws.print_area or ""
    if isinstance(area, (list, tuple)):
        area = ",".join(area)
    fit = ws.sheet_properties.pageSetUpPr
    fit_width = (ws.page_setup.fitToWidth or 1) if fit is not None and fit.fitToPage else 0
    lines.append("A\t%s" % area)
    lines.append("O\t%s\t%s\t%s" % (ws.page_setup.orientation, fit_width, ws.page_setup.paperSize))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except Exception as e:  # the test reports the failure
        sys.stderr.write("xlsx_peer: %s\n" % e)
        sys.exit(1)
