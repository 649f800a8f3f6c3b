// The page on screens of every kind: after the tap and the opening the screen shows the desktop
// program's frame whole, as large as the window allows, crisp where a whole factor fills it;
// fingers land on the game pixel they touch.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_ASSETS=assets node --test viewports.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';

import { boardReader, untilFound, untilShuffled } from './board.mjs';
import { launch, serve, test, untilState } from './browser.mjs';
import { frameOf, readPpm, touchFrame, untilFrame, untilShown } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const cellsOnBoard = boardReader(process.env.KWENDO_ASSETS);
const START = [556, 504];

// Desktops, a Chromebook, tablets and phones; `touch`: the finger plays a game.
const SCREENS = [
  { name: 'desktop', width: 1400, height: 1250, ratio: 1 },
  { name: 'HiDPI desktop', width: 1400, height: 1250, ratio: 2 },
  { name: 'Chromebook', width: 1366, height: 768, ratio: 1.25 },
  { name: 'laptop at 150 %', width: 1280, height: 800, ratio: 1.5 },
  { name: 'tablet', width: 1024, height: 768, ratio: 2, mobile: true },
  { name: 'Android phone', width: 412, height: 915, ratio: 2.625, mobile: true },
  { name: 'phone, landscape', width: 844, height: 390, ratio: 3, mobile: true, touch: true },
  { name: 'phone, portrait', width: 390, height: 844, ratio: 3, mobile: true, touch: true },
];

// Where the game stands, in CSS pixels, and the size the screen gives it in its own pixels.
const canvasBox = page => page.evaluate(() => {
  const c = document.getElementById('canvas'), b = c.getBoundingClientRect();
  return { x: b.x, y: b.y, width: b.width, height: b.height, backing: [c.width, c.height] };
});

describe('the page at every size and pixel ratio', () => {
  let server, chromium;
  before(async () => {
    server = await serve(process.env.KWENDO_WEB);
    chromium = await launch(['--autoplay-policy=no-user-gesture-required']);
  }, { timeout: 60_000 });
  after(async () => {
    await chromium?.close();
    await server?.stop();
  });

  for (const screen of SCREENS) {
    test(`${screen.name}, ${screen.width} × ${screen.height} at ${screen.ratio}`, async t => {
      const page = await chromium.browser.newPage();
      t.after(() => page.close());
      await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
        isMobile: !!screen.mobile, hasTouch: !!screen.mobile });
      await page.goto(server.url);
      await untilState(page, 'waiting', 20);
      if (screen.mobile) {
        const tap = await (await page.$('#tap')).boundingBox();
        await page.touchscreen.tap(tap.x + tap.width / 2, tap.y + tap.height / 2);
      } else {
        await page.click('#tap');
      }
      await untilFrame('the opening', page, REFERENCE.pixels, 20);

      const box = await canvasBox(page);
      assert.deepEqual(box.backing, [632, 566], 'the canvas holds the frame at its own size');
      // As large as the window's limiting side allows, centred.
      const across = screen.width * screen.ratio, down = screen.height * screen.ratio;
      const fills = Math.max(box.width * screen.ratio / across, box.height * screen.ratio / down);
      assert.ok(fills >= 0.9 && fills <= 1.001, `the game fills ${(fills * 100).toFixed(1)} % of the window's limiting side`);
      assert.ok(Math.abs(box.x * 2 + box.width - screen.width) <= 1.5, 'centred across');
      assert.ok(Math.abs(box.y * 2 + box.height - screen.height) <= 1.5, 'centred down');
      // Crisp wherever a whole factor fills nine tenths of it.
      const whole = Math.floor(Math.min(across / 632, down / 566));
      const scale = Math.round(box.width * screen.ratio) / 632;
      if (whole >= 0.9 * Math.min(across / 632, down / 566)) assert.equal(scale, whole, 'a whole factor');

      await untilShown('the frame whole on the screen', page, box, screen.ratio, REFERENCE.pixels, 20);

      if (screen.touch) {
        // On the easy level 0 is asked first: touched on its face's centre, it leaves the board.
        const read = async () => cellsOnBoard(await frameOf(page));
        await touchFrame(page, START);
        const board = await untilShuffled(read, 700);
        await untilFound(0, board, at => touchFrame(page, at), read);
        assert.equal((await read()).size, 15, 'only the cell touched has left');
      }
    });
  }
});
