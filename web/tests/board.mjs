// The board as the canvas shows it: which cell stands in which slot, found by the cells' faces.
import { join } from 'node:path';

import { distance, readBmp, seen, until } from './canvas.mjs';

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

const described = board => `${board.size} cells read (slot:cell) ${[...board].map(([slot, cell]) => `${slot}:${cell}`).join(' ')}`;

// After Start, waits for the cells to slide to new places and stand still (two looks alike,
// `step` ms apart); the board then. `read` reads it off the page.
export function untilShuffled(read, step) {
  let last = new Map();
  return until('the shuffle', async () => {
    const now = await read();
    seen(described(now));
    const settled = now.size === 16 && [...now].every(([s, c]) => last.get(s) === c) && [...now].some(([s, c]) => s !== c);
    last = now;
    return settled && now;
  }, 40, step);
}

// Taps (`tap` at a frame pixel) the face of `cell`, where it stands on `board`, until the cell
// leaves the board (read by `read`). A tap before the game has asked its first question counts
// for nothing, and a child taps again.
export function untilFound(cell, board, tap, read) {
  const [x, y] = FACE_AT[[...board].find(([, c]) => c === cell)[0]];
  return until(`${cell} found`, async () => {
    await tap([x + 50, y + 50]);
    await new Promise(r => setTimeout(r, 500));
    const now = await read();
    seen(described(now));
    return !new Set(now.values()).has(cell);
  }, 20, 500);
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
