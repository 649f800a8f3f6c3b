// The board as the canvas shows it: which cell stands in which slot, found by the cells' faces.
import { join } from 'node:path';

import { distance, readBmp } from './canvas.mjs';

// Where each slot's face stands in the frame; slots are 108 pixels apart.
export const SLOT_SPACING = 108;
export const FACE_AT = Array.from({ length: 16 }, (_, s) => [32 + SLOT_SPACING * (s % 4), 93 + SLOT_SPACING * Math.floor(s / 4)]);

// Slot -> cell, read with the faces of the game's own pictures (orange, or yellow under the
// pointer, a pixel up and left).
export function boardReader(assets) {
  const face = prefix => Array.from({ length: 16 },
    (_, n) => readBmp(join(assets, 'pictures', `Image_${prefix}${String(n).padStart(2, '0')}.bmp`)));
  const normal = face('ZB'), lit = face('ZA');
  return frame => {
    const board = new Map();
    FACE_AT.forEach(([x, y], slot) => {
      for (let n = 0; n < 16; ++n)
        if (distance(frame, normal[n], x, y) < 2 || distance(frame, lit[n], x, y, 1) < 2) board.set(slot, n);
    });
    return board;
  };
}

// The slide steps that take the cells from one board to the other: two pixels a step along
// each cell's longer way.
export function slideSteps(before, after) {
  const slotOf = board => new Map([...board].map(([slot, cell]) => [cell, slot]));
  const from = slotOf(before), to = slotOf(after);
  let steps = 0;
  for (const [cell, a] of from) {
    const b = to.get(cell);
    const across = Math.abs((a % 4) - (b % 4)), down = Math.abs(Math.floor(a / 4) - Math.floor(b / 4));
    steps += Math.max(across, down) * SLOT_SPACING / 2;
  }
  return steps;
}
