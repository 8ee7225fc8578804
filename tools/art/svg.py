"""A tiny SVG writer for the sprite generator.

Only what SDL_image's SVG rasteriser reads is ever written: paths, circles,
linear/radial gradients with coordinates in percent (unitless ones render
flat), presentation attributes, and the gradient definitions BEFORE the shapes
that use them (a gradient defined later is silently ignored).

Geometry is collected in free design units and mapped onto the view box when
the document is written, so stroke widths are always given in final pixels.
"""
import math


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    """a blended towards b by t (0 = a, 1 = b)."""
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, '#FFFFFF', t)


def darken(c, t):
    return mix(c, '#000000', t)


# ---------------------------------------------------------------- geometry

def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def mul(p, k):
    return (p[0] * k, p[1] * k)


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def norm(p):
    d = math.hypot(p[0], p[1]) or 1.0
    return (p[0] / d, p[1] / d)


def rot(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def frame(origin, ax, ay):
    """Maps local (a, b) to origin + ax*a + ay*b."""
    def f(pt):
        return (origin[0] + ax[0] * pt[0] + ay[0] * pt[1],
                origin[1] + ax[1] * pt[0] + ay[1] * pt[1])
    return f


def ellipse_pts(c, rx, ry, n=24, angle=0.0):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        p = rot((rx * math.cos(a), ry * math.sin(a)), angle)
        out.append((c[0] + p[0], c[1] + p[1]))
    return out


def handles(p0, p1, p2, p3, tension):
    """Bezier control points of the Catmull-Rom segment p1..p2. Each handle is
    kept within half the segment, so unevenly spaced points never loop back
    (a loop at a sharp tip strokes into a long spike)."""
    seg = math.hypot(p2[0] - p1[0], p2[1] - p1[1])

    def clamp(v):
        d = math.hypot(v[0], v[1])
        lim = 0.5 * seg
        return v if d <= lim or d == 0 else (v[0] * lim / d, v[1] * lim / d)
    k = tension / 6.0
    t1 = clamp(((p2[0] - p0[0]) * k, (p2[1] - p0[1]) * k))
    t2 = clamp(((p3[0] - p1[0]) * k, (p3[1] - p1[1]) * k))
    return (p1[0] + t1[0], p1[1] + t1[1]), (p2[0] - t2[0], p2[1] - t2[1]), p2


class Path:
    """Outline made of straight and smooth (Catmull-Rom) runs.

    `smooth` passes a curve through the given points starting at the current
    point; the joints between runs are corners, so one path can mix rounded
    edges and sharp spines.
    """

    def __init__(self, start=None):
        self.subs = []
        if start is not None:
            self.move(start)

    def move(self, p):
        self.subs.append({'start': p, 'segs': [], 'closed': False})
        return self

    def _cur(self):
        s = self.subs[-1]
        return s['segs'][-1][-1] if s['segs'] else s['start']

    def line(self, *pts):
        for p in pts:
            self.subs[-1]['segs'].append(('L', p))
        return self

    def lines(self, pts):
        return self.line(*pts)

    def smooth(self, pts, tension=1.0):
        run = [self._cur()] + list(pts)
        n = len(run)
        for i in range(n - 1):
            p0 = run[i - 1] if i > 0 else run[i]
            p1, p2 = run[i], run[i + 1]
            p3 = run[i + 2] if i + 2 < n else run[i + 1]
            self.subs[-1]['segs'].append(('C',) + handles(p0, p1, p2, p3, tension))
        return self

    def loop(self, pts, tension=1.0):
        """A closed, fully smooth curve through pts."""
        n = len(pts)
        self.move(pts[0])
        for i in range(n):
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            self.subs[-1]['segs'].append(('C',) + handles(p0, p1, p2, p3, tension))
        self.subs[-1]['closed'] = True
        return self

    def poly(self, pts):
        self.move(pts[0]).lines(pts[1:])
        return self.close()

    def close(self):
        self.subs[-1]['closed'] = True
        return self

    def points(self):
        for s in self.subs:
            yield s['start']
            for seg in s['segs']:
                yield from seg[1:]

    def d(self, m):
        out = []
        for s in self.subs:
            out.append('M%s' % fmt(m(s['start'])))
            for seg in s['segs']:
                out.append(seg[0] + ' '.join(fmt(m(p)) for p in seg[1:]))
            if s['closed']:
                out.append('Z')
        return ''.join(out)


def fmt(p):
    return '%s %s' % (num(p[0]), num(p[1]))


def num(v):
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


# ---------------------------------------------------------------- document

class Doc:
    """Shapes in design units; `write` maps them into the view box."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.grads = []
        self.items = []
        self.fit = (1.0, 0.0, 0.0)  # scale, dx, dy

    # gradients: stops are (offset 0..1, colour[, opacity])
    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        gid = 'g%d' % len(self.grads)
        self.grads.append(('linearGradient', gid,
                           dict(x1=x1, y1=y1, x2=x2, y2=y2), stops))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        gid = 'g%d' % len(self.grads)
        a = dict(cx=cx, cy=cy, r=r)
        if fx is not None:
            a.update(fx=fx, fy=fy)
        self.grads.append(('radialGradient', gid, a, stops))
        return 'url(#%s)' % gid

    def path(self, path, fit=True, **style):
        self.items.append(('path', path, style, fit))
        return path

    def circle(self, c, r, fit=True, **style):
        self.items.append(('circle', (c, r), style, fit))

    def shape(self, pts, smooth=True, **style):
        """Closed outline through pts: smooth loop or polygon."""
        p = Path().loop(pts) if smooth else Path().poly(pts)
        return self.path(p, **style)

    def polyline(self, pts, smooth=False, **style):
        p = Path(pts[0])
        if smooth:
            p.smooth(pts[1:])
        else:
            p.lines(pts[1:])
        style.setdefault('fill', 'none')
        return self.path(p, **style)

    def bbox(self, only_fit=True):
        xs, ys = [], []
        for kind, geo, style, fit in self.items:
            if only_fit and not fit:
                continue
            if kind == 'path':
                for p in geo.points():
                    xs.append(p[0])
                    ys.append(p[1])
            else:
                (c, r) = geo
                xs += [c[0] - r, c[0] + r]
                ys += [c[1] - r, c[1] + r]
        return (min(xs), min(ys), max(xs), max(ys))

    def fit_to(self, box, margin=0.02, pad=5.0):
        """Scales box (design units) to fill the view box, centred; pad is the
        outline width in final pixels that sticks out of the geometry."""
        x0, y0, x1, y1 = box
        aw = self.w * (1 - 2 * margin) - pad
        ah = self.h * (1 - 2 * margin) - pad
        s = min(aw / max(x1 - x0, 1e-6), ah / max(y1 - y0, 1e-6))
        dx = self.w / 2 - s * (x0 + x1) / 2
        dy = self.h / 2 - s * (y0 + y1) / 2
        self.fit = (s, dx, dy)
        return s

    def write(self, filename, items=None):
        """Writes every item, or only `items` (a part of the picture, placed as in the whole)."""
        s, dx, dy = self.fit

        def m(p):
            return (p[0] * s + dx, p[1] * s + dy)

        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
               'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h)]
        if self.grads:
            out.append('<defs>')
            for tag, gid, a, stops in self.grads:
                attrs = ' '.join('%s="%s%%"' % (k, num(v)) for k, v in a.items())
                out.append('<%s id="%s" %s>' % (tag, gid, attrs))
                for st in stops:
                    op = '' if len(st) < 3 else ' stop-opacity="%s"' % num2(st[2])
                    out.append('<stop offset="%s%%" stop-color="%s"%s/>'
                               % (num(st[0] * 100), st[1], op))
                out.append('</%s>' % tag)
            out.append('</defs>')
        for kind, geo, style, fit in (self.items if items is None else items):
            st = style_attrs(style)
            if kind == 'path':
                out.append('<path d="%s"%s/>' % (geo.d(m), st))
            else:
                c, r = geo
                cc = m(c)
                out.append('<circle cx="%s" cy="%s" r="%s"%s/>'
                           % (num(cc[0]), num(cc[1]), num(r * s), st))
        out.append('</svg>')
        with open(filename, 'w') as f:
            f.write('\n'.join(out) + '\n')


def num2(v):
    return ('%.2f' % v).rstrip('0').rstrip('.') or '0'


def style_attrs(style):
    st = dict(style)
    out = []
    fill = st.pop('fill', '#000000')
    out.append(' fill="%s"' % fill)
    stroke = st.pop('stroke', None)
    sw = st.pop('sw', None)
    if stroke:
        out.append(' stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                   'stroke-linecap="round"' % (stroke, num2(sw or 1)))
    for k in ('opacity', 'fill-opacity', 'stroke-opacity'):
        key = k.replace('-', '_')
        if key in st:
            out.append(' %s="%s"' % (k, num2(st.pop(key))))
    assert not st, st
    return ''.join(out)
