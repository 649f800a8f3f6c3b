// The page in Firefox and in WebKit (Safari's engine, as on every iPad), at pixel ratios 1 and 2:
// the tap, the opening's end shown whole on the screen, and a first game's answers.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_ASSETS=assets node --test engines.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';

import { boardReader, untilFound, untilShuffled } from './board.mjs';
import { launchFirefox, launchWebKit, serve, test, untilState } from './browser.mjs';
import { FRAME, frameOf, readPpm, untilFrame, untilShown } from './canvas.mjs';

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
  before(async () => { server = await serve(process.env.KWENDO_WEB); }, { timeout: 60_000 });
  after(() => server?.stop());

  for (const engine of ENGINES)
    for (const ratio of [1, 2])
      test(`${engine.name} at ${ratio}`, async t => {
        const page = await engine.launch(ratio, WINDOW.width, WINDOW.height);
        t.after(() => page.close());
        await page.goto(server.url);
        await untilState(page, 'waiting', 30);
        assert.equal(await page.evaluate(() => devicePixelRatio), ratio);
        await page.click(WINDOW.width / 2, WINDOW.height / 3);
        await untilFrame('the opening', page, REFERENCE.pixels, 30);
        // The screen follows the canvas a moment later.
        await untilShown('the frame whole on the screen', page, await canvasBox(page), ratio, REFERENCE.pixels, 20);

        // The easy level asks 0, 1, 2 first: each clicked leaves the board.
        await clickFrame(page, START);
        const shuffled = await untilShuffled(() => board(page), 700);
        for (const cell of [0, 1, 2]) await untilFound(cell, shuffled, at => clickFrame(page, at), () => board(page));
        assert.equal((await board(page)).size, 13, 'the three cells found have left, the others stay');
      }, 150);
});
