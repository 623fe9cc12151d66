"""Audits a DXF file with ezdxf and lists its layers and entities: kind|layer|text|style|numbers."""

import sys

import ezdxf


def describe(entity):
    """Its text and style, its size, its start and end angles or its text code, and its points."""
    kind, dxf = entity.dxftype(), entity.dxf
    if kind == "LINE":
        return "", "", [0, 0, 0], [dxf.start, dxf.end]
    if kind == "CIRCLE":
        return "", "", [dxf.radius, 0, 0], [dxf.center]
    if kind == "ARC":
        return "", "", [dxf.radius, dxf.start_angle, dxf.end_angle], [entity.start_point, entity.end_point]
    if kind == "POLYLINE":
        return "", "", [dxf.default_start_width, 0, 0], list(entity.points())
    if kind == "TEXT":
        return dxf.text, dxf.style, [dxf.height, dxf.rotation, dxf.halign], [dxf.align_point, dxf.insert]
    assert kind == "INSERT" and len(entity.block()) > 0
    return dxf.name, "", [dxf.xscale, 0, 0], [dxf.insert]


drawing = ezdxf.readfile(sys.argv[1])
for layer in drawing.layers:
    print("LAYER", layer.dxf.name, "", "", f"{layer.color} 0 0", sep="|")
# Listed before the audit, which would mend what it can.
for entity in drawing.modelspace():
    text, style, numbers, points = describe(entity)
    numbers += [value for point in points for value in (point[0], point[1])]
    print(entity.dxftype(), entity.dxf.layer, text, style, " ".join(map(repr, numbers)), sep="|")

audit = drawing.audit()
# Entities alone are for a host's drawing, whose tables define the host's lettering styles.
with open(sys.argv[1], encoding="cp437") as lines:
    fragment = "TABLES" not in (line.strip() for line in lines)
mended = [fix for fix in audit.fixes if not fragment or fix.code != ezdxf.audit.AuditError.UNDEFINED_TEXT_STYLE]
if audit.has_errors or mended:
    sys.exit("\n".join(fault.message for fault in audit.errors + mended))
