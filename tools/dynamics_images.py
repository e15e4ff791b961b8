#!/usr/bin/env python3
"""Draws the images of the block editors (dynamics and delay): the ACTIVE button faces under
resources/images/aec/, the value box, slider strip and check box faces under agc/, the
gain-reduction scale input/grmark.png, the delay editor's panel and display fields under
delay/, and the ducker's value field aec/item-bg.png.
Run from anywhere: python3 tools/dynamics_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, bar_edge, bar_scale, hex_rgb, save_image, vgradient  # noqa: E402

TICK = hex_rgb('#8a8a8a')
EDGE = hex_rgb('#0c0c0c')


def active_buttons():
    """120 x 36 faces: dark grey when off, the editors' orange when on."""
    c = Canvas(120, 36)
    c.rounded_rect(0, 0, 120, 36, 6, EDGE)
    c.rounded_rect(1, 1, 118, 34, 5, vgradient(1, 35, [(0, hex_rgb('#4a4b4f')),
                                                        (1, hex_rgb('#2c2d30'))]))
    c.rect(6, 2, 108, 1, hex_rgb('#5c5d61'))
    save_image(c, 'aec/ACTIVE-OFF.png')
    c = Canvas(120, 36)
    c.rounded_rect(0, 0, 120, 36, 6, hex_rgb('#8a4a12'))
    c.rounded_rect(1, 1, 118, 34, 5, vgradient(1, 35, [(0, hex_rgb('#ffa04a')),
                                                        (1, hex_rgb('#ed7932'))]))
    c.rect(6, 2, 108, 1, hex_rgb('#ffc08a'))
    save_image(c, 'aec/ACTIVE-ON.png')


def value_box():
    """80 x 26: the dark field behind a spin box's number."""
    c = Canvas(80, 26)
    c.rounded_rect(0, 0, 80, 26, 4, EDGE)
    c.rounded_rect(1, 1, 78, 24, 3, hex_rgb('#1b1b1c'))
    c.rect(4, 24, 72, 1, hex_rgb('#3a3a3c'))
    save_image(c, 'agc/spinbox.png')


def slider_strip():
    """218 x 21: the recessed strip a slider runs on."""
    c = Canvas(218, 21)
    c.rounded_rect(0, 0, 218, 21, 10, hex_rgb('#151516'))
    c.rounded_rect(1, 1, 216, 19, 9, hex_rgb('#222224'))
    save_image(c, 'agc/slider.png')


def check_boxes():
    """20 x 20: the voice-activity switch's box, empty and ticked in the editors' orange."""
    for name, ticked in (('agc/checkbox.png', False), ('agc/checked.png', True)):
        c = Canvas(20, 20)
        c.rounded_rect(0, 0, 20, 20, 4, EDGE)
        c.rounded_rect(1, 1, 18, 18, 3, hex_rgb('#1b1b1c'))
        if ticked:
            c.rounded_rect(3, 3, 14, 14, 2, hex_rgb('#ed7932'))
            c.line(6, 10, 9, 13, 2, hex_rgb('#101010'))
            c.line(9, 13, 14, 6, 2, hex_rgb('#101010'))
        save_image(c, name)


# The gain-reduction bars of the expander, compressor and limiter (forms/blockeditorform.cpp):
# 256 high at y 5 of their scale label, 41 x 265; the unit's reduction in tenths of a dB,
# -300..0, the orange growing down from the top.
BAR_TOP = 5
BAR_HEIGHT = 256


def gain_reduction_scale():
    """41 x 265: 0 to -30 dB down the left, each where the bar's orange then ends, a dark bar
    on the right under the bar."""
    marks = [(BAR_TOP + bar_edge(-10 * db, -300, 0, BAR_HEIGHT), str(-db))
             for db in range(0, 31, 5)]
    c = bar_scale(marks, TICK, hex_rgb('#151515'))
    save_image(c, 'input/grmark.png')


def delay_panel():
    """511 x 270: the delay editor's inner panel, a little lighter at the top."""
    c = Canvas(511, 270)
    c.rounded_rect(0, 0, 511, 270, 10, EDGE)
    c.rounded_rect(2, 2, 507, 266, 9, vgradient(2, 268, [(0, hex_rgb('#333437')),
                                                          (1, hex_rgb('#232426'))]))
    c.rect(20, 150, 471, 1, hex_rgb('#141414'))
    c.rect(20, 151, 471, 1, hex_rgb('#3a3b3e'))
    save_image(c, 'delay/bg.png')


def display_field(name, w, h, rim):
    c = Canvas(w, h)
    c.rounded_rect(0, 0, w, h, 5, EDGE)
    c.rounded_rect(1, 1, w - 2, h - 2, 4, hex_rgb(rim))
    c.rounded_rect(3, 3, w - 6, h - 6, 3, hex_rgb('#101011'))
    save_image(c, 'delay/' + name)


def item_field():
    """70 x 30: the field behind a ducker value box, a faint light rim at the foot."""
    c = Canvas(70, 30)
    c.rounded_rect(0, 0, 70, 30, 5, EDGE)
    c.rounded_rect(1, 1, 68, 28, 4, vgradient(1, 29, [(0, hex_rgb('#141415')),
                                                       (1, hex_rgb('#1f1f21'))]))
    c.rect(5, 28, 60, 1, hex_rgb('#3a3a3c'))
    save_image(c, 'aec/item-bg.png')


def main():
    active_buttons()
    value_box()
    slider_strip()
    check_boxes()
    gain_reduction_scale()
    delay_panel()
    display_field('delay-value-bg.png', 150, 44, '#ed7932')
    display_field('conversion-value-bg.png', 150, 44, '#4a4b4f')
    item_field()


if __name__ == '__main__':
    main()
