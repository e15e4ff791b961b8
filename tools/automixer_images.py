#!/usr/bin/env python3
"""Draws the automixer page's images: the strip fader scale, knob and name field, the input
meters' marks, the output meter scale, and the buttons and priority arrows under
resources/images/automixer/.
Run from anywhere: python3 tools/automixer_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import (Canvas, ORANGE, bar_scale, fader_knob_row, hex_rgb, meter_top,  # noqa: E402
                     save_image, signed, small_text, small_width, styled_handle_left,
                     vgradient)

GROOVE = hex_rgb('#111111')
TICK = hex_rgb('#8a8a8a')


# The automixer's faders and the echo canceller's reference fader (forms/automixterform.cpp,
# forms/aecwidgetform.cpp): the slider at (16, 0), 40 x 251, over its scale label at (0, 0); its
# handle is 51 high, the knob's centre line on its row 24, and reaches 12 pixels left of the
# 8-pixel groove.
FADER_X = 16
FADER_WIDTH = 40
FADER_HEIGHT = 251
GROOVE_WIDTH = 8
KNOB_MARGIN_LEFT = 12
KNOB_HEIGHT = 51
KNOB_CENTRE = 24
KNOB_LEFT = FADER_X + styled_handle_left(FADER_WIDTH, GROOVE_WIDTH, KNOB_MARGIN_LEFT)

# Each automixer input's meter lies under its fader, 8 x 201 at (30, 23) of the meter frame,
# and its marks are a label 18 x 248 at (38, 0), over the fader so that the knob never hides
# them.
STRIP_METER_X = 30
STRIP_METER_Y = 23
STRIP_METER_WIDTH = 8
STRIP_METER_HEIGHT = 201
METER_MARKS_X = 38
METER_INK = hex_rgb('#5fd64a')  # green as the meter, apart from the fader's grey


def fader_scale():
    """52 x 248: a groove at x 30..37 from y 23 to 223, ticks and labels beside it, each where
    the knob's centre line stands for that level. The right of the groove is left to the
    automixer meters' own marks."""
    c = Canvas(52, 248)
    c.rect(30, 23, 8, 201, GROOVE)
    for db in (12, 9, 6, 3, 0, -20, -40, -60, -80, -100):
        y = fader_knob_row(db, FADER_HEIGHT, KNOB_HEIGHT, KNOB_CENTRE)
        c.rect(21, y, 8, 1, TICK)
        # left of the knob, which covers x 20 to 53
        label = signed(db)
        small_text(c, 19 - small_width(label), y - 2, label, TICK)
    save_image(c, 'mark.png')


def fader_knob():
    """34 x 51: dark cap with grip lines and a light centre line, and a clear slot from top to
    bottom over the columns of the automixer's input meters, so that a level under the knob
    shows through it (the other faders show their groove and track there)."""
    c = Canvas(34, 51)
    c.rounded_rect(1, 1, 32, 49, 4, hex_rgb('#000000'), opacity=0.4)
    c.rounded_rect(0, 0, 32, 49, 4, vgradient(0, 49, [(0, hex_rgb('#4a4c50')),
                                                      (1, hex_rgb('#1c1d1f'))]))
    c.rounded_rect(2, 2, 28, 45, 3, hex_rgb('#2b2c2f'))
    for y in (10, 14, 18, 30, 34, 38):
        c.rect(5, y, 22, 1, hex_rgb('#151516'))
    slot = STRIP_METER_X - KNOB_LEFT
    c.clear(slot, 0, STRIP_METER_WIDTH, KNOB_HEIGHT)
    c.rect(slot - 1, 0, 1, 50, hex_rgb('#151516'))
    c.rect(slot + STRIP_METER_WIDTH, 0, 1, 50, hex_rgb('#151516'))
    # across the slot too: the fader's level read against the meter
    c.rect(3, KNOB_CENTRE, 26, 1, hex_rgb('#e6e6e6'))
    save_image(c, 'thumb.png')


def strip_meter_marks():
    """18 x 248: +36 to -60 dB beside an automixer input meter, each tick on the row where the
    meter's fill then starts."""
    c = Canvas(18, 248)
    tick = STRIP_METER_X + STRIP_METER_WIDTH + 1 - METER_MARKS_X
    for db in (36, 20, 0, -20, -40, -60):
        y = STRIP_METER_Y + meter_top(db, STRIP_METER_HEIGHT)
        c.rect(tick, y, 2, 1, METER_INK)
        # three columns clear of the tick, which would read as a minus sign
        small_text(c, tick + 5, y - 2, signed(db), METER_INK)
    save_image(c, 'automixer/metermark.png')


def name_field():
    c = Canvas(62, 24)
    c.rounded_rect(0, 0, 62, 24, 3, hex_rgb('#111111'))
    c.rounded_rect(1, 1, 60, 22, 2, hex_rgb('#222222'))
    save_image(c, 'chan-title-bg.png')


# The meters beside the automixer output, the echo canceller's reference and the dynamics
# editors (forms/automixterform.cpp, forms/aecwidgetform.cpp, forms/blockeditorform.cpp): a
# meter 258 high at y 1 of its scale label, 41 x 265.
METER_TOP = 1
METER_HEIGHT = 258


def meter_scale():
    """41 x 265: +36 to -60 dB down the left, each at the row where the meter's bar then
    starts, a dark bar on the right under the meter."""
    marks = [(METER_TOP + meter_top(db, METER_HEIGHT), signed(db))
             for db in range(36, -61, -12)]
    c = bar_scale(marks, TICK, hex_rgb('#151515'))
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
    strip_meter_marks()
    name_field()
    meter_scale()
    buttons()
    arrows()


if __name__ == '__main__':
    main()
