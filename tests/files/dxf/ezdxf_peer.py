"""The DXF peer of the DXF tests: ezdxf reads, audits and writes DXF files.

  ezdxf_peer.py check FILE OUT     read FILE strictly, audit it, list its entities into OUT
  ezdxf_peer.py write12 FILE OUT   write a release-12 fixture to FILE, list what it holds into OUT
  ezdxf_peer.py write2000 FILE OUT the same for release 2000 (LWPOLYLINE, MTEXT, SPLINE)
  ezdxf_peer.py write2007 FILE OUT the same for release 2007 (texts in UTF-8)
  ezdxf_peer.py blocks FILE OUT    write nested blocks and scaled, rotated, mirrored INSERTs,
                                   list ezdxf's own explosion of them (lines, arcs, circles)
  ezdxf_peer.py arrays FILE OUT    write INSERTs with rows and columns (MINSERT), rotated, scaled
                                   and mirrored, one nested in a block; list every copy's lines
                                   and circles placed through ezdxf's own insert matrices
  ezdxf_peer.py extrusion FILE OUT write an ARC, a CIRCLE, a bulged LWPOLYLINE and a TEXT seen
                                   from below (extrusion 0, 0, -1), and the same in a block
                                   inserted twice; list ezdxf's own world coordinates of them
  ezdxf_peer.py dims FILE OUT      write a release-12 drawing with the lines and circles that
                                   horizontal, vertical, rotated, aligned, angular, diameter and
                                   radius DIMENSIONs measure, rendered by ezdxf; list each
                                   dimension's type and the height of its block's text
  ezdxf_peer.py dimread FILE OUT   read FILE strictly and list each DIMENSION: its type (group
                                   70 less the block and text flags), its text (group 1) and its
                                   value as ezdxf measures it from the definition points (an
                                   aligned one as the distance of its points, an angle between two
                                   lines as the sector of their crossing that holds the arc
                                   point, an arc length as its angle in radians times the
                                   distance of point 10 from the centre); then the texts of its
                                   block as ezdxf shows them, first to last; its text (group 1)
                                   and the block's texts with their sign codes (%%c, %%d, %%p)
                                   turned into the signs ezdxf draws
  ezdxf_peer.py outlines FILE OUT write closed LWPOLYLINE outlines of sheet-metal parts with
                                   bulges (rounded plates, slots, notched plates, arcs of more
                                   than half a turn, bulges of both signs), scattered and turned
                                   at full precision; list ezdxf's own segments of each outline
                                   in order: LINE with its ends, ARC with centre, radius,
                                   counter-clockwise start and end angles and end points
  ezdxf_peer.py blocktexts FILE OUT read FILE strictly and list the texts of each DIMENSION's
                                   block, first to last, as ezdxf places them: "TEXT", its
                                   rotation, horizontal alignment (0 left, 1 centre, 2 right),
                                   the point it stands on (the alignment point when aligned,
                                   else the insertion point), its height and its text as shown;
                                   each block's rows after a line "DIM" with its block name
  ezdxf_peer.py time FILE          read FILE and print the seconds it took
  ezdxf_peer.py smallarc FILE W,LT,ARC write a release-12 drawing of two specks (lines of length
                                   1) at y 110 whose outer ends lie W apart, centred on x -20,
                                   and, when ARC is 1, an arc of radius 7.5 at (-20, 110) from 0
                                   to 270 degrees in the line type LT (DASHED or CONTINUOUS);
                                   its paper limits those of A4 upright, the paper LibreCAD
                                   gives a file without them, as the program's own
  ezdxf_peer.py splines FILE OUT  write SPLINEs given by control points (a clamped cubic, a
                                   rational quarter circle, a quintic with uneven knots, an
                                   unclamped quadratic, a polyline of degree 1, a cubic with a
                                   corner at a triple knot); list each as ezdxf reads it back
                                   (degree, knots, weights, control points) and, for the clamped
                                   ones, ezdxf's own points at 201 even parameters

The list has one entity a line: its type and values separated by blanks, numbers with 17
significant digits, texts as hexadecimal UTF-8. The first line is "errors N fixes M" for check.
"""
import sys
import time


def hx(s):
    return s.encode("utf-8").hex() or "-"


def num(v):
    return "%.17g" % v


def describe(e):
    t = e.dxftype()
    d = e.dxf
    if t == "LINE":
        return [t, num(d.start.x), num(d.start.y), num(d.end.x), num(d.end.y),
                d.get("linetype", "BYLAYER"), str(d.get("color", 256))]
    if t == "CIRCLE":
        return [t, num(d.center.x), num(d.center.y), num(d.radius),
                d.get("linetype", "BYLAYER"), str(d.get("color", 256))]
    if t == "ARC":
        return [t, num(d.center.x), num(d.center.y), num(d.radius), num(d.start_angle),
                num(d.end_angle), d.get("linetype", "BYLAYER"), str(d.get("color", 256))]
    if t == "POINT":
        return [t, num(d.location.x), num(d.location.y), str(d.get("color", 256))]
    if t == "TEXT":  # the text as ezdxf shows it: %%c, %%d and %%p as their signs
        return [t, num(d.insert.x), num(d.insert.y), num(d.height), num(d.get("rotation", 0)),
                hx(e.plain_text()), str(d.get("color", 256))]
    if t == "MTEXT":
        return [t, num(d.insert.x), num(d.insert.y), num(d.char_height), hx(e.text)]
    if t == "LWPOLYLINE":
        out = [t, "closed" if e.closed else "open", str(len(e))]
        for x, y, s, w, b in e.get_points():
            out += [num(x), num(y), num(b)]
        return out
    if t == "POLYLINE":
        pts = [v.dxf.location for v in e.vertices]
        out = [t, "closed" if e.is_closed else "open", str(len(pts))]
        for p in pts:
            out += [num(p[0]), num(p[1])]
        return out
    if t == "SPLINE":
        out = [t, str(len(e.fit_points)), str(len(e.control_points))]
        for p in e.fit_points:
            out += [num(p[0]), num(p[1])]
        return out
    if t == "DIMENSION":
        return [t, d.get("geometry", "-"), str(d.get("dimtype", 0))]
    return [t]


def listing(doc):
    return [" ".join(describe(e)) for e in doc.modelspace()]


def check(path, out):
    import ezdxf
    from ezdxf import recover
    lines = []
    try:
        doc = ezdxf.readfile(path)  # strict: raises on a structure error
    except Exception as exc:  # report, do not crash the test with a traceback only
        with open(out, "w", encoding="utf-8") as f:
            f.write("readerror %s\n" % hx(repr(exc)))
        return
    auditor = doc.audit()
    lines.append("errors %d fixes %d" % (len(auditor.errors), len(auditor.fixes)))
    for err in auditor.errors:
        lines.append("error " + hx(str(err.message)))
    for fix in auditor.fixes:
        lines.append("fix " + hx(str(fix.message)))
    lines.append("codepage " + doc.header.get("$DWGCODEPAGE", "-"))
    lines += listing(doc)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write12(path, out):
    import ezdxf
    doc = ezdxf.new("R12", setup=True)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 50))
    msp.add_line((10.5, -20.25), (10.5, 80), dxfattribs={"linetype": "DASHED", "color": 1})
    msp.add_circle((30, 40), 12.5, dxfattribs={"color": 3})
    msp.add_arc((-50, 25), 8, 30, 200)
    msp.add_point((7, 8))
    msp.add_text("ABC", dxfattribs={"insert": (5, 6), "height": 2.5})
    msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], close=True)
    doc.saveas(path)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(listing(doc)) + "\n")


def write2000(path, out):
    import ezdxf
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((1, 2), (3, 4))
    msp.add_lwpolyline([(0, 0, 0), (20, 0, 1), (20, 10, 0), (0, 10, 0)], format="xyb",
                       close=True)
    msp.add_mtext("first\\Psecond", dxfattribs={"insert": (100, 100), "char_height": 10})
    msp.add_spline(fit_points=[(0, 0), (10, 10), (20, 0), (30, 10)])
    msp.add_circle((5, 5), 2)
    msp.add_text("R2000", dxfattribs={"insert": (1, 1), "height": 3})
    msp.add_text("日本語の文字", dxfattribs={"insert": (2, 2), "height": 4})
    doc.saveas(path)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(listing(doc)) + "\n")


def write2007(path, out):
    import ezdxf
    doc = ezdxf.new("R2007")
    msp = doc.modelspace()
    msp.add_text("寸法φ50 ①", dxfattribs={"insert": (3, 4), "height": 5})
    msp.add_line((0, 0), (1, 1))
    doc.saveas(path)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(listing(doc)) + "\n")


def exploded(entity, out):
    """Explodes an INSERT through virtual_entities(), inner INSERTs too, into WCS lines, circles
    and arcs (an arc as its counter-clockwise start and end angles seen from +z)."""
    import math
    for e in entity.virtual_entities():
        t = e.dxftype()
        if t == "INSERT":
            for one in (e.multi_insert() if e.mcount > 1 else [e]):
                exploded(one, out)
        elif t == "LINE":
            out.append(["LINE", num(e.dxf.start.x), num(e.dxf.start.y), num(e.dxf.end.x),
                        num(e.dxf.end.y)])
        elif t in ("CIRCLE", "ARC"):
            ocs = e.ocs()
            c = ocs.to_wcs(e.dxf.center)
            if t == "CIRCLE":
                out.append(["CIRCLE", num(c.x), num(c.y), num(e.dxf.radius)])
                continue
            s, f = e.start_point, e.end_point
            if e.dxf.extrusion.z < 0:  # seen from +z the arc runs clockwise: swap its ends
                s, f = f, s
            a0 = math.degrees(math.atan2(s.y - c.y, s.x - c.x)) % 360
            a1 = math.degrees(math.atan2(f.y - c.y, f.x - c.x)) % 360
            out.append(["ARC", num(c.x), num(c.y), num(e.dxf.radius), num(a0), num(a1)])
        else:
            out.append([t])


def blocks(path, out):
    import ezdxf
    doc = ezdxf.new("R2000")
    inner = doc.blocks.new("INNER", base_point=(1, 2))
    inner.add_line((1, 2), (6, 2))
    inner.add_circle((3, 4), 1.5)
    inner.add_arc((1, 2), 2, 10, 100)
    inner.add_arc((-4, 1), 2.5, 20, 150, dxfattribs={"extrusion": (0, 0, -1)})  # seen from below
    outer = doc.blocks.new("OUTER", base_point=(0, 0))
    outer.add_line((0, 0), (10, 5))
    outer.add_arc((5, 0), 3, 200, 30)  # through 0 degrees
    outer.add_blockref("INNER", (4, -2), dxfattribs={"xscale": 0.5, "yscale": 0.5,
                                                      "rotation": 45})
    outer.add_blockref("INNER", (-3, 3), dxfattribs={"xscale": -2, "yscale": 2,
                                                      "rotation": 15})  # mirrored inside
    lines = doc.blocks.new("LINES", base_point=(2, 1))
    lines.add_line((2, 1), (7, 4))
    lines.add_line((-1, 3), (2, -2))
    msp = doc.modelspace()
    refs = [
        msp.add_blockref("OUTER", (100, 50)),
        msp.add_blockref("OUTER", (-20, 30), dxfattribs={"xscale": 2, "yscale": 2,
                                                          "rotation": 30}),
        msp.add_blockref("OUTER", (40, -60), dxfattribs={"xscale": 1.5, "yscale": -1.5,
                                                          "rotation": 200}),
        msp.add_blockref("INNER", (0, 0), dxfattribs={"xscale": -1, "yscale": -1,
                                                       "rotation": -70}),
        msp.add_blockref("LINES", (10, 10), dxfattribs={"xscale": 3, "yscale": -0.5,
                                                         "rotation": 120}),
        msp.add_blockref("OUTER", (30, 35), dxfattribs={"rotation": 25,
                                                         "extrusion": (0, 0, -1)}),
    ]
    doc.saveas(path)
    rows = []
    for r in refs:
        exploded(r, rows)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(w) for w in rows) + "\n")


def world(e, out):
    """World coordinates of an entity by ezdxf's own object-to-world conversion: an arc as its
    centre, radius, both ends and points along it; a text as the start of its base line, the
    base line's direction in degrees and its height."""
    import math
    from ezdxf.math import Vec3
    t = e.dxftype()
    if t == "LWPOLYLINE":
        for v in e.virtual_entities():
            world(v, out)
        return
    if t == "LINE":
        out.append(["LINE", num(e.dxf.start.x), num(e.dxf.start.y), num(e.dxf.end.x),
                    num(e.dxf.end.y)])
        return
    ocs = e.ocs()
    if t == "CIRCLE":
        c = ocs.to_wcs(e.dxf.center)
        out.append(["CIRCLE", num(c.x), num(c.y), num(e.dxf.radius)])
    elif t == "ARC":
        c = ocs.to_wcs(e.dxf.center)
        a0, a1 = e.dxf.start_angle, e.dxf.end_angle
        span = (a1 - a0) % 360
        angles = [a0 + span * k / 8 for k in range(9)]
        row = ["ARC", num(c.x), num(c.y), num(e.dxf.radius)]
        for p in e.vertices(angles):
            row += [num(p.x), num(p.y)]
        out.append(row)
    elif t == "TEXT":
        p = ocs.to_wcs(e.dxf.insert)
        d = ocs.to_wcs(Vec3.from_deg_angle(e.dxf.rotation))
        out.append(["TEXT", num(p.x), num(p.y), num(math.degrees(math.atan2(d.y, d.x))),
                    num(e.dxf.height)])
    else:
        out.append([t])


def extrusion(path, out):
    import ezdxf
    doc = ezdxf.new("R2000")
    below = {"extrusion": (0, 0, -1)}

    def figures(layout):
        layout.add_arc((5, 5, 3), 3, 20, 130, dxfattribs=below)
        layout.add_arc((-2, 1), 4, 300, 45, dxfattribs=below)  # through 0 degrees
        layout.add_circle((-7, 2), 4, dxfattribs=below)
        layout.add_lwpolyline([(0, 0, 0.5), (10, 0, 0), (10, 5, -1), (3, 8, 0)], format="xyb",
                              close=True, dxfattribs=dict(below, elevation=2))
        layout.add_text("MIR", dxfattribs=dict(below, insert=(12, 3), height=2.5, rotation=30))

    msp = doc.modelspace()
    figures(msp)
    figures(doc.blocks.new("BELOW", base_point=(1, 1)))
    refs = [
        msp.add_blockref("BELOW", (100, 0)),
        msp.add_blockref("BELOW", (-50, 40), dxfattribs={"xscale": 2, "yscale": 2,
                                                          "rotation": 45}),
    ]
    doc.saveas(path)
    rows = []
    for e in msp:
        if e.dxftype() != "INSERT":
            world(e, rows)
    for r in refs:
        for e in r.virtual_entities():
            world(e, rows)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(w) for w in rows) + "\n")


def dims(path, out):
    import math
    import ezdxf
    doc = ezdxf.new("R12", setup=True)
    msp = doc.modelspace()
    c30, s30 = math.cos(math.radians(30)), math.sin(math.radians(30))
    made = []
    # horizontal and vertical between points
    made.append(msp.add_linear_dim(base=(50, 20), p1=(0, 0), p2=(100, 0), angle=0))
    made.append(msp.add_linear_dim(base=(220, 40), p1=(200, 0), p2=(200, 80), angle=90))
    # rotated by 30 degrees: from a point across to the edge through p2 at 120 degrees
    p2 = (100, -100)
    e = (math.cos(math.radians(120)), math.sin(math.radians(120)))
    msp.add_line((p2[0] - 40 * e[0], p2[1] - 40 * e[1]), (p2[0] + 40 * e[0], p2[1] + 40 * e[1]))
    rotated = msp.add_linear_dim(base=(0, -60), p1=(0, -100), p2=p2, angle=30)
    made.append(rotated)
    # aligned
    made.append(msp.add_aligned_dim(p1=(300, 0), p2=(330, 40), distance=10))
    # the angle between two lines meeting at (0, 200)
    l1 = ((0, 200), (100, 200))
    l2 = ((0, 200), (50, 200 + 50 * math.sqrt(3)))
    msp.add_line(*l1)
    msp.add_line(*l2)
    made.append(msp.add_angular_dim_2l(base=(40 * c30, 200 + 40 * s30), line1=l1, line2=l2))
    # diameter and radius
    msp.add_circle((300, 200), 25)
    made.append(msp.add_diameter_dim(center=(300, 200), radius=25, angle=30))
    msp.add_circle((400, 200), 15)
    made.append(msp.add_radius_dim(center=(400, 200), radius=15, angle=60))
    lines = []
    for m in made:
        m.render()
    # The rotated dimension's definition point where the drawing programs put it: on the
    # dimension line, where the second extension line (through p2 at 120 degrees) meets it.
    d = rotated.dimension
    b, u = d.dxf.defpoint, (c30, s30)
    t = ((p2[0] - b[0]) * u[0] + (p2[1] - b[1]) * u[1])
    d.dxf.defpoint = (b[0] + t * u[0], b[1] + t * u[1])
    # ezdxf writes an aligned dimension as a rotated one along its points; the file says
    # aligned, as other programs write it.
    made[3].dimension.dxf.dimtype = 33
    for m in made:
        d = m.dimension
        block = doc.blocks.get(d.dxf.geometry)
        heights = [t.dxf.height for t in block if t.dxftype() == "TEXT"]
        lines.append("DIM %d %s" % (d.dxf.dimtype, num(heights[0] if heights else 0)))
    doc.saveas(path)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def dimread(path, out):
    import math
    import ezdxf
    from ezdxf.math import Vec3
    from ezdxf.tools.text import plain_text
    doc = ezdxf.readfile(path)
    rows = []
    for d in doc.modelspace().query("DIMENSION"):
        kind = d.dxf.dimtype & 0x0F
        x = d.dxf
        if kind == 1:  # aligned: ezdxf projects on the x axis
            value = (Vec3(x.defpoint3) - Vec3(x.defpoint2)).magnitude
        elif kind == 2:
            # Line 1 through 13 and 14, line 2 through 15 and 10; the sector holding point 16.
            a1, b1 = Vec3(x.defpoint2), Vec3(x.defpoint3)
            a2, b2 = Vec3(x.defpoint4), Vec3(x.defpoint)
            u1, u2 = (b1 - a1).normalize(), (b2 - a2).normalize()
            det = u1.x * u2.y - u1.y * u2.x
            w = a2 - a1
            v = a1 + u1 * ((w.x * u2.y - w.y * u2.x) / det)
            q = Vec3(x.defpoint5) - v
            s1 = (q.x * u2.y - q.y * u2.x) / det
            s2 = (u1.x * q.y - u1.y * q.x) / det
            r1 = u1 if s1 >= 0 else -u1
            r2 = u2 if s2 >= 0 else -u2
            value = math.degrees(math.acos(max(-1.0, min(1.0, r1.dot(r2)))))
        else:
            value = d.get_measurement()
        if d.dxf.dimtype == 165:  # an arc length, written as an angle of three points
            r = (Vec3(x.defpoint) - Vec3(x.defpoint4)).magnitude
            value = math.radians(value) * r
        ours = dict(d.get_xdata("VORNEL")) if d.has_xdata("VORNEL") else {}
        if kind == 2 and ours.get(1070) == 4:
            # An arc length written as the angle between the radii to its ends (from the
            # centre 13 and 15); its extended data gives the point on the arc it measures.
            r = (Vec3(ours[1010]) - Vec3(x.defpoint2)).magnitude
            value = math.radians(value) * r
        # The shown text: the sign codes as ezdxf draws them, and a stacked tolerance (\S…;)
        # as it stands.
        shown = x.get("text", "")
        stack = shown.find("\\S")
        shown = plain_text(shown) if stack < 0 else plain_text(shown[:stack]) + shown[stack:]
        block = doc.blocks.get(x.geometry)
        texts = [hx(t.plain_text()) for t in block if t.dxftype() == "TEXT"] if block else []
        rows.append(["DIM", str(kind), hx(shown), num(value)] + texts)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(r) for r in rows) + "\n")


def blocktexts(path, out):
    import ezdxf
    doc = ezdxf.readfile(path)
    rows = []
    for d in doc.modelspace().query("DIMENSION"):
        rows.append(["DIM", d.dxf.geometry])
        block = doc.blocks.get(d.dxf.geometry)
        for t in (block or []):
            if t.dxftype() != "TEXT":
                continue
            x = t.dxf
            halign = x.get("halign", 0)
            at = x.get("align_point", x.insert) if halign else x.insert
            rows.append(["TEXT", num(x.get("rotation", 0)), str(halign), num(at[0]), num(at[1]),
                         num(x.height), hx(t.plain_text())])
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(r) for r in rows) + "\n")


def aligned(path, out):
    # add_aligned_dim as ezdxf writes it: a rotated dimension along its two points.
    import ezdxf
    doc = ezdxf.new("R2000", setup=True)
    msp = doc.modelspace()
    msp.add_aligned_dim(p1=(0, 0), p2=(30, 40), distance=5).render()
    doc.saveas(path)
    d = doc.modelspace().query("DIMENSION")[0]
    with open(out, "w", encoding="utf-8") as f:
        f.write("DIM %d %s\n" % (d.dxf.dimtype, num(d.dxf.get("angle", 0))))


def attribs(path, out):
    # An INSERT with its fields: two shown (one turned), one hidden.
    import ezdxf
    doc = ezdxf.new("R2000")
    tag = doc.blocks.new("TAG", base_point=(0, 0))
    tag.add_line((0, 0), (10, 0))
    msp = doc.modelspace()
    ref = msp.add_blockref("TAG", (100, 50))
    ref.add_attrib("PART", "P-101", (100, 52), dxfattribs={"height": 2.5})
    ref.add_attrib("NOTE", "BEND UP 90", (110, 60), dxfattribs={"height": 3.5, "rotation": 30})
    ref.add_attrib("SECRET", "hidden", (100, 70), dxfattribs={"height": 2.5, "flags": 1})
    doc.saveas(path)
    rows = []
    for a in ezdxf.readfile(path).modelspace().query("INSERT")[0].attribs:
        if a.is_invisible:
            continue
        p = a.dxf.insert
        rows.append(["ATTRIB", hx(a.dxf.text), num(p.x), num(p.y), num(a.dxf.height),
                     num(a.dxf.get("rotation", 0))])
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(r) for r in rows) + "\n")


def timed(path):
    import ezdxf
    t0 = time.perf_counter()
    doc = ezdxf.readfile(path)
    n = len(doc.modelspace())
    print("%.6f %d" % (time.perf_counter() - t0, n))

def arrays(path, out):
    import ezdxf
    doc = ezdxf.new("R2000")
    cell = doc.blocks.new("CELL", base_point=(1, 0))
    cell.add_line((1, 0), (3, 1))
    cell.add_circle((2, 2), 0.5)
    grid = doc.blocks.new("GRID", base_point=(0, 0))
    grid.add_line((0, 0), (0, 10))
    grid.add_blockref("CELL", (2, 1), dxfattribs={"rotation": 30}).grid(size=(2, 3),
                                                                       spacing=(4, 5))
    msp = doc.modelspace()
    refs = [
        msp.add_blockref("GRID", (100, 50), dxfattribs={"xscale": 2, "yscale": 2,
                                                         "rotation": 15}).grid(
            size=(2, 3), spacing=(30, 40)),
        # a row spacing of 0: the rows coincide, one row is placed
        msp.add_blockref("CELL", (0, -20)).grid(size=(5, 4), spacing=(0, 3)),
        msp.add_blockref("CELL", (-50, 0), dxfattribs={"xscale": -1.5, "yscale": 1.5,
                                                        "rotation": -40}).grid(
            size=(3, 2), spacing=(-6, 7)),
    ]
    doc.saveas(path)
    # Each copy placed through its own matrix composed with its parent's: the spacing of an
    # array inside a block is in the block's units, so it scales and turns with the block (a
    # transformed virtual INSERT of ezdxf keeps the spacing as it was).
    def placed(ins, m, out):
        for e in doc.blocks.get(ins.dxf.name):
            if e.dxftype() == "INSERT":
                for one in e.multi_insert():
                    placed(one, one.matrix44() * m, out)
                continue
            c = e.copy()
            c.transform(m)
            t = c.dxftype()
            if t == "LINE":
                out.append(["LINE", num(c.dxf.start.x), num(c.dxf.start.y), num(c.dxf.end.x),
                            num(c.dxf.end.y)])
            elif t == "CIRCLE":
                ctr = c.ocs().to_wcs(c.dxf.center)
                out.append(["CIRCLE", num(ctr.x), num(ctr.y), num(c.dxf.radius)])
            else:
                out.append([t])
    rows = []
    for r in refs:
        for one in r.multi_insert():
            placed(one, one.matrix44(), rows)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(w) for w in rows) + "\n")


def outlines(path, out):
    import math
    import random
    import ezdxf
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    rnd = random.Random(118)
    t = math.tan(math.pi / 8)

    def turned(pts, a, ox, oy):
        c, s = math.cos(a), math.sin(a)
        return [(ox + x * c - y * s, oy + x * s + y * c, b) for x, y, b in pts]

    for i in range(600):
        w, h, r = rnd.uniform(20, 400), rnd.uniform(20, 300), rnd.uniform(1, 10)
        k = i % 5
        if k == 0:  # a plate with rounded corners
            pts = [(r, 0, 0), (w - r, 0, t), (w, r, 0), (w, h - r, t), (w - r, h, 0),
                   (r, h, t), (0, h - r, 0), (0, r, t)]
        elif k == 1:  # a slot: two half turns
            pts = [(0, 0, 0), (w, 0, 1), (w, h / 4, 0), (0, h / 4, 1)]
        elif k == 2:  # a plate with a notch cut in, and a shallow arc
            pts = [(0, 0, 0), (w, 0, 0), (w, h, 0), (w * 0.6, h, -1), (w * 0.4, h, 0),
                   (0, h, 0), (0, h * 0.5, 0.3)]
        elif k == 3:  # the rounded plate run clockwise
            pts = [(r, 0, -t), (0, r, 0), (0, h - r, -t), (r, h, 0), (w - r, h, -t),
                   (w, h - r, 0), (w, r, -t), (w - r, 0, 0)]
        else:  # arcs of more than half a turn, and nearly straight ones
            pts = [(0, 0, rnd.uniform(1.2, 3)), (w, 0, rnd.uniform(-0.02, 0.02)),
                   (w, h, rnd.uniform(-3, -1.2)), (0, h, 0)]
        pl = turned(pts, rnd.uniform(0, 2 * math.pi), rnd.uniform(-50000, 50000),
                    rnd.uniform(-50000, 50000))
        msp.add_lwpolyline(pl, format="xyb", close=True,
                           dxfattribs={"layer": "PARTS", "color": i % 7 + 1})
    doc.saveas(path)
    rows = []
    for e in ezdxf.readfile(path).modelspace():
        for v in e.virtual_entities():
            if v.dxftype() == "LINE":
                rows.append(["LINE", num(v.dxf.start.x), num(v.dxf.start.y), num(v.dxf.end.x),
                             num(v.dxf.end.y)])
            else:
                d = v.dxf
                s, f = v.start_point, v.end_point
                rows.append(["ARC", num(d.center.x), num(d.center.y), num(d.radius),
                             num(d.start_angle), num(d.end_angle), num(s.x), num(s.y),
                             num(f.x), num(f.y)])
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(w) for w in rows) + "\n")


def splines(path, out):
    import math
    import ezdxf
    from ezdxf.math import BSpline
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_open_spline([(300, 0), (320, 40), (360, -10), (390, 30)], degree=3,
                        knots=[0, 0, 0, 0, 1, 1, 1, 1])
    h = math.sqrt(0.5)
    msp.add_rational_spline([(150, 100), (150, 150), (100, 150)], [1, h, 1], degree=2,
                            knots=[0, 0, 0, 1, 1, 1])
    msp.add_open_spline([(0, 0), (10, 30), (25, -5), (40, 20), (55, 0), (60, 35), (80, 10),
                         (95, 25), (100, 0)], degree=5,
                        knots=[0] * 6 + [0.2, 0.5, 0.55] + [1] * 6)
    msp.add_open_spline([(0, 200), (20, 260), (50, 190), (80, 250), (120, 210)], degree=2,
                        knots=[0, 1, 2, 3, 4, 5, 6, 7])
    msp.add_open_spline([(200, 0), (230, 20), (260, -10), (290, 15)], degree=1,
                        knots=[0, 0, 1, 2, 3, 3])
    msp.add_open_spline([(400, 0), (420, 30), (440, 30), (460, 0), (480, -30), (500, -30),
                         (520, 0)], degree=3, knots=[0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2])
    doc.saveas(path)
    rows = []
    for e in ezdxf.readfile(path).modelspace().query("SPLINE"):
        d = e.dxf.degree
        knots = list(e.knots)
        weights = list(e.weights)
        pts = [(v[0], v[1]) for v in e.control_points]
        rows.append(["SPLINE", str(d)])
        rows.append(["K"] + [num(k) for k in knots])
        rows.append(["W"] + ([num(w) for w in weights] if weights else ["-"]))
        rows.append(["P"] + [num(c) for p in pts for c in p])
        n = len(pts)
        clamped = len(set(knots[:d + 1])) == 1 and len(set(knots[n:])) == 1
        if clamped:
            tool = BSpline(pts, order=d + 1, knots=knots, weights=weights or None)
            t0, t1 = knots[d], knots[n]
            ev = [tool.point(t0 + (t1 - t0) * i / 200) for i in range(201)]
            rows.append(["E"] + [num(c) for v in ev for c in (v[0], v[1])])
        else:
            rows.append(["E", "-"])
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(" ".join(r) for r in rows) + "\n")


def smallarc(path, drawing):
    import ezdxf
    width, linetype, arc = drawing.split(",")
    w = float(width)
    doc = ezdxf.new("R12", setup=True)
    msp = doc.modelspace()
    if arc == "1":
        msp.add_arc((-20, 110), 7.5, 0, 270, dxfattribs={"linetype": linetype})
    msp.add_line((-20 - w / 2, 110), (-20 - w / 2 + 1, 110))
    msp.add_line((-20 + w / 2 - 1, 110), (-20 + w / 2, 110))
    doc.layouts.active_layout().page_setup(size=(210, 297), margins=(0, 0, 0, 0), units="mm")
    doc.saveas(path)


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "check":
        check(sys.argv[2], sys.argv[3])
    elif cmd == "write12":
        write12(sys.argv[2], sys.argv[3])
    elif cmd == "write2000":
        write2000(sys.argv[2], sys.argv[3])
    elif cmd == "write2007":
        write2007(sys.argv[2], sys.argv[3])
    elif cmd == "blocks":
        blocks(sys.argv[2], sys.argv[3])
    elif cmd == "arrays":
        arrays(sys.argv[2], sys.argv[3])
    elif cmd == "extrusion":
        extrusion(sys.argv[2], sys.argv[3])
    elif cmd == "dims":
        dims(sys.argv[2], sys.argv[3])
    elif cmd == "dimread":
        dimread(sys.argv[2], sys.argv[3])
    elif cmd == "blocktexts":
        blocktexts(sys.argv[2], sys.argv[3])
    elif cmd == "aligned":
        aligned(sys.argv[2], sys.argv[3])
    elif cmd == "attribs":
        attribs(sys.argv[2], sys.argv[3])
    elif cmd == "outlines":
        outlines(sys.argv[2], sys.argv[3])
    elif cmd == "splines":
        splines(sys.argv[2], sys.argv[3])
    elif cmd == "smallarc":
        smallarc(sys.argv[2], sys.argv[3])
    elif cmd == "time":
        timed(sys.argv[2])
    else:
        sys.exit(2)
