// Estimates how long the zone and map prices keep a player busy: an idle player (no taps, no
// advertisements) flies the real maps and buys, every second, the cheapest purchase that helps,
// by the game's price, flight and earning rules. Prints when each zone and map opens.
//
//   node balance.mjs [hours]        (BALANCE_VERBOSE=1 also lists every destination bought)
//
// The tunables come from assets/Config/game_incremental_config.json and
// game_airplane_config.json when those exist; until then from the assumed values below.
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const assets = join(here, '..', '..', 'assets');
const readAsset = (path) => JSON.parse(readFileSync(join(assets, path), 'utf8'));

export const assumedIncremental = {
  airPlaneStartPrice: 30,
  airPlaneValue: 25,
  airPlaneMultiply: 10,
  destinationStartPrice: 50,
  destinationValue: 75,
  destinationMultiply: 50,
  incomeStartPrice: 50,
  incomeValue: 50,
  incomeMultiply: 40,
  incomeIncreaseAmount: 0.05,
  mergeStartPrice: 100,
  mergeValue: 100,
  mergeMultiply: 50,
};
export const assumedAirPlane = {
  levelIncreaseSpeedAmount: 0.05,
  minSpeedAmount: 1,
  multiplyCapacity: 2,
  unitDistanceRevenue: 1,
  limitPerDestination: 3,
};

const configOr = (file, fallback) => {
  const path = join(assets, 'Config', file);
  return existsSync(path) ? { ...fallback, ...JSON.parse(readFileSync(path, 'utf8')), from: path } : { ...fallback, from: 'assumed' };
};
const inc = configOr('game_incremental_config.json', assumedIncremental);
const air = configOr('game_airplane_config.json', assumedAirPlane);
const table = readAsset('zones/ZonePriceData.json').mapZonePriceData;
const maps = table.map((t) => readAsset(`maps/Map${t.MapID}.json`));

// The button price rule, in 32-bit floats truncated like the game does it.
const price = (start, value, multiply, level) =>
  Math.trunc(Math.fround(Math.fround(start + value * level) + Math.fround(multiply * Math.trunc((level * (level + 1)) / 2))));

let seed = 12345;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pickInt = (n) => Math.floor(random() * n);

const state = {
  time: 0,
  coins: 0,
  currentMap: 0,
  airPlaneLevel: 0,
  destinationLevel: 1,
  incomeLevel: 0,
  mergeLevel: 0,
  zone: [0],
  planes: [],
};

const distance = (map, a, b) => {
  const [ax, ay] = maps[map].destinations[a].pin;
  const [bx, by] = maps[map].destinations[b].pin;
  return Math.hypot(ax - bx, ay - by);
};
const purchased = (map) => (map === state.currentMap ? state.destinationLevel : table[map].MaxDestinationCount);

function startFlight(plane) {
  const owned = purchased(plane.map) + 1;
  plane.type = state.destinationLevel === 1 && plane.map === state.currentMap ? 0 : pickInt(3);
  if (plane.type === 0 && plane.end !== plane.start) {
    // a loop keeps its far point
  } else {
    do plane.end = pickInt(owned);
    while (plane.end === plane.start);
  }
  const d = distance(plane.map, plane.start, plane.end);
  let x = d * 0.5;
  if (plane.level >= 1) {
    x -= x * air.levelIncreaseSpeedAmount * plane.level;
    if (x <= 2) x = 2;
  }
  plane.left = (plane.type === 0 ? 2 * x : x) / air.minSpeedAmount;
  plane.distance = d;
}

function pay(plane) {
  const p = Math.trunc(air.multiplyCapacity ** plane.level);
  let c = air.multiplyCapacity * p;
  if (plane.type === 0) c += c;
  let e = plane.distance * c * air.unitDistanceRevenue;
  for (let i = 0; i < state.incomeLevel; i++) e += inc.incomeIncreaseAmount * e;
  state.coins += Math.trunc(Math.max(e, 1));
  if (plane.type !== 0) plane.start = plane.end;
}

function addPlane(level) {
  const plane = { map: state.currentMap, level, start: 0, end: 1 };
  plane.start = pickInt(purchased(state.currentMap) + 1);
  do plane.end = pickInt(purchased(state.currentMap) + 1);
  while (plane.end === plane.start);
  state.planes.push(plane);
  startFlight(plane);
}

const mapPlanes = () => state.planes.filter((p) => p.map === state.currentMap);
function mergeableLevel() {
  const counts = new Map();
  for (const p of mapPlanes()) counts.set(p.level, (counts.get(p.level) ?? 0) + 1);
  const levels = [...counts].filter(([l, n]) => n >= 3).map(([l]) => l).sort((a, b) => a - b);
  if (!levels.length || levels.includes(9)) return -1;
  return levels[0];
}

const events = [];
const note = (what) => events.push([state.time, what, state.coins]);

function purchases() {
  const t = table[state.currentMap];
  const options = [];
  const planeCount = mapPlanes().length;
  if (planeCount < state.destinationLevel * air.limitPerDestination)
    options.push(['airplane', price(inc.airPlaneStartPrice, inc.airPlaneValue, inc.airPlaneMultiply, state.airPlaneLevel)]);
  const nextZone = t.MapZonePrices[state.zone[state.currentMap] + 1];
  const capped = nextZone && state.destinationLevel === nextZone.requiredDestinationCount;
  if (!capped && state.destinationLevel < t.MaxDestinationCount)
    options.push(['destination', price(inc.destinationStartPrice, inc.destinationValue, inc.destinationMultiply, state.destinationLevel - 1)]);
  if (capped) options.push(['zone', nextZone.ZonePrice]);
  options.push(['income', price(inc.incomeStartPrice, inc.incomeValue, inc.incomeMultiply, state.incomeLevel)]);
  if (mergeableLevel() >= 0) options.push(['merge', price(inc.mergeStartPrice, inc.mergeValue, inc.mergeMultiply, state.mergeLevel)]);
  const nextMap = table[state.currentMap + 1];
  if (nextMap && state.destinationLevel === t.MaxDestinationCount) options.push(['map', nextMap.MapPrice]);
  return options;
}

function buy() {
  // Opening the map or a zone comes first once it is affordable; otherwise the cheapest purchase.
  const options = purchases().sort((a, b) => a[1] - b[1]);
  const goal = options.find(([k]) => k === 'zone' || k === 'map');
  const [kind, cost] = goal && goal[1] <= state.coins ? goal : options.find(([k]) => k !== 'zone' && k !== 'map') ?? [];
  if (!kind || cost > state.coins) return false;
  state.coins -= cost;
  if (kind === 'airplane') {
    state.airPlaneLevel++;
    addPlane(0);
  } else if (kind === 'destination') {
    state.destinationLevel++;
    if (process.env.BALANCE_VERBOSE) note(`map ${state.currentMap} destination level ${state.destinationLevel} (${mapPlanes().length} airplanes, income ${state.incomeLevel})`);
    if (state.destinationLevel === table[state.currentMap].MaxDestinationCount) note(`map ${state.currentMap} complete`);
  } else if (kind === 'income') state.incomeLevel++;
  else if (kind === 'merge') {
    const level = mergeableLevel();
    const group = mapPlanes().filter((p) => p.level === level).slice(0, 3);
    group[0].level++;
    state.planes = state.planes.filter((p) => p !== group[1] && p !== group[2]);
    state.mergeLevel++;
  } else if (kind === 'zone') {
    state.zone[state.currentMap]++;
    note(`map ${state.currentMap} zone ${state.zone[state.currentMap]} unlocked for ${cost}`);
  } else if (kind === 'map') {
    state.currentMap++;
    state.zone[state.currentMap] = 0;
    state.airPlaneLevel = 0;
    state.destinationLevel = 1;
    state.incomeLevel = 0;
    state.mergeLevel = 0;
    addPlane(0);
    note(`map ${state.currentMap} bought for ${cost}`);
  }
  return true;
}

const clock = (s) => `${Math.floor(s / 3600)}h${String(Math.floor((s % 3600) / 60)).padStart(2, '0')}m${String(Math.floor(s % 60)).padStart(2, '0')}s`;

const hours = Number(process.argv[2] ?? 6);
addPlane(0);
const dt = 0.05;
let nextBuy = 0;
while (state.time < hours * 3600) {
  state.time += dt;
  for (const plane of state.planes) {
    plane.left -= dt;
    if (plane.left <= 0) {
      pay(plane);
      startFlight(plane);
    }
  }
  if (state.time >= nextBuy) {
    nextBuy = state.time + 1;
    while (buy());
  }
  if (state.currentMap === table.length - 1 && state.destinationLevel === table[state.currentMap].MaxDestinationCount && state.zone[state.currentMap] === table[state.currentMap].MapZonePrices.length - 1)
    break;
}
console.log(`tunables: incremental ${inc.from}, airplane ${air.from}`);
for (const [t, what, coins] of events) console.log(clock(t), what, process.env.BALANCE_VERBOSE ? `(coins ${coins})` : "");
console.log(clock(state.time), `end: map ${state.currentMap}, destination level ${state.destinationLevel}, ${state.planes.length} airplanes, income level ${state.incomeLevel}`);
