#!/usr/bin/env python3
"""Draws the background of the groups dialog and the command reference into resources/images/.
Run from anywhere: python3 tools/dialog_images.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngdraw import Canvas, hex_rgb, save_image  # noqa: E402

FACE = hex_rgb('#292929')
EDGE = hex_rgb('#5a5a5a')


def dialog_background():
    """Dark grey, with a thin translucent lighter edge; stretched over the whole dialog."""
    w, h = 364, 394
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            ring = min(x, y, w - 1 - x, h - 1 - y)
            if ring == 0:
                c.set(x, y, (*EDGE, 110))
            elif ring == 1:
                c.set(x, y, (*EDGE, 200))
            else:
                c.set(x, y, (*FACE, 255))
    save_image(c, 'command/bg.png')


if __name__ == '__main__':
    dialog_background()
