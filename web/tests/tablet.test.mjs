// The page on a slow tablet over a slow network: the still picture of the closed curtains first
// on the wire, then the program, the language's pack and the shared one, nothing twice (the
// service worker's keeping included); the browser draws all through the program's start; an
// adult may zoom the page, a pinch on the game never does.
//   KWENDO_WEB=build/web node --test tablet.test.mjs
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { launch, serve, servedChromium, test, untilState } from './browser.mjs';
import { seen, until } from './canvas.mjs';

const TABLET = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Where in the order of requests the first of that file came.
const place = (asked, name) => {
  const at = asked.indexOf(name);
  assert.ok(at >= 0, `${name} was asked for: ${asked.join(', ')}`);
  return at;
};

describe('the network', () => {
  for (const [language, browserLanguages] of [['de', ['de-DE', 'de']], ['it', ['en-US']]])
    test(`in ${language}: the still first, then the program, the language's pack, the shared one; each once`, async t => {
      const server = await serve(process.env.KWENDO_WEB, { logged: true });
      const chromium = await launch([`--lang=${browserLanguages[0]}`]);
      t.after(() => Promise.all([chromium.close(), server.stop()]));
      const page = await chromium.browser.newPage();
      await page.evaluateOnNewDocument(list => {
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
      }, browserLanguages);
      await page.goto(language === 'de' ? server.origin : `${server.origin}?lang=${language}`);
      await untilState(page, 'waiting', 20);
      await until('the service worker keeping the page', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 20);
      // The worker has kept every file: none is asked for again from here on.
      await until('the shared pack', () => server.requests.some(r => r.path === '/kwendo.pack'), 10);
      const requests = server.requests.map(r => r.path);
      seen(`requests: ${requests.join(', ')}`);

      const still = place(requests, `/curtains-${language}.webp`);
      for (const program of ['/kwendo.js', '/kwendo.wasm', '/fetcher.js'])
        assert.ok(still < place(requests, program), `${program} after the still`);
      assert.ok(place(requests, '/kwendo.wasm') < place(requests, `/kwendo-${language}.pack`), 'the language\'s pack after the program');
      assert.ok(place(requests, `/kwendo-${language}.pack`) < place(requests, '/kwendo.pack'), 'the shared pack last');
      assert.deepEqual(requests.filter((r, i) => requests.indexOf(r) !== i), [], 'nothing asked for twice');
      // Another language's still is the only file of another language asked for: German's, named
      // in the page itself.
      const others = requests.filter(r => /-(de|en|fr|es|it)\./.test(r) && !r.includes(`-${language}.`));
      assert.deepEqual(others, language === 'de' ? [] : ['/curtains-de.webp']);
    });
});

// While the program gets ready (from the tap offered until its curtains stand on the canvas) it
// hands the page's thread back to the browser again and again: the browser draws frames all the
// while, and no stretch without one is more than a third of the whole. A program that held the
// thread through its start would leave one long gap. How long the tasks are, on a processor four
// times slower, is the bench's to measure (make bench-web): a loaded machine lengthens them all.
describe('the page\'s thread', () => {
  const suite = servedChromium();

  test('the browser draws frames all through the program\'s start', async () => {
    const context = await suite.chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(TABLET);
      await page.evaluateOnNewDocument(() => {
        window.kwendoFrames = [];
        const drawn = at => {
          window.kwendoFrames.push(at);
          requestAnimationFrame(drawn);
        };
        requestAnimationFrame(drawn);
      });
      await page.goto(suite.server.url);
      await until('the program\'s curtains on the canvas',
        () => page.evaluate(() => performance.getEntriesByName('curtains drawn').length > 0), 30);
      const { ready, drawn, frames } = await page.evaluate(() => ({
        ready: performance.getEntriesByName('ready for the tap')[0].startTime,
        drawn: performance.getEntriesByName('curtains drawn')[0].startTime,
        frames: window.kwendoFrames,
      }));
      const between = frames.filter(at => at > ready && at < drawn);
      const marks = [ready, ...between, drawn];
      const gaps = marks.slice(1).map((at, i) => at - marks[i]);
      const longest = Math.max(...gaps), whole = drawn - ready;
      seen(`${between.length} frames in ${whole.toFixed(0)} ms, the longest stretch without one ${longest.toFixed(0)} ms`);
      assert.ok(between.length >= 5, `${between.length} frames while the program got ready (${whole.toFixed(0)} ms)`);
      assert.ok(longest < whole / 3, `a stretch of ${longest.toFixed(0)} ms without a frame, of ${whole.toFixed(0)} ms`);
    } finally {
      await context.close();
    }
  });
});

// Touch pinches are not synthesized in a headless browser: what a pinch does is read where the
// browser decides it, from the touch-action of the element the fingers land on and of all it
// lies in; the page itself is shown to zoom with a trackpad's pinch.
describe('zoom', () => {
  const suite = servedChromium();

  const pinchZoomsAt = (page, [x, y]) => page.evaluate((x, y) => {
    for (let e = document.elementFromPoint(x, y); e; e = e.parentElement) {
      const action = getComputedStyle(e).touchAction;
      if (action !== 'auto' && action !== 'manipulation' && !action.includes('pinch-zoom')) return false;
    }
    return true;
  }, x, y);

  test('a pinch on the game never zooms it, before the tap and in play; one beside it does', async () => {
    const context = await suite.chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(TABLET);
      await page.goto(suite.server.url);
      await untilState(page, 'waiting', 20);
      const box = await (await page.$('#canvas')).boundingBox();
      assert.ok(box.x > 40, 'the tablet leaves room beside the game');
      const board = [box.x + box.width * 0.4, box.y + box.height * 0.5], beside = [box.x / 2, box.y + box.height / 2];
      assert.equal(await pinchZoomsAt(page, board), false, 'on the prompt over the game');
      await page.touchscreen.tap(...board);
      await untilState(page, 'playing', 20);
      assert.equal(await pinchZoomsAt(page, board), false, 'on the game in play');
      assert.equal(await pinchZoomsAt(page, beside), true, 'beside the game');
      const cdp = await page.target().createCDPSession();
      await cdp.send('Input.synthesizePinchGesture', { x: beside[0], y: beside[1], scaleFactor: 2, gestureSourceType: 'mouse' });
      const zoomed = await page.evaluate(() => window.visualViewport.scale);
      assert.ok(zoomed > 1.5, `zoomed ${zoomed} times`);
    } finally {
      await context.close();
    }
  });
});
