#!/usr/bin/env python3
"""Draws the images of the echo-canceller and noise-suppression pages: the channel buttons
(resources/images/ducker/), the strength check boxes, the level arrows' pressed faces, the
level box and the panels behind it (resources/images/aec/). Their ACTIVE switch faces are the
block editors' (tools/dynamics_images.py).
Run from anywhere: python3 tools/conference_images.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import (IMAGES_DIR, ORANGE, Canvas, hex_rgb, save_image,  # noqa: E402
                     vgradient)

RIM = hex_rgb('#111213')
FIELD = hex_rgb('#121213')
FIELD_RIM = hex_rgb('#5a5b5e')
PANEL = hex_rgb('#2a2a2a')


def face(w, h, top, bottom, rim, radius=4):
    c = Canvas(w, h)
    c.rounded_rect(0.5, 0.5, w - 1, h - 1, radius, vgradient(0, h, [(0, top), (1, bottom)]))
    c.rounded_frame(0.5, 0.5, w - 1, h - 1, radius, 1, rim)
    return c


def channel_buttons():
    """90 x 32: the local-input and reference buttons, unchecked, checked and disabled."""
    save_image(face(90, 32, hex_rgb('#3c3d41'), hex_rgb('#222326'), RIM), 'ducker/black-btn.png')
    save_image(face(90, 32, hex_rgb('#f4a040'), hex_rgb('#d06e00'), hex_rgb('#7a4200')),
               'ducker/checked.png')
    save_image(face(90, 32, hex_rgb('#58595c'), hex_rgb('#4a4b4e'), hex_rgb('#38393b')),
               'ducker/gray-button.png')


def check_boxes():
    """16 x 16: the strength boxes, empty and with an orange tick."""
    c = Canvas(16, 16)
    c.rounded_rect(0.5, 0.5, 15, 15, 2, FIELD)
    c.rounded_frame(0.5, 0.5, 15, 15, 2, 1, hex_rgb('#8a8b8e'))
    save_image(c, 'aec/uncheck.png')
    c = Canvas(16, 16)
    c.rounded_rect(0.5, 0.5, 15, 15, 2, ORANGE)
    c.rounded_frame(0.5, 0.5, 15, 15, 2, 1, hex_rgb('#7a4200'))
    c.line(3.8, 8.2, 6.6, 11.2, 2.0, hex_rgb('#101010'))
    c.line(6.6, 11.2, 12.2, 4.6, 2.0, hex_rgb('#101010'))
    save_image(c, 'aec/check.png')


def pressed_arrows():
    """50 x 40, as the arrows of aec/up.png and aec/down.png, pressed: a darker face with a
    light arrow."""
    for name, points in (('aec/up-onclick.png', [(25, 10), (40, 31), (10, 31)]),
                         ('aec/down-onclick.png', [(10, 10), (40, 10), (25, 31)])):
        c = face(50, 40, hex_rgb('#1e1f21'), hex_rgb('#2c2d30'), RIM)
        c.polygon(points, hex_rgb('#ffb35c'))
        save_image(c, name)


def level_field():
    """120 x 36: the dark field of the level box."""
    c = Canvas(120, 36)
    c.rounded_rect(0.5, 0.5, 119, 35, 4, FIELD)
    c.rounded_frame(0.5, 0.5, 119, 35, 4, 1, FIELD_RIM)
    save_image(c, 'aec/value-bg.png')


def level_panel(w, h, icon):
    """The sunken panel behind the level box; with the noise icon on its left."""
    c = Canvas(w, h)
    c.rounded_rect(0.5, 0.5, w - 1, h - 1, 6, vgradient(0, h, [(0, hex_rgb('#1b1c1e')),
                                                               (1, hex_rgb('#232427'))]))
    c.rounded_frame(0.5, 0.5, w - 1, h - 1, 6, 1, hex_rgb('#0b0b0c'))
    c.rect(6, h - 2, w - 12, 1, hex_rgb('#3a3b3e'))
    if icon:
        # Noise on the left settling into a calm line on the right.
        cy = h / 2.0
        points = []
        for i in range(0, 101):
            t = i / 100.0
            x = 18 + t * 110
            amp = 16 * (1 - t) ** 1.5
            y = cy + amp * math.sin(t * 38) * math.cos(t * 11)
            points.append((x, y))
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            c.line(x0, y0, x1, y1, 2.0, ORANGE)
    return c


def panels():
    save_image(level_panel(140, 72, False), 'aec/ANS1.png')
    save_image(level_panel(290, 72, True), 'aec/ANS.png')
    # The noise-suppression page's content panel, as the other panels look.
    c = Canvas(543, 400)
    c.rounded_rect(0, 0, 543, 400, 5, hex_rgb('#000000'))
    c.rounded_rect(2, 2, 539, 396, 3.5, PANEL)
    save_image(c, 'aec/content-bg.png')


def main():
    for folder in ('aec', 'ducker'):
        os.makedirs(os.path.join(IMAGES_DIR, folder), exist_ok=True)
    channel_buttons()
    check_boxes()
    pressed_arrows()
    level_field()
    panels()


if __name__ == '__main__':
    main()
