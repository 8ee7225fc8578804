"""Skulls, food, effects, background layers, UI and flags.

Colours follow the palette of the art direction; the skulls take theirs from
each fish kind in fish.json and the flags are described in flags.json.
"""
import math

from svg import Doc, Path, add, mix, lighten, darken, ellipse_pts, rot
from fish import trace, GOLD_DARK

# palette
WATER = ['#0B1E3F', '#123B6B', '#1C6FA8', '#3FB2D6']
LIGHT = '#BFEFFF'
STAR, STAR_RIM = '#FFE14D', '#FFF6B0'
COIN, COIN_SHINE, COIN_LINE = '#F5B700', '#FFE680', '#9C6B00'
RICE, SALMON, TUNA, NORI = '#FFFDF5', '#FF8A5B', '#E63B4B', '#1F3B2D'
SLASH = ('#FFFFFF', '#FF4D6D')
SHIELD, SHIELD_EDGE = '#7FE7FF', '#E8FDFF'
BOSS = '#FF3B3B'
PANEL, PANEL_BORDER = '#14315C', '#2A5A94'
PRIMARY, PRIMARY_SHADOW = '#FFB100', '#7A4A00'
SECONDARY = '#3FB2D6'
NEGATIVE = '#FF5A5F'


def star_pts(c, r, inner=0.45, n=5, deg=0.0):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(deg) - math.pi / 2 + math.pi * i / n
        pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    return pts


def rounded(pts, r):
    """Polygon with its corners rounded off by r (cubic through each corner)."""
    n = len(pts)
    p = Path()
    for i in range(n):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % n]
        da = math.hypot(a[0] - b[0], a[1] - b[1])
        dc = math.hypot(c[0] - b[0], c[1] - b[1])
        ka, kc = min(r, da / 2) / da, min(r, dc / 2) / dc
        p0 = (b[0] + (a[0] - b[0]) * ka, b[1] + (a[1] - b[1]) * ka)
        p1 = (b[0] + (c[0] - b[0]) * kc, b[1] + (c[1] - b[1]) * kc)
        if i == 0:
            p.move(p0)
        else:
            p.line(p0)
        p.subs[-1]['segs'].append(('C', b, b, p1))
    return p.close()


def save(doc, out, name, box=None, margin=0.02, pad=4.0):
    if box is not False:
        doc.fit_to(box or doc.bbox(), margin=margin, pad=pad)
    doc.write('%s/%s.svg' % (out, name))
    return name


def halo(doc, colour, peak=0.55):
    """Soft glow inscribed in the view box (call after fitting)."""
    s, dx, dy = doc.fit
    c = ((doc.w / 2 - dx) / s, (doc.h / 2 - dy) / s)
    g = doc.radial([(0, colour, peak), (0.6, colour, peak * 0.45), (1, colour, 0)])
    doc.items.insert(0, ('path', Path().loop(ellipse_pts(c, doc.w / 2 / s, doc.h / 2 / s, n=16)),
                         {'fill': g}, False))


# ---------------------------------------------------------------- skulls

def skull(kind, star, out):
    c = kind['colors']
    tint = c.get('body_mid', c['back'])
    line = c['line']
    d = Doc(128, 128)
    bone = mix('#FFFFFF', tint, 0.22 if star == 1 else 0.34)
    shade = mix('#FFFFFF', tint, 0.6)
    fin = c.get('fin2', c['fin']) if star >= 2 else c['fin']
    # the fish's own fin on top, so skulls of different kinds tell apart
    d.shape([(44, 30), (50, 6), (64, 0), (80, 4), (86, 30)], fill=d.linear([(0, lighten(fin, 0.3)), (1, fin)]),
            stroke=line, sw=4)
    if star >= 3:
        crown = [(34, 22, 1), (38, 2, 1), (50, 14, 1), (64, -6, 1), (78, 14, 1), (90, 2, 1), (94, 22, 1)]
        d.path(trace([list(p) for p in crown]), fill=d.linear([(0, '#FFF2A8'), (1, '#E7A400')]),
               stroke=GOLD_DARK, sw=3.5)
        d.circle((64, 8), 4, fill='#FF3B6B', stroke=GOLD_DARK, sw=1.5)
    cranium = [(64, 14), (92, 22), (108, 46), (106, 72), (94, 84), (92, 100), (78, 104), (64, 106),
               (50, 104), (36, 100), (34, 84), (22, 72), (20, 46), (36, 22)]
    d.shape(cranium, fill=d.radial([(0, '#FFFFFF'), (0.55, bone), (1, shade)], cx=45, cy=35, r=75),
            stroke=line, sw=5)
    # jaw line and teeth
    d.polyline([(38, 88), (50, 92), (64, 93), (78, 92), (90, 88)], smooth=True, stroke=line, sw=3)
    for x in (50, 64, 78):
        d.polyline([(x, 92), (x, 103)], stroke=line, sw=3)
    socket = darken(c['back'], 0.55)
    for s in (-1, 1):
        cx = 64 + s * 21
        pts = [(cx - 13, 56), (cx - 8, 45), (cx + 2 * s, 43), (cx + 13, 52), (cx + 11, 66), (cx, 70), (cx - 10, 66)]
        d.shape(pts, fill=socket, stroke=line, sw=2.5)
        if star >= 3:
            glow = c['fin_tip']
            d.circle((cx, 57), 6, fill=d.radial([(0, '#FFFFFF'), (0.5, glow), (1, glow, 0)]))
        else:
            d.circle((cx - 3, 52), 3.2, fill='#FFFFFF', fill_opacity=0.85)
    d.shape([(64, 70), (70, 82), (64, 80), (58, 82)], smooth=False, fill=socket, stroke=line, sw=2)
    if star >= 2:
        mark = c.get('mark', c['fin'])
        if mark.upper() == '#FFFFFF':  # a white cheek would vanish on the bone
            mark = c['fin']
        d.polyline([(88, 24), (82, 32), (86, 38), (79, 44)], stroke=line, sw=2.5)
        for x in (34, 94):
            d.circle((x, 76), 5, fill=mark, fill_opacity=0.7)
    d.shape([(40, 30), (54, 22), (50, 30), (38, 40)], fill='#FFFFFF', fill_opacity=0.7)
    return save(d, out, 'Skull_%d_%d' % (kind['id'], star), pad=5)


# ---------------------------------------------------------------- food

def food_star(out):
    d = Doc(128, 128)
    pts = star_pts((64, 64), 60, 0.5)
    d.path(rounded(pts, 6), fill=d.radial([(0, '#FFFBE0'), (0.45, STAR), (1, '#F2B800')], cx=50, cy=45, r=60),
           stroke='#B07A00', sw=5)
    d.path(rounded(star_pts((64, 66), 44, 0.5), 5), fill='none', stroke=STAR_RIM, sw=3, stroke_opacity=0.9)
    d.shape([(44, 40), (56, 30), (60, 38), (48, 50)], fill='#FFFFFF', fill_opacity=0.75)
    d.fit_to(d.bbox(), margin=0.06, pad=5)
    halo(d, STAR_RIM, 0.5)
    return save(d, out, 'Star', box=False)


def rice_block(d, x0, x1, y0, y1):
    pts = [(x0 + 6, y1), (x0, (y0 + y1) / 2 + 4), (x0 + 8, y0 + 4), ((x0 + x1) / 2, y0),
           (x1 - 8, y0 + 4), (x1, (y0 + y1) / 2 + 4), (x1 - 6, y1), ((x0 + x1) / 2, y1 + 3)]
    d.shape(pts, fill=d.linear([(0, RICE), (1, '#E9E2CF')]), stroke='#6B5B3E', sw=4)
    for i in range(7):
        x = x0 + 10 + (x1 - x0 - 20) * i / 6
        y = y0 + 14 + (i % 3) * 5
        d.shape(ellipse_pts((x, y), 3.5, 2, 8, 20 * (i % 2 * 2 - 1)), fill='#FFFFFF', stroke='#D8CFB8', sw=1)


def nigiri(d, topping, stripes, line):
    rice_block(d, 14, 114, 38, 74)
    top = [(6, 40), (20, 18), (60, 10), (104, 12), (124, 26), (118, 40), (80, 42), (36, 46)]
    d.shape(top, fill=d.linear([(0, lighten(topping, 0.3)), (0.6, topping), (1, darken(topping, 0.15))]),
            stroke=line, sw=4)
    for i in range(stripes):
        x = 28 + i * 20
        d.polyline([(x, 16 - i), (x + 12, 26), (x + 6, 42)], smooth=True, stroke='#FFFFFF', sw=3.5,
                   stroke_opacity=0.55)
    d.shape([(30, 20), (60, 14), (54, 20), (28, 26)], fill='#FFFFFF', fill_opacity=0.6)


def sushi(n, out):
    d = Doc(128, 80)
    glow = '#FFF6B0'
    if n == 1:      # salmon nigiri
        nigiri(d, SALMON, 4, '#8A3A1A')
    elif n == 2:    # tuna nigiri
        nigiri(d, TUNA, 0, '#6E1420')
        d.polyline([(30, 24), (70, 18), (110, 22)], smooth=True, stroke='#FF8A94', sw=3, stroke_opacity=0.6)
    elif n == 3:    # salmon maki, seen from above at an angle
        d.shape(ellipse_pts((64, 52), 54, 24, 20), fill=NORI, stroke='#0D1A13', sw=4)
        d.path(Path().poly([(10, 30), (118, 30), (118, 52), (10, 52)]), fill=NORI)
        d.shape(ellipse_pts((64, 30), 54, 24, 20), fill=d.linear([(0, '#2E5A44'), (1, NORI)]),
                stroke='#0D1A13', sw=4)
        d.shape(ellipse_pts((64, 30), 44, 18, 20), fill=RICE, stroke='#D8CFB8', sw=1.5)
        d.shape(ellipse_pts((64, 30), 17, 8, 12), fill=SALMON, stroke='#8A3A1A', sw=2.5)
        d.polyline([(10, 30), (10, 52)], stroke='#0D1A13', sw=4)
        d.polyline([(118, 30), (118, 52)], stroke='#0D1A13', sw=4)
    elif n == 4:    # tamago with a nori belt
        nigiri(d, '#FFD23F', 0, '#8A6A00')
        d.path(Path().poly([(54, 10), (72, 10), (74, 78), (52, 78)]), fill=NORI, stroke='#0D1A13', sw=3)
    elif n == 5:    # salmon roe gunkan
        d.shape([(14, 30), (114, 30), (116, 70), (64, 76), (12, 70)], fill=d.linear([(0, '#2E5A44'), (1, NORI)]),
                stroke='#0D1A13', sw=4)
        for i, (x, y) in enumerate([(30, 26), (44, 22), (58, 24), (72, 21), (86, 24), (100, 27),
                                    (38, 32), (52, 30), (66, 30), (80, 31), (94, 32)]):
            d.circle((x, y), 8, fill=d.radial([(0, '#FFD0A0'), (0.5, '#FF7A1A'), (1, '#D8400A')], fx=35, fy=30),
                     stroke='#8A2A00', sw=2)
            d.circle((x - 2.5, y - 2.5), 2, fill='#FFFFFF', fill_opacity=0.9)
        d.polyline([(20, 48), (108, 48)], stroke='#3F6E55', sw=2.5, stroke_opacity=0.7)
    elif n == 6:    # shrimp nigiri
        rice_block(d, 14, 114, 38, 74)
        top = [(4, 34), (14, 16), (50, 10), (96, 12), (118, 24), (112, 38), (70, 42), (30, 44)]
        d.shape(top, fill=d.linear([(0, '#FFD7C2'), (0.6, '#FF9E7A'), (1, '#F0704A')]), stroke='#8A3A1A', sw=4)
        for i in range(4):
            x = 34 + i * 18
            d.polyline([(x, 13), (x + 6, 40)], stroke='#E8502A', sw=4, stroke_opacity=0.8)
        d.shape([(112, 18), (126, 10), (124, 28), (116, 34)], smooth=False, fill='#F0502A', stroke='#8A3A1A', sw=3)
    d.fit_to(d.bbox(), margin=0.02, pad=4)
    halo(d, glow, 0.35)
    return save(d, out, 'Sushi_%d' % n, box=False)


def coin(d, c, r, emblem=True):
    d.circle(c, r, fill=d.radial([(0, COIN_SHINE), (0.55, COIN), (1, '#D99A00')], cx=40, cy=35, r=65),
             stroke=COIN_LINE, sw=r * 0.09)
    d.circle(c, r * 0.74, fill='none', stroke=COIN_LINE, sw=r * 0.05, stroke_opacity=0.6)
    if emblem:  # a small fish stamped in the middle
        fish = [(c[0] - r * 0.42, c[1] - r * 0.22), (c[0] - r * 0.28, c[1]), (c[0] - r * 0.42, c[1] + r * 0.22),
                (c[0] - r * 0.05, c[1] + r * 0.05)]
        body = Path((c[0] + r * 0.45, c[1]))
        body.smooth([(c[0] + r * 0.1, c[1] - r * 0.28), (c[0] - r * 0.22, c[1] - r * 0.04)])
        body.line(fish[0], fish[1], fish[2])
        body.line((c[0] - r * 0.22, c[1] + r * 0.04))
        body.smooth([(c[0] + r * 0.1, c[1] + r * 0.28), (c[0] + r * 0.45, c[1])])
        body.close()
        d.path(body, fill='#E0A000', stroke=COIN_LINE, sw=r * 0.05)
        d.circle((c[0] + r * 0.22, c[1] - r * 0.05), r * 0.05, fill=COIN_LINE)
    d.shape([(c[0] - r * 0.55, c[1] - r * 0.35), (c[0] - r * 0.3, c[1] - r * 0.62),
             (c[0] - r * 0.2, c[1] - r * 0.52), (c[0] - r * 0.45, c[1] - r * 0.22)],
            fill='#FFFFFF', fill_opacity=0.7)


def food_gold(out):
    d = Doc(128, 128)
    coin(d, (64, 64), 58)
    d.fit_to(d.bbox(), margin=0.06, pad=5)
    halo(d, COIN_SHINE, 0.45)
    return save(d, out, 'Gold', box=False)


# ---------------------------------------------------------------- effects

def slash(out):
    d = Doc(256, 128)
    outer = Path((6, 124)).smooth([(80, 96), (150, 58), (210, 26), (250, 4)])
    outer.smooth([(196, 56), (136, 94), (70, 116), (6, 124)])
    fill = d.linear([(0, SLASH[1], 0), (0.45, SLASH[1], 0.8), (1, SLASH[0], 1)], x1=0, y1=0, x2=100, y2=0)
    d.path(outer.close(), fill=fill)
    core = Path((60, 114)).smooth([(140, 76), (204, 36), (250, 4)]).smooth([(194, 48), (130, 88), (60, 114)])
    d.path(core.close(), fill=d.linear([(0, '#FFFFFF', 0), (1, '#FFFFFF', 1)], x1=0, y1=0, x2=100, y2=0))
    for y, x0, x1, op in ((64, 130, 210, 0.6), (96, 40, 130, 0.45)):
        d.polyline([(x0, y + 22), ((x0 + x1) / 2, y + 4), (x1, y - 18)], smooth=True, stroke='#FFFFFF',
                   sw=3, stroke_opacity=op)
    return save(d, out, 'SlashFx', pad=0)


def shield(out):
    d = Doc(128, 128)
    d.circle((64, 64), 60, fill=d.radial([(0, SHIELD, 0.12), (0.7, SHIELD, 0.3), (1, SHIELD, 0.65)]),
             stroke=SHIELD_EDGE, sw=4, stroke_opacity=0.9)
    d.circle((64, 64), 52, fill='none', stroke=SHIELD, sw=3, stroke_opacity=0.4)
    d.polyline([(24, 54), (34, 34), (54, 22)], smooth=True, stroke='#FFFFFF', sw=7, stroke_opacity=0.75)
    d.circle((90, 96), 5, fill='#FFFFFF', fill_opacity=0.55)
    return save(d, out, 'Shield', pad=4)


# ---------------------------------------------------------------- backgrounds

def wave(x, terms, w):
    """Periodic height profile over width w (whole periods only, so it tiles)."""
    return sum(a * math.sin(2 * math.pi * (k * x / w) + ph) for a, k, ph in terms)


def ridge(d, w, h, base, terms, fill, n=64, **st):
    # sampled a little past both edges, so the seam falls mid-curve
    pts = [(w * i / n, base - wave(w * i / n, terms, w)) for i in range(-2, n + 3)]
    p = Path((pts[0][0], h)).line(pts[0]).smooth(pts[1:]).line((pts[-1][0], h)).close()
    d.path(p, fill=fill, **st)


def weed(d, x, y, height, sway, width, fill):
    """A swaying frond: an S-curved blade tapering to a rounded tip."""
    n = 10
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        cx = x + sway * math.sin(t * math.pi * 1.6) * t
        ww = width * (1 - 0.8 * t) * (1 + 0.25 * math.sin(t * math.pi * 5))
        left.append((cx - ww, y - height * t))
        right.append((cx + ww, y - height * t))
    p = Path(left[0]).smooth(left[1:]).smooth(list(reversed(right)))
    d.path(p.close(), fill=fill)


def coral(d, x, y, size, fill):
    """Branching fan coral: each branch forks in three, thinning towards round tips."""
    def branch(p, ang, ln, depth):
        q = (p[0] + ln * math.sin(math.radians(ang)), p[1] - ln * math.cos(math.radians(ang)))
        d.polyline([p, q], stroke=fill, sw=max(2.5, size * 0.035 * (depth + 1)))
        if depth > 0:
            for da, k in ((-34, 0.7), (4, 0.78), (30, 0.66)):
                branch(q, ang + da + (depth * 7 % 11) - 5, ln * k, depth - 1)
        else:
            d.circle(q, max(2.5, size * 0.022), fill=fill)
    branch((x, y), 0, size * 0.3, 3)


def tiled(d, w, fn, xs):
    """Draws fn at x and at x±w where it crosses an edge, so the layer tiles."""
    for x in xs:
        fn(x)
        fn(x - w)
        fn(x + w)


def bg_far(out):
    w, h = 1024, 512
    d = Doc(w, h)
    d.path(Path().poly([(0, 0), (w, 0), (w, h), (0, h)]),
           fill=d.linear([(0, WATER[2]), (0.55, WATER[1]), (1, WATER[0])]))
    ridge(d, w, h, 380, [(30, 2, 0.5), (18, 5, 1.3), (8, 11, 0.2)], mix(WATER[1], WATER[2], 0.35), fill_opacity=0.7)
    ridge(d, w, h, 430, [(26, 3, 2.1), (14, 7, 0.4), (6, 13, 1.0)], mix(WATER[0], WATER[1], 0.6))
    tiled(d, w, lambda x: weed(d, x, 440, 90, 18, 7, mix(WATER[0], WATER[1], 0.5)), [90, 420, 610, 880])
    return save(d, out, 'Bg_Far', box=False)


def bg_mid(out):
    w, h = 1024, 512
    d = Doc(w, h)
    col = mix(WATER[0], WATER[1], 0.45)
    tiled(d, w, lambda x: coral(d, x, 470, 120, col), [140, 520, 860])
    tiled(d, w, lambda x: weed(d, x, 480, 150, 25, 10, col), [60, 300, 330, 700, 980])
    ridge(d, w, h, 460, [(22, 2, 1.7), (12, 6, 0.3), (5, 15, 2.0)], col)
    return save(d, out, 'Bg_Mid', box=False)


def bg_near(out):
    w, h = 1024, 512
    d = Doc(w, h)
    col = darken(WATER[0], 0.25)
    tiled(d, w, lambda x: weed(d, x, 500, 220, -30, 14, col), [40, 250, 275, 640, 900])
    tiled(d, w, lambda x: weed(d, x, 500, 160, 28, 11, col), [120, 470, 760])
    tiled(d, w, lambda x: coral(d, x, 505, 150, col), [380, 820])
    ridge(d, w, h, 490, [(14, 3, 0.9), (8, 8, 2.4)], col)
    return save(d, out, 'Bg_Near', box=False)


def water_flow(out):
    w, h = 1024, 256
    d = Doc(w, h)
    for i, (y, amp, k, op, sw) in enumerate([(50, 14, 2, 0.18, 10), (110, 18, 3, 0.12, 16),
                                             (170, 12, 2, 0.22, 7), (215, 16, 4, 0.1, 12)]):
        n = 64
        pts = [(w * j / n, y + amp * math.sin(2 * math.pi * k * j / n + i)) for j in range(-2, n + 3)]
        d.polyline(pts, smooth=True, stroke=LIGHT, sw=sw, stroke_opacity=op)
    return save(d, out, 'WaterFlow', box=False)


def light_shaft(out):
    w, h = 256, 512
    d = Doc(w, h)
    for x0, x1, wt, wb, op in ((70, 40, 26, 80, 0.25), (150, 150, 18, 60, 0.18), (205, 235, 12, 44, 0.12)):
        p = Path().poly([(x0 - wt / 2, 0), (x0 + wt / 2, 0), (x1 + wb / 2, h), (x1 - wb / 2, h)])
        d.path(p, fill=d.linear([(0, LIGHT, op), (0.7, LIGHT, op * 0.4), (1, LIGHT, 0)]))
    return save(d, out, 'LightShaft', box=False)


# ---------------------------------------------------------------- UI

def round_button(d, colour, r=60):
    d.circle((64, 68), r, fill=darken(colour, 0.45))
    d.circle((64, 62), r, fill=d.radial([(0, lighten(colour, 0.35)), (0.7, colour), (1, darken(colour, 0.15))],
                                        cx=45, cy=35, r=70), stroke=darken(colour, 0.5), sw=4)
    d.polyline([(28, 44), (44, 24), (64, 16)], smooth=True, stroke='#FFFFFF', sw=5, stroke_opacity=0.5)


def icon(d, pts, shadow, fill='#FFFFFF'):
    d.path(trace([[p[0] + 2, p[1] + 4] + p[2:] for p in pts]), fill=shadow, fill_opacity=0.8)
    d.path(trace(pts), fill=fill)


def joystick_base(out):
    d = Doc(256, 256)
    d.circle((128, 128), 122, fill=PANEL, fill_opacity=0.55, stroke=PANEL_BORDER, sw=7)
    d.circle((128, 128), 86, fill='none', stroke=PANEL_BORDER, sw=3, stroke_opacity=0.6)
    for a in (0, 90, 180, 270):
        tri = [rot(p, a) for p in ((104, -14), (118, 0), (104, 14))]
        d.shape([add((128, 128), p) for p in tri], smooth=False, fill='#BFD7FF', fill_opacity=0.7)
    return save(d, out, 'Joystick_Base', pad=7)


def joystick_handle(out):
    d = Doc(128, 128)
    d.circle((64, 68), 58, fill=darken(SECONDARY, 0.5), fill_opacity=0.8)
    d.circle((64, 62), 58, fill=d.radial([(0, '#E8FDFF'), (0.45, SECONDARY), (1, darken(SECONDARY, 0.25))],
                                         cx=42, cy=35, r=70), stroke='#E8FDFF', sw=4)
    d.circle((64, 62), 34, fill='none', stroke='#FFFFFF', sw=3, stroke_opacity=0.35)
    return save(d, out, 'Joystick_Handle', pad=4)


def button_dash(out):
    d = Doc(128, 128)
    round_button(d, PRIMARY)
    for x in (34, 60):
        icon(d, [[x, 38, 1], [x + 22, 38, 1], [x + 44, 62, 1], [x + 22, 86, 1], [x, 86, 1], [x + 22, 62, 1]],
             PRIMARY_SHADOW)
    return save(d, out, 'Button_Dash', pad=4)


def button_skill(out):
    d = Doc(128, 128)
    round_button(d, SECONDARY)
    bolt = [[70, 22, 1], [38, 70, 1], [60, 70, 1], [52, 104, 1], [90, 52, 1], [67, 52, 1], [78, 22, 1]]
    icon(d, bolt, darken(SECONDARY, 0.6))
    return save(d, out, 'Button_Skill', pad=4)


def heart_path(c, s):
    x, y = c
    p = Path((x, y + 0.95 * s))
    p.smooth([(x - 0.55 * s, y + 0.45 * s), (x - 0.95 * s, y - 0.1 * s), (x - 0.78 * s, y - 0.62 * s),
              (x - 0.32 * s, y - 0.72 * s), (x, y - 0.38 * s)])
    p.line((x, y - 0.38 * s))
    p.smooth([(x + 0.32 * s, y - 0.72 * s), (x + 0.78 * s, y - 0.62 * s), (x + 0.95 * s, y - 0.1 * s),
              (x + 0.55 * s, y + 0.45 * s), (x, y + 0.95 * s)])
    return p.close()


def heart(out):
    d = Doc(128, 128)
    d.path(heart_path((64, 66), 62), fill=d.radial([(0, '#FFB3B5'), (0.5, NEGATIVE), (1, '#D8283A')],
                                                    cx=35, cy=30, r=75), stroke='#6E0E1A', sw=5)
    d.shape([(30, 34), (44, 24), (50, 30), (36, 46)], fill='#FFFFFF', fill_opacity=0.75)
    return save(d, out, 'Heart', pad=5)


def icon_gold(out):
    d = Doc(128, 128)
    coin(d, (64, 64), 60)
    return save(d, out, 'Icon_Gold', pad=5)


def icon_gem(out):
    d = Doc(128, 128)
    outline = [(34, 14), (94, 14), (122, 44), (64, 120), (6, 44)]
    d.shape(outline, smooth=False, fill='#2A9FD6', stroke='#0B3A66', sw=5)
    facets = [([(34, 14), (94, 14), (80, 44), (48, 44)], '#8FE6FF'),
              ([(34, 14), (48, 44), (6, 44)], '#5FD0F5'),
              ([(94, 14), (122, 44), (80, 44)], '#3FB2D6'),
              ([(6, 44), (48, 44), (64, 120)], '#3FB2D6'),
              ([(48, 44), (80, 44), (64, 120)], '#7FDCFF'),
              ([(80, 44), (122, 44), (64, 120)], '#1C6FA8')]
    for pts, col in facets:
        d.shape(pts, smooth=False, fill=col, stroke='#0B3A66', sw=2, stroke_opacity=0.5)
    d.shape(outline, smooth=False, fill='none', stroke='#0B3A66', sw=5)
    d.shape([(40, 20), (60, 20), (50, 38)], smooth=False, fill='#FFFFFF', fill_opacity=0.8)
    return save(d, out, 'Icon_Gem', pad=5)


def boss_mark(out):
    d = Doc(128, 128)
    d.path(rounded(star_pts((64, 64), 62, 0.78, 12), 3), fill=d.radial([(0, '#FF8A80'), (0.6, BOSS), (1, '#B8141C')]),
           stroke='#5A0008', sw=5)
    crown = [[32, 84, 1], [26, 42, 1], [46, 58, 1], [64, 32, 1], [82, 58, 1], [102, 42, 1], [96, 84, 1]]
    d.path(trace([[p[0] + 2, p[1] + 3, 1] for p in crown]), fill='#5A0008', fill_opacity=0.6)
    d.path(trace(crown), fill='#FFFFFF', stroke='#5A0008', sw=3)
    for x, y in ((26, 42), (64, 32), (102, 42)):
        d.circle((x, y), 5, fill='#FFFFFF', stroke='#5A0008', sw=2.5)
    d.path(Path().poly([(34, 74), (94, 74), (95, 82), (33, 82)]), fill=BOSS, fill_opacity=0.8)
    return save(d, out, 'Boss_Mark', pad=5)


def indicator_arrow(out):
    # White, so the game tints it: the off-screen marker pointing at a fish beyond the view.
    d = Doc(128, 128)
    tip = [(118, 64), (22, 14), (40, 64), (22, 114)]
    d.path(rounded(tip, 8), fill=d.linear([(0, '#FFFFFF'), (1, '#D6E6FF')]), stroke='#0B1E3F', sw=6)
    return save(d, out, 'Indicator_Arrow', pad=5)


# Sliced UI shapes: drawn to the exact view box (no fitting), white where the game tints them. Their corners
# lie within the outer 3/8 of each side, the share the game slices them by.

def round_rect(x0, y0, x1, y1, r):
    return rounded([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)


def ui_round(out):
    d = Doc(128, 128)
    d.path(round_rect(0, 0, 128, 128, 32), fill='#FFFFFF')
    return save(d, out, 'UI_Round', box=False)


def ui_panel(out):
    d = Doc(128, 128)
    d.path(round_rect(2, 2, 126, 126, 30), fill=d.linear([(0, lighten(PANEL, 0.08)), (1, PANEL)]),
           stroke=PANEL_BORDER, sw=5)
    return save(d, out, 'UI_Panel', box=False)


def ui_button(out, pressed):
    # Up: the face over a darker bottom edge (a grey the tint darkens); pressed: the face sunk onto it.
    d = Doc(128, 128)
    top = 14 if pressed else 0
    if not pressed:
        d.path(round_rect(0, 14, 128, 128, 32), fill='#8C8C8C')
    d.path(round_rect(0, top, 128, top + 114, 32), fill=d.linear([(0, '#FFFFFF'), (1, '#E6E6E6')]))
    d.path(round_rect(14, top + 8, 114, top + 30, 11), fill='#FFFFFF', fill_opacity=0.35)
    return save(d, out, 'UI_Button_Pressed' if pressed else 'UI_Button', box=False)


def ui_circle(out):
    d = Doc(128, 128)
    d.circle((64, 64), 64, fill='#FFFFFF')
    return save(d, out, 'UI_Circle', box=False)


def icon_pause(out):
    d = Doc(128, 128)
    round_button(d, SECONDARY)
    for x in (40, 72):
        d.path(round_rect(x + 2, 38, x + 18, 92, 6), fill=darken(SECONDARY, 0.6), fill_opacity=0.8)
        d.path(round_rect(x, 34, x + 16, 88, 6), fill='#FFFFFF')
    return save(d, out, 'Button_Pause', pad=4)


COMBO_COLOURS = ['#4CD964', '#3FB2D6', '#FFB100', '#FF7A1A', '#FF3B6B']


def combo_banner(n, colour, out):
    # A ribbon with folded tails; the HUD writes the words on it. Later banners grow a star crown.
    d = Doc(512, 160)
    dark = darken(colour, 0.55)
    for side in (-1, 1):
        x = 256 + side * 210
        tail = [(x, 62), (x + side * 44, 58), (x + side * 26, 92), (x + side * 44, 126), (x, 122)]
        d.shape(tail, smooth=False, fill=darken(colour, 0.3), stroke=dark, sw=5)
    d.path(round_rect(40, 44, 472, 136, 26), fill=d.linear([(0, lighten(colour, 0.35)), (1, colour)]),
           stroke=dark, sw=6)
    d.path(round_rect(60, 52, 452, 70, 9), fill='#FFFFFF', fill_opacity=0.35)
    for i in range(n):
        x = 256 + (i - (n - 1) / 2) * 44
        d.shape(star_pts((x, 24), 18, 0.45), smooth=False, fill=STAR, stroke=dark, sw=3)
    return save(d, out, 'Combo_%d' % n, box=False)


def build_ui(out):
    names = [ui_round(out), ui_panel(out), ui_button(out, False), ui_button(out, True), ui_circle(out),
             icon_pause(out)]
    for i, colour in enumerate(COMBO_COLOURS):
        names.append(combo_banner(i + 1, colour, out))
    return names


# ---------------------------------------------------------------- flags

def flag(name, items, view, out):
    w, h = view
    d = Doc(w, h)
    for it in items:
        fill = it.get('fill')
        if 'rect' in it:
            x, y, rw, rh = it['rect']
            d.path(Path().poly([(x, y), (x + rw, y), (x + rw, y + rh), (x, y + rh)]), fill=fill)
        elif 'star' in it:
            cx, cy, r, deg = it['star']
            d.shape(star_pts((cx, cy), r, 0.382, 5, deg), smooth=False, fill=fill)
        elif 'circle' in it:
            cx, cy, r = it['circle']
            d.circle((cx, cy), r, fill=fill)
        elif 'taegeuk' in it:
            taegeuk(d, it)
        elif 'trigram' in it:
            trigram(d, it)
        elif 'question' in it:
            question(d, it)
        else:
            raise ValueError('unknown flag item in ' + name)
    # a soft cloth shading and a dark edge so the flag reads on any panel
    d.path(Path().poly([(0, 0), (w, 0), (w, h), (0, h)]),
           fill=d.linear([(0, '#FFFFFF', 0.18), (0.5, '#FFFFFF', 0), (1, '#000000', 0.12)], x1=0, y1=0, x2=100, y2=100))
    d.path(Path().poly([(0, 0), (w, 0), (w, h), (0, h)]), fill='none', stroke='#0B1E3F', sw=4)
    d.fit = ((w - 4.0) / w, 2.0, (h - (h * (w - 4.0) / w)) / 2)
    return save(d, out, name, box=False)


def taegeuk(d, it):
    cx, cy, r, deg = it['taegeuk']

    def p(x, y):
        q = rot((x, y), deg)
        return (cx + q[0], cy + q[1])
    k = 0.5523
    d.circle((cx, cy), r, fill=it['blue'])
    top = Path(p(-r, 0))
    # upper half circle, then the S back through the middle
    top.subs[-1]['segs'].append(('C', p(-r, -k * r), p(-k * r, -r), p(0, -r)))
    top.subs[-1]['segs'].append(('C', p(k * r, -r), p(r, -k * r), p(r, 0)))
    h = r / 2
    top.subs[-1]['segs'].append(('C', p(r, k * h), p(r / 2 + k * h, h), p(r / 2, h)))
    top.subs[-1]['segs'].append(('C', p(r / 2 - k * h, h), p(0, k * h), p(0, 0)))
    top.subs[-1]['segs'].append(('C', p(0, -k * h), p(-r / 2 + k * h, -h), p(-r / 2, -h)))
    top.subs[-1]['segs'].append(('C', p(-r / 2 - k * h, -h), p(-r, -k * h), p(-r, 0)))
    d.path(top.close(), fill=it['red'])


def trigram(d, it):
    cx, cy, deg, bars = it['trigram']
    bw, bh, gap = 32, 5.5, 3.5
    for i, solid in enumerate(bars):
        y = (i - 1) * (bh + gap)
        parts = [(-bw / 2, bw / 2)] if solid else [(-bw / 2, -2), (2, bw / 2)]
        for a, b in parts:
            pts = [rot(q, deg) for q in ((a, y - bh / 2), (b, y - bh / 2), (b, y + bh / 2), (a, y + bh / 2))]
            d.path(Path().poly([(cx + q[0], cy + q[1]) for q in pts]), fill=it['fill'])


def question(d, it):
    cx, cy, s = it['question']
    shade = '#33465E'
    for off, col in ((3, shade), (0, it['fill'])):
        hook = [(cx - 0.45 * s + off, cy - 0.35 * s + off), (cx - 0.3 * s + off, cy - 0.75 * s + off),
                (cx + 0.1 * s + off, cy - 0.82 * s + off), (cx + 0.42 * s + off, cy - 0.55 * s + off),
                (cx + 0.3 * s + off, cy - 0.2 * s + off), (cx + off, cy + 0.02 * s + off), (cx + off, cy + 0.3 * s + off)]
        d.polyline(hook, smooth=True, stroke=col, sw=s * 0.26)
        d.circle((cx + off, cy + 0.72 * s + off), s * 0.16, fill=col)


def build_all(fish_kinds, flags, out):
    names = []
    for kind in fish_kinds:
        for s in (1, 2, 3):
            names.append(skull(kind, s, out))
    names.append(food_star(out))
    for n in range(1, 7):
        names.append(sushi(n, out))
    names.append(food_gold(out))
    names += [slash(out), shield(out)]
    names += [bg_far(out), bg_mid(out), bg_near(out), water_flow(out), light_shaft(out)]
    names += [joystick_base(out), joystick_handle(out), button_dash(out), button_skill(out), heart(out),
              icon_gold(out), icon_gem(out), boss_mark(out), indicator_arrow(out)]
    names += build_ui(out)
    for name, items in flags['flags'].items():
        names.append(flag(name, items, flags['view'], out))
    return names
