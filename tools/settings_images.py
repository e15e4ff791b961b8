#!/usr/bin/env python3
"""Draws the controls of the unit-settings dialogs into resources/images/: the GPIO dialog's
radio indicators and slider handle, the dark field behind the combo boxes, the combo arrows,
the pressed face of the orange buttons, the scene dialog's background and the serial dialog's
background, selector field and button face.
Run from anywhere: python3 tools/settings_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import ORANGE, Canvas, hex_rgb, save_image, vgradient  # noqa: E402

WHITE = hex_rgb('#ffffff')
LIGHT = hex_rgb('#ededed')


def radio(checked):
    """A white ring, with an orange dot when checked."""
    c = Canvas(14, 14)
    c.ellipse(7, 7, 6.5, 6.5, WHITE)
    c.ellipse(7, 7, 5.3, 5.3, hex_rgb('#292929'))
    if checked:
        c.ellipse(7, 7, 3.4, 3.4, ORANGE)
    save_image(c, 'gpio/radiochecked.png' if checked else 'gpio/radio.png')


def slider_handle():
    c = Canvas(9, 18)
    c.rounded_rect(0.5, 0.5, 8, 17, 2, vgradient(0, 18, [(0, (245, 160, 60)), (1, ORANGE)]))
    save_image(c, 'gpio/sliderhandle.png')


def item_background():
    """The sunk dark field behind a combo box; stretched to its size."""
    c = Canvas(120, 24)
    c.rect(0, 0, 120, 24, vgradient(0, 24, [(0, (30, 30, 31)), (1, (44, 44, 46))]))
    c.rect(0, 0, 120, 1, (18, 18, 19))
    save_image(c, 'command/itembg.png')


def arrow(name, paint):
    c = Canvas(12, 8)
    c.polygon([(1, 1.5), (11, 1.5), (6, 7)], paint)
    save_image(c, name)


def serial_item_background():
    """The sunk field behind the serial dialog's selectors."""
    c = Canvas(102, 24)
    c.rect(0, 0, 102, 24, vgradient(0, 24, [(0, (30, 30, 31)), (1, (44, 44, 46))]))
    c.rect(0, 0, 102, 1, (18, 18, 19))
    c.rect(0, 23, 102, 1, (70, 70, 72))
    save_image(c, 'serial/itembg.png')


def raised_button():
    """The orange face of the serial dialog's buttons at rest."""
    c = Canvas(60, 24)
    c.rounded_rect(0, 0, 60, 24, 3, vgradient(0, 24, [(0, (240, 146, 44)), (1, ORANGE)]))
    save_image(c, 'serial/button_hl.png')


def pressed_button():
    c = Canvas(109, 24)
    c.rounded_rect(0, 0, 109, 24, 3, vgradient(0, 24, [(0, (176, 96, 10)), (1, (206, 112, 12))]))
    save_image(c, 'serial/button.png')


def dialog_background(name, w, h):
    """Dark grey with a lighter one-pixel edge; stretched over a settings dialog."""
    c = Canvas(w, h)
    c.rect(0, 0, w, h, vgradient(0, h, [(0, (46, 46, 48)), (1, (36, 36, 38))]))
    c.rect(0, 0, w, 1, (90, 90, 92))
    c.rect(0, h - 1, w, 1, (90, 90, 92))
    c.rect(0, 0, 1, h, (90, 90, 92))
    c.rect(w - 1, 0, 1, h, (90, 90, 92))
    save_image(c, name)


if __name__ == '__main__':
    radio(False)
    radio(True)
    slider_handle()
    item_background()
    arrow('serial/arrow-down.png', LIGHT)
    arrow('serial/arrow-hover.png', ORANGE)
    pressed_button()
    dialog_background('scene/bg.png', 516, 293)
    dialog_background('serial/bg.png', 230, 319)
    serial_item_background()
    raised_button()
