"""Fish sprites: one body/fin/eye vocabulary, parameters per kind in fish.json.

Design units: the body runs along a spine from the tail base (u = 0) to the
nose (u = 1), 200 units long by default; y grows downwards. A point inside the
body is addressed as (u, v), v = -1 on the back contour, +1 on the belly.
"""
import math
import random

from svg import (Doc, Path, add, sub, mul, lerp, norm, frame, mix,
                 lighten, darken, ellipse_pts)

W, H = 256, 128
BODY_SW = 5.0      # about 4 % of the sprite height
FIN_SW = 4.0
DETAIL_SW = 2.5
GOLD = '#FFD34D'
GOLD_DARK = '#B07A00'


# ---------------------------------------------------------------- body model

class Body:
    def __init__(self, p):
        self.p = p
        self.kind = p.get('kind', 'profile')
        self.L = p.get('len', 200.0)
        if self.kind == 'ray':
            self.span = p['span']

    # spine ------------------------------------------------------------
    def spine(self, u):
        p = self.p
        uc = min(max(u, 0.0), 1.0)
        y = p.get('droop', 0.0) * uc * uc
        wv = p.get('wave')
        if wv:
            amp, waves, phase = wv
            y += amp * math.sin(2 * math.pi * (waves * uc + phase)) * (1.0 - 0.45 * uc)
        pt = (uc * self.L, y)
        if u != uc:  # straight on past the ends
            pt = add(pt, mul(self.tangent(uc), (u - uc) * self.L))
        return pt

    def tangent(self, u):
        e = 1e-3
        a, b = max(u - e, 0.0), min(u + e, 1.0)
        return norm(sub(self.spine(b), self.spine(a)))

    def normal(self, u):  # points to the belly
        t = self.tangent(u)
        return (-t[1], t[0])

    # profile ----------------------------------------------------------
    def half(self, u, side):
        p = self.p
        if self.kind == 'ray':
            return self.span
        key = 'top' if side < 0 else 'bot'
        Hs = p[key]
        peak = p.get('peak_' + key, p.get('peak', 0.5))
        stalk = p.get('stalk', 0.2)
        rear = p.get('rear', 1.0)
        n, m = p.get('nose_' + key, p.get('nose', [2.0, 2.0]))
        u = min(max(u, 0.0), 1.0)
        if u <= peak:
            t = u / peak
            f = stalk + (1 - stalk) * math.sin(t * math.pi / 2) ** rear
        else:
            t = (u - peak) / (1 - peak)
            f = max(0.0, 1 - t ** n) ** (1.0 / m)
        return Hs * f

    def at(self, u, v):
        if self.kind == 'ray':
            return (u * self.L, v * self.span)
        side = -1 if v < 0 else 1
        return add(self.spine(u), mul(self.normal(u), v * self.half(u, side)))

    def edge(self, u, side, extra=0.0):
        """Contour point, pushed `extra` units outwards along the spine normal."""
        h = self.half(u, side) + extra
        return add(self.spine(u), mul(self.normal(u), side * h))

    def out_normal(self, u, side):
        """Outward normal of the contour itself."""
        e = 2e-3
        d = sub(self.edge(min(u + e, 1), side), self.edge(max(u - e, 0), side))
        n = norm((d[1], -d[0])) if side < 0 else norm((-d[1], d[0]))
        return n

    def samples(self, n=30, a=0.0, b=1.0):
        return [a + (b - a) * (1 - math.cos(math.pi * i / n)) / 2 for i in range(n + 1)]

    def outline(self):
        if self.kind == 'ray':
            pts = [self.at(*q) for q in self.p['outline']]
            return Path().loop(pts), Path().loop(pts)
        us = self.samples()
        top = [self.edge(u, -1) for u in us]
        bot = [self.edge(u, 1) for u in reversed(us)][1:]
        fill = Path(top[0])
        stroke = Path(top[0])
        if self.p.get('nose_sharp'):
            fill.smooth(top[1:]).smooth(bot)
            stroke.smooth(top[1:]).smooth(bot)
        else:
            fill.smooth(top[1:] + bot)
            stroke.smooth(top[1:] + bot)
        fill.close()
        return fill, stroke

    def band(self, u0, u1, bulge=0.0, v0=-1.0, v1=1.0):
        """Region between two cross-body curves, following the contour."""
        vs = [v0 + (v1 - v0) * i / 8 for i in range(9)]

        def uu(u, v):
            return u + bulge * (1 - v * v)
        left = [self.at(uu(u0, v), v) for v in vs]
        right = [self.at(uu(u1, v), v) for v in reversed(vs)]
        path = Path(left[0]).smooth(left[1:])
        if v1 >= 1.0:
            path.smooth([self.edge(u, 1) for u in self.samples(4, uu(u0, 1), uu(u1, 1))[1:-1]])
        path.line(right[0]).smooth(right[1:])
        if v0 <= -1.0:
            path.smooth([self.edge(u, -1) for u in self.samples(4, uu(u1, -1), uu(u0, -1))[1:-1]])
        return path.close()


def trace(pts, closed=True):
    """Path through pts; a point given as [x, y, 1] is a sharp corner."""
    path = Path(pts[0][:2])
    run = []
    for q in pts[1:]:
        run.append(tuple(q[:2]))
        if len(q) > 2 and q[2]:
            path.smooth(run)
            run = []
    if run:
        path.smooth(run)
    if closed:
        path.close()
    return path


# ---------------------------------------------------------------- painter

class FishPainter:
    def __init__(self, kind, shapes, star):
        self.k = kind
        self.shapes = shapes
        self.star = star
        self.c = dict(kind['colors'])
        if star >= 2:
            self.c['fin'] = self.c.get('fin2', self.c['fin'])
            self.c['fin_tip'] = self.c.get('fin2_tip', self.c['fin_tip'])
        self.body = Body(kind['body'])
        self.doc = Doc(W, H)
        self.glow_slot = None
        self.parts = {}  # layer name -> the items drawn in it; the rest is the body

    def col(self, name):
        if name is None:
            return None
        if name.startswith('#'):
            return name
        if name == 'gold':
            return GOLD
        return self.c[name]

    # fins -------------------------------------------------------------
    def fin_point(self, f, s, t):
        b = self.body
        side = -1 if f['side'] == 'top' else 1
        u0, u1 = f['u']
        u = u0 + (u1 - u0) * s
        uc = min(max(u, 0.0), 1.0)
        n = mul(b.normal(uc), side)
        tan = b.tangent(uc)
        if t <= 0:
            base = b.half(uc, side) * (1 - f.get('inset', 0.35))
            return add(add(b.spine(u), mul(n, base)), mul(tan, 0))
        h = f['h']
        off = b.half(uc, side) + t * h
        p = add(b.spine(u), mul(n, off))
        return add(p, mul(tan, -f.get('sweep', 0.0) * t * h))

    def fin(self, f):
        shape = self.shapes[f['shape']]
        pts = [[0, 0, 1]] + shape + [[1, 0, 1]]
        mapped = []
        for q in pts:
            p = self.fin_point(f, q[0], q[1])
            mapped.append([p[0], p[1]] + ([1] if len(q) > 2 and q[2] else []))
        # back along the base, inside the body
        for i in range(1, 6):
            s = 1 - i / 6
            p = self.fin_point(f, s, 0)
            mapped.append([p[0], p[1]])
        path = trace(mapped)
        top = f['side'] == 'top'
        self.paint_fin(path, f, (0, 0, 0, 100) if top else (0, 100, 0, 0))
        if self.star >= 2 and f.get('rays', True):
            for q in shape:
                if q[1] > 0.35:
                    a = self.fin_point(f, min(max(q[0], 0.05), 0.95), 0.05)
                    z = self.fin_point(f, q[0], q[1] * 0.82)
                    self.doc.polyline([a, z], stroke=darken(self.fin_colour(f), 0.25),
                                      sw=1.6, stroke_opacity=0.55)

    def fin_colour(self, f):
        return self.col(f.get('color', 'fin'))

    def paint_fin(self, path, f, gdir):
        base = self.fin_colour(f)
        tip = self.col(f.get('tip', 'fin_tip'))
        x2, y2, x1, y1 = gdir
        fill = self.doc.linear([(0, base), (1, tip)], x1=x1, y1=y1, x2=x2, y2=y2)
        self.doc.path(path, fill=fill, stroke=self.c['line'], sw=FIN_SW)
        if self.star >= 3:
            self.doc.path(path, fill='none', stroke=GOLD, sw=1.6)

    def tail(self):
        t = self.k['tail']
        b = self.body
        shape = self.shapes[t['shape']]
        u = t.get('u', 0.0)
        o = add(b.spine(u), mul(b.normal(u), t.get('offset', 0.0)))
        ax = mul(b.tangent(0), -t['len'])
        ay = mul(b.normal(0), t['spread'])
        f = frame(o, ax, ay)
        ht, hb = t.get('base_h', b.half(u, -1)), t.get('base_h', b.half(u, 1))
        back = 0.16 * b.L / t['len']
        pts = [[-back, -ht * 0.8 / t['spread'], 1]] + shape + [[-back, hb * 0.8 / t['spread'], 1]]
        mapped = [list(f(q[:2])) + ([1] if len(q) > 2 and q[2] else []) for q in pts]
        path = trace(mapped)
        base, tip = self.col(t.get('base', 'body_mid')), self.col(t.get('tip', 'fin_tip'))
        fill = self.doc.linear([(0, tip), (0.75, mix(base, tip, 0.4)), (1, base)],
                               x1=0, y1=0, x2=100, y2=0)
        self.doc.path(path, fill=fill, stroke=self.c['line'], sw=FIN_SW)
        if self.star >= 3:
            self.doc.path(path, fill='none', stroke=GOLD, sw=1.6)
        if self.star >= 2 and t.get('rays', True):
            for q in shape:
                if q[0] > 0.45:
                    self.doc.polyline([f((0.05, q[1] * 0.15)), f((q[0] * 0.86, q[1] * 0.86))],
                                      stroke=darken(tip, 0.3), sw=1.6, stroke_opacity=0.5)

    def pec(self, p):
        shape = self.shapes[p.get('shape', 'pec')]
        a = math.radians(p.get('angle', 20))
        d = (-math.cos(a), math.sin(a))
        ax = mul(d, p['len'])
        ay = mul((-d[1], d[0]), -p['wid'])
        f = frame(self.body.at(p['u'], p['v']), ax, ay)
        pts = [list(f(q[:2])) + q[2:] for q in shape]
        path = trace(pts)
        fake = {'color': p.get('color', 'fin'), 'tip': p.get('tip', 'fin_tip')}
        self.paint_fin(path, fake, (0, 0, 100, 0))
        if self.star >= 2:
            for q in shape:
                if q[0] > 0.6:
                    self.doc.polyline([f((0.1, 0)), f((q[0] * 0.8, q[1] * 0.8))],
                                      stroke=darken(self.col(fake['color']), 0.25),
                                      sw=1.4, stroke_opacity=0.5)

    # body -------------------------------------------------------------
    def body_fill(self):
        c = self.c
        fill_path, stroke_path = self.body.outline()
        stops = self.k.get('body_stops')
        if stops:
            grad = [(s[0], self.col(s[1])) for s in stops]
        else:
            grad = [(0, c['back']), (0.5, c['body_mid']), (1, c['belly'])]
        fill = self.doc.linear(grad, x1=0, y1=0, x2=0, y2=100)
        self.doc.path(fill_path, fill=fill)
        return stroke_path

    def sheen(self):
        b = self.body
        if b.kind == 'ray':
            return
        s = self.k.get('sheen', [0.3, 0.82])
        us = b.samples(10, s[0], s[1])
        upper = [b.at(u, -0.82) for u in us]
        lower = [b.at(u, -0.45 - 0.2 * math.sin(math.pi * (u - s[0]) / (s[1] - s[0])))
                 for u in reversed(us)]
        self.doc.path(Path().loop(upper + lower), fill='#FFFFFF', fill_opacity=0.22)

    def marks(self, marks):
        b = self.body
        for m in marks:
            t = m['type']
            col = self.col(m.get('color', 'mark'))
            if t == 'band':
                if m.get('edge'):
                    e = m['edge']
                    self.doc.path(b.band(m['u'][0] - e, m['u'][1] + e, m.get('bulge', 0)),
                                  fill=self.col(m.get('edge_color', 'line')))
                self.doc.path(b.band(m['u'][0], m['u'][1], m.get('bulge', 0),
                                     m.get('v', [-1, 1])[0], m.get('v', [-1, 1])[1]),
                              fill=col, fill_opacity=m.get('opacity', 1.0))
            elif t == 'bands':  # repeated stripes
                u0, u1 = m['u']
                n = m['n']
                w = (u1 - u0) / n * m.get('duty', 0.5)
                for i in range(n):
                    a = u0 + (u1 - u0) * i / n
                    self.doc.path(b.band(a, a + w, m.get('bulge', 0)), fill=col,
                                  fill_opacity=m.get('opacity', 1.0))
            elif t == 'blobs':
                for q in m['at']:
                    self.blob(q, col, m.get('opacity', 1.0))
            elif t == 'spots':
                self.spots(m, col)
            elif t == 'scales':
                self.scales(m, col)
            elif t == 'belly':
                self.belly(m, col)
            elif t == 'lines':
                for v in m['v']:
                    us = b.samples(12, m['u'][0], m['u'][1])
                    self.doc.polyline([b.at(u, v) for u in us], smooth=True, stroke=col,
                                      sw=m.get('sw', 2.0), stroke_opacity=m.get('opacity', 0.6))
            elif t == 'chevrons':
                for i in range(m['n']):
                    u = m['u'][0] + (m['u'][1] - m['u'][0]) * i / max(m['n'] - 1, 1)
                    pts = [b.at(u + 0.03, m['v'][0]), b.at(u - 0.02, (m['v'][0] + m['v'][1]) / 2),
                           b.at(u + 0.03, m['v'][1])]
                    self.doc.polyline(pts, stroke=col, sw=m.get('sw', 3.0),
                                      stroke_opacity=m.get('opacity', 0.7))
            elif t == 'shape':
                self.body_shape(m)
            else:
                raise ValueError('unknown mark ' + t)

    def blob(self, q, col, opacity):
        u, v, ru, rv = q
        b = self.body
        pts = []
        for i in range(9):
            a = 2 * math.pi * i / 9
            k = 1 + 0.18 * math.sin(3 * a + u * 40)
            pts.append(b.at(u + ru * k * math.cos(a), max(-0.98, min(0.98, v + rv * k * math.sin(a)))))
        self.doc.path(Path().loop(pts), fill=col, fill_opacity=opacity)

    def spots(self, m, col):
        b = self.body
        rng = random.Random(m.get('seed', 1))
        placed = []
        for _ in range(m['n'] * 8):
            if len(placed) >= m['n']:
                break
            u = rng.uniform(*m['u'])
            v = rng.uniform(*m.get('v', [-0.75, 0.75]))
            r = rng.uniform(*m['r'])
            p = b.at(u, v)
            lim = b.half(u, -1 if v < 0 else 1)
            if abs(v) * lim + r > lim * 0.92:
                continue
            if any(math.hypot(p[0] - q[0], p[1] - q[1]) < r + q[2] + 3 for q in placed):
                continue
            placed.append((p[0], p[1], r))
        for x, y, r in placed:
            if m.get('ring'):
                self.doc.circle((x, y), r, fill='none', stroke=col, sw=m['ring'],
                                stroke_opacity=m.get('opacity', 1.0))
            else:
                self.doc.circle((x, y), r, fill=col, fill_opacity=m.get('opacity', 1.0))

    def scales(self, m, col):
        b = self.body
        rows = m.get('rows', [-0.55, -0.1, 0.35])
        n = m.get('n', 7)
        u0, u1 = m.get('u', [0.2, 0.72])
        for j, v in enumerate(rows):
            for i in range(n):
                u = u0 + (u1 - u0) * (i + 0.5 * (j % 2)) / n
                if u > u1:
                    continue
                c = b.at(u, v)
                r = m.get('r', 0.07) * b.L
                pts = [add(c, (-r * math.sin(math.radians(a)), -r * math.cos(math.radians(a))))
                       for a in (0, 45, 90, 135, 180)]
                self.doc.polyline(pts, smooth=True, stroke=col, sw=m.get('sw', 1.8),
                                  stroke_opacity=m.get('opacity', 0.5))

    def belly(self, m, col):
        """Plated belly (the sea dragon's scutes)."""
        b = self.body
        u0, u1 = m['u']
        v = m.get('v', 0.45)
        us = b.samples(16, u0, u1)
        inner = [b.at(u, v) for u in us]
        outer = [b.edge(u, 1) for u in reversed(us)]
        self.doc.path(Path(inner[0]).smooth(inner[1:]).line(outer[0]).smooth(outer[1:]).close(),
                      fill=col)
        for i in range(1, m.get('segments', 8)):
            u = u0 + (u1 - u0) * i / m['segments']
            self.doc.polyline([b.at(u, v), b.at(u - 0.01, 0.97)],
                              stroke=darken(col, 0.3), sw=1.6, stroke_opacity=0.7)

    def body_shape(self, m):
        b = self.body
        pts = [list(b.at(q[0], q[1])) + q[2:] for q in m['pts']]
        path = trace(pts)
        stroke = self.c['line'] if m.get('outline') else None
        self.doc.path(path, fill=self.col(m.get('color', 'mark')), stroke=stroke,
                      sw=m.get('sw', FIN_SW), fill_opacity=m.get('opacity', 1.0))

    # details ----------------------------------------------------------
    def nose(self, q):
        """A point given as an offset from the tip of the nose."""
        return add(self.body.spine(1.0), tuple(q))

    def eye(self, e):
        p = self.body.at(e['u'], e['v'])
        r = e['r']
        line = self.c['line']
        self.doc.circle(p, r, fill='#FFFFFF', stroke=line, sw=DETAIL_SW)
        iris = self.col(e.get('iris', '#1A1A2E'))
        ip = add(p, (r * 0.22, r * e.get('look', 0.05)))
        if self.star >= 3:
            self.doc.circle(ip, r * 0.66, fill=self.doc.radial(
                [(0, lighten(iris, 0.3)), (1, iris)]))
        self.doc.circle(ip, r * 0.55 if self.star >= 3 else r * 0.62, fill='#141421')
        self.doc.circle(add(ip, (-r * 0.2, -r * 0.25)), r * 0.22, fill='#FFFFFF')
        if e.get('brow'):
            a = add(p, (-r * 1.1, -r * 1.0))
            z = add(p, (r * 1.1, -r * 0.5 - e['brow']))
            self.doc.polyline([a, z], stroke=line, sw=DETAIL_SW + 1)

    def mouth(self, m):
        b = self.body
        t = m['type']
        line = self.c['line']
        if t == 'smile':
            pts = [self.nose(q) for q in m['pts']]
            self.doc.polyline(pts, smooth=True, stroke=line, sw=DETAIL_SW)
        elif t == 'open':  # dark mouth, optional teeth along its top/bottom
            pts = [self.nose(q) for q in m['pts']]
            self.doc.shape(pts, fill=self.col(m.get('color', '#3A0F1E')), stroke=line, sw=DETAIL_SW)
            for row in m.get('teeth', []):
                self.teeth(row)
        else:
            raise ValueError('unknown mouth ' + t)

    def teeth(self, row):
        a, z = self.nose(row['from']), self.nose(row['to'])
        n, size = row['n'], row['size']
        d = row.get('dir', 1)  # +1 teeth point down, -1 up
        for i in range(n):
            p0 = lerp(a, z, i / n)
            p1 = lerp(a, z, (i + 1) / n)
            mid = lerp(p0, p1, 0.5)
            tip = add(mid, (0, d * size))
            self.doc.shape([p0, p1, tip], smooth=False, fill='#FFFFFF', stroke=self.c['line'], sw=1.4)

    def extra(self, x):
        b = self.body
        t = x['type']
        line = self.c['line']
        if t == 'spikes':
            for side in (-1, 1):
                for i in range(x['n']):
                    u = x['u'][0] + (x['u'][1] - x['u'][0]) * (i + 0.5 * (side > 0)) / x['n']
                    du = x.get('base', 0.03)
                    n = b.out_normal(u, side)
                    tip = add(b.edge(u, side), mul(n, x['len']))
                    p0 = b.edge(u - du, side, -3)
                    p1 = b.edge(u + du, side, -3)
                    self.doc.shape([p0, tip, p1], smooth=False, fill=self.col(x.get('color', 'fin_tip')),
                                   stroke=line, sw=DETAIL_SW + 0.5)
        elif t == 'bill':
            nose = b.spine(1.0)
            tan, nrm = b.tangent(1.0), b.normal(1.0)
            w, ln = x['w'], x['len']
            back = mul(tan, -x.get('back', 14))
            tip = add(nose, mul(tan, ln))
            pts = [list(add(add(nose, back), mul(nrm, -w))) + [1],
                   list(add(add(nose, mul(tan, ln * 0.55)), mul(nrm, -w * 0.7))),
                   list(tip) + [1],
                   list(add(add(nose, mul(tan, ln * 0.5)), mul(nrm, w * 0.55))),
                   list(add(add(nose, back), mul(nrm, w))) + [1]]
            fill = self.doc.linear([(0, lighten(self.c['back'], 0.35)), (1, self.c['back'])],
                                   x1=0, y1=0, x2=0, y2=100)
            self.doc.path(trace(pts), fill=fill, stroke=line, sw=FIN_SW)
        elif t == 'lure':
            start = b.at(x['u'], -1.0)
            tip = add(start, tuple(x['tip']))
            ctrl = add(start, tuple(x['ctrl']))
            stalk = Path(start).smooth([ctrl, tip])
            self.doc.path(stalk, fill='none', stroke=line, sw=5)
            self.doc.path(stalk, fill='none', stroke=self.c['fin'], sw=2.2)
            r = x['r']
            glow = self.c['glow']
            self.doc.circle(tip, r * (2.4 if self.star >= 3 else 1.9), fit=False,
                            fill=self.doc.radial([(0, glow, 0.75), (0.45, glow, 0.35), (1, glow, 0)]))
            self.doc.circle(tip, r, fill=self.doc.radial([(0, '#FFFFFF'), (0.5, lighten(glow, 0.5)),
                                                           (1, glow)], fx=40, fy=35),
                            stroke=line, sw=DETAIL_SW)
        elif t == 'hammer':
            c = b.spine(x['u'])
            w, h = x['w'], x['h']
            pts = [(c[0] - w * 0.35, c[1] - h), (c[0] + w * 0.45, c[1] - h * 0.98),
                   (c[0] + w * 0.75, c[1] - h * 0.55), (c[0] + w * 0.95, c[1]),
                   (c[0] + w * 0.75, c[1] + h * 0.55), (c[0] + w * 0.45, c[1] + h * 0.98),
                   (c[0] - w * 0.35, c[1] + h), (c[0] - w * 0.55, c[1] + h * 0.7),
                   (c[0] - w * 0.2, c[1]), (c[0] - w * 0.55, c[1] - h * 0.7)]
            fill = self.doc.linear([(0, self.c['back']), (0.5, self.c['body_mid']), (1, self.c['belly'])],
                                   x1=0, y1=0, x2=0, y2=100)
            self.doc.shape(pts, fill=fill, stroke=line, sw=BODY_SW)
            for s in (-1, 1):
                p = (c[0] + w * 0.25, c[1] + s * h * 0.8)
                self.eye_at(p, x['eye'])
        elif t == 'whiskers':
            for wsk in x['lines']:
                start = self.nose(wsk[0])
                pts = [start] + [add(start, tuple(q)) for q in wsk[1:]]
                self.doc.polyline(pts, smooth=True, stroke=line, sw=4.5)
                self.doc.polyline(pts, smooth=True, stroke=self.col(x.get('color', 'fin')), sw=2)
        elif t == 'gills':
            for i in range(x.get('n', 1)):
                u = x['u'] - i * x.get('gap', 0.035)
                pts = [b.at(u + 0.02, -x.get('v', 0.55)), b.at(u - 0.02, 0), b.at(u + 0.02, x.get('v', 0.55))]
                self.doc.polyline(pts, smooth=True, stroke=self.col(x.get('color', 'line')),
                                  sw=x.get('sw', DETAIL_SW), stroke_opacity=x.get('opacity', 0.8))
        elif t == 'finlets':
            side = -1 if x['side'] == 'top' else 1
            for i in range(x['n']):
                u = x['u'][0] + (x['u'][1] - x['u'][0]) * i / max(x['n'] - 1, 1)
                du = x.get('base', 0.02)
                p0, p1 = b.edge(u - du, side, -2), b.edge(u + du, side, -2)
                tip = add(b.edge(u - du * 1.5, side), mul(b.normal(u), side * x['h']))
                self.doc.shape([p0, tip, p1], smooth=False, fill=self.col(x.get('color', 'fin')),
                               stroke=line, sw=DETAIL_SW)
        elif t == 'shape':
            self.body_shape(x)
        elif t == 'teeth':
            self.teeth(x)
        else:
            raise ValueError('unknown extra ' + t)

    def eye_at(self, p, r):
        line = self.c['line']
        self.doc.circle(p, r, fill='#FFFFFF', stroke=line, sw=DETAIL_SW)
        self.doc.circle(add(p, (r * 0.2, 0)), r * 0.6, fill='#141421')
        self.doc.circle(add(p, (0, -r * 0.25)), r * 0.22, fill='#FFFFFF')

    # star 3 -----------------------------------------------------------
    def crest(self, o):
        b = self.body
        n = o.get('n', 3)
        u0, u1 = o['u']
        pts = []
        for i in range(n + 1):
            u = u0 + (u1 - u0) * i / n
            pts.append(list(b.edge(u, -1, -4)) + [1])
            if i < n:
                um = u0 + (u1 - u0) * (i + 0.5) / n
                h = o['h'] * (0.75 + 0.25 * math.sin(math.pi * (i + 0.5) / n))
                pts.append(list(b.edge(um, -1, h)) + [1])
        inner = [b.at(u, -0.6) for u in b.samples(4, u1, u0)[1:-1]]
        path = trace(pts + [list(q) for q in inner])
        fill = self.doc.linear([(0, '#FFF2A8'), (1, '#E7A400')], x1=0, y1=0, x2=0, y2=100)
        self.doc.path(path, fill=fill, stroke=GOLD_DARK, sw=DETAIL_SW + 0.5)
        if o.get('gem', True):
            um = (u0 + u1) / 2
            self.doc.circle(b.edge(um, -1, o['h'] * 0.3), o.get('gem_r', 3.5),
                            fill=self.col(o.get('gem_color', '#FF3B6B')), stroke=GOLD_DARK, sw=1.2)

    def add_glow(self):
        """Soft halo inscribed in the view box, so it fades out before any edge."""
        if self.glow_slot is None:
            return
        sc, dx, dy = self.doc.fit
        c = ((W / 2 - dx) / sc, (H / 2 - dy) / sc)
        col = self.col(self.k.get('glow', 'fin_tip'))
        g = self.doc.radial([(0, col, 0.6), (0.55, col, 0.35), (1, col, 0)])
        path = Path().loop(ellipse_pts(c, W / 2 / sc, H / 2 / sc, n=16))
        item = ('path', path, {'fill': g}, False)
        self.doc.items.insert(self.glow_slot, item)
        self.parts['back'].insert(0, item)

    def pivot(self, point):
        """A design point as fractions of the view box (y down), where a swaying part turns."""
        sc, dx, dy = self.doc.fit
        return [round((point[0] * sc + dx) / W, 4), round((point[1] * sc + dy) / H, 4)]

    def pivots(self):
        b, out = self.body, {}
        t = self.k.get('tail')
        if t:
            u = t.get('u', 0.0)
            out['tail'] = self.pivot(add(b.spine(u), mul(b.normal(u), t.get('offset', 0.0))))
        pecs = self.k.get('pecs', [])
        if pecs:
            out['fin'] = self.pivot(b.at(pecs[0]['u'], pecs[0]['v']))
        return out

    def write_parts(self, outdir, name):
        """The picture split in layers drawn back to front (Back, Tail, Body, Fin), each in the
        whole view box, so the game lays them on one another and sways the tail and fins."""
        split = {layer: {id(i) for i in items} for layer, items in self.parts.items()}
        names = []
        for layer in ('back', 'tail', 'body', 'fin'):
            if layer == 'body':
                taken = set().union(*split.values())
                keep = [i for i in self.doc.items if id(i) not in taken]
            else:
                keep = [i for i in self.doc.items if id(i) in split[layer]]
            if not keep:
                continue
            part = '%s_%s' % (name, layer.capitalize())
            self.doc.write('%s/%s.svg' % (outdir, part), items=keep)
            names.append(part)
        return names

    def sparkles(self, pts):
        for q in pts:
            c = self.body.at(q[0], q[1])
            r = q[2]
            star = []
            for i in range(8):
                rr = r if i % 2 == 0 else r * 0.35
                a = math.pi / 4 * i - math.pi / 2
                star.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
            self.doc.shape(star, smooth=False, fill='#FFFFFF', fill_opacity=0.9)

    # assembly ---------------------------------------------------------
    def paint(self):
        k, s = self.k, self.star
        orn = k.get('ornament', {})
        glow_slot = len(self.doc.items)
        for x in k.get('extras_back', []):
            self.extra(x)
        if s >= 3 and 'crest' in orn:
            self.crest(orn['crest'])
        for f in k.get('fins', []):
            if f.get('layer', 'back') == 'back' and (s >= f.get('min_star', 1)):
                self.fin(f)
        self.parts['back'] = self.doc.items[:]
        if k.get('tail'):
            self.tail()
        self.parts['tail'] = self.doc.items[len(self.parts['back']):]
        stroke = self.body_fill()
        self.marks(k.get('marks', []))
        if s >= 2:
            self.marks(k.get('pattern', []))
        if s >= 3:
            self.marks(k.get('pattern3', []))
        self.sheen()
        self.doc.path(stroke, fill='none', stroke=self.c['line'], sw=BODY_SW)
        for f in k.get('fins', []):
            if f.get('layer') == 'front':
                self.fin(f)
        for x in k.get('extras', []):
            self.extra(x)
        self.parts['fin'] = []
        for i, p in enumerate(k.get('pecs', [])):
            before = len(self.doc.items)
            self.pec(p)
            if i == 0:  # the front fin paddles; a second pair stays on the body
                self.parts['fin'] = self.doc.items[before:]
        if k.get('mouth'):
            self.mouth(k['mouth'])
        for e in k.get('eyes', []):
            self.eye(e)
        for x in k.get('extras_top', []):
            self.extra(x)
        if s >= 3:
            if 'sparkles' in orn:
                self.sparkles(orn['sparkles'])
            if orn.get('glow'):
                self.glow_slot = glow_slot
        return self.doc


def build(kind, shapes, outdir):
    """Writes the three stars of one kind, scaled alike so they line up."""
    painters = [FishPainter(kind, shapes, s) for s in (1, 2, 3)]
    docs = [p.paint() for p in painters]
    boxes = [d.bbox() for d in docs]
    box = (min(b[0] for b in boxes), min(b[1] for b in boxes),
           max(b[2] for b in boxes), max(b[3] for b in boxes))
    names = []
    for s, d in enumerate(docs, 1):
        d.fit_to(box, margin=0.02, pad=BODY_SW)
        painters[s - 1].add_glow()
        name = 'Fish_%d_lv_%d' % (kind['id'], s)
        d.write('%s/%s.svg' % (outdir, name))
        names.append(name)
        names += painters[s - 1].write_parts(outdir, name)
    # The stars share one fit, so they share the pivots.
    return names, docs[0], painters[0].pivots()
