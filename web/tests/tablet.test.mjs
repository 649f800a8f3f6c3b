// The page on a slow tablet over a slow network: the still picture of the closed curtains first
// on the wire, then the program, the language's pack and the shared one, nothing twice (the
// service worker's keeping included); no task of the page's holds its thread past 50 ms on a
// processor four times slower until the program's curtains stand; an adult may zoom the page,
// a pinch on the game never does.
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

// The page's own thread, from its first paint (the browser's own navigation comes before) until
// the program's curtains stand on the canvas, every task on it read from a trace of the browser's
// own: the time the processor spent on it, four times over, as on a processor four times
// slower. The thread's own time does not count the moments the machine's other work held it
// up, but that work still slows it (caches, a shared core): a page whose visit once runs
// without a long task has none of its own, and three visits are made at most.
describe('the page\'s thread', () => {
  const suite = servedChromium();

  // The tasks of one first visit, each as long as on a processor four times slower.
  async function tasksOfAVisit() {
    const context = await suite.chromium.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(TABLET);
      await page.tracing.start({ categories: ['disabled-by-default-devtools.timeline', 'devtools.timeline', 'loading', 'blink.user_timing'] });
      await page.goto(suite.server.url);
      await until('the program\'s curtains on the canvas',
        () => page.evaluate(() => performance.getEntriesByName('curtains drawn').length > 0), 30);
      const events = JSON.parse(await page.tracing.stop()).traceEvents;
      const painted = events.find(e => e.name === 'firstContentfulPaint');
      const drawn = events.find(e => e.name === 'curtains drawn');
      assert.ok(painted && drawn, 'the first paint and the curtains drawn, in the trace');
      const tasks = events.filter(e => e.name === 'RunTask' && e.pid === drawn.pid && e.tid === drawn.tid &&
        e.ts + e.dur > painted.ts && e.ts < drawn.ts);
      assert.ok(tasks.length > 10, `${tasks.length} tasks read`);
      return tasks.map(e => ({ at: Math.round((e.ts - painted.ts) / 1000), ms: Math.round(4 * e.tdur / 100) / 10 }));
    } finally {
      await context.close();
    }
  }

  test('no task holds it past 50 ms on a processor four times slower until the curtains stand', async () => {
    const long = [];
    for (let visit = 0; visit < 3; ++visit) {
      const tasks = await tasksOfAVisit();
      long.push(tasks.filter(task => task.ms > 50));
      seen(`visit ${visit + 1}: ${tasks.length} tasks, the longest ${Math.max(...tasks.map(task => task.ms))} ms`);
      if (long.at(-1).length === 0) return;
    }
    assert.deepEqual(long, [[], [], []], 'tasks past 50 ms, in each visit');
  }, 240);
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
