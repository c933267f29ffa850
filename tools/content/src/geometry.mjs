// Plane geometry on the game's world coordinates. Points are [x, y]; a ring is a closed list of
// points without the first point repeated at the end; a polygon is [outer ring, ...holes]; a
// multipolygon is a list of polygons (the layout polygon-clipping uses, minus its closing points).

export function ringArea(ring) {
  let a = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) a += ring[j][0] * ring[i][1] - ring[i][0] * ring[j][1];
  return a / 2;
}

export function polygonArea(polygon) {
  return polygon.reduce((sum, ring, k) => sum + (k === 0 ? 1 : -1) * Math.abs(ringArea(ring)), 0);
}

export function multiArea(multi) {
  return multi.reduce((sum, p) => sum + polygonArea(p), 0);
}

// Drops the repeated closing point that polygon-clipping and GeoJSON put at the end of rings.
export function openRing(ring) {
  const n = ring.length;
  if (n > 1 && ring[0][0] === ring[n - 1][0] && ring[0][1] === ring[n - 1][1]) return ring.slice(0, n - 1);
  return ring;
}

export function closeRing(ring) {
  return [...ring, ring[0]];
}

export function toClip(multi) {
  return multi.map((p) => p.map(closeRing));
}

export function fromClip(multi) {
  return multi.map((p) => p.map(openRing)).filter((p) => p[0].length >= 3);
}

// Outer rings counter-clockwise and holes clockwise, as the game's triangulator expects them.
export function orient(multi) {
  return multi.map((p) =>
    p.map((ring, k) => {
      const ccw = ringArea(ring) > 0;
      return (k === 0) === ccw ? ring : [...ring].reverse();
    }),
  );
}

export function pointInRing(pt, ring) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if (yi > pt[1] !== yj > pt[1] && pt[0] < ((xj - xi) * (pt[1] - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

export function pointInMulti(pt, multi) {
  return multi.some((p) => pointInRing(pt, p[0]) && !p.slice(1).some((hole) => pointInRing(pt, hole)));
}

export function segmentDistance(p, a, b) {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  let t = len2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0;
  t = Math.max(0, Math.min(1, t));
  return Math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

export function* edges(multi) {
  for (const p of multi)
    for (const ring of p)
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) yield [ring[j], ring[i]];
}

export function boundaryDistance(pt, multi) {
  let best = Infinity;
  for (const [a, b] of edges(multi)) best = Math.min(best, segmentDistance(pt, a, b));
  return best;
}

export function bbox(multi) {
  const box = [Infinity, Infinity, -Infinity, -Infinity];
  for (const p of multi)
    for (const ring of p)
      for (const [x, y] of ring) {
        box[0] = Math.min(box[0], x);
        box[1] = Math.min(box[1], y);
        box[2] = Math.max(box[2], x);
        box[3] = Math.max(box[3], y);
      }
  return box;
}

// Smallest distance between the boundaries of two multipolygons (0 when they touch), found
// vertex against edge both ways; enough for shapes that share or nearly share edges.
export function gapBetween(a, b, limit = Infinity) {
  const ba = bbox(a);
  const bb = bbox(b);
  const boxGap = Math.max(ba[0] - bb[2], bb[0] - ba[2], ba[1] - bb[3], bb[1] - ba[3], 0);
  if (boxGap > limit) return boxGap;
  let best = Infinity;
  for (const [x, y] of [[a, b], [b, a]]) {
    for (const p of x)
      for (const ring of p)
        for (const v of ring) {
          for (const [s, t] of edges(y)) {
            best = Math.min(best, segmentDistance(v, s, t));
            if (best === 0) return 0;
          }
        }
  }
  return best;
}

export function rectPolygon([x0, y0, x1, y1]) {
  return [[[x0, y0], [x1, y0], [x1, y1], [x0, y1]]];
}

// Cuts a polyline to a rectangle; the parts inside come back as separate polylines.
export function clipPolyline(line, [x0, y0, x1, y1]) {
  const parts = [];
  let current = null;
  const clipSegment = (a, b) => {
    let t0 = 0;
    let t1 = 1;
    const dx = b[0] - a[0];
    const dy = b[1] - a[1];
    const checks = [
      [-dx, a[0] - x0],
      [dx, x1 - a[0]],
      [-dy, a[1] - y0],
      [dy, y1 - a[1]],
    ];
    for (const [p, q] of checks) {
      if (p === 0) {
        if (q < 0) return null;
      } else {
        const r = q / p;
        if (p < 0) t0 = Math.max(t0, r);
        else t1 = Math.min(t1, r);
        if (t0 > t1) return null;
      }
    }
    return [[a[0] + t0 * dx, a[1] + t0 * dy], [a[0] + t1 * dx, a[1] + t1 * dy], t0 > 0, t1 < 1];
  };
  for (let i = 1; i < line.length; i++) {
    const piece = clipSegment(line[i - 1], line[i]);
    if (!piece) {
      current = null;
      continue;
    }
    const [a, b, enters, leaves] = piece;
    if (!current || enters) {
      current = [a];
      parts.push(current);
    }
    current.push(b);
    if (leaves) current = null;
  }
  return parts.filter((p) => p.length >= 2);
}

// Douglas-Peucker on an open polyline.
export function simplifyLine(points, tolerance) {
  if (points.length <= 2) return points;
  const keep = new Uint8Array(points.length);
  keep[0] = keep[points.length - 1] = 1;
  const stack = [[0, points.length - 1]];
  while (stack.length) {
    const [first, last] = stack.pop();
    let index = -1;
    let maxDist = tolerance;
    for (let i = first + 1; i < last; i++) {
      const d = segmentDistance(points[i], points[first], points[last]);
      if (d > maxDist) {
        maxDist = d;
        index = i;
      }
    }
    if (index >= 0) {
      keep[index] = 1;
      stack.push([first, index], [index, last]);
    }
  }
  return points.filter((_, i) => keep[i]);
}

export function round(value, digits = 3) {
  const f = 10 ** digits;
  return Math.round(value * f) / f;
}

export function roundPoint([x, y], digits = 3) {
  return [round(x, digits), round(y, digits)];
}

// Rounds every vertex and drops the vertices that rounding made repeat.
export function roundMulti(multi, digits = 3) {
  return multi
    .map((p) =>
      p
        .map((ring) => {
          const out = [];
          for (const v of ring) {
            const r = roundPoint(v, digits);
            const last = out[out.length - 1];
            if (!last || last[0] !== r[0] || last[1] !== r[1]) out.push(r);
          }
          if (out.length > 1 && out[0][0] === out[out.length - 1][0] && out[0][1] === out[out.length - 1][1]) out.pop();
          return out;
        })
        .filter((ring, k) => k === 0 || ring.length >= 3),
    )
    .filter((p) => p[0].length >= 3);
}

export function flat(points) {
  return points.flatMap(([x, y]) => [x, y]);
}
