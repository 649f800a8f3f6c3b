// The page before its program has arrived: the closed curtains from a still picture at once, in
// the place and size of the canvas, which then takes over without a visible change; a tap that
// comes before the program is kept for it.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_CLOSED=closed.ppm node --test still.test.mjs
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { servedChromium } from './browser.mjs';
import { differingPixels, frameOf, meanDifference, readPpm, showsFrame, shownPart, until } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const CLOSED = readPpm(process.env.KWENDO_CLOSED);
const SCREEN = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const state = page => page.evaluate(() => document.body.dataset.state);
const stageBox = page => page.evaluate(() => {
  const b = document.getElementById('stage').getBoundingClientRect();
  return { x: b.x, y: b.y, width: b.width, height: b.height };
});

// The page on a first visit, with its program's requests held back until `release` is called.
async function pageWithoutProgram(chromium, url) {
  const page = await (await chromium.browser.createBrowserContext()).newPage();
  await page.setViewport(SCREEN);
  await page.setRequestInterception(true);
  const held = [];
  let holding = true;
  page.on('request', request => {
    if (holding && request.url().endsWith('.wasm')) held.push(request);
    else request.continue();
  });
  await page.goto(url, { waitUntil: 'load' });
  return { page, held, release: () => { holding = false; for (const r of held) r.continue(); } };
}

// The screen without the tap prompt over the game.
async function screenUnderPrompt(page) {
  await page.evaluate(() => { document.getElementById('tap').style.visibility = 'hidden'; });
  try {
    return await page.screenshot();
  } finally {
    await page.evaluate(() => { document.getElementById('tap').style.visibility = ''; });
  }
}

describe('before the program has arrived', () => {
  const suite = servedChromium();

  test('the closed curtains and the prompt are there, and the canvas takes over in their place', async () => {
    const { page, held, release } = await pageWithoutProgram(suite.chromium, suite.server.url);
    try {
      assert.ok(held.length > 0, 'the program was asked for and is held back');
      assert.equal(await page.$eval('#tap-words', e => e.textContent), 'Antippen zum Spielen');
      const box = await stageBox(page);
      const still = await screenUnderPrompt(page);
      const shown = showsFrame(still, box, SCREEN.deviceScaleFactor, CLOSED.pixels, true);
      assert.ok(shown.right, `the still picture shows the closed curtains: ${JSON.stringify(shown)}`);

      release();
      await until('the tap prompt', async () => (await state(page)) === 'waiting', 20);
      await until('the program\'s closed curtains', async () => {
        const frame = await frameOf(page);
        return frame && differingPixels(frame, CLOSED.pixels) === 0;
      }, 10);
      assert.deepEqual(await stageBox(page), box, 'nothing moved');
      const canvas = await screenUnderPrompt(page);
      const ratio = SCREEN.deviceScaleFactor;
      const change = meanDifference(shownPart(still, box, ratio).rgb, shownPart(canvas, box, ratio).rgb);
      assert.ok(change <= 4, `the canvas's first frame looks as the still did (mean difference ${change.toFixed(2)})`);
    } finally {
      await page.browserContext().close();
    }
  });

  test('a tap before the program is ready starts it as soon as it is', async () => {
    const { page, release } = await pageWithoutProgram(suite.chromium, suite.server.url);
    try {
      await page.touchscreen.tap(SCREEN.width / 2, SCREEN.height / 2);
      assert.equal(await state(page), 'loading');
      release();
      await until('the opening', async () => {
        const frame = await frameOf(page);
        return frame && differingPixels(frame, REFERENCE.pixels) === 0;
      }, 20);
      assert.equal(await state(page), 'playing');
    } finally {
      await page.browserContext().close();
    }
  });
});
