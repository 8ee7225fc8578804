"""Icons and pictures of the menus and match screens: white glyphs with a soft shadow for buttons, the
end screen's needle, the thought bubble and a picture for each map.
"""
import math

from svg import Doc, Path, darken, lighten
from misc import save, round_rect, ridge, weed, coral, star_pts, WATER, STAR

SHADOW = '#0B1E3F'


def glyph(out, name, draw):
    """Saves a 128-pixel icon whose glyph is drawn twice: a shadow a little down, then the white face."""
    d = Doc(128, 128)
    draw(d, 2, 5, SHADOW, 0.45)
    draw(d, 0, 0, '#FFFFFF', 1.0)
    return save(d, out, name, box=False)


def home(out):
    def draw(d, dx, dy, col, op):
        roof = [(64 + dx, 14 + dy), (114 + dx, 58 + dy), (100 + dx, 58 + dy), (100 + dx, 112 + dy),
                (74 + dx, 112 + dy), (74 + dx, 80 + dy), (54 + dx, 80 + dy), (54 + dx, 112 + dy),
                (28 + dx, 112 + dy), (28 + dx, 58 + dy), (14 + dx, 58 + dy)]
        d.path(Path().poly(roof), fill=col, fill_opacity=op)
    return glyph(out, 'Icon_Home', draw)


def close(out):
    def draw(d, dx, dy, col, op):
        for a in (45, -45):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            pts = [(64 + dx + x * c - y * s, 64 + dy + x * s + y * c) for x, y in
                   ((-50, -12), (50, -12), (50, 12), (-50, 12))]
            d.path(Path().poly(pts), fill=col, fill_opacity=op)
    return glyph(out, 'Icon_Close', draw)


def settings(out):
    def draw(d, dx, dy, col, op):
        pts = []
        for i in range(48):
            a = 2 * math.pi * i / 48
            r = 54 if (i // 3) % 2 == 0 else 42
            pts.append((64 + dx + r * math.cos(a), 64 + dy + r * math.sin(a)))
        d.path(Path().poly(pts), fill=col, fill_opacity=op)
        d.circle((64 + dx, 64 + dy), 18, fill=SHADOW if col == '#FFFFFF' else col,
                 fill_opacity=0.9 if col == '#FFFFFF' else op, fit=False)
    return glyph(out, 'Icon_Settings', draw)


def music(out):
    def draw(d, dx, dy, col, op):
        d.circle((36 + dx, 96 + dy), 18, fill=col, fill_opacity=op)
        d.circle((92 + dx, 84 + dy), 18, fill=col, fill_opacity=op)
        d.path(Path().poly([(46 + dx, 96 + dy), (46 + dx, 26 + dy), (110 + dx, 12 + dy), (110 + dx, 84 + dy),
                            (100 + dx, 84 + dy), (100 + dx, 36 + dy), (56 + dx, 46 + dy), (56 + dx, 96 + dy)]),
               fill=col, fill_opacity=op)
    return glyph(out, 'Icon_Music', draw)


def sound(out):
    def draw(d, dx, dy, col, op):
        d.path(Path().poly([(14 + dx, 46 + dy), (40 + dx, 46 + dy), (70 + dx, 18 + dy), (70 + dx, 110 + dy),
                            (40 + dx, 82 + dy), (14 + dx, 82 + dy)]), fill=col, fill_opacity=op)
        for r in (22, 40):
            arc = [(78 + dx + r * math.cos(a), 64 + dy + r * math.sin(a))
                   for a in [math.radians(t) for t in range(-50, 51, 10)]]
            d.polyline(arc, smooth=True, stroke=col, sw=9, stroke_opacity=op)
    return glyph(out, 'Icon_Sound', draw)


def haptic(out):
    def draw(d, dx, dy, col, op):
        d.path(round_rect(42 + dx, 12 + dy, 86 + dx, 116 + dy, 10), fill=col, fill_opacity=op)
        for side in (-1, 1):
            x = 64 + side * 34
            zig = [(x + dx, 30 + dy), (x + side * 10 + dx, 46 + dy), (x + dx, 62 + dy), (x + side * 10 + dx, 78 + dy),
                   (x + dx, 94 + dy)]
            d.polyline(zig, stroke=col, sw=7, stroke_opacity=op)
    return glyph(out, 'Icon_Haptic', draw)


def video(out):
    d = Doc(128, 128)
    d.path(round_rect(6, 22, 122, 110, 22), fill=d.linear([(0, '#FF7A7E'), (1, '#E0303A')]),
           stroke='#7A0E16', sw=5)
    d.path(Path().poly([(50, 44), (88, 66), (50, 88)]), fill='#FFFFFF')
    return save(d, out, 'Icon_Video', box=False)


def needle(out):
    # Drawn from the centre upwards, so the picture turns about the point it swings on.
    d = Doc(256, 256)
    d.path(Path().poly([(128, 18), (144, 128), (128, 140), (112, 128)]), fill=darken('#FF5A5F', 0.5))
    d.path(Path().poly([(128, 14), (140, 124), (128, 134), (116, 124)]),
           fill=d.linear([(0, '#FFFFFF'), (1, '#FF5A5F')]), stroke='#7A0E16', sw=4)
    d.circle((128, 128), 22, fill=d.radial([(0, '#FFF6B0'), (1, '#F5B700')]), stroke='#7A4A00', sw=5)
    return save(d, out, 'Spin_Needle', box=False)


def bubble(out):
    d = Doc(140, 120)
    d.circle((30, 110), 7, fill='#FFFFFF', stroke='#BFD7FF', sw=2)
    d.circle((44, 96), 10, fill='#FFFFFF', stroke='#BFD7FF', sw=2)
    d.path(round_rect(34, 6, 134, 88, 36), fill='#FFFFFF', stroke='#BFD7FF', sw=3)
    return save(d, out, 'UI_Bubble', box=False)


MAPS = [  # water top, water bottom, seabed, weeds, coral
    ('#3FB2D6', '#1C6FA8', '#E8D49A', '#4CD964', '#FF8A5B'),
    ('#2FA3B8', '#126B6B', '#C9B27A', '#2E9E5B', '#FF5A8A'),
    ('#7AA8E8', '#2A4E9C', '#A99ACF', '#6E7BFF', '#FFE14D'),
    ('#3F7FB0', '#0F2E52', '#6B7A8C', '#2F6F7F', '#7FE7FF'),
    ('#5A3F9E', '#1A0F3F', '#4A3A5C', '#8E44AD', '#FF3B3B'),
]


def map_picture(i, colours, out):
    top, bottom, sand, weeds, coral_col = colours
    w, h = 400, 300
    d = Doc(w, h)
    d.path(round_rect(0, 0, w, h, 36), fill=d.linear([(0, top), (1, bottom)]))
    for k in range(4):  # light shafts
        x = 60 + k * 90
        d.path(Path().poly([(x, 0), (x + 40, 0), (x + 110, h), (x + 50, h)]), fill='#BFEFFF', fill_opacity=0.12)
    ridge(d, w, h, 240, [(14, 1, 0.2), (6, 3, 0.5)], darken(sand, 0.15))
    ridge(d, w, h, 262, [(10, 2, 0.7), (4, 5, 0.1)], sand)
    for k, x in enumerate((40, 72, 330, 356)):
        weed(d, x, 266, 70 + 20 * (k % 2), 10, 9, weeds)
    coral(d, 250, 268, 90, coral_col)
    for k in range(i):  # harder maps wear more stars
        d.path(Path().loop(star_pts((40 + k * 34, 36), 14)), fill=STAR, stroke=darken(STAR, 0.5), sw=2)
    d.circle((300, 70), 9, fill='#FFFFFF', fill_opacity=0.5)
    d.circle((318, 100), 6, fill='#FFFFFF', fill_opacity=0.4)
    return save(d, out, 'Map_%d' % i, box=False)


def build_all(out):
    names = [home(out), close(out), settings(out), music(out), sound(out), haptic(out), video(out), needle(out),
             bubble(out)]
    for i, colours in enumerate(MAPS, 1):
        names.append(map_picture(i, colours, out))
    return names
