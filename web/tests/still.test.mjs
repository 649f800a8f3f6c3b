// The page before its program has arrived: the closed curtains from a still picture at once, in
// the place and size of the canvas, which then takes over without a visible change; a tap that
// comes before the program is kept for it.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_CLOSED=closed.ppm node --test still.test.mjs
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { servedChromium, test, untilState } from './browser.mjs';
import { meanDifference, readPpm, shownPart, until, untilFrame, untilShown } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const CLOSED = readPpm(process.env.KWENDO_CLOSED);
const SCREEN = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const state = page => page.evaluate(() => document.body.dataset.state);
const stageBox = page => page.evaluate(() => {
  const b = document.getElementById('stage').getBoundingClientRect();
  return { x: b.x, y: b.y, width: b.width, height: b.height };
});

// The page on a first visit, with its program's requests held back until `release` is called;
// closed after the test.
async function pageWithoutProgram(t, chromium, url) {
  const context = await chromium.browser.createBrowserContext();
  t.after(() => context.close());
  const page = await context.newPage();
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
const underPrompt = page => ({
  async screenshot() {
    await page.evaluate(() => { document.getElementById('tap').style.visibility = 'hidden'; });
    try {
      return await page.screenshot();
    } finally {
      await page.evaluate(() => { document.getElementById('tap').style.visibility = ''; });
    }
  },
});

describe('before the program has arrived', () => {
  const suite = servedChromium();

  test('the closed curtains and the prompt are there, and the canvas takes over in their place', async t => {
    const { page, held, release } = await pageWithoutProgram(t, suite.chromium, suite.server.url);
    await until('the program asked for and held back', () => held.length > 0, 10);
    assert.equal(await page.$eval('#tap-words', e => e.textContent), 'Antippen zum Spielen');
    const box = await stageBox(page);
    const ratio = SCREEN.deviceScaleFactor;
    const still = await untilShown('the still picture\'s closed curtains on the screen', underPrompt(page), box, ratio, CLOSED.pixels, 10, true);

    release();
    await untilState(page, 'waiting', 20);
    await untilFrame('the program\'s closed curtains', page, CLOSED.pixels, 10);
    assert.deepEqual(await stageBox(page), box, 'nothing moved');
    const canvas = await untilShown('the canvas\'s closed curtains on the screen', underPrompt(page), box, ratio, CLOSED.pixels, 10);
    const change = meanDifference(shownPart(still, box, ratio).rgb, shownPart(canvas, box, ratio).rgb);
    assert.ok(change <= 4, `the canvas's first frame looks as the still did (mean difference ${change.toFixed(2)})`);
  });

  test('a tap before the program is ready starts it as soon as it is', async t => {
    const { page, release } = await pageWithoutProgram(t, suite.chromium, suite.server.url);
    await page.touchscreen.tap(SCREEN.width / 2, SCREEN.height / 2);
    assert.equal(await state(page), 'loading');
    release();
    await untilFrame('the opening', page, REFERENCE.pixels, 20);
    assert.equal(await state(page), 'playing');
  });
});
