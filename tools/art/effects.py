"""Skill projectiles and effects: the fish skills' bullet and flashes, the weapon skills' bolts, beam,
saw, cuts, glows and blade bodies, and the skill button's ready ring.

Same look as the rest: flat shapes with soft gradients, one dark outline on solid objects, glows and
light effects without outline, bright colours against the water.
"""
import math

from svg import Doc, Path, mix, lighten, darken, ellipse_pts, rot
from misc import save, halo, star_pts, STAR, SHIELD, SLASH, GOLD_DARK

BUBBLE, BUBBLE_EDGE = '#7FE7FF', '#0E5A7A'
VOLT, VOLT_CORE = '#FFE14D', '#B388FF'
LASER, LASER_CORE = '#FF4D6D', '#FFFFFF'
STEEL, STEEL_DARK = '#C9D6E3', '#3B4A5C'
MAGNET = '#B388FF'
SPEED = '#FFFFFF'
GROW = '#4CD964'
MANA = '#3FB2D6'
REBORN = '#FFD24D'


def ring(d, c, r, width, colour, peak):
    """A soft glowing ring: a radial gradient that peaks at radius r."""
    r0, r1 = (r - width) / (r + width), 1.0
    g = d.radial([(0, colour, 0), (max(r0, 0.0), colour, 0), ((r0 + r1) / 2, colour, peak), (1, colour, 0)])
    d.circle(c, r + width, fill=g)


def fish_bullet(out):
    d = Doc(128, 128)
    d.circle((64, 64), 46, fill=d.radial([(0, '#FFFFFF', 0.9), (0.55, BUBBLE, 0.85), (1, darken(BUBBLE, 0.3), 0.95)],
                                          cx=38, cy=34, r=75), stroke=BUBBLE_EDGE, sw=5)
    d.polyline([(34, 52), (42, 36), (58, 28)], smooth=True, stroke='#FFFFFF', sw=7, stroke_opacity=0.85)
    d.circle((84, 86), 7, fill='#FFFFFF', fill_opacity=0.6)
    save(d, out, 'Fish_Bullet', pad=6)
    halo(d, BUBBLE, 0.5)
    return save(d, out, 'Fish_Bullet', box=False)


def bolt_path(c, length, width, deg):
    pts = [(-length / 2, 0), (-length / 6, -width), (0, -width * 0.2), (length / 6, width), (length / 2, 0)]
    return [rot(p, deg) for p in pts]


def electric_bullet(out):
    d = Doc(128, 128)
    d.circle((64, 64), 40, fill=d.radial([(0, '#FFFFFF'), (0.45, VOLT), (1, VOLT_CORE, 0.9)]), stroke=darken(VOLT_CORE, 0.5), sw=4)
    for deg in (0, 60, 120):
        pts = [(64 + x, 64 + y) for x, y in bolt_path((0, 0), 104, 14, deg)]
        d.polyline(pts, stroke=lighten(VOLT, 0.6), sw=6, stroke_opacity=0.95)
        d.polyline(pts, stroke='#FFFFFF', sw=2.5)
    save(d, out, 'Bullet_Electric', pad=6)
    halo(d, VOLT, 0.6)
    return save(d, out, 'Bullet_Electric', box=False)


def laser(out):
    d = Doc(512, 64)
    glow = d.linear([(0, LASER, 0), (0.5, LASER, 0.55), (1, LASER, 0)], x1=0, y1=0, x2=0, y2=100)
    d.path(Path().poly([(0, 6), (512, 6), (512, 58), (0, 58)]), fit=False, fill=glow)
    beam = Path().loop(ellipse_pts((256, 32), 254, 13, n=24))
    d.path(beam, fit=False, fill=d.linear([(0, LASER, 0.95), (0.5, lighten(LASER, 0.5)), (1, LASER, 0.95)],
                                           x1=0, y1=0, x2=0, y2=100))
    d.path(Path().loop(ellipse_pts((256, 32), 250, 5, n=24)), fit=False, fill=LASER_CORE)
    return save(d, out, 'Fx_Laser', box=False)


def saw(out):
    d = Doc(128, 128)
    teeth = []
    n = 12
    for i in range(n):
        a0 = 2 * math.pi * i / n
        teeth += [(64 + 40 * math.cos(a0), 64 + 40 * math.sin(a0)),
                  (64 + 58 * math.cos(a0 + 0.22), 64 + 58 * math.sin(a0 + 0.22)),
                  (64 + 44 * math.cos(a0 + 0.45), 64 + 44 * math.sin(a0 + 0.45))]
    d.shape(teeth, smooth=False, fill=d.radial([(0, '#FFFFFF'), (0.6, STEEL), (1, darken(STEEL, 0.25))], cx=40, cy=35, r=80),
            stroke=STEEL_DARK, sw=4)
    d.circle((64, 64), 18, fill=d.radial([(0, lighten(STAR, 0.4)), (1, GOLD_DARK)]), stroke=STEEL_DARK, sw=3)
    d.circle((64, 64), 6, fill=STEEL_DARK)
    return save(d, out, 'Bullet_Saw', pad=6)


def magnet(out):
    d = Doc(256, 256)
    d.circle((128, 128), 124, fill=d.radial([(0, MAGNET, 0.04), (0.8, MAGNET, 0.12), (0.97, MAGNET, 0.45), (1, MAGNET, 0)]))
    d.circle((128, 128), 118, fill='none', stroke=lighten(MAGNET, 0.5), sw=3, stroke_opacity=0.7)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        tip = (128 + 92 * math.cos(a), 128 + 92 * math.sin(a))
        back = [(128 + 112 * math.cos(a + s), 128 + 112 * math.sin(a + s)) for s in (-0.09, 0.09)]
        d.shape([back[0], tip, back[1]], smooth=False, fill=lighten(MAGNET, 0.6), fill_opacity=0.75)
    return save(d, out, 'Fx_Magnet', box=False)


def crescent(c, r, a0, a1, width):
    outer = [(c[0] + r * math.cos(a), c[1] + r * math.sin(a)) for a in [a0 + (a1 - a0) * t / 10 for t in range(11)]]
    inner = []
    for t in range(10, -1, -1):
        a = a0 + (a1 - a0) * t / 10
        w = width * math.sin(math.pi * t / 10)
        inner.append((c[0] + (r - w) * math.cos(a), c[1] + (r - w) * math.sin(a)))
    return outer + inner


def cut(out):
    d = Doc(256, 256)
    for k in range(3):
        a0 = math.radians(k * 120)
        d.shape(crescent((128, 128), 120, a0, a0 + math.radians(100), 26), smooth=False,
                fill=d.linear([(0, SLASH[1], 0.2), (0.6, SLASH[1], 0.85), (1, SLASH[0])], x1=0, y1=0, x2=100, y2=100))
        d.shape(crescent((128, 128), 112, a0 + 0.2, a0 + math.radians(95), 9), smooth=False, fill='#FFFFFF', fill_opacity=0.9)
    return save(d, out, 'Fx_Cut', box=False)


def soft(out, name, w, h, colour, peak=0.8):
    d = Doc(w, h)
    d.path(Path().loop(ellipse_pts((w / 2, h / 2), w / 2, h / 2, n=24)), fit=False,
           fill=d.radial([(0, '#FFFFFF', peak), (0.35, colour, peak * 0.8), (1, colour, 0)]))
    return save(d, out, name, box=False)


def whirl(out):
    d = Doc(256, 256)
    d.circle((128, 128), 124, fill=d.radial([(0, SHIELD, 0.25), (0.7, SHIELD, 0.15), (1, SHIELD, 0)]))
    for k in range(4):
        a0 = math.radians(k * 90)
        d.shape(crescent((128, 128), 116, a0, a0 + math.radians(70), 14), smooth=False, fill='#FFFFFF', fill_opacity=0.55)
    return save(d, out, 'Fx_Whirl', box=False)


def fan_trail(out):
    d = Doc(256, 64)
    d.path(Path().poly([(0, 32), (256, 8), (256, 56)]), fit=False,
           fill=d.linear([(0, '#FFFFFF', 0), (0.7, SHIELD, 0.55), (1, '#FFFFFF', 0.9)], x1=0, y1=0, x2=100, y2=0))
    return save(d, out, 'Fx_Fan_Trail', box=False)


def blade_form(star, out):
    d = Doc(256, 256)
    n = 3 + star
    steel = [STEEL, lighten('#9FD8FF', 0.2), lighten(STAR, 0.3)][star - 1]
    c = (128, 128)
    halo_colour = [SHIELD, '#9FD8FF', STAR][star - 1]
    d.circle(c, 124, fill=d.radial([(0, halo_colour, 0.35), (0.75, halo_colour, 0.2), (1, halo_colour, 0)]))
    for i in range(n):
        a = 2 * math.pi * i / n
        blade = []
        for t in range(9):
            s = t / 8
            r = 24 + 90 * s
            blade.append((c[0] + r * math.cos(a + 0.9 * s), c[1] + r * math.sin(a + 0.9 * s)))
        for t in range(8, -1, -1):
            s = t / 8
            r = 24 + 70 * s
            blade.append((c[0] + r * math.cos(a + 0.9 * s - 0.35), c[1] + r * math.sin(a + 0.9 * s - 0.35)))
        d.shape(blade, smooth=True, fill=d.linear([(0, darken(steel, 0.15)), (1, lighten(steel, 0.6))], x1=0, y1=0, x2=100, y2=100),
                stroke=STEEL_DARK, sw=4)
    hub = [STEEL_DARK, '#2D6CDF', GOLD_DARK][star - 1]
    d.circle(c, 30, fill=d.radial([(0, lighten(hub, 0.5)), (1, hub)]), stroke=darken(hub, 0.5), sw=4)
    if star >= 2:
        d.circle(c, 12, fill=d.radial([(0, '#FFFFFF'), (1, '#4FC3F7' if star == 2 else '#FF4D6D')]))
    if star == 3:
        for p in [(60, 50), (200, 70), (190, 200), (56, 196)]:
            d.shape(star_pts(p, 10, inner=0.35, n=4), smooth=False, fill='#FFFFFF', fill_opacity=0.9)
    return save(d, out, 'Blade_Form_%d' % star, box=False)


def flash_ring(d, colour):
    d.circle((128, 128), 124, fill=d.radial([(0, colour, 0), (0.6, colour, 0.08), (0.86, colour, 0.55), (1, colour, 0)]))


def skill_speed(out):
    d = Doc(256, 256)
    flash_ring(d, SPEED)
    for y, x0, x1 in ((70, 20, 110), (104, 6, 96), (152, 6, 96), (186, 20, 110), (128, 0, 80)):
        d.polyline([(x0, y), (x1, y)], stroke='#FFFFFF', sw=8, stroke_opacity=0.8)
    return save(d, out, 'Fx_Skill_Speed', box=False)


def arrow_up(c, s):
    x, y = c
    return [(x, y - s), (x + s * 0.8, y), (x + s * 0.3, y), (x + s * 0.3, y + s), (x - s * 0.3, y + s), (x - s * 0.3, y),
            (x - s * 0.8, y)]


def skill_grow(out):
    d = Doc(256, 256)
    flash_ring(d, GROW)
    for c, s in (((40, 128), 24), ((216, 128), 24), ((128, 34), 20)):
        d.shape(arrow_up(c, s), smooth=False, fill=lighten(GROW, 0.3), stroke=darken(GROW, 0.5), sw=3)
    return save(d, out, 'Fx_Skill_Grow', box=False)


def skill_mana(out):
    d = Doc(256, 256)
    flash_ring(d, MANA)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        p = (128 + 100 * math.cos(a), 128 + 100 * math.sin(a))
        d.shape(star_pts(p, 16, inner=0.3, n=4), smooth=False, fill=lighten(MANA, 0.6))
    return save(d, out, 'Fx_Skill_Mana', box=False)


def skill_reborn(out):
    d = Doc(256, 256)
    flash_ring(d, REBORN)
    for i in range(12):
        a = math.radians(i * 30)
        d.polyline([(128 + 84 * math.cos(a), 128 + 84 * math.sin(a)), (128 + 120 * math.cos(a), 128 + 120 * math.sin(a))],
                   stroke=lighten(REBORN, 0.4), sw=6, stroke_opacity=0.85)
    return save(d, out, 'Fx_Skill_Reborn', box=False)


def ready_ring(out):
    d = Doc(128, 128)
    ring(d, (64, 64), 52, 11, '#FFF6B0', 0.95)
    d.circle((64, 64), 52, fill='none', stroke='#FFFFFF', sw=3, stroke_opacity=0.9)
    return save(d, out, 'Skill_Ready_Ring', box=False)


def build_all(out):
    names = [fish_bullet(out), electric_bullet(out), laser(out), saw(out), magnet(out), cut(out),
             soft(out, 'Fx_Spike_Glow', 128, 64, '#FFB100'), whirl(out), fan_trail(out)]
    names += [blade_form(s, out) for s in (1, 2, 3)]
    names += [skill_speed(out), skill_grow(out), skill_mana(out), skill_reborn(out), ready_ring(out)]
    return names
