#!/usr/bin/env python3
"""Draws the images of the main window, the level meter, the message box and the about dialog
into resources/images/ (the scroll-bar arrows come from tools/overviewimages).
Run from anywhere: python3 tools/mainwindow_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import (ORANGE, Canvas, fader_knob_row, hex_rgb, hgradient, meter_top,  # noqa: E402
                     save_image, signed, small_text, small_width, text, text_width, vgradient)

LIGHT_ORANGE = hex_rgb('#e9a55a')
PANEL = hex_rgb('#2a2a2a')
BACK = hex_rgb('#252627')
TEXT = hex_rgb('#ededed')


def meter_bar():
    """The level bar: red at the top, yellow, then green to the bottom; opaque."""
    stops = [(0, (255, 0, 0)), (15, (241, 248, 29)), (20, (241, 248, 29)),
             (37, (72, 231, 41)), (64, (79, 213, 53))]
    c = Canvas(12, 65)
    for y in range(65):
        for i in range(len(stops) - 1):
            y0, c0 = stops[i]
            y1, c1 = stops[i + 1]
            if y <= y1:
                t = (y - y0) / float(y1 - y0)
                rgb = tuple(c0[k] + (c1[k] - c0[k]) * t for k in range(3))
                break
        for x in range(12):
            c.set(x, y, (*rgb, 255))
    save_image(c, 'meter.png')


def message_buttons():
    for name, colour in (('update/button_hl.png', ORANGE), ('update/button.png', LIGHT_ORANGE)):
        c = Canvas(80, 28)
        c.rounded_rect(0, 0, 80, 28, 5, colour)
        save_image(c, name)


def close_crosses():
    for name, colour in (('update/x_black.png', hex_rgb('#333333')), ('update/x1.png', ORANGE)):
        c = Canvas(13, 13)
        c.line(2, 2, 11, 11, 1.8, colour)
        c.line(11, 2, 2, 11, 1.8, colour)
        save_image(c, name)


def meter_band():
    c = Canvas(640, 112)
    c.rect(0, 0, 640, 112, vgradient(0, 112, [(0, (46, 47, 49)), (0.5, (30, 31, 33)),
                                              (1, (22, 22, 23))]))
    for y in (3, 108):
        c.rect(0, y, 640, 1, (58, 59, 62))
    save_image(c, 'meterbg.png')


# A group of eight meters, 12 x 65, at y 20 of its panel (forms/mainwindowform.cpp).
METERS_TOP = 20
METER_HEIGHT = 65


def meter_panel(name, width, groups):
    """The plate behind a group of meters: slots, a dB scale and channel numbers; each mark of
    the scale where the meters' bars then start."""
    c = Canvas(width, 100)
    c.rounded_rect(0.5, 0.5, width - 1, 99, 6, vgradient(0, 100, [(0, (34, 35, 37)),
                                                                 (1, (20, 20, 21))]))
    c.rounded_frame(0.5, 0.5, width - 1, 99, 6, 1, (64, 65, 68))
    tick = (140, 140, 140)
    for gx in groups:
        # scale on the left of the group
        for db in (36, 20, 0, -20, -40, -60):
            y = METERS_TOP + meter_top(db, METER_HEIGHT)
            c.rect(gx - 6, y, 4, 1, tick)
            label = signed(db)
            small_text(c, gx - 8 - small_width(label), y - 2, label, tick)
        for i in range(8):
            x = gx + 20 * i
            c.rect(x - 1, METERS_TOP - 1, 14, METER_HEIGHT + 2, (8, 8, 8))
            c.rect(x, METERS_TOP, 12, METER_HEIGHT, (26, 27, 28))
            n = str(i + 1)
            small_text(c, x + 6 - small_width(n) // 2, 89, n, TEXT)
    save_image(c, name)


def logo():
    c = Canvas(103, 46)
    w = text_width('KELVANE', 2)
    text(c, (103 - w) // 2, 6, 'KELVANE', 2, TEXT)
    w8 = text_width('8', 2)
    text(c, (103 - w8) // 2, 26, '8', 2, ORANGE)
    c.rect(8, 22, 87, 1, ORANGE)
    save_image(c, 'logo.png')


def menu_button():
    c = Canvas(110, 34)
    c.rect(0, 0, 110, 34, vgradient(0, 34, [(0, (58, 59, 62)), (1, (36, 37, 39))]))
    c.rect(0, 0, 110, 1, (80, 81, 84))
    c.rect(109, 4, 1, 26, (20, 20, 21))
    save_image(c, 'menu-bg.png')


def bottom_bar():
    c = Canvas(640, 24)
    c.rect(0, 0, 640, 24, vgradient(0, 24, [(0, (44, 45, 47)), (1, (26, 26, 27))]))
    c.rect(0, 0, 640, 1, (64, 65, 68))
    save_image(c, 'bottombar.png')


# The fader strips of the main window and of the group manager (forms/mainwindowform.cpp,
# forms/hgroupmanagerform.cpp): the slider at (16, 5), 21 x 161, over its scale label at (0, 15),
# 34 x 137; its handle is 31 high, the knob's centre line on its row 15; the groove at x 23..28.
FADER_TOP = 5
FADER_HEIGHT = 161
SCALE_TOP = 15
KNOB_HEIGHT = 31
KNOB_CENTRE = 15


def fader_scale():
    """The dB marks beside a fader, each where the knob's centre line stands for that level:
    numerals on the left, ticks either side of a dark track behind the groove."""
    c = Canvas(34, 137)
    numeral = (190, 190, 190)
    tick = (150, 150, 150)
    rows = {db: FADER_TOP - SCALE_TOP + fader_knob_row(db, FADER_HEIGHT, KNOB_HEIGHT, KNOB_CENTRE)
            for db in (12, 6, 0, -10, -20, -30, -40, -60, -80, -100)}
    c.rect(23, rows[12], 6, rows[-100] - rows[12] + 1, hex_rgb('#151515'))
    for db, y in rows.items():
        paint = ORANGE if db == 0 else tick
        c.rect(17, y, 5, 1, paint)
        c.rect(30, y, 4, 1, paint)
        # left of the knob, which covers x 15 to 38
        label = signed(db)
        small_text(c, 15 - small_width(label), min(y - 2, c.h - 5), label, numeral)
    save_image(c, 'input/levelmark .png')


def fader_knob():
    c = Canvas(24, 31)
    c.rounded_rect(1, 1, 22, 29, 3, vgradient(0, 31, [(0, (210, 210, 212)), (0.45, (150, 151, 154)),
                                                      (0.55, (120, 121, 124)), (1, (170, 171, 174))]))
    c.rounded_frame(1, 1, 22, 29, 3, 1, (40, 40, 42))
    c.rect(3, KNOB_CENTRE, 18, 1, ORANGE)
    save_image(c, 'input/trumb.png')


def fader_track():
    """The lit part of a fader's track: a tiled background, so its size shows."""
    c = Canvas(8, 201)
    c.rect(0, 0, 8, 201, hex_rgb('#e47f10'))
    save_image(c, 'tract.png')


def mute_buttons():
    for name, top, bottom in (('MUTE-IO.png', (70, 71, 74), (44, 45, 47)),
                              ('MUTE-on.png', (232, 52, 44), (168, 24, 20))):
        c = Canvas(42, 18)
        c.rounded_rect(0.5, 0.5, 41, 17, 3, vgradient(0, 18, [(0, top), (1, bottom)]))
        c.rounded_frame(0.5, 0.5, 41, 17, 3, 1, (16, 16, 16))
        save_image(c, name)


def level_box():
    """The level boxes' field: dark #222222 with a darker rim."""
    c = Canvas(62, 24)
    c.rounded_rect(0, 0, 62, 24, 3, hex_rgb('#111111'))
    c.rounded_rect(1, 1, 60, 22, 2, hex_rgb('#222222'))
    save_image(c, 'vol-bg.png')


def number_plate():
    c = Canvas(46, 16)
    c.rounded_rect(0.5, 0.5, 45, 15, 3, vgradient(0, 16, [(0, (62, 63, 66)), (1, (44, 45, 47))]))
    save_image(c, 'channelName-bg.png')



def main():
    meter_bar()
    message_buttons()
    close_crosses()
    meter_band()
    meter_panel('meter-left.png', 470, (63, 265))
    meter_panel('meter-right.png', 470, (63, 265))
    meter_panel('meter-left-1.png', 267, (63,))
    meter_panel('meter-right-1.png', 267, (63,))
    logo()
    menu_button()
    bottom_bar()
    fader_scale()
    fader_knob()
    fader_track()
    mute_buttons()
    level_box()
    number_plate()


if __name__ == '__main__':
    main()
