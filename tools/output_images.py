#!/usr/bin/env python3
"""Draws the output page's images: the polarity and mute image buttons of the channel strip and
the side menu's button backgrounds.
Run from anywhere: python3 tools/output_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import ORANGE, Canvas, hex_rgb, save_image, vgradient  # noqa: E402

IDLE_SYMBOL = hex_rgb('#ededed')
DARK_TOP, DARK_BOTTOM, DARK_EDGE = (70, 71, 74), (44, 45, 47), (16, 16, 16)
LIT_TOP, LIT_BOTTOM, LIT_EDGE = (240, 150, 50), (180, 90, 10), (90, 45, 5)


def face(w, h, lit):
    c = Canvas(w, h)
    top, bottom, edge = (LIT_TOP, LIT_BOTTOM, LIT_EDGE) if lit else (DARK_TOP, DARK_BOTTOM,
                                                                      DARK_EDGE)
    c.rounded_rect(0.5, 0.5, w - 1, h - 1, 6, vgradient(0, h, [(0, top), (1, bottom)]))
    c.rounded_frame(0.5, 0.5, w - 1, h - 1, 6, 1, edge)
    return c


def polarity():
    """A circle crossed by a slash, the usual sign for phase reversal."""
    for name, lit in (('output/Reverse-unclicked.png', False),
                      ('output/Reverse-clicked.png', True)):
        c = face(46, 46, lit)
        symbol = (20, 20, 20) if lit else IDLE_SYMBOL
        c.ellipse(23, 23, 12, 12, symbol)
        c.ellipse(23, 23, 9.5, 9.5, LIT_TOP if lit else (57, 58, 60))
        c.line(12, 34, 34, 12, 2.5, symbol)
        save_image(c, name)


def mute():
    """A loudspeaker with a cross beside it."""
    for name, lit in (('output/Mute-unclicked.png', False), ('output/Mute-clicked.png', True)):
        c = face(57, 46, lit)
        symbol = (20, 20, 20) if lit else IDLE_SYMBOL
        c.rect(12, 18, 7, 10, symbol)
        c.polygon([(18, 18), (28, 10), (28, 36), (18, 28)], symbol)
        c.line(33, 17, 45, 29, 2.5, symbol)
        c.line(33, 29, 45, 17, 2.5, symbol)
        save_image(c, name)


def side_menu():
    for name, edge, width in (('sidemenu-button-bg.png', (16, 16, 16), 1),
                              ('sidemenu-button-bg-selected.png', ORANGE, 2)):
        c = Canvas(112, 56)
        c.rounded_rect(0.5, 0.5, 111, 55, 5, vgradient(0, 56, [(0, (58, 59, 62)),
                                                               (1, (36, 37, 39))]))
        c.rounded_frame(0.5, 0.5, 111, 55, 5, width, edge)
        save_image(c, name)


def main():
    polarity()
    mute()
    side_menu()


if __name__ == '__main__':
    main()
