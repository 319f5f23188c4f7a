// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Writes the SVG sources of every picture into OUTDIR:
// card-N.svg (330 x 430), icon.svg (64 x 64), portrait.svg, about.svg.
// Usage: node compose.mjs OUTDIR
import { writeFileSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { iconBody } from './icons.mjs';
import { CARDS, INK } from './deck.mjs';

const outDir = process.argv[2];
if (!outDir) { console.error('usage: node compose.mjs OUTDIR'); process.exit(2); }
mkdirSync(outDir, { recursive: true });

const W = 330, H = 430;
const CX = 165, CY = 192, R = 114, SYMBOL = 186;
const BURGUNDY = '#6b1d29', BURGUNDY_DARK = '#4e131c', GOLD = '#b8913f', GOLD_LIGHT = '#dcc07a';
const PAPER = '#f4e7c9', PAPER_EDGE = '#e6d1a6';
const SERIF = "'PT Serif', serif";

const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');

// A small gold ornament: a diamond between two dots, centred at (x, y).
function corner(x, y, sx, sy) {
  return `<g transform="translate(${x} ${y}) scale(${sx} ${sy})" fill="${GOLD}">
    <path d="M0 -7L4 0L0 7L-4 0Z" transform="rotate(-45)"/>
    <path d="M8 0Q14 -3 22 0Q14 3 8 0Z"/><path d="M0 8Q-3 14 0 22Q3 14 0 8Z"/>
    <circle cx="9" cy="9" r="1.8"/>
  </g>`;
}

function symbol(a, shadow) {
  const s = a.s ?? SYMBOL, x = a.x ?? CX, y = a.y ?? CY;
  const k = s / 512;
  let inner = '';
  if (a.rot) inner += ` rotate(${a.rot} 256 256)`;
  if (a.flip) inner += ' translate(512 0) scale(-1 1)';
  const dx = shadow ? 3 : 0, dy = shadow ? 4 : 0;
  const colour = shadow ? '#5b4124' : (a.c ?? INK);
  return `<g transform="translate(${(x - s / 2 + dx).toFixed(2)} ${(y - s / 2 + dy).toFixed(2)}) scale(${k.toFixed(5)})${inner}" color="${colour}" fill="${colour}">${iconBody(a.i)}</g>`;
}

function card({ n, name, art }) {
  const ribbonY = 330, ribbonH = 44;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
  <defs>
    <radialGradient id="paper" cx="50%" cy="45%" r="70%">
      <stop offset="0" stop-color="${PAPER}"/><stop offset="1" stop-color="${PAPER_EDGE}"/>
    </radialGradient>
    <radialGradient id="medal" cx="46%" cy="40%" r="62%">
      <stop offset="0" stop-color="#fdf8ea"/><stop offset="0.7" stop-color="#f6ead0"/><stop offset="1" stop-color="#eadab2"/>
    </radialGradient>
    <linearGradient id="ribbon" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f3e3b8"/><stop offset="1" stop-color="#e2c88c"/>
    </linearGradient>
    <filter id="soft" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="3.2"/></filter>
  </defs>
  <rect width="${W}" height="${H}" fill="url(#paper)"/>
  <!-- frame: a burgundy band between hairlines, a gold line inside -->
  <rect x="5.5" y="5.5" width="${W - 11}" height="${H - 11}" rx="6" fill="none" stroke="${BURGUNDY}" stroke-width="1.2"/>
  <rect x="14" y="14" width="${W - 28}" height="${H - 28}" rx="3" fill="none" stroke="${BURGUNDY}" stroke-width="9"/>
  <rect x="14" y="14" width="${W - 28}" height="${H - 28}" rx="3" fill="none" stroke="${GOLD_LIGHT}" stroke-width="0.9" opacity="0.8"/>
  <rect x="25" y="25" width="${W - 50}" height="${H - 50}" fill="none" stroke="${GOLD}" stroke-width="1.6"/>
  ${corner(33, 33, 1, 1)}${corner(W - 33, 33, -1, 1)}${corner(33, H - 33, 1, -1)}${corner(W - 33, H - 33, -1, -1)}
  <!-- medallion -->
  <circle cx="${CX}" cy="${CY + 3}" r="${R + 1}" fill="#bfa577" opacity="0.35" filter="url(#soft)"/>
  <circle cx="${CX}" cy="${CY}" r="${R}" fill="url(#medal)" stroke="${GOLD}" stroke-width="2.2"/>
  <circle cx="${CX}" cy="${CY}" r="${R - 6}" fill="none" stroke="${BURGUNDY}" stroke-width="0.8" opacity="0.45"/>
  <!-- symbol with its shadow -->
  <g opacity="0.30" filter="url(#soft)">${art.map((a) => symbol(a, true)).join('')}</g>
  ${art.map((a) => symbol(a, false)).join('\n  ')}
  <!-- number -->
  <circle cx="${CX}" cy="40" r="27" fill="url(#paper)"/>
  <circle cx="${CX}" cy="40" r="23.5" fill="${BURGUNDY}" stroke="${GOLD}" stroke-width="2"/>
  <circle cx="${CX}" cy="40" r="20" fill="none" stroke="${GOLD_LIGHT}" stroke-width="0.8"/>
  <text x="${CX}" y="${n > 9 ? 48 : 49}" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="${n > 9 ? 23 : 26}" fill="#f7ecd2">${n}</text>
  <!-- ribbon with the name -->
  <path d="M24 ${ribbonY + 10}H54V${ribbonY + ribbonH + 10}H24L35 ${ribbonY + ribbonH / 2 + 10}Z" fill="#cdb077" stroke="${BURGUNDY}" stroke-width="1.4" stroke-linejoin="round"/>
  <path d="M${W - 24} ${ribbonY + 10}H${W - 54}V${ribbonY + ribbonH + 10}H${W - 24}L${W - 35} ${ribbonY + ribbonH / 2 + 10}Z" fill="#cdb077" stroke="${BURGUNDY}" stroke-width="1.4" stroke-linejoin="round"/>
  <path d="M44 ${ribbonY + ribbonH}L54 ${ribbonY + ribbonH + 10}V${ribbonY + ribbonH}ZM${W - 44} ${ribbonY + ribbonH}L${W - 54} ${ribbonY + ribbonH + 10}V${ribbonY + ribbonH}Z" fill="${BURGUNDY_DARK}"/>
  <path d="M44 ${ribbonY}Q${CX} ${ribbonY - 7} ${W - 44} ${ribbonY}V${ribbonY + ribbonH}Q${CX} ${ribbonY + ribbonH - 7} 44 ${ribbonY + ribbonH}Z" fill="url(#ribbon)" stroke="${BURGUNDY}" stroke-width="1.6"/>
  <path d="M50 ${ribbonY + 4}Q${CX} ${ribbonY - 3} ${W - 50} ${ribbonY + 4}M50 ${ribbonY + ribbonH - 4}Q${CX} ${ribbonY + ribbonH - 11} ${W - 50} ${ribbonY + ribbonH - 4}" fill="none" stroke="${GOLD}" stroke-width="0.9"/>
  <text x="${CX}" y="${ribbonY + 29}" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="24" fill="#3a1218">${esc(name)}</text>
  <!-- ornament under the ribbon -->
  <g fill="${GOLD}"><path d="M${CX} ${H - 44}l5 5l-5 5l-5 -5z"/><path d="M${CX - 12} ${H - 39}q-14 -4 -30 0q16 4 30 0zM${CX + 12} ${H - 39}q14 -4 30 0q-16 4 -30 0z"/></g>
</svg>
`;
}

const only = process.env.CARDS ? process.env.CARDS.split(',').map(Number) : null;
for (const c of CARDS) {
  if (only && !only.includes(c.n)) continue;
  writeFileSync(path.join(outDir, `card-${c.n}.svg`), card(c));
}

// The picture for the page about the program: five cards fanned out on green cloth.
// It refers to the rendered cards card-N.png beside it.
// Drawn from the outside in, so that the middle card lies on top.
const FAN = [[24, -34], [16, 34], [33, -17], [32, 17], [31, 0]];
function about() {
  const w = 250, h = 374, cw = 112, ch = Math.round(cw * H / W);
  const px = w / 2, py = 226, pivot = py + 110;
  const cards = FAN.map(([n, angle]) => `<g transform="rotate(${angle} ${px} ${pivot})">
      <rect x="${px - cw / 2 + 2}" y="${py - ch + 4}" width="${cw}" height="${ch}" rx="4" fill="#000" opacity="0.45" filter="url(#blur)"/>
      <image href="card-${n}.png" x="${px - cw / 2}" y="${py - ch}" width="${cw}" height="${ch}"/>
    </g>`).join('\n    ');
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">
  <defs>
    <radialGradient id="cloth" cx="50%" cy="42%" r="75%">
      <stop offset="0" stop-color="#2f6145"/><stop offset="0.6" stop-color="#1f4331"/><stop offset="1" stop-color="#10261b"/>
    </radialGradient>
    <filter id="blur" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="3"/></filter>
  </defs>
  <rect width="${w}" height="${h}" fill="url(#cloth)"/>
  <rect x="7.5" y="7.5" width="${w - 15}" height="${h - 15}" fill="none" stroke="${GOLD}" stroke-width="1.2" opacity="0.8"/>
  <rect x="11.5" y="11.5" width="${w - 23}" height="${h - 23}" fill="none" stroke="${GOLD}" stroke-width="0.6" opacity="0.6"/>
  ${cards}
  <text x="${w / 2}" y="${h - 66}" text-anchor="middle" font-family="${SERIF}" font-weight="bold" font-size="30" fill="${GOLD_LIGHT}">Ториваль</text>
  <g fill="${GOLD}"><path d="M${w / 2} ${h - 52}l5 5l-5 5l-5 -5z"/><path d="M${w / 2 - 12} ${h - 47}q-20 -5 -44 0q24 5 44 0zM${w / 2 + 12} ${h - 47}q20 -5 44 0q-24 5 -44 0z"/></g>
  <text x="${w / 2}" y="${h - 22}" text-anchor="middle" font-family="${SERIF}" font-style="italic" font-size="13" fill="${GOLD_LIGHT}" opacity="0.9">Аделаида Мария Ториваль, 1791–1859</text>
</svg>
`;
}
if (!only) writeFileSync(path.join(outDir, 'about.svg'), about());
