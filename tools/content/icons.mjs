// Copies the game's icons out of the Tabler icon set into assets/sprites/icons/, one SVG per icon
// under the game's own name, drawn in white so that the game tints them, with the set's licence
// beside them. Run with `npm run icons` in this folder; see README.md.
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { icons } from './icons.config.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const set = join(here, 'node_modules', '@tabler', 'icons');
const out = join(here, '..', '..', 'assets', 'sprites', 'icons');
const version = JSON.parse(readFileSync(join(set, 'package.json'), 'utf8')).version;

// White instead of the page's text colour (the game's SVG reader knows no currentColor), without the
// web page's class names, and with the invisible sizing rectangle left out.
const forGame = (svg) =>
  svg
    .replaceAll('currentColor', '#ffffff')
    .replace(/\s*class="[^"]*"/g, '')
    .replace(/\s*<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*\/>/g, '')
    .replace(/\n\s*/g, ' ')
    .replace(/>\s+</g, '><')
    .trim() + '\n';

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const names = Object.keys(icons).sort();
for (const name of names) {
  const source = icons[name];
  writeFileSync(join(out, `${name}.svg`), forGame(readFileSync(join(set, 'icons', `${source}.svg`), 'utf8')));
}
writeFileSync(join(out, 'LICENSE-tabler-icons.txt'), readFileSync(join(set, 'LICENSE'), 'utf8'));
const table = names.map((name) => `| \`icons/${name}\` | ${icons[name]} |`).join('\n');
writeFileSync(
  join(out, 'README.md'),
  `# Icons\n\nFrom Tabler Icons ${version} (MIT, see LICENSE-tabler-icons.txt), written by` +
    ' `tools/content/icons.mjs` from `icons.config.mjs`: white, for the game to tint. A sprite name is' +
    ' the file name without `.svg` under `assets/sprites/`.\n\n| sprite | Tabler icon |\n|---|---|\n' +
    table +
    '\n',
);
console.log(`${names.length} icons from Tabler Icons ${version} written to ${out}`);
