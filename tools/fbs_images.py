#!/usr/bin/env python3
"""Draws the feedback-suppressor page's images under resources/images/fbs/. The level field,
pressed arrows and channel buttons it shares with the echo-canceller and noise-suppression
pages come from conference_images.py, the ACTIVE faces from dynamics_images.py.
Run from anywhere: python3 tools/fbs_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, ORANGE, hex_rgb, save_image, vgradient  # noqa: E402

PANEL = hex_rgb('#2a2a2a')
PLOT = (32, 36, 38)  # the graph's own handle fill, so the handles sit flush on the plot
EDGE = (16, 16, 16)
FIELD = (12, 12, 13)
FIELD_EDGE = (90, 91, 94)
BUTTON_TOP, BUTTON_BOTTOM = (70, 71, 74), (44, 45, 47)
BYPASS_RED = (200, 52, 46)


def fill(c, x, y, w, h, rgb):
    """An opaque axis-aligned block, set pixel by pixel (fast for large areas)."""
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            c.set(xx, yy, (*rgb, 255))


def background():
    """890 x 315: the suppressor's panel, with the graph's plot area (widget at 30, 5; plot
    x 25..694, y 10..178) set darker, and thin rules above the two control rows."""
    c = Canvas(890, 315)
    c.rounded_rect(0, 0, 890, 315, 5, (0, 0, 0))
    c.rounded_rect(2, 2, 886, 311, 3, PANEL)
    fill(c, 55, 15, 670, 169, PLOT)
    fill(c, 54, 14, 672, 1, (58, 61, 64))
    fill(c, 54, 184, 672, 1, (58, 61, 64))
    fill(c, 54, 14, 1, 171, (58, 61, 64))
    fill(c, 725, 14, 1, 171, (58, 61, 64))
    fill(c, 742, 12, 1, 190, (17, 17, 17))
    fill(c, 10, 211, 870, 1, (17, 17, 17))
    fill(c, 10, 254, 870, 1, (17, 17, 17))
    save_image(c, 'fbs/background.png')


def field(name, w, h, body, edge, accent=None):
    c = Canvas(w, h)
    c.rounded_rect(0.5, 0.5, w - 1, h - 1, 4, body)
    c.rounded_frame(0.5, 0.5, w - 1, h - 1, 4, 1, edge)
    if accent:
        c.rect(6, h - 4, w - 12, 1, accent)
    save_image(c, name)


def button(name, w, h, top, bottom, edge, radius=4):
    c = Canvas(w, h)
    c.rounded_rect(0.5, 0.5, w - 1, h - 1, radius, vgradient(0, h, [(0, top), (1, bottom)]))
    c.rounded_frame(0.5, 0.5, w - 1, h - 1, radius, 1, edge)
    return c


def toggle(name, on, lit):
    """60 x 30: a switch, its knob left and the track dark when off, right and lit when on."""
    c = Canvas(60, 30)
    track = vgradient(5, 25, [(0, lit), (1, tuple(v * 0.7 for v in lit))]) if on else (24, 24, 25)
    c.rounded_rect(4.5, 5.5, 51, 19, 9.5, track)
    c.rounded_frame(4.5, 5.5, 51, 19, 9.5, 1, EDGE if on else (80, 81, 84))
    cx = 45 if on else 15
    c.ellipse(cx, 15, 8, 8, (0, 0, 0), opacity=0.35)
    c.ellipse(cx, 14.5, 7.5, 7.5, vgradient(7, 22, [(0, (235, 235, 235)), (1, (150, 150, 152))]))
    save_image(c, name)


def notch(c, x0, x1, y_top, depth, half_width, paint):
    """A bell-shaped dip drawn as a 2-pixel line from x0 to x1, centred between them."""
    centre = (x0 + x1) / 2.0
    points = []
    steps = 40
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        t = (x - centre) / half_width
        points.append((x, y_top + depth / (1 + t * t * t * t)))
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        c.line(ax, ay, bx, by, 2, paint)


def bandwidth(name, wide):
    """80 x 30: a notch on a button face, narrow (unchecked) or wide and lit (checked)."""
    c = button(name, 80, 30, BUTTON_TOP, BUTTON_BOTTOM, EDGE)
    if wide:
        c.rounded_frame(0.5, 0.5, 79, 29, 4, 1, ORANGE)
        notch(c, 12, 68, 9, 13, 12, ORANGE)
    else:
        notch(c, 12, 68, 9, 13, 3.5, (200, 200, 200))
    save_image(c, name)



def main():
    background()
    field('fbs/spinbox.png', 100, 30, FIELD, FIELD_EDGE)
    field('fbs/spinbox_disable.png', 100, 30, (30, 30, 31), (52, 53, 55))
    field('fbs/depth.png', 110, 30, FIELD, FIELD_EDGE, accent=ORANGE)
    bandwidth('fbs/bandwidth_N.png', False)
    bandwidth('fbs/bandwidth_W.png', True)
    for stem, lit in (('fix', ORANGE), ('fixall', ORANGE), ('bypass', BYPASS_RED)):
        toggle('fbs/%s_off.png' % stem, False, lit)
        toggle('fbs/%s_on.png' % stem, True, lit)
    save_image(button('fbs/resetbtn.png', 90, 30, BUTTON_TOP, BUTTON_BOTTOM, EDGE),
               'fbs/resetbtn.png')


if __name__ == '__main__':
    main()
