#!/usr/bin/env python3
"""Draws the images of the main window's menu bar and toolbar into resources/images/: the
bar backgrounds, the Open, Save, Network and Mute icons, the address field and the GPIO lamps.
Run from anywhere: python3 tools/toolbar_images.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import ORANGE, Canvas, hex_rgb, save_image, vgradient  # noqa: E402

LIGHT = hex_rgb('#e6e6e6')
GREY = hex_rgb('#9a9a9a')


def header():
    """The menu bar: a dark band with a faint orange line along the bottom."""
    c = Canvas(640, 24)
    c.rect(0, 0, 640, 24, vgradient(0, 24, [(0, (52, 53, 56)), (1, (30, 31, 33))]))
    c.rect(0, 23, 640, 1, (120, 66, 14))
    save_image(c, 'header.png')


def toolbar():
    c = Canvas(640, 36)
    c.rect(0, 0, 640, 36, vgradient(0, 36, [(0, (44, 45, 48)), (0.5, (34, 35, 37)),
                                            (1, (26, 26, 28))]))
    c.rect(0, 0, 640, 1, (66, 67, 70))
    c.rect(0, 35, 640, 1, (16, 16, 17))
    save_image(c, 'toobar.png')


def ip_background():
    """The read-only address field: a sunk rounded slot."""
    c = Canvas(300, 28)
    c.rounded_rect(0.5, 0.5, 299, 27, 5, vgradient(0, 28, [(0, (18, 18, 19)), (1, (30, 30, 32))]))
    c.rounded_frame(0.5, 0.5, 299, 27, 5, 1, (70, 71, 74))
    save_image(c, 'ipbackground.png')


def open_icon():
    """A folder, opened."""
    c = Canvas(24, 24)
    c.polygon([(2, 5), (9, 5), (11, 7), (20, 7), (20, 19), (2, 19)], (176, 112, 38))
    c.polygon([(5, 10), (23, 10), (20, 19), (2, 19)], ORANGE)
    save_image(c, 'open.png')


def save_icon():
    """A floppy disk."""
    c = Canvas(24, 24)
    c.polygon([(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)], LIGHT)
    c.rect(7, 3, 9, 6, (60, 60, 62))
    c.rect(12, 4, 3, 4, LIGHT)
    c.rect(6, 13, 12, 8, ORANGE)
    save_image(c, 'save.png')


def lan_icon(name, connected):
    """Three network boxes joined by a line; orange boxes and a green dot once connected."""
    c = Canvas(24, 24)
    box = ORANGE if connected else GREY
    c.rect(9, 2, 6, 5, box)
    c.rect(11, 7, 2, 5, LIGHT)
    c.rect(4, 11, 16, 2, LIGHT)
    c.rect(4, 13, 2, 4, LIGHT)
    c.rect(18, 13, 2, 4, LIGHT)
    c.rect(2, 17, 6, 5, box)
    c.rect(16, 17, 6, 5, box)
    if connected:
        c.ellipse(20, 4, 3, 3, (72, 200, 60))
    save_image(c, name)


def speaker(c, colour):
    c.polygon([(2, 9), (7, 9), (13, 3), (13, 21), (7, 15), (2, 15)], colour)


def vol_on_icon():
    c = Canvas(24, 24)
    speaker(c, LIGHT)
    for r in (4, 7):
        steps = 12
        for i in range(steps):
            a0 = -math.pi / 4 + i * (math.pi / 2) / steps
            a1 = a0 + (math.pi / 2) / steps
            c.line(14 + r * math.cos(a0), 12 + r * math.sin(a0),
                   14 + r * math.cos(a1), 12 + r * math.sin(a1), 1.6, LIGHT)
    save_image(c, 'vol-on.png')


def mute_icon():
    """Shown while the action is checked, on the toolbar's light checked-button face."""
    c = Canvas(24, 24)
    speaker(c, (58, 58, 60))
    red = (226, 50, 40)
    c.line(15, 8, 22, 16, 2.2, red)
    c.line(22, 8, 15, 16, 2.2, red)
    save_image(c, 'mute.png')


def lamps():
    """The GPIO lamps: 25 x 25 squares of one colour each, as the GPIO dialog's legend."""
    colours = {
        'Grey.png': '#808080',
        'Green.png': '#008000',
        'red.png': '#FF0000',
        'Pink.png': '#FFC0CB',
        'Light-green.png': '#90EE90',
    }
    for name, colour in colours.items():
        c = Canvas(25, 25)
        c.rect(0, 0, 25, 25, hex_rgb(colour))
        save_image(c, os.path.join('gpio', name))


def main():
    header()
    toolbar()
    ip_background()
    open_icon()
    save_icon()
    lan_icon('lan.png', False)
    lan_icon('lan_connect.png', True)
    vol_on_icon()
    mute_icon()
    lamps()


if __name__ == '__main__':
    main()
