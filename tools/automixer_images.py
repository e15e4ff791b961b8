#!/usr/bin/env python3
"""Draws the automixer page's images: the strip fader scale, knob and name field, the output
meter scale, and the buttons and priority arrows under resources/images/automixer/.
Run from anywhere: python3 tools/automixer_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import (Canvas, ORANGE, bar_scale, hex_rgb, save_image, small_text,  # noqa: E402
                     small_width, vgradient)

GROOVE = hex_rgb('#111111')
TICK = hex_rgb('#8a8a8a')


def fader_position(db):
    """The fader position of a level, as the program maps it (0..320, 0 dB at 200)."""
    return int(db * 10 + 200.5) if db > 0 else int(db * 2 + 200.5)


def fader_scale():
    """52 x 248: a groove at x 30..37 from y 23 to 223, ticks and labels beside it."""
    c = Canvas(52, 248)
    c.rect(30, 23, 8, 201, GROOVE)
    for db in (12, 9, 6, 3, 0, -20, -40, -60, -80, -100):
        y = 23 + (320 - fader_position(db)) * 200 // 320
        c.rect(24, y, 5, 1, TICK)
        c.rect(39, y, 5, 1, TICK)
        label = ('+%d' % db) if db > 0 else str(db)
        small_text(c, 22 - small_width(label), y - 2, label, TICK)
    save_image(c, 'mark.png')


def fader_knob():
    """34 x 51: dark cap with grip lines and a light centre line."""
    c = Canvas(34, 51)
    c.rounded_rect(1, 1, 32, 49, 4, hex_rgb('#000000'), opacity=0.4)
    c.rounded_rect(0, 0, 32, 49, 4, vgradient(0, 49, [(0, hex_rgb('#4a4c50')),
                                                      (1, hex_rgb('#1c1d1f'))]))
    c.rounded_rect(2, 2, 28, 45, 3, hex_rgb('#2b2c2f'))
    for y in (10, 14, 18, 30, 34, 38):
        c.rect(5, y, 22, 1, hex_rgb('#151516'))
    c.rect(3, 24, 26, 1, hex_rgb('#e6e6e6'))
    save_image(c, 'thumb.png')


def name_field():
    c = Canvas(62, 24)
    c.rounded_rect(0, 0, 62, 24, 3, hex_rgb('#111111'))
    c.rounded_rect(1, 1, 60, 22, 2, hex_rgb('#222222'))
    save_image(c, 'chan-title-bg.png')


def meter_scale():
    """40 x 264: labels 0 .. -100 down the left, a dark bar on the right."""
    c = bar_scale(['0', '-12', '-24', '-36', '-48', '-60', '-72', '-84', '-100'], 2, 258, TICK,
                  hex_rgb('#151515'))
    save_image(c, 'input/metermark.png')


def buttons():
    c = Canvas(60, 20)
    c.rounded_rect(0, 0, 60, 20, 4, hex_rgb('#111213'))
    c.rounded_rect(1, 1, 58, 18, 3, hex_rgb('#27292b'))
    save_image(c, 'automixer/button.png')
    c = Canvas(48, 18)
    c.rounded_rect(0, 0, 48, 18, 4, hex_rgb('#c86c00'))
    c.rounded_rect(1, 1, 46, 16, 3, hex_rgb('#ff8d07'))
    save_image(c, 'automixer/button-selected.png')


def arrow(name, w, h, up, paint):
    c = Canvas(w, h)
    if up:
        c.polygon([(0, h), (w / 2, 0), (w, h)], paint)
    else:
        c.polygon([(0, 0), (w, 0), (w / 2, h)], paint)
    save_image(c, 'automixer/' + name)


def arrows():
    grey = hex_rgb('#a3a3a3')
    arrow('up.png', 8, 4, True, grey)
    arrow('down.png', 8, 4, False, grey)
    arrow('up_click_on.png', 11, 5, True, ORANGE)
    arrow('down_click_on.png', 11, 6, False, ORANGE)


def main():
    os.makedirs(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources',
                             'images', 'automixer'), exist_ok=True)
    os.makedirs(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources',
                             'images', 'input'), exist_ok=True)
    fader_scale()
    fader_knob()
    name_field()
    meter_scale()
    buttons()
    arrows()


if __name__ == '__main__':
    main()
