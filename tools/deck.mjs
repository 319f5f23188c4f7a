// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The deck: number, name and the symbols drawn on each card.
// A symbol is { i: icon name, x, y: centre, s: size in px, c: colour, flip, rot }.
// Missing x, y, s take the centre of the medallion and the full symbol size.
export const INK = '#2b2230';
export const RED = '#9c1c2b';
export const GOLD = '#a8740f';
export const MOON = '#4a6689';
export const GREEN = '#2d5a39';
export const RUSSET = '#8a4420';
export const BROWN = '#4a3024';
export const NAVY = '#283a66';

export const CARDS = [
  [1, 'Всадник', [{ i: 'cavalry' }]],
  [2, 'Клевер', [{ i: 'shamrock', c: GREEN }]],
  [3, 'Корабль', [{ i: 'shooner-sailboat' }]],
  [4, 'Дом', [{ i: 'family-house' }]],
  [5, 'Дерево', [{ i: 'oak', c: GREEN }]],
  [6, 'Тучи', [{ i: 'raining', c: '#3a3f4f' }]],
  [7, 'Змея', [{ i: 'snake', c: GREEN }]],
  [8, 'Гроб', [{ i: 'coffin' }]],
  [9, 'Букет', [
    { i: 'own:posy', y: 214, s: 190, c: GOLD },
    { i: 'oak-leaf', x: 104, y: 156, s: 70, rot: -60, c: GREEN },
    { i: 'oak-leaf', x: 226, y: 156, s: 70, rot: 60, flip: true, c: GREEN },
    { i: 'rose', x: 122, y: 176, s: 74, c: RED },
    { i: 'rose', x: 208, y: 176, s: 74, flip: true, c: RED },
    { i: 'rose', x: 140, y: 128, s: 74, c: RED },
    { i: 'rose', x: 190, y: 128, s: 74, flip: true, c: RED },
    { i: 'rose', x: 165, y: 168, s: 84, c: RED },
  ]],
  [10, 'Коса', [{ i: 'scythe' }]],
  [11, 'Метла', [{ i: 'broom', c: BROWN }]],
  [12, 'Совы (Птицы)', [
    { i: 'owl', x: 124, y: 206, s: 128 },
    { i: 'owl', x: 202, y: 190, s: 150, flip: true },
  ]],
  [13, 'Ребенок', [{ i: 'baby-face' }]],
  [14, 'Лиса', [{ i: 'fox', c: RUSSET }]],
  [15, 'Медведь', [{ i: 'polar-bear', c: BROWN }]],
  [16, 'Звёзды', [{ i: 'sparkles', c: NAVY }]],
  [17, 'Аист', [{ i: 'heron' }]],
  [18, 'Собака', [{ i: 'sitting-dog' }]],
  [19, 'Башня', [{ i: 'stone-tower' }]],
  [20, 'Сад (Парк)', [
    { i: 'fruit-tree', x: 116, y: 166, s: 116, c: GREEN },
    { i: 'fruit-tree', x: 214, y: 166, s: 116, flip: true, c: GREEN },
    { i: 'water-fountain', x: 165, y: 230, s: 106 },
  ]],
  [21, 'Гора', [{ i: 'peaks' }]],
  [22, 'Развилка', [{ i: 'own:fork', s: 196 }]],
  [23, 'Крысы', [
    { i: 'rat', x: 122, y: 210, s: 140 },
    { i: 'rat', x: 206, y: 190, s: 170, flip: true },
  ]],
  [24, 'Сердце', [{ i: 'hearts', c: RED }]],
  [25, 'Кольцо', [{ i: 'diamond-ring', c: GOLD }]],
  [26, 'Книга', [{ i: 'open-book' }]],
  [27, 'Письмо', [{ i: 'own:letter' }, { i: 'own:seal', x: 166, y: 201, s: 56, c: RED }]],
  [28, 'Мужчина', [{ i: 'own:gentleman', s: 226 }]],
  [29, 'Женщина', [{ i: 'own:lady', s: 226 }]],
  [30, 'Лилии', [{ i: 'own:lilies', s: 204, c: GREEN }]],
  [31, 'Солнце', [{ i: 'heraldic-sun', s: 214, c: GOLD }]],
  [32, 'Луна', [{ i: 'own:moon', s: 196, c: MOON }]],
  [33, 'Ключ', [{ i: 'skeleton-key' }]],
  [34, 'Рыбы', [{ i: 'double-fish', c: NAVY }]],
  [35, 'Якорь', [{ i: 'anchor' }]],
  [36, 'Крест', [{ i: 'own:cross' }]],
].map(([n, name, art]) => ({ n, name, art }));
