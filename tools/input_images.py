#!/usr/bin/env python3
"""Draws the input page's images: the strip's buttons, value boxes, selector, slider groove and
the scales beside the generator's frequency and level sliders."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pngdraw import (ORANGE, SMALL, Canvas, draw_glyphs, save_image,  # noqa: E402
                     vgradient)

# The scales' labels need a K for kilohertz.
SCALE_FONT = dict(SMALL, K=["101", "101", "110", "101", "101"])
SCALE_GREY = (150, 150, 150)


def buttons():
    for name, top, bottom, edge in (
            ('input/button-unclicked.png', (70, 71, 74), (44, 45, 47), (16, 16, 16)),
            ('input/button-clicked.png', (240, 150, 50), (180, 90, 10), (90, 45, 5))):
        c = Canvas(105, 40)
        c.rounded_rect(0.5, 0.5, 104, 39, 4, vgradient(0, 40, [(0, top), (1, bottom)]))
        c.rounded_frame(0.5, 0.5, 104, 39, 4, 1, edge)
        save_image(c, name)


def gain_arrows():
    for name, points in (('aec/up.png', [(25, 9), (41, 31), (9, 31)]),
                         ('aec/down.png', [(9, 9), (41, 9), (25, 31)])):
        c = Canvas(50, 40)
        c.rounded_rect(0.5, 0.5, 49, 39, 4, vgradient(0, 40, [(0, (70, 71, 74)),
                                                              (1, (44, 45, 47))]))
        c.rounded_frame(0.5, 0.5, 49, 39, 4, 1, (16, 16, 16))
        c.polygon(points, ORANGE)
        save_image(c, name)


def value_box():
    c = Canvas(140, 34)
    c.rounded_rect(0.5, 0.5, 139, 33, 4, (12, 12, 13))
    c.rounded_frame(0.5, 0.5, 139, 33, 4, 1, (90, 91, 94))
    save_image(c, 'input/box.png')


def selector():
    c = Canvas(140, 38)
    c.rounded_rect(0.5, 0.5, 139, 37, 4, (12, 12, 13))
    c.rounded_frame(0.5, 0.5, 139, 37, 4, 1, (90, 91, 94))
    c.polygon([(114, 15), (128, 15), (121, 24)], ORANGE)
    save_image(c, 'input/combo.png')


def groove():
    c = Canvas(8, 250)
    c.rounded_rect(0.5, 0.5, 7, 249, 3, (12, 12, 13))
    c.rounded_frame(0.5, 0.5, 7, 249, 3, 1, (90, 91, 94))
    save_image(c, 'input/groove.png')


def scale(name, marks):
    """marks: (share of the travel from the bottom, label); the handle's centre travels from
    y 15 to y 235 of the 250-pixel slider beside this image."""
    c = Canvas(50, 250)
    top, bottom = 15, 235
    for share, label in marks:
        y = int(round(bottom - share * (bottom - top)))
        c.rect(0, y, 6, 1, ORANGE if share in (0, 1) else SCALE_GREY)
        draw_glyphs(c, SCALE_FONT, 10, y - 5, label, 2, SCALE_GREY, 1)
    save_image(c, name)


def main():
    buttons()
    gain_arrows()
    value_box()
    selector()
    groove()
    # Breakpoints of the frequency slider, 10000 positions apart.
    scale('input/freqscale.png', [(k / 7.0, t) for k, t in enumerate(
        ('0', '50', '125', '315', '600', '2K', '8K', '20K'))])
    # -60 to 0 dB in 10 dB marks.
    scale('input/levelscale.png', [(k / 6.0, str(-60 + 10 * k)) for k in range(7)])


if __name__ == '__main__':
    main()
