// The page in Firefox and in WebKit (Safari's engine, as on every iPad), at pixel ratios 1 and 2:
// the tap, the opening's end shown whole on the screen, and a first game's answers.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_ASSETS=assets node --test engines.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { boardReader, FACE_AT } from './board.mjs';
import { launchFirefox, launchWebKit, serve } from './browser.mjs';
import { differingPixels, FRAME, frameOf, readPpm, showsFrame, until } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const cellsOnBoard = boardReader(process.env.KWENDO_ASSETS);
const START = [556, 504];
// Large enough for the game at twice its size, crisp, below WebKit's toolbar.
const WINDOW = { width: 1400, height: 1300 };

const ENGINES = [
  { name: 'Firefox', launch: launchFirefox },
  { name: 'WebKit', launch: launchWebKit },
];

const canvasBox = page => page.evaluate(() => {
  const b = document.getElementById('canvas').getBoundingClientRect();
  return { x: b.x, y: b.y, width: b.width, height: b.height };
});

// Clicks where frame pixel (x, y) is shown.
async function clickFrame(page, [x, y]) {
  const box = await canvasBox(page);
  const scale = box.width / FRAME.width;
  await page.click(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
}

const board = async page => cellsOnBoard(await frameOf(page));

describe('the page in other engines', () => {
  let server;
  before(async () => { server = await serve(process.env.KWENDO_WEB); });
  after(() => server?.stop());

  for (const engine of ENGINES)
    for (const ratio of [1, 2])
      test(`${engine.name} at ${ratio}`, async () => {
        const page = await engine.launch(ratio, WINDOW.width, WINDOW.height);
        try {
          await page.goto(server.url);
          await until('the tap prompt', () => page.evaluate(() => document.body.dataset.state === 'waiting'), 30);
          assert.equal(await page.evaluate(() => devicePixelRatio), ratio);
          await page.click(WINDOW.width / 2, WINDOW.height / 3);
          await until('the opening', async () => {
            const frame = await frameOf(page);
            return frame && differingPixels(frame, REFERENCE.pixels) === 0;
          }, 30);
          const shown = showsFrame(await page.screenshot(), await canvasBox(page), ratio, REFERENCE.pixels);
          assert.ok(shown.right, `the screen shows the frame whole: ${JSON.stringify(shown)}`);

          // The easy level asks 0, 1, 2 first: each clicked leaves the board.
          await clickFrame(page, START);
          let last = new Map();
          const shuffled = await until('the shuffle', async () => {
            const now = await board(page);
            const settled = now.size === 16 && [...now].every(([s, c]) => last.get(s) === c) && [...now].some(([s, c]) => s !== c);
            last = now;
            return settled && now;
          }, 40, 700);
          const slotOf = new Map([...shuffled].map(([slot, cell]) => [cell, slot]));
          for (const cell of [0, 1, 2]) {
            const [x, y] = FACE_AT[slotOf.get(cell)];
            await until(`${cell} found`, async () => {
              await clickFrame(page, [x + 50, y + 50]);
              await new Promise(r => setTimeout(r, 500));
              return !new Set((await board(page)).values()).has(cell);
            }, 20, 500);
          }
          assert.equal((await board(page)).size, 13, 'the three cells found have left, the others stay');
        } finally {
          await page.close();
        }
      });
});
