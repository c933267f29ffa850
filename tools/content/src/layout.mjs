// Chooses a map's destinations, cuts the country into their areas and orders them for purchase.
import { Delaunay } from 'd3-delaunay';
import polygonClipping from 'polygon-clipping';
import { boundaryDistance, fromClip, gapBetween, multiArea, pointInMulti, toClip, bbox } from './geometry.mjs';

// The `count` towns to become destinations. First the start towns and the big cities, the most
// populous first, each at least `citySpacing` from those taken; then, one at a time, the town that
// best fills the emptiest part of the country (its distance to the nearest town taken, weighted
// by a small power of its population), so the destinations spread over the whole country instead of crowding
// its conurbations, yet every big city is there.
export function selectTowns(candidates, count, startNames, { cityShare, citySpacing, fillerWeight }) {
  const byPopulation = [...candidates].sort((a, b) => b.population - a.population);
  const chosen = startNames.map((name) => {
    const town = byPopulation.find((c) => c.name === name);
    if (!town) throw new Error(`start town ${name} is not among the candidates`);
    return town;
  });
  const gap = (town) => Math.min(...chosen.map((c) => Math.hypot(c.point[0] - town.point[0], c.point[1] - town.point[1])));
  const cities = Math.round(count * cityShare);
  for (const town of byPopulation) {
    if (chosen.length >= cities) break;
    if (!chosen.includes(town) && gap(town) >= citySpacing) chosen.push(town);
  }
  while (chosen.length < count) {
    let best = null;
    let bestScore = -Infinity;
    for (const town of byPopulation) {
      if (chosen.includes(town)) continue;
      const score = gap(town) * town.population ** fillerWeight;
      if (score > bestScore) {
        bestScore = score;
        best = town;
      }
    }
    if (!best) throw new Error(`only ${chosen.length} towns to choose from, ${count} wanted`);
    chosen.push(best);
  }
  const spacing = Math.min(...chosen.map((t, i) => Math.min(...chosen.filter((_, j) => j !== i).map((c) => Math.hypot(c.point[0] - t.point[0], c.point[1] - t.point[1])))));
  return { towns: chosen, spacing };
}

// Each town's Voronoi cell cut to the country's land. Returns the areas (multipolygons) and the
// pairs of towns whose areas touch or face each other across a narrow strait.
export function cutAreas(towns, land, neighbourGap) {
  const box = bbox(land);
  const pad = 10;
  const delaunay = Delaunay.from(towns.map((t) => t.point));
  const voronoi = delaunay.voronoi([box[0] - pad, box[1] - pad, box[2] + pad, box[3] + pad]);
  const landClip = toClip(land);
  const areas = towns.map((_, i) => {
    const cell = voronoi.cellPolygon(i);
    return fromClip(polygonClipping.intersection([cell], landClip));
  });
  const neighbours = towns.map(() => new Set());
  for (let i = 0; i < towns.length; i++) {
    for (const j of delaunay.neighbors(i)) {
      if (j <= i) continue;
      if (gapBetween(areas[i], areas[j], neighbourGap) < neighbourGap) {
        neighbours[i].add(j);
        neighbours[j].add(i);
      }
    }
  }
  return { areas, neighbours };
}

// The pin stays at the town unless a simplified coast has put the town in the sea; then it moves
// to the nearest point that lies well inside the town's area.
export function placePin(point, area, margin = 0.12) {
  if (pointInMulti(point, area) && boundaryDistance(point, area) >= margin / 2) return point;
  let best = null;
  let bestDist = Infinity;
  const step = 0.03;
  for (let dy = -1.5; dy <= 1.5; dy += step) {
    for (let dx = -1.5; dx <= 1.5; dx += step) {
      const d = Math.hypot(dx, dy);
      if (d >= bestDist) continue;
      const p = [point[0] + dx, point[1] + dy];
      if (pointInMulti(p, area) && boundaryDistance(p, area) >= margin) {
        best = p;
        bestDist = d;
      }
    }
  }
  if (!best) throw new Error('no room for a pin in an area');
  return best;
}

function reachable(from, neighbours) {
  const seen = new Set([from]);
  const queue = [from];
  while (queue.length) for (const j of neighbours[queue.pop()]) if (!seen.has(j)) seen.add(j), queue.push(j);
  return seen;
}

function connected(nodes, neighbours) {
  if (nodes.size === 0) return true;
  const [first] = nodes;
  const seen = new Set([first]);
  const queue = [first];
  while (queue.length) {
    const i = queue.pop();
    for (const j of neighbours[i])
      if (nodes.has(j) && !seen.has(j)) {
        seen.add(j);
        queue.push(j);
      }
  }
  return seen.size === nodes.size;
}

// The purchase order. From the two start towns the map grows one neighbour at a time, always the
// bordering town closest to where the map began, so every purchase opens a short flight. A zone grows only
// from its own areas (each zone stays one piece) and no pick may cut the towns still to come in
// two (so the last zone is one piece as well). When a zone's growth runs into a dead end, the zone
// starts again from the next best first town.
export function orderTowns(towns, neighbours, zoneSizes, growth) {
  const n = towns.length;
  if (!neighbours[0].has(1)) throw new Error('the two start towns are not neighbours');
  if (reachable(0, neighbours).size !== n) throw new Error('the areas do not form one piece');
  const dist = (i, j) => Math.hypot(towns[i].point[0] - towns[j].point[0], towns[i].point[1] - towns[j].point[1]);
  const order = [];
  // Towns are taken by their distance from the first flight's midpoint, blended with how far
  // they lie in the map's growth direction: pure distance would make each zone a ring around the
  // ones before it, whose outer remnants end up in pieces around the coast; the blend makes the
  // zones bands that follow one another across the country.
  const origin = [(towns[0].point[0] + towns[1].point[0]) / 2, (towns[0].point[1] + towns[1].point[1]) / 2];
  const len = Math.hypot(growth.direction[0], growth.direction[1]);
  const dir = [growth.direction[0] / len, growth.direction[1] / len];
  const fromOrigin = (i) => {
    const dx = towns[i].point[0] - origin[0];
    const dy = towns[i].point[1] - origin[1];
    return (1 - growth.weight) * Math.hypot(dx, dy) + growth.weight * (dx * dir[0] + dy * dir[1]);
  };

  // Adds `size` towns to `order` as one zone, starting from `seed` (or from the owned towns when
  // the zone already holds some); false when the zone cannot be completed that way.
  const growZone = (members, size, last = false) => {
    const owned = new Set(order);
    const rest = new Set([...Array(n).keys()].filter((i) => !owned.has(i)));
    while (members.length < size) {
      let best = -1;
      let bestScore = Infinity;
      for (const i of rest) {
        if (!members.some((j) => neighbours[i].has(j))) continue;
        const remaining = new Set(rest);
        remaining.delete(i);
        // The last zone takes all that is left, which is one piece already.
        if (!last && !connected(remaining, neighbours)) continue;
        const score = fromOrigin(i);
        if (score < bestScore) {
          bestScore = score;
          best = i;
        }
      }
      if (best < 0) return false;
      members.push(best);
      order.push(best);
      owned.add(best);
      rest.delete(best);
    }
    return true;
  };

  order.push(0, 1);
  if (!growZone([0, 1], zoneSizes[0])) throw new Error('zone 0 cannot be grown');
  for (let z = 1; z < zoneSizes.length; z++) {
    const before = order.length;
    const owned = new Set(order);
    const seeds = [...Array(n).keys()]
      .filter((i) => !owned.has(i) && [...owned].some((j) => neighbours[i].has(j)))
      .filter((i) => z === zoneSizes.length - 1 || connected(new Set([...Array(n).keys()].filter((k) => !owned.has(k) && k !== i)), neighbours))
      .sort((a, b) => fromOrigin(a) - fromOrigin(b));
    let done = false;
    for (const seed of seeds) {
      order.length = before;
      order.push(seed);
      if (growZone([seed], zoneSizes[z], z === zoneSizes.length - 1)) {
        done = true;
        break;
      }
    }
    if (!done) throw new Error(`zone ${z} cannot be grown in one piece`);
  }
  if (order.length !== n) throw new Error('not every town was ordered');
  return order;
}

// A point for a zone's lock button: inside the zone, as far as it can be from the zone's edge and
// from every pin (so the button never covers a destination).
export function anchorPoint(zoneArea, pins) {
  const box = bbox(zoneArea);
  const step = Math.max(box[2] - box[0], box[3] - box[1]) / 120;
  let best = null;
  let bestScore = -Infinity;
  for (let y = box[1]; y <= box[3]; y += step) {
    for (let x = box[0]; x <= box[2]; x += step) {
      const p = [x, y];
      if (!pointInMulti(p, zoneArea)) continue;
      const pinDist = Math.min(...pins.map((q) => Math.hypot(q[0] - x, q[1] - y)));
      const score = Math.min(boundaryDistance(p, zoneArea), pinDist);
      if (score > bestScore) {
        bestScore = score;
        best = p;
      }
    }
  }
  return best;
}

export function unionAll(multis) {
  return fromClip(polygonClipping.union(...multis.map(toClip)));
}

export { multiArea };
