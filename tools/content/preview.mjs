// Draws a map asset as an SVG picture, to look at what the build made:
//   node preview.mjs ../../assets/maps/Map0.json out.svg [dark]    (PREVIEW_ZONES=1: a hue per zone)
import { readFileSync, writeFileSync } from 'node:fs';

const [, , input, output, mode] = process.argv;
if (!input || !output) {
  console.error('usage: node preview.mjs MAP.json OUT.svg [light|dark]');
  process.exit(1);
}
const map = JSON.parse(readFileSync(input, 'utf8'));
const palette = JSON.parse(readFileSync(new URL('../../assets/palettes/MapColors.json', import.meta.url), 'utf8'));
const prefix = mode === 'dark' ? '_night_' : '_sun_';
const colour = (key, fallback) => palette[`${prefix}${key}`] ?? fallback;

const ocean = map.layers.find((l) => l.layer === 'ocean').polygons[0][0];
const xs = ocean.filter((_, i) => i % 2 === 0);
const ys = ocean.filter((_, i) => i % 2 === 1);
const [minX, maxX, minY, maxY] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
const scale = 1920 / (maxY - minY);
const px = (x) => ((x - minX) * scale).toFixed(1);
const py = (y) => ((maxY - y) * scale).toFixed(1);
const ringPath = (flat) => {
  let d = '';
  for (let i = 0; i < flat.length; i += 2) d += `${i ? 'L' : 'M'}${px(flat[i])},${py(flat[i + 1])}`;
  return d + 'Z';
};
const linePath = (flat) => {
  let d = '';
  for (let i = 0; i < flat.length; i += 2) d += `${i ? 'L' : 'M'}${px(flat[i])},${py(flat[i + 1])}`;
  return d;
};
const polys = (polygons, fill, extra = '') =>
  `<path fill-rule="evenodd" fill="${fill}" ${extra} d="${polygons.map((p) => p.map(ringPath).join('')).join('')}"/>`;
const lines = (polylines, stroke, width) =>
  `<path fill="none" stroke="${stroke}" stroke-width="${width}" stroke-linejoin="round" d="${polylines.map(linePath).join('')}"/>`;

const layerColour = {
  ocean: colour('oceanColor', '#9cc'),
  landsGrey: colour('landsGrey', '#ccc'),
  lakes: colour('lakesColor', '#9cc'),
  boarders: colour('boardersColor', '#888'),
  outlines: colour('outlineColor', '#555'),
};
const hex = (c) => (c.length === 9 ? c.slice(0, 7) : c);
const alpha = (c) => (c.length === 9 ? (parseInt(c.slice(7), 16) / 255).toFixed(2) : '1');
const out = [];
out.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${px(maxX)}" height="1920">`);
for (const layer of map.layers.filter((l) => l.layer === 'ocean' || l.layer === 'landsGrey'))
  out.push(polys(layer.polygons, hex(layerColour[layer.layer])));
// As a new player sees the map: destinations 0 and 1 bought, zones 1 and up locked. With
// PREVIEW_ZONES=1 each zone gets a hue of its own instead, to check the zones' shapes.
const owned = new Set([0, 1]);
const zoneHue = ['#e8d5a0', '#a8d8a0', '#a0b8e8'];
const showZones = Boolean(process.env.PREVIEW_ZONES);
for (const d of map.destinations) {
  const fill = owned.has(d.index) ? colour('destinationUnlockColor', '#fc6') : showZones ? zoneHue[d.zone % 3] : colour('destinationLockColor', '#eee');
  out.push(polys(d.area, hex(fill), `stroke="${hex(colour('outlineColor', '#fff'))}" stroke-opacity="0.35" stroke-width="1.5"`));
}
for (const layer of map.layers.filter((l) => l.layer === 'lakes')) {
  if (layer.polygons) out.push(polys(layer.polygons, hex(layerColour.lakes)));
  if (layer.polylines) out.push(lines(layer.polylines, hex(layerColour.lakes), 2));
}
for (const layer of map.layers.filter((l) => l.layer === 'boarders' || l.layer === 'outlines'))
  out.push(lines(layer.polylines, hex(layerColour[layer.layer]), layer.layer === 'outlines' ? 3 : 2));
for (const z of map.zones) {
  if (!showZones && z.index > 0) {
    const lock = colour('zoneLockColor', '#8888');
    out.push(polys(z.outline, hex(lock), `fill-opacity="${alpha(lock)}"`));
  }
  out.push(polys(z.outline, 'none', `stroke="#c33" stroke-width="${showZones ? 4 : 0}"`));
  const [ax, ay] = z.anchor;
  out.push(`<rect x="${px(ax) - 18}" y="${py(ay) - 14}" width="36" height="28" fill="#c33"/>`);
  out.push(`<text x="${px(ax)}" y="${py(ay) + 7}" font-size="20" text-anchor="middle" fill="#fff" font-family="sans-serif">Z${z.index}</text>`);
}
for (const d of map.destinations) {
  const [x, y] = d.pin;
  out.push(`<circle cx="${px(x)}" cy="${py(y)}" r="7" fill="#222"/>`);
  out.push(
    `<text x="${px(x)}" y="${py(y) - 11}" font-size="17" text-anchor="middle" fill="${hex(colour('TextColor', '#222'))}" font-family="sans-serif">${d.index} ${d.name}</text>`,
  );
}
const [cx0, cy0] = map.camera.panMin;
const [cx1, cy1] = map.camera.panMax;
out.push(`<rect x="${px(cx0)}" y="${py(cy1)}" width="${px(cx1) - px(cx0)}" height="${py(cy0) - py(cy1)}" fill="none" stroke="#33c" stroke-dasharray="8 6" stroke-width="2"/>`);
out.push('</svg>');
writeFileSync(output, out.join('\n'));
