#!/usr/bin/env python3
"""Draws the matrix page's images into resources/images/matrix/, and the fader handle and
trace that the matrix shares with the delay, dynamics and filter editors into
resources/images/delay/.
Run from anywhere: python3 tools/matrix_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, hex_rgb, save_image, vgradient  # noqa: E402


def cell(name, body, top, bottom):
    """A 48 x 18 rounded grid cell with its own top and bottom edge colours."""
    c = Canvas(48, 18)
    c.rounded_rect(0, 0, 48, 18, 3, hex_rgb(bottom) if bottom else hex_rgb(body))
    c.rounded_rect(0, 0, 48, 17, 3, hex_rgb(top))
    c.rounded_rect(0, 1, 48, 16, 3, hex_rgb(body))
    save_image(c, 'matrix/' + name)


def cells():
    cell('matrix-item.png', '#333538', '#55585c', '#0d0d0e')
    cell('matrix-item-selected.png', '#ff8d07', '#c86c00', '#ffb45a')
    cell('matrix-item-disabled.png', '#999999', '#6e6e6e', None)


def name_panel():
    c = Canvas(62, 24)
    c.rounded_rect(0, 0, 62, 24, 4, hex_rgb('#141414'))
    c.rounded_rect(1, 1, 60, 22, 3, hex_rgb('#222222'))
    save_image(c, 'matrix/header-input-bg.png')


def level_panel():
    c = Canvas(62, 24)
    c.rect(0, 0, 62, 24, hex_rgb('#222222'))
    c.rect(0, 0, 62, 1, hex_rgb('#111111'))
    save_image(c, 'matrix/vol-bg.png')


def scale_mark():
    """The fader scale: a 6-pixel bar and ten ticks, the last on the bottom row."""
    grey = hex_rgb('#4b4b4b')
    c = Canvas(16, 155)
    for x in range(5, 11):
        for y in range(155):
            c.set(x, y, (*grey, 255))
    for i in range(10):
        y = int(round(154 - i * 16.5))
        for x in range(16):
            c.set(x, y, (*grey, 255))
    save_image(c, 'matrix/mark.png')


def fader_thumb():
    c = Canvas(18, 19)
    c.ellipse(9, 10.5, 8, 8, hex_rgb('#000000'), opacity=0.35)  # soft shadow below
    c.ellipse(9, 9, 8.5, 8.5, hex_rgb('#3c3d40'))                # lighter rim
    c.ellipse(9, 9.6, 7.6, 7.6, vgradient(2, 17, [(0, hex_rgb('#2a2b2e')),
                                                   (1, hex_rgb('#1a1b1d'))]))
    c.ellipse(9, 9.6, 6.2, 6.2, hex_rgb('#202123'))
    save_image(c, 'delay/thumb.png')


def fader_trace():
    orange = hex_rgb('#ed7932')
    c = Canvas(200, 6)
    for y in range(6):
        for x in range(200):
            c.set(x, y, (*orange, 255))
    save_image(c, 'delay/trace-full.png')


def main():
    cells()
    name_panel()
    level_panel()
    scale_mark()
    fader_thumb()
    fader_trace()


if __name__ == '__main__':
    main()
