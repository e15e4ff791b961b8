#!/usr/bin/env python3
"""Draws the parametric equaliser's own images under resources/images/peq/: the recessed
panel its response plot sits on and the faces of the eight band ON buttons.
Run from anywhere: python3 tools/peq_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, hex_rgb, save_image, vgradient  # noqa: E402

EDGE = hex_rgb('#0c0c0c')

# The plot's panel: the plot widget (720 x 200) sits 10 px in from the left, 3 px down.
PANEL_W, PANEL_H = 740, 206
# The band ON buttons.
SWITCH_W, SWITCH_H = 40, 20


def plot_panel():
    """A dark, slightly recessed field: darker at the top, a faint rim of light below."""
    c = Canvas(PANEL_W, PANEL_H)
    c.rounded_rect(0, 0, PANEL_W, PANEL_H, 6, EDGE)
    c.rounded_rect(1, 1, PANEL_W - 2, PANEL_H - 2, 5,
                   vgradient(1, PANEL_H - 1, [(0, hex_rgb('#17191b')),
                                              (1, hex_rgb('#23272a'))]))
    c.rect(6, PANEL_H - 2, PANEL_W - 12, 1, hex_rgb('#3a3d40'))
    save_image(c, 'peq/peqbackground.png')


def band_switch(name, lamp, glow, face_top, face_bottom):
    """A small key with a lamp strip across its middle, lit when the band is on."""
    c = Canvas(SWITCH_W, SWITCH_H)
    c.rounded_rect(0, 0, SWITCH_W, SWITCH_H, 4, EDGE)
    c.rounded_rect(1, 1, SWITCH_W - 2, SWITCH_H - 2, 3,
                   vgradient(1, SWITCH_H - 1, [(0, hex_rgb(face_top)),
                                               (1, hex_rgb(face_bottom))]))
    if glow:
        c.rounded_rect(8, 6, SWITCH_W - 16, SWITCH_H - 12, 3, hex_rgb(glow), 0.45)
    c.rounded_rect(10, 8, SWITCH_W - 20, SWITCH_H - 16, 2, hex_rgb(lamp))
    save_image(c, 'peq/' + name)


def main():
    plot_panel()
    band_switch('active_off.png', '#1a1a1b', None, '#4a4b4f', '#2c2d30')
    band_switch('active_on.png', '#ffd08a', '#ff9a3a', '#4a4b4f', '#2c2d30')


if __name__ == '__main__':
    main()
