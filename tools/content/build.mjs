// Builds the map assets of the game from public geodata:
//   assets/maps/Map<id>.json       one file per map (layers, destinations, zones, camera)
//   assets/names/MapNames.json     the destination name table
//   assets/zones/ZonePriceData.json  the built-in zone price table
// Run with `npm run build` in this folder; see README.md.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import polygonClipping from 'polygon-clipping';
import {
  excludedPlaces,
  kmPerUnit,
  maps,
  minIslandArea,
  nameOverrides,
  neighbourGap,
  simplifyTolerance,
  townFeatureCodes,
} from './maps.config.mjs';
import { loadCities, loadWater, loadWorld, makeProjection, projectLines, projectPolygons } from './src/geodata.mjs';
import {
  bbox,
  clipPolyline,
  closeRing,
  flat,
  fromClip,
  multiArea,
  orient,
  pointInMulti,
  polygonArea,
  rectPolygon,
  round,
  roundMulti,
  roundPoint,
  simplifyLine,
  toClip,
} from './src/geometry.mjs';
import { anchorPoint, cutAreas, orderTowns, placePin, selectTowns, unionAll } from './src/layout.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const assets = join(here, '..', '..', 'assets');

export const ATTRIBUTION =
  'Country shapes, lakes and rivers: Natural Earth (naturalearthdata.com, public domain). ' +
  'Towns: GeoNames (geonames.org), licensed under CC BY 4.0.';

// The screen is 1080 x 1920: the camera shows 9/16 of its height in width.
const SCREEN_ASPECT = 1080 / 1920;
const CLOSEST_ZOOM = 7;

const simplifyRing = (ring) => {
  const line = simplifyLine(closeRing(ring), simplifyTolerance);
  return line.slice(0, line.length - 1);
};
const simplifyMulti = (multi) =>
  multi
    .map((p) => p.map(simplifyRing).filter((ring, k) => k === 0 || ring.length >= 3))
    .filter((p) => p[0].length >= 3);

const ringsOut = (multi) => orient(roundMulti(multi)).map((p) => p.map(flat));
const linesOut = (lines) => lines.map((line) => flat(line.map((v) => roundPoint(v))));

function clipToRect(multi, rect) {
  if (!multi.length) return [];
  return fromClip(polygonClipping.intersection(toClip(multi), [rectPolygon(rect).map(closeRing)]));
}

function buildMap(map, world, water) {
  const project = makeProjection(map, kmPerUnit);
  const country = world.countries.find((f) => f.id === map.isoNumeric);
  if (!country) throw new Error(`no country ${map.isoNumeric} in the world data`);

  // The country's land, without the islets too small to hold a readable shape.
  let land = projectPolygons(country.geometry, project).filter((p) => polygonArea(p) >= minIslandArea);
  land = fromClip(polygonClipping.union(toClip(land)));
  const [x0, y0, x1, y1] = bbox(land);
  const centre = [(x0 + x1) / 2, (y0 + y1) / 2];
  const shift = ([x, y]) => [x - centre[0], y - centre[1]];
  const shiftMulti = (multi) => multi.map((p) => p.map((ring) => ring.map(shift)));
  land = shiftMulti(land);
  const bounds = bbox(land);

  // Camera: the farthest zoom shows the whole country; the pan target may reach any part of it.
  const halfHeight = (bounds[3] - bounds[1]) / 2;
  const halfWidth = (bounds[2] - bounds[0]) / 2;
  const zoomOutMax = Math.ceil(Math.max(halfHeight, halfWidth / SCREEN_ASPECT) * 1.08);
  // The sea and the neighbours reach as far as the camera can ever look.
  const reach = [zoomOutMax * SCREEN_ASPECT + 1, zoomOutMax + 1];
  const view = [bounds[0] - reach[0], bounds[1] - reach[1], bounds[2] + reach[0], bounds[3] + reach[1]];

  // Destinations.
  const candidates = loadCities(map.geonamesCountry)
    .filter((c) => townFeatureCodes.has(c.featureCode) && !excludedPlaces.has(c.name) && c.population >= map.selection.minPopulation)
    .map((c) => ({ name: displayName(c.name), population: c.population, point: shift(project(c.loc.coordinates)) }))
    .filter((c) => pointInMulti(c.point, land) || nearLand(c.point, land));
  // A town on a far island would make an area that no flight can reach from its neighbours' land
  // by a short hop; such towns give way to the next ones and their island joins a nearer area.
  let pool = candidates;
  let towns, spacing, areas, neighbours;
  for (;;) {
    ({ towns, spacing } = selectTowns(pool, map.destinationCount, map.start, {
      ...map.selection,
      citySpacing: map.selection.citySpacingKm / kmPerUnit,
    }));
    ({ areas, neighbours } = cutAreas(towns, land, neighbourGap));
    const cutOff = towns.filter((_, i) => !reachableFrom(0, neighbours).has(i));
    if (!cutOff.length) break;
    console.log(`${map.name}: leaving out ${cutOff.map((t) => t.name).join(', ')} (no near neighbour)`);
    pool = pool.filter((c) => !cutOff.includes(c));
  }
  areas.forEach((a, i) => {
    if (!a.length) throw new Error(`${towns[i].name} has no land of its own`);
  });
  const zoneSizes = [
    map.requiredCounts[0] + 1,
    ...map.requiredCounts.slice(1).map((r, k) => r - map.requiredCounts[k]),
    map.destinationCount - 1 - map.requiredCounts[map.requiredCounts.length - 1],
  ];
  const order = orderTowns(towns, neighbours, zoneSizes, map.growth);
  const zoneOf = [];
  zoneSizes.forEach((size, z) => {
    for (let k = 0; k < size; k++) zoneOf.push(z);
  });

  const destinations = order.map((t, index) => {
    const area = roundMulti(areas[t]);
    return {
      index,
      name: towns[t].name,
      population: towns[t].population,
      zone: zoneOf[index],
      pin: roundPoint(placePin(towns[t].point, area)),
      area,
    };
  });
  const pins = destinations.map((d) => d.pin);
  const seen = new Set();
  for (const d of destinations) {
    if (seen.has(d.name)) throw new Error(`${map.name}: two destinations are called ${d.name}`);
    seen.add(d.name);
  }

  const zones = zoneSizes.map((_, z) => {
    const members = destinations.filter((d) => d.zone === z);
    const outline = roundMulti(unionAll(members.map((d) => d.area)));
    // The first zone's anchor is where a newly bought map opens: between its two free destinations.
    const anchor =
      z === 0 ? roundPoint([(pins[0][0] + pins[1][0]) / 2, (pins[0][1] + pins[1][1]) / 2]) : roundPoint(anchorPoint(outline, pins));
    return { index: z, destinations: members.map((d) => d.index), outline, anchor };
  });

  // Static layers.
  const neighboursLand = [];
  for (const f of world.countries) {
    if (f.id === map.isoNumeric) continue;
    const shape = shiftMulti(projectPolygons(f.geometry, project));
    const shapeBox = bbox(shape);
    if (shapeBox[0] > view[2] || shapeBox[2] < view[0] || shapeBox[1] > view[3] || shapeBox[3] < view[1]) continue;
    const clipped = clipToRect(shape, view).filter((p) => polygonArea(p) >= minIslandArea);
    neighboursLand.push(...clipped);
  }
  const borders = projectLines(world.borders, project)
    .map((line) => line.map(shift))
    .flatMap((line) => clipPolyline(line, view));
  const outlines = land.flatMap((p) => p.map((ring) => closeRing(ring)));
  const lakes = water.lakes
    .flatMap((f) => clipToRect(shiftMulti(projectPolygons(f.geometry, project)), view))
    .filter((p) => polygonArea(p) >= minIslandArea / 4);
  const rivers = water.rivers
    .flatMap((f) => projectLines(f.geometry, project))
    .map((line) => line.map(shift))
    .flatMap((line) => clipPolyline(line, view))
    .map((line) => simplifyLine(line, simplifyTolerance));

  const layers = [
    { layer: 'ocean', polygons: ringsOut([rectPolygon(view)]) },
    { layer: 'landsGrey', polygons: ringsOut(neighboursLand) },
    { layer: 'lakes', polygons: ringsOut(simplifyMulti(lakes)), polylines: linesOut(rivers) },
    { layer: 'boarders', polylines: linesOut(borders) },
    { layer: 'outlines', polylines: linesOut(outlines) },
  ];

  const start = zones[0].anchor;
  const content = {
    format: 1,
    mapID: map.mapID,
    name: map.name,
    attribution: ATTRIBUTION,
    kmPerUnit,
    bounds: { min: roundPoint([bounds[0], bounds[1]]), max: roundPoint([bounds[2], bounds[3]]) },
    camera: {
      panMin: roundPoint([bounds[0], bounds[1]]),
      panMax: roundPoint([bounds[2], bounds[3]]),
      zoomOutMin: CLOSEST_ZOOM,
      zoomOutMax,
      start,
      startZoom: 10,
    },
    layers,
    destinations: destinations.map((d) => ({
      index: d.index,
      name: d.name,
      zone: d.zone,
      pin: d.pin,
      area: ringsOut(d.area),
    })),
    zones: zones.map((z) => ({ index: z.index, destinations: z.destinations, anchor: z.anchor, outline: ringsOut(z.outline) })),
  };
  const report = {
    map: map.name,
    spacingKm: round(spacing * kmPerUnit, 1),
    size: [round(bounds[2] - bounds[0], 1), round(bounds[3] - bounds[1], 1)],
    zoomOutMax,
    firstFlight: round(Math.hypot(pins[0][0] - pins[1][0], pins[0][1] - pins[1][1]), 2),
    zones: zones.map((z) => z.destinations.length),
    landArea: round(multiArea(land), 1),
  };
  return { content, report, destinations };
}

// Labels are small: the everyday short form of a name, without a river or region in brackets.
function displayName(name) {
  return nameOverrides[name] ?? name.replace(/\s*\([^)]*\)$/, '');
}

function reachableFrom(from, neighbours) {
  const seen = new Set([from]);
  const queue = [from];
  while (queue.length) for (const j of neighbours[queue.pop()]) if (!seen.has(j)) seen.add(j), queue.push(j);
  return seen;
}

function nearLand(point, land) {
  // Coastal towns that a simplified coast leaves just offshore still belong to the country.
  const [x, y] = point;
  return [[0.1, 0], [-0.1, 0], [0, 0.1], [0, -0.1]].some(([dx, dy]) => pointInMulti([x + dx, y + dy], land));
}

// Every number on one line per small array keeps the files diffable without bloating them.
function stringify(value) {
  return JSON.stringify(value, null, 1).replace(/\[\s+([-\d.,\s]+?)\s+\]/g, (_, inner) => `[${inner.replace(/\s+/g, '')}]`);
}

function write(path, value) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, stringify(value) + '\n');
  return path;
}

export function main() {
  const world = loadWorld(1.5);
  const water = loadWater();
  const names = { _allMapNames: [] };
  const prices = { mapZonePriceData: [] };
  for (const map of maps) {
    const { content, report } = buildMap(map, world, water);
    const file = write(join(assets, 'maps', `Map${map.mapID}.json`), content);
    console.log(file, JSON.stringify(report));
    names._allMapNames.push({
      MapID: map.mapID,
      _mapNames: content.destinations.map((d) => ({ DestinationID: d.index, StateName: d.name })),
    });
    prices.mapZonePriceData.push({
      MapID: map.mapID,
      MapPrice: map.mapPrice,
      MaxDestinationCount: map.destinationCount - 1,
      MapZonePrices: map.zonePrices.map((price, z) => ({
        ZoneID: z,
        ZonePrice: price,
        requiredDestinationCount: z === 0 ? 0 : map.requiredCounts[z - 1],
      })),
    });
  }
  console.log(write(join(assets, 'names', 'MapNames.json'), names));
  console.log(write(join(assets, 'zones', 'ZonePriceData.json'), prices));
}

main();
