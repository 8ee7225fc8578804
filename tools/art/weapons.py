"""Weapon sprites: oversized and chunky, pointing right along +x, grip at the left.

Design units: x runs from the grip end (0) to the tip (about 252), y is 0 on the
weapon's axis. Dimensions per kind and materials per star are in weapons.json.
Star 1 is plain steel and wood, star 2 bright steel with coloured wraps and a
gem, star 3 gold fittings, a glowing edge and a glowing gem.
"""
import math

from svg import Doc, Path, add, lighten, darken, mix
from fish import trace

OUT_SW = 3.0  # about 4 % of the 64 px height


class WeaponPainter:
    def __init__(self, kind, mats, star, view):
        self.k = kind
        self.star = star
        self.m = mats[str(star)]
        self.doc = Doc(*view)
        self.line = self.m['line']

    # materials ---------------------------------------------------------
    def vgrad(self, light, dark):
        return self.doc.linear([(0, light), (0.45, mix(light, dark, 0.35)), (1, dark)],
                               x1=0, y1=0, x2=0, y2=100)

    def metal(self):
        return self.vgrad(*self.m['metal'])

    def blade_fill(self):
        return self.vgrad(*self.m['blade'])

    def wood(self):
        g = self.m['grip']
        return self.vgrad(lighten(g, 0.3), darken(g, 0.25))

    # parts -------------------------------------------------------------
    def tube(self, pts, width, colour, smooth=True, glow=False):
        """A stroked rod with an outline and a light streak along its top."""
        def poly(**st):
            self.doc.polyline(pts, smooth=smooth, **st)
        poly(stroke=self.line, sw=width + 2 * OUT_SW)
        poly(stroke=colour, sw=width)
        poly(stroke=darken(colour, 0.25), sw=width * 0.35, stroke_opacity=0.5)
        streak = [(p[0], p[1] - width * 0.22) for p in pts]
        self.doc.polyline(streak, smooth=smooth, stroke=lighten(colour, 0.45), sw=max(width * 0.22, 1.2),
                          stroke_opacity=0.8)

    def rrect(self, x0, y0, x1, y1, r, fill):
        k = 0.5523 * r
        p = Path((x0 + r, y0))
        p.line((x1 - r, y0))
        p.subs[-1]['segs'].append(('C', (x1 - r + k, y0), (x1, y0 + r - k), (x1, y0 + r)))
        p.line((x1, y1 - r))
        p.subs[-1]['segs'].append(('C', (x1, y1 - r + k), (x1 - r + k, y1), (x1 - r, y1)))
        p.line((x0 + r, y1))
        p.subs[-1]['segs'].append(('C', (x0 + r - k, y1), (x0, y1 - r + k), (x0, y1 - r)))
        p.line((x0, y0 + r))
        p.subs[-1]['segs'].append(('C', (x0, y0 + r - k), (x0 + r - k, y0), (x0 + r, y0)))
        p.close()
        self.doc.path(p, fill=fill, stroke=self.line, sw=OUT_SW)
        return p

    def grip(self, x0, x1, r):
        self.rrect(x0, -r, x1, r, r * 0.8, self.wood())
        wrap = self.m['wrap']
        n = max(3, int((x1 - x0) / 9))
        for i in range(n):
            x = x0 + (x1 - x0) * (i + 0.5) / n
            self.doc.polyline([(x - 3, -r + 0.5), (x + 3, r - 0.5)], stroke=wrap, sw=3.2,
                              stroke_opacity=0.9)

    def knob(self, c, r):
        light, dark = self.m['metal']
        self.doc.circle(c, r, fill=self.doc.radial([(0, lighten(light, 0.4)), (0.6, light), (1, dark)],
                                                   fx=35, fy=30), stroke=self.line, sw=OUT_SW)

    def gem(self, c, r):
        if self.star < 2:
            return
        g = self.m['gem']
        if self.star >= 3:
            self.doc.circle(c, r * 2.2, fit=False,
                            fill=self.doc.radial([(0, g, 0.6), (1, g, 0)]))
        self.doc.circle(c, r, fill=self.doc.radial([(0, lighten(g, 0.6)), (0.5, g), (1, darken(g, 0.35))],
                                                   fx=35, fy=30), stroke=self.line, sw=2)
        self.doc.circle((c[0] - r * 0.3, c[1] - r * 0.35), r * 0.3, fill='#FFFFFF', fill_opacity=0.9)

    def blade(self, pts, fill=None, edge=None):
        """Closed blade outline; `edge` is a polyline drawn as the bright cutting edge."""
        path = trace(pts)
        if self.m['glow']:
            self.doc.path(path, fit=False, fill='none', stroke=self.m['glow'], sw=9, stroke_opacity=0.35)
            self.doc.path(path, fit=False, fill='none', stroke=self.m['glow'], sw=5, stroke_opacity=0.45)
        self.doc.path(path, fill=fill or self.blade_fill(), stroke=self.line, sw=OUT_SW)
        if edge:
            self.doc.polyline(edge, smooth=True, stroke=self.m['edge'], sw=2.2, stroke_opacity=0.9)
        return path

    def plate(self, pts, smooth=False):
        pts = [list(p) + ([] if smooth else [1]) for p in pts]
        self.doc.path(trace(pts), fill=self.metal(), stroke=self.line, sw=OUT_SW)

    def rivets(self, pts, r=2.2):
        if self.star < 2:
            return
        for p in pts:
            self.doc.circle(p, r, fill=lighten(self.m['metal'][0], 0.3), stroke=self.line, sw=1.2)

    # kinds -------------------------------------------------------------
    def sword(self):
        k = self.k
        g0, g1 = k['grip']
        w, tip, gh = k['blade_w'], k['tip'], k['guard']
        self.knob((g0 - 4, 0), 7)
        self.grip(g0, g1, 5.5)
        b0 = g1 + 10
        self.blade([[b0, -w, 1], [tip - 34, -w], [tip - 12, -w * 0.55], [tip, 0, 1],
                    [tip - 12, w * 0.55], [tip - 34, w], [b0, w, 1]],
                   edge=[(b0 + 6, -w + 2.5), (tip - 34, -w + 2.5), (tip - 8, -1.5)])
        self.doc.polyline([(b0 + 8, 0), (tip - 40, 0)], stroke=darken(self.m['blade'][1], 0.2), sw=2.5,
                          stroke_opacity=0.6)
        self.plate([(g1 - 1, -gh + 3), (g1 + 3, -gh), (g1 + 10, -gh + 2), (g1 + 12, -6), (g1 + 12, 6),
                    (g1 + 10, gh - 2), (g1 + 3, gh), (g1 - 1, gh - 3), (g1 + 2, 0)])
        self.gem((g1 + 6, 0), 4)

    def trident(self):
        k = self.k
        s0, s1 = k['shaft']
        h, tip = k['head_h'], k['tip']
        self.tube([(s0 + 4, 0), (s1, 0)], 8, self.m['grip'], smooth=False)
        self.grip(s0 + 8, s0 + 50, 5.5)
        self.knob((s0 + 4, 0), 6)
        metal = self.m['metal'][0]
        for y in (-h + 4, h - 4):
            self.tube([(s1 - 2, y * 0.3), (s1 + 8, y * 0.9), (s1 + 22, y), (tip - 26, y)], 6, metal)
        self.tube([(s1 - 4, 0), (tip - 18, 0)], 7, metal, smooth=False)
        for y, t in ((-h + 4, tip - 12), (0, tip), (h - 4, tip - 12)):
            self.blade([[t - 22, y - 9, 1], [t - 14, y - 4], [t, y, 1], [t - 14, y + 4], [t - 22, y + 9, 1],
                        [t - 18, y, 1]])
        self.plate([(s1 - 8, -7), (s1 + 4, -9), (s1 + 8, 0), (s1 + 4, 9), (s1 - 8, 7)])
        self.gem((s1, 0), 3.5)

    def hammer(self):
        k = self.k
        s0, s1 = k['shaft']
        h0, h1 = k['head']
        h = k['head_h']
        self.tube([(s0 + 4, 0), (h0 + 4, 0)], 9, self.m['grip'], smooth=False)
        self.grip(s0 + 4, s0 + 56, 6.5)
        self.knob((s0 + 3, 0), 7)
        self.blade([[h1 - 2, -10, 1], [s1 + 18, -3], [s1 + 24, 0, 1], [s1 + 18, 3], [h1 - 2, 10, 1]],
                   fill=self.metal())
        self.rrect(h0, -h, h1, h, 7, self.metal())
        self.rrect(h1 - 4, -h + 6, h1 + 6, h - 6, 3, self.metal())
        band = darken(self.m['metal'][1], 0.15) if self.star < 3 else '#B07A00'
        for x in (h0 + 8, h1 - 14):
            self.doc.path(Path().poly([(x, -h + 1.5), (x + 6, -h + 1.5), (x + 6, h - 1.5), (x, h - 1.5)]),
                          fill=band, fill_opacity=0.8)
        self.doc.polyline([(h0 + 4, -h + 5), (h1 - 4, -h + 5)], stroke='#FFFFFF', sw=2.5, stroke_opacity=0.6)
        self.rivets([(h0 + 11, -h + 7), (h0 + 11, h - 7), (h1 - 11, -h + 7), (h1 - 11, h - 7)])
        self.gem(((h0 + h1) / 2, 0), 6)

    def axe(self):
        k = self.k
        s0, s1 = k['shaft']
        h0, h1 = k['head']
        h = k['head_h']
        self.tube([(s0 + 4, 0), (s1, 0)], 9, self.m['grip'], smooth=False)
        self.grip(s0 + 4, s0 + 56, 6.5)
        self.knob((s0 + 3, 0), 7)
        self.blade([[s1 - 6, -6, 1], [s1 + 22, 0, 1], [s1 - 6, 6, 1]], fill=self.metal())
        c = (h0 + h1) / 2
        for s in (-1, 1):
            self.blade([[c - 10, s * 6, 1], [c - 20, s * (h * 0.5)], [h0, s * h, 1],
                        [c, s * (h + 3)], [h1, s * h, 1], [c + 20, s * (h * 0.5)], [c + 10, s * 6, 1]],
                       edge=[(h0 + 5, s * (h - 2.5)), (c, s * (h + 0.5)), (h1 - 5, s * (h - 2.5))])
        self.rrect(c - 11, -9, c + 11, 9, 3, self.metal())
        self.rivets([(c - 5, 0), (c + 5, 0)])
        if self.star >= 3:
            self.gem((c, 0), 4)

    def spear(self):
        k = self.k
        s0, s1 = k['shaft']
        w, tip = k['head_w'], k['tip']
        self.tube([(s0 + 3, 0), (s1 + 6, 0)], 7, self.m['grip'], smooth=False)
        self.grip(s0 + 6, s0 + 46, 5)
        self.knob((s0 + 3, 0), 5.5)
        if self.star >= 2:
            wrap = self.m['wrap']
            self.doc.shape([(s1 - 4, 4), (s1 - 12, 14), (s1 - 9, 24), (s1 - 2, 26), (s1 + 4, 16), (s1 + 2, 5)],
                           fill=wrap, stroke=self.line, sw=2)
        self.blade([[s1 + 4, -5, 1], [s1 + 20, -w], [s1 + 42, -w * 0.75], [tip, 0, 1],
                    [s1 + 42, w * 0.75], [s1 + 20, w], [s1 + 4, 5, 1]],
                   edge=[(s1 + 18, -w + 3), (s1 + 42, -w * 0.75 + 2.5), (tip - 6, -1)])
        self.doc.polyline([(s1 + 8, 0), (tip - 10, 0)], stroke=darken(self.m['blade'][1], 0.2), sw=2.2,
                          stroke_opacity=0.6)
        self.rrect(s1 - 6, -6.5, s1 + 6, 6.5, 2.5, self.metal())
        if self.star >= 3:
            self.gem((s1, 0), 3)

    def anchor(self):
        k = self.k
        a0, a1 = k['shank']
        sh, ah = k['stock_h'], k['arm_h']
        iron = self.m['metal'][1] if self.star == 1 else self.m['metal'][0]
        ring = self.m['wrap'] if self.star >= 2 else iron
        self.doc.circle((a0 - 10, 0), 8, fill='none', stroke=self.line, sw=7 + 2 * OUT_SW)
        self.doc.circle((a0 - 10, 0), 8, fill='none', stroke=ring, sw=7)
        self.tube([(a0 - 2, 0), (a1, 0)], 11, iron, smooth=False)
        self.tube([(a0 + 20, -sh), (a0 + 20, sh)], 8, self.m['grip'], smooth=False)
        for s in (-1, 1):
            self.knob((a0 + 20, s * sh), 5)
            arm = [(a1 - 6, 0), (a1 + 6, s * 8), (a1 + 2, s * 20), (a1 - 16, s * (ah - 2))]
            self.tube(arm, 9, iron)
            f = (a1 - 18, s * (ah - 2))
            self.blade([[f[0] + 10, f[1] - s * 6, 1], [f[0] - 14, f[1] + s * 4, 1], [f[0] + 6, f[1] + s * 6, 1]],
                       fill=self.metal())
        self.knob((a1 + 6, 0), 7)
        self.rrect(a0 + 40, -7, a0 + 48, 7, 2, self.metal())
        self.gem((a1 + 6, 0), 4)

    def harpoon(self):
        k = self.k
        s0, s1 = k['shaft']
        b, tip = k['barb'], k['tip']
        self.tube([(s0 + 3, 0), (s1 + 8, 0)], 6, self.m['metal'][1] if self.star == 1 else self.m['metal'][0],
                  smooth=False)
        rope = '#D9B77A' if self.star < 3 else self.m['wrap']
        for i in range(7):
            x = s0 + 12 + i * 6
            self.doc.polyline([(x - 2, -5.5), (x + 2, 5.5)], stroke=self.line, sw=5.5)
            self.doc.polyline([(x - 2, -5), (x + 2, 5)], stroke=rope, sw=3.5)
        self.knob((s0 + 4, 0), 5.5)
        for s in (-1, 1):
            self.blade([[s1 + 22, s * 3, 1], [s1 + 4, s * b, 1], [s1 + 12, s * 3, 1]])
        self.blade([[s1 + 6, -4, 1], [s1 + 26, -7], [tip, 0, 1], [s1 + 26, 7], [s1 + 6, 4, 1]],
                   edge=[(s1 + 14, -3.5), (s1 + 28, -4.5), (tip - 6, -0.5)])
        self.rrect(s1 - 2, -5, s1 + 8, 5, 2, self.metal())
        if self.star >= 3:
            self.gem((s1 + 3, 0), 3)

    def scythe(self):
        k = self.k
        s0, s1 = k['shaft']
        bh = k['blade_h']
        snath = [(s0 + 4, 6), (90, 7), (s1, 2)]
        self.tube(snath, 8, self.m['grip'])
        self.grip(s0 + 6, s0 + 44, 5.2)
        self.tube([(100, 6), (96, 20)], 6, self.m['grip'], smooth=False)
        self.knob((s0 + 4, 6), 5.5)
        self.blade([[s1 - 10, 2, 1], [s1 - 8, -bh * 0.55], [s1 + 6, -bh * 0.95], [s1 + 30, -bh * 1.05],
                    [252, -bh * 0.7, 1], [s1 + 30, -bh * 0.72], [s1 + 12, -bh * 0.55], [s1 + 4, -bh * 0.2],
                    [s1 + 4, 4, 1]],
                   edge=[(s1 + 12, -bh * 0.62), (s1 + 30, -bh * 0.8), (249, -bh * 0.72)])
        self.rrect(s1 - 12, -3, s1 + 6, 8, 2.5, self.metal())
        self.rivets([(s1 - 6, 2.5), (s1 + 0.5, 2.5)], 1.8)
        if self.star >= 3:
            self.gem((s1 - 3, 2.5), 3)

    def katana(self):
        k = self.k
        g0, g1 = k['grip']
        w, tip, gh = k['blade_w'], k['tip'], k['guard']
        wrap_base = '#EDE6D6' if self.star == 1 else lighten(self.m['grip'], 0.1)
        self.rrect(g0, -6, g1, 6, 4, self.vgrad(lighten(wrap_base, 0.2), darken(wrap_base, 0.2)))
        diamond = '#22222C' if self.star == 1 else self.m['wrap']
        for i in range(5):
            x = g0 + 8 + i * (g1 - g0 - 14) / 4
            self.doc.shape([(x - 5, 0), (x, -4), (x + 5, 0), (x, 4)], smooth=False, fill=diamond)
        self.rrect(g0 - 2, -7, g0 + 6, 7, 3, self.metal())
        b0 = g1 + 12
        self.blade([[b0, -w + 1, 1], [150, -w - 1], [215, -w - 5], [tip, -15, 1], [tip - 16, -6],
                    [200, 1], [140, w + 1], [b0, w, 1]],
                   edge=[(b0 + 4, w - 2.5), (140, w - 1.5), (200, -1.5), (tip - 14, -8)])
        self.doc.polyline([(b0 + 6, 1.5), (110, 2.8), (150, 1.5), (190, -2), (225, -7)], smooth=True,
                          stroke='#FFFFFF', sw=1.6, stroke_opacity=0.8)
        self.rrect(g1 + 5, -w, g1 + 14, w, 2, self.metal())
        self.rrect(g1, -gh, g1 + 6, gh, 3, self.metal())
        if self.star >= 3:
            self.gem((g1 + 3, 0), 3)

    def mace(self):
        k = self.k
        s0, s1 = k['shaft']
        r, sp = k['ball'], k['spike']
        c = (s1 + r + 10, 0)
        self.tube([(s0 + 4, 0), (s1 + 6, 0)], 9, self.m['grip'], smooth=False)
        self.grip(s0 + 4, s0 + 56, 6.5)
        self.knob((s0 + 3, 0), 7)
        for i in range(8):
            a = math.pi * 2 * i / 8
            d = (math.cos(a), math.sin(a))
            nrm = (-d[1], d[0])
            base = r - 3
            p0 = add(c, (d[0] * base + nrm[0] * 6, d[1] * base + nrm[1] * 6))
            p1 = add(c, (d[0] * base - nrm[0] * 6, d[1] * base - nrm[1] * 6))
            t = add(c, (d[0] * (r + sp), d[1] * (r + sp)))
            self.blade([[*p0, 1], [*t, 1], [*p1, 1]], fill=self.metal())
        light, dark = self.m['metal']
        self.doc.circle(c, r, fill=self.doc.radial([(0, lighten(light, 0.4)), (0.55, light), (1, dark)],
                                                   fx=35, fy=30), stroke=self.line, sw=OUT_SW)
        self.rrect(s1 - 2, -8, s1 + 10, 8, 3, self.metal())
        self.rivets([add(c, (-9, -9)), add(c, (9, -9)), add(c, (-9, 9)), add(c, (9, 9))])
        self.gem(c, 6)

    def cutlass(self):
        k = self.k
        g0, g1 = k['grip']
        w, tip, gh = k['blade_w'], k['tip'], k['guard']
        self.knob((g0 - 3, 0), 6.5)
        self.grip(g0, g1, 5.5)
        metal = self.m['metal'][0]
        self.tube([(g0 - 2, 4), (g0 + 4, 16), (28, 20), (g1, 16), (g1 + 6, 6)], 5, metal)
        b0 = g1 + 8
        self.blade([[b0, -w * 0.6, 1], [130, -w * 0.75], [200, -w - 3], [tip, -w - 8, 1], [tip - 8, -4],
                    [200, w - 2], [130, w], [b0, w * 0.6, 1]],
                   edge=[(b0 + 4, w * 0.6 - 2.5), (130, w - 2.5), (200, w - 4.5), (tip - 10, -5)])
        self.plate([(g1 - 2, -gh * 0.7), (g1 + 6, -gh), (g1 + 12, -gh * 0.6), (g1 + 12, gh * 0.6),
                    (g1 + 6, gh * 0.9), (g1 - 2, gh * 0.6), (g1 + 2, 0)])
        self.gem((g1 + 5, 0), 3.8)

    def twin(self):
        k = self.k
        g0, g1 = k['grip']
        w, tip, gh = k['blade_w'], k['tip'], k['guard']
        self.knob((g0 - 2, 0), 7)
        self.grip(g0, g1, 5.5)
        b0 = g1 + 8
        for s in (-1, 1):
            y = s * (gh * 0.5)
            yt = s * (gh * 0.5 + 2)
            self.blade([[b0, y - w, 1], [tip - 30, yt - w], [tip, yt + s * 2, 1], [tip - 30, yt + w],
                        [b0, y + w, 1]],
                       edge=[(b0 + 4, y - w + 2.5), (tip - 30, yt - w + 2.5), (tip - 6, yt + s * 1.5)])
        self.plate([(g1 - 2, -gh), (g1 + 10, -gh - 2), (g1 + 12, 0), (g1 + 10, gh + 2), (g1 - 2, gh),
                    (g1 + 2, 0)])
        self.gem((g1 + 5, 0), 4.5)

    def paint(self):
        getattr(self, self.k['shape'])()
        return self.doc


def build(kind, table, outdir):
    names = []
    view = table['view']
    docs = [WeaponPainter(kind, table['materials'], s, view).paint() for s in (1, 2, 3)]
    boxes = [d.bbox() for d in docs]
    box = (min(b[0] for b in boxes), min(b[1] for b in boxes),
           max(b[2] for b in boxes), max(b[3] for b in boxes))
    for s, d in enumerate(docs, 1):
        d.fit_to(box, margin=0.02, pad=OUT_SW * 2 + 4)
        name = 'Weapon_%d_Level_%d' % (kind['id'], s)
        d.write('%s/%s.svg' % (outdir, name))
        names.append(name)
    return names
