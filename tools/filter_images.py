#!/usr/bin/env python3
"""Draws the images of the filter and graphic equaliser editors: the editors' outer panel
content-bg.png, the input filters' panel delay/hpfilter-bg.png, the crossover's panel and
slider ticks under hplp/, and the graphic equaliser's panel (with its band labels and dB
scale), slider groove and trace, value field and RESET faces under geq/.
Run from anywhere: python3 tools/filter_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import SMALL, Canvas, draw_glyphs, hex_rgb, save_image, vgradient  # noqa: E402

EDGE = hex_rgb('#0c0c0c')
PANEL = hex_rgb('#2a2a2a')
ORANGE = hex_rgb('#ed7932')
TICK = hex_rgb('#8a8a8a')
LABEL = hex_rgb('#bdbdbd')

# The crossover's slider strip and the graphic equaliser's columns; the forms place their
# controls on these coordinates (forms/hplpfilterform.cpp, forms/graphiceqform.cpp).
TICK_STRIP = (322, 34)
HANDLE_HALF = 9  # half the 18 px handle: where a slider's first and last positions stand
GEQ_PANEL = (745, 384)
GEQ_FRAME = (58, 190)       # the sliders' frame inside the panel
GEQ_COLUMN = (20, 66, 20)   # first slider's x in the frame, spacing, slider width
GEQ_SLIDER_HEIGHT = 163

# The small scale font, with the few marks the band labels need beside its digits and signs.
GLYPHS = dict(SMALL, **{
    '.': ["0", "0", "0", "0", "1"],
    'K': ["101", "101", "110", "101", "101"],
})


def label_width(s, scale):
    return sum((len(GLYPHS[ch][0]) + 1) * scale for ch in s) - scale


def label(c, cx, y, s, scale=2, paint=LABEL):
    """s centred on cx, its top at y."""
    draw_glyphs(c, GLYPHS, int(round(cx - label_width(s, scale) / 2.0)), y, s, scale, paint, 1)


def label_right(c, right, y, s, scale=2, paint=LABEL):
    draw_glyphs(c, GLYPHS, right - label_width(s, scale), y, s, scale, paint, 1)


def fill(c, x, y, w, h, paint):
    """A plain block, pixel by pixel (the panels are too large for supersampled shapes)."""
    for py in range(max(0, y), min(c.h, y + h)):
        for px in range(max(0, x), min(c.w, x + w)):
            rgb = paint(px + 0.5, py + 0.5) if callable(paint) else paint
            c.set(px, py, (*[int(round(v)) for v in rgb], 255))


def panel(w, h, r, border, edge, inner):
    """A rounded panel with a border: plain fills in the middle, smooth shapes at the corners."""
    c = Canvas(w, h)
    fill(c, r, 0, w - 2 * r, h, edge)
    fill(c, 0, r, w, h - 2 * r, edge)
    fill(c, max(r, border), border, w - 2 * max(r, border), h - 2 * border, inner)
    fill(c, border, max(r, border), w - 2 * border, h - 2 * max(r, border), inner)
    ir = max(0, r - border)
    for cx, cy in ((0, 0), (w - r - 1, 0), (0, h - r - 1), (w - r - 1, h - r - 1)):
        box = (cx - 1, cy - 1, cx + r + 2, cy + r + 2)

        def outer(fx, fy, cx=cx, cy=cy):
            return box[0] <= fx < box[2] and box[1] <= fy < box[3] and in_rounded(
                fx, fy, 0, 0, w, h, r)

        def core(fx, fy, cx=cx, cy=cy):
            return box[0] <= fx < box[2] and box[1] <= fy < box[3] and in_rounded(
                fx, fy, border, border, w - 2 * border, h - 2 * border, ir)
        for y in range(max(0, box[1]), min(h, box[3])):
            for x in range(max(0, box[0]), min(w, box[2])):
                c.set(x, y, (0, 0, 0, 0))
        c.fill_shape(outer, edge, box)
        c.fill_shape(core, inner, box)
    return c


def in_rounded(fx, fy, x, y, w, h, r):
    if not (x <= fx <= x + w and y <= fy <= y + h):
        return False
    qx = min(max(fx, x + r), x + w - r)
    qy = min(max(fy, y + r), y + h - r)
    return (fx - qx) ** 2 + (fy - qy) ** 2 <= r * r


def content_background():
    """925 x 460: the editors' outer frame, a dark panel with a black rim."""
    c = panel(925, 460, 10, 2, hex_rgb('#000000'), PANEL)
    save_image(c, 'content-bg.png')


def inner_panel(w, h):
    return panel(w, h, 8, 2, EDGE, vgradient(2, h - 2, [(0, hex_rgb('#333437')),
                                                        (1, hex_rgb('#232426'))]))


def plot_well(c, x, y, w, h):
    """The darker field behind a response plot."""
    fill(c, x, y, w, h, hex_rgb('#1c1d1f'))
    fill(c, x, y + h, w, 1, hex_rgb('#3a3b3e'))


def pass_filter_background():
    """745 x 290: the input filters' inner panel, the plot's field at the top left."""
    c = inner_panel(745, 290)
    plot_well(c, 20, 12, 705, 145)
    save_image(c, 'delay/hpfilter-bg.png')


def crossover_background():
    """725 x 384: the plot's field on top, the high-pass controls left and the low-pass
    controls right of a vertical line."""
    c = inner_panel(725, 384)
    plot_well(c, 2, 2, 721, 198)
    fill(c, 361, 214, 1, 156, hex_rgb('#141414'))
    fill(c, 362, 214, 1, 156, hex_rgb('#3a3b3e'))
    save_image(c, 'hplp/background.png')


def slider_ticks():
    """322 x 34: one tick per third-octave step under the slider's groove, longer ones at
    20 Hz, 100 Hz, 1 kHz, 10 kHz and 20 kHz."""
    w, h = TICK_STRIP
    c = Canvas(w, h)
    span = w - 2 * HANDLE_HALF
    for k in range(31):
        x = HANDLE_HALF + int(round(k * span / 30.0))
        major = k in (0, 7, 17, 27, 30)
        fill(c, x, 25, 1, 8 if major else 4, TICK if major else hex_rgb('#5a5a5a'))
    save_image(c, 'hplp/slidertick.png')


def geq_background():
    """745 x 384: the plot's field, the band names under it above each slider column and the
    dB scale left of the sliders, on the handle's travel."""
    w, h = GEQ_PANEL
    c = inner_panel(w, h)
    plot_well(c, 20, 4, 705, 169)
    fx, fy = GEQ_FRAME
    first, spacing, width = GEQ_COLUMN
    names = ['31.5', '63', '125', '250', '500', '1K', '2K', '4K', '8K', '16K']
    for i, name in enumerate(names):
        label(c, fx + first + i * spacing + width / 2.0, 177, name)
    top = fy + HANDLE_HALF
    travel = GEQ_SLIDER_HEIGHT - 2 * HANDLE_HALF
    for i, db in enumerate(range(18, -19, -6)):
        y = top + int(round(i * travel / 6.0))
        fill(c, fx - 6, y, 5, 1, TICK)
        # faint level lines across the columns
        fill(c, fx + 4, y, 10 * spacing - 16, 1, hex_rgb('#2c2d30'))
        text = ('+%d' % db) if db > 0 else str(db)
        label_right(c, fx - 9, y - 4, text)
    save_image(c, 'geq/graphy-bg.png')


def geq_groove_and_trace():
    """6 x 145: the vertical groove and its filled part."""
    c = Canvas(6, 145)
    c.rounded_rect(0, 0, 6, 145, 3, hex_rgb('#181818'))
    save_image(c, 'geq/bg.png')
    c = Canvas(6, 145)
    c.rounded_rect(0, 0, 6, 145, 3, ORANGE)
    save_image(c, 'geq/trace-full.png')


def geq_display_box():
    """44 x 22: the field behind a band's gain."""
    c = Canvas(44, 22)
    c.rounded_rect(0, 0, 44, 22, 4, EDGE)
    c.rounded_rect(1, 1, 42, 20, 3, hex_rgb('#4a4b4f'))
    c.rounded_rect(2, 2, 40, 18, 3, hex_rgb('#101011'))
    save_image(c, 'geq/display-Box.png')


def reset_faces():
    """120 x 36: grey at rest, lit orange while pressed."""
    for name, top, bottom, rim in (('geq/RESET.png', '#4a4b4f', '#2c2d30', '#0c0c0c'),
                                   ('geq/RESET-click.png', '#ffa04a', '#ed7932', '#8a4a12')):
        c = Canvas(120, 36)
        c.rounded_rect(0, 0, 120, 36, 6, hex_rgb(rim))
        c.rounded_rect(1, 1, 118, 34, 5, vgradient(1, 35, [(0, hex_rgb(top)),
                                                            (1, hex_rgb(bottom))]))
        save_image(c, name)


def main():
    content_background()
    pass_filter_background()
    crossover_background()
    slider_ticks()
    geq_background()
    geq_groove_and_trace()
    geq_display_box()
    reset_faces()


if __name__ == '__main__':
    main()
