"""A tiny RGBA raster with anti-aliased shapes and a PNG writer, standard library only.

Shapes are drawn by supersampling: each pixel takes SS x SS samples and the covered share
becomes the alpha of the paint, so edges come out smooth without any third-party package.
"""

import math
import os
import struct
import zlib

SS = 4  # samples per pixel and axis


def hex_rgb(text):
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = [list(fill) for _ in range(width * height)]

    # -- pixel access -------------------------------------------------------------------
    def blend(self, x, y, rgb, alpha):
        """Source-over blend of colour rgb (0..255) with coverage alpha (0..1)."""
        if alpha <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        alpha = min(alpha, 1.0)
        p = self.px[y * self.w + x]
        da = p[3] / 255.0
        oa = alpha + da * (1 - alpha)
        if oa <= 0:
            return
        for i in range(3):
            p[i] = (rgb[i] * alpha + p[i] * da * (1 - alpha)) / oa
        p[3] = oa * 255.0

    def set(self, x, y, rgba):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(rgba)

    def clear(self, x, y, w, h):
        """Makes the box fully transparent again."""
        for py in range(y, y + h):
            for px in range(x, x + w):
                self.set(px, py, (0, 0, 0, 0))

    # -- shapes -------------------------------------------------------------------------
    def cover(self, inside, x0=0, y0=0, x1=None, y1=None):
        """Yields (x, y, coverage) for pixels of the box where inside(fx, fy) holds."""
        x1 = self.w if x1 is None else min(self.w, x1)
        y1 = self.h if y1 is None else min(self.h, y1)
        step = 1.0 / SS
        for y in range(max(0, y0), y1):
            for x in range(max(0, x0), x1):
                n = 0
                for sy in range(SS):
                    fy = y + (sy + 0.5) * step
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) * step, fy):
                            n += 1
                if n:
                    yield x, y, n / float(SS * SS)

    def fill_shape(self, inside, paint, box=None, opacity=1.0):
        """paint is an RGB tuple or a function (fx, fy) -> RGB."""
        box = box or (0, 0, self.w, self.h)
        for x, y, c in self.cover(inside, *[int(math.floor(v)) for v in box[:2]],
                                  *[int(math.ceil(v)) for v in box[2:]]):
            rgb = paint(x + 0.5, y + 0.5) if callable(paint) else paint
            self.blend(x, y, rgb, c * opacity)

    def rect(self, x, y, w, h, paint, opacity=1.0):
        self.fill_shape(lambda fx, fy: x <= fx < x + w and y <= fy < y + h, paint,
                        (x, y, x + w + 1, y + h + 1), opacity)

    def rounded_rect(self, x, y, w, h, r, paint, opacity=1.0):
        def inside(fx, fy):
            if not (x <= fx <= x + w and y <= fy <= y + h):
                return False
            cx = min(max(fx, x + r), x + w - r)
            cy = min(max(fy, y + r), y + h - r)
            return (fx - cx) ** 2 + (fy - cy) ** 2 <= r * r
        self.fill_shape(inside, paint, (x - 1, y - 1, x + w + 2, y + h + 2), opacity)

    def rounded_frame(self, x, y, w, h, r, width, paint, opacity=1.0):
        def rr(fx, fy, x, y, w, h, r):
            if not (x <= fx <= x + w and y <= fy <= y + h):
                return False
            cx = min(max(fx, x + r), x + w - r)
            cy = min(max(fy, y + r), y + h - r)
            return (fx - cx) ** 2 + (fy - cy) ** 2 <= r * r
        ir = max(0.0, r - width)
        self.fill_shape(lambda fx, fy: rr(fx, fy, x, y, w, h, r) and not rr(
            fx, fy, x + width, y + width, w - 2 * width, h - 2 * width, ir),
            paint, (x - 1, y - 1, x + w + 2, y + h + 2), opacity)

    def ellipse(self, cx, cy, rx, ry, paint, opacity=1.0):
        self.fill_shape(lambda fx, fy: ((fx - cx) / rx) ** 2 + ((fy - cy) / ry) ** 2 <= 1,
                        paint, (cx - rx - 1, cy - ry - 1, cx + rx + 2, cy + ry + 2), opacity)

    def polygon(self, points, paint, opacity=1.0):
        def inside(fx, fy):
            res = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > fy) != (yj > fy) and fx < (xj - xi) * (fy - yi) / (yj - yi) + xi:
                    res = not res
                j = i
            return res
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.fill_shape(inside, paint, (min(xs) - 1, min(ys) - 1, max(xs) + 2, max(ys) + 2),
                        opacity)

    def line(self, x0, y0, x1, y1, width, paint, opacity=1.0):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        half = width / 2.0

        def inside(fx, fy):
            t = max(0.0, min(1.0, ((fx - x0) * dx + (fy - y0) * dy) / length2))
            px, py = x0 + t * dx, y0 + t * dy
            return (fx - px) ** 2 + (fy - py) ** 2 <= half * half
        self.fill_shape(inside, paint, (min(x0, x1) - half - 1, min(y0, y1) - half - 1,
                                        max(x0, x1) + half + 2, max(y0, y1) + half + 2),
                        opacity)

    # -- output -------------------------------------------------------------------------
    def save(self, path):
        os.makedirs(os.path.dirname(path) or '.', exist_ok=True)
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(max(0, min(255, int(round(v)))) for v in p)

        def chunk(kind, data):
            return (struct.pack('>I', len(data)) + kind + data
                    + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
        png = b'\x89PNG\r\n\x1a\n'
        png += chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
        png += chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)


def vgradient(y0, y1, stops):
    """A paint function for a vertical gradient through (t, rgb) stops."""
    def paint(fx, fy):
        t = 0.0 if y1 == y0 else (fy - y0) / float(y1 - y0)
        t = max(0.0, min(1.0, t))
        for i in range(len(stops) - 1):
            t0, c0 = stops[i]
            t1, c1 = stops[i + 1]
            if t <= t1:
                return mix(c0, c1, 0 if t1 == t0 else (t - t0) / (t1 - t0))
        return stops[-1][1]
    return paint


def hgradient(x0, x1, stops):
    vg = vgradient(x0, x1, stops)
    return lambda fx, fy: vg(fy, fx)


# A 5 x 7 pixel font for the few captions the images carry.
FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    '8': ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    ' ': ["00000"] * 7,
}


def draw_glyphs(canvas, font, x, y, s, scale, paint, spacing):
    """Draws s in a dot font with square dots of size scale; returns the end x."""
    for ch in s:
        glyph = font[ch]
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == '1':
                    canvas.rect(x + gx * scale, y + gy * scale, scale, scale, paint)
        x += (len(glyph[0]) + spacing) * scale
    return x


def text(canvas, x, y, s, scale, paint, spacing=1):
    """Draws s in the block font; returns the end x."""
    return draw_glyphs(canvas, FONT, x, y, s, scale, paint, spacing)


def text_width(s, scale, spacing=1):
    return sum((len(FONT[c][0]) + spacing) * scale for c in s) - spacing * scale


# A 3 x 5 pixel font for scale numbers.
SMALL = {
    '0': ["111", "101", "101", "101", "111"],
    '1': ["010", "110", "010", "010", "111"],
    '2': ["111", "001", "111", "100", "111"],
    '3': ["111", "001", "111", "001", "111"],
    '4': ["101", "101", "111", "001", "001"],
    '5': ["111", "100", "111", "001", "111"],
    '6': ["111", "100", "111", "101", "111"],
    '7': ["111", "001", "010", "010", "010"],
    '8': ["111", "101", "111", "101", "111"],
    '9': ["111", "101", "111", "001", "111"],
    '-': ["000", "000", "111", "000", "000"],
    '+': ["000", "010", "111", "010", "000"],
}


def small_text(canvas, x, y, s, paint, scale=1):
    """Draws s in the small font, its 3-dot glyphs 4 dots apart; returns the end x."""
    return draw_glyphs(canvas, SMALL, x, y, s, scale, paint, 1)


def small_width(s, scale=1):
    return 4 * scale * len(s) - scale


def bar_scale(marks, tick, bar, size=(41, 265)):
    """A meter's or gain-reduction bar's scale, at the size its form shows it: marks are
    (row, label); labels down the left, a dark bar on the right that the meter or bar covers."""
    w, h = size
    c = Canvas(w, h)
    c.rect(29, 0, w - 29, h, bar)
    for y, label in marks:
        c.rect(24, y, 4, 1, tick)
        # clear of the column frame's edge at the top
        small_text(c, 22 - small_width(label), min(max(y - 2, 1), h - 6), label, tick)
    return c


def signed(db):
    """A level as a scale writes it: +12, 0, -20."""
    return ('+%d' % db) if db > 0 else str(db)


# -- where the program's controls show a level ----------------------------------------------
# The scale pictures put each mark where its control stands for that level, computed as Qt
# and the program compute it, from the form's geometry.

def slider_position(value, minimum, maximum, span, upside_down):
    """How far along its free span Qt puts a slider's handle (QStyle::sliderPositionFromValue)."""
    if span <= 0 or value < minimum or maximum <= minimum:
        return 0
    if value > maximum:
        return 0 if upside_down else span
    rng = maximum - minimum
    p = maximum - value if upside_down else value - minimum
    if rng > span:
        return (2 * p * span + rng) // (2 * rng)
    return p * (span // rng) + (2 * p * (span % rng) + rng) // (2 * rng)


def styled_handle_left(slider_width, groove_width, margin_left):
    """The first column, in its vertical slider, of a handle that a style sheet sizes by
    negative margins around a groove of the given width: Qt centres the groove across the
    slider, and the left margin reaches that far left of it."""
    return (slider_width - groove_width) // 2 - margin_left


def level_fader_position(db):
    """The position of a level on the program's level faders: 0..320 for -100..+12 dB, 0 dB at
    200, as widgets/levelmapping.cpp maps it."""
    return int(db * 10 + 200.5) if db > 0 else int(db * 2 + 200.5)


def fader_knob_row(db, slider_height, handle_height, knob_centre):
    """The row, from a vertical level fader's top, of its knob's centre line at level db: a
    styled handle handle_height high travels the slider's whole height, +12 dB at the top;
    knob_centre is the centre line's row in the handle."""
    span = slider_height - handle_height
    return slider_position(level_fader_position(db), 0, 320, span, True) + knob_centre


def meter_top(db, height):
    """The first row a level meter (widgets/metergraph.cpp) of that height lights at level db:
    -64 dB is empty, +36 dB full."""
    return (36 - max(-64, min(36, db))) * height // 100


def bar_edge(value, minimum, maximum, height):
    """The first row of the filled part of a vertical progress bar that fills from the bottom
    (the filled height truncated, as Qt draws it)."""
    return height - height * (value - minimum) // (maximum - minimum)


# -- the program's images -------------------------------------------------------------------
IMAGES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'images')

ORANGE = hex_rgb('#e47f10')  # the program's orange, the same in every image


def save_image(canvas, name):
    """Writes canvas as resources/images/<name>."""
    canvas.save(os.path.join(IMAGES_DIR, name))
