// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Reads symbols from the game-icons collection (CC BY 3.0, https://game-icons.net),
// installed by npm into tools/node_modules, and our own drawings in tools/svg/.
// As a program: `node icons.mjs OUTDIR NAME...` writes OUTDIR/NAME.svg for each name.
import { readFileSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const setFile = path.join(here, 'node_modules/@iconify-json/game-icons/icons.json');
let set = null;

// The SVG body (512 x 512 units, filled with currentColor) of an icon. Names that
// start with "own:" are drawings kept in tools/svg/.
export function iconBody(name) {
  if (name.startsWith('own:')) {
    const file = path.join(here, 'svg', name.slice(4) + '.svg');
    const text = readFileSync(file, 'utf8');
    return text.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '').replace(/<!--[\s\S]*?-->/g, '');
  }
  if (!set) set = JSON.parse(readFileSync(setFile, 'utf8'));
  const icon = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
  if (!icon) throw new Error(`no icon named ${name}`);
  if ((icon.width ?? set.width ?? 16) !== 512 || (icon.height ?? set.height ?? 16) !== 512)
    throw new Error(`icon ${name} is not 512 x 512`);
  return icon.body;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [outDir, ...names] = process.argv.slice(2);
  if (!outDir) { console.error('usage: node icons.mjs OUTDIR NAME...'); process.exit(2); }
  if (!existsSync(outDir)) mkdirSync(outDir, { recursive: true });
  for (const name of names) {
    const file = path.join(outDir, name.replace(/^own:/, '') + '.svg');
    writeFileSync(file, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">${iconBody(name)}</svg>\n`);
  }
}
