// The page's figures: its first contentful paint and the moment it is ready for the tap, after
// navigation (cold cache, loopback, a browser already running); what crosses the wire (and what
// would with gzip or brotli); the idle main thread; how soon the opening begins after a tap at
// once, the pace of the opening and of a shuffle, and the slowest display frame of each; the
// page's memory once the curtains are open: the program's own (its WebAssembly memory, which
// grows to the most it ever held and does not shrink) and the script's heap; and on a processor
// four times slower, the long tasks until the curtains stand, on the wall clock and in the
// thread's own time.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_ASSETS=assets node bench.mjs
// In German unless KWENDO_LANGUAGE names another (with that language's frame as the reference).
import { existsSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

import { boardReader, slideSteps } from './board.mjs';
import { builtFile, launch, plainName, serve } from './browser.mjs';
import { clickFrame, differingPixels, frameOf, readPpm, until } from './canvas.mjs';

const WEB = process.env.KWENDO_WEB;
const LANGUAGE = process.env.KWENDO_LANGUAGE || 'de';
const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const cellsOnBoard = boardReader(process.env.KWENDO_ASSETS);
const RUNS = 3;
const SETTLE_MS = 3000;
const START = [556, 504];

// What the server has sent since `from` of its requests: the bytes, and the program's encoding
// (told by its size: the form kept in brotli or gzip, or the file itself).
function sentSince(from) {
  const sent = server.requests.slice(from);
  const program = sent.find(r => r.path === '/kwendo.wasm');
  const size = ending => statSync(builtFile(WEB, 'kwendo.wasm', ending)).size;
  const encoding = !program ? 'not sent' : ({ [size('.br')]: 'br', [size('.gz')]: 'gzip' })[program.bytes] ?? 'none';
  return { bytes: sent.reduce((sum, r) => sum + r.bytes, 0), encoding };
}

async function coldLoad(url) {
  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    const cdp = await page.target().createCDPSession();
    const from = server.requests.length;
    // The browser is already running when a child's page is opened: it settles first, so that
    // its own start is not counted. The cache is cold all the same: a new profile every run.
    // The program's memory, kept where the bench can read it once the program has made it.
    await page.evaluateOnNewDocument(() => {
      const keep = made => {
        const memory = Object.values((made.instance || made).exports).find(v => v instanceof WebAssembly.Memory);
        if (memory) window.kwendoMemory = memory;
        return made;
      };
      const instantiate = WebAssembly.instantiate, streaming = WebAssembly.instantiateStreaming;
      WebAssembly.instantiate = (...args) => instantiate(...args).then(keep);
      if (streaming) WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(keep);
    });
    await page.goto('about:blank');
    await new Promise(r => setTimeout(r, SETTLE_MS));
    await page.goto(url);
    await until('the tap prompt', () => page.evaluate(() => document.body.dataset.state === 'waiting'), 20);
    const [firstPaint, ready] = await page.evaluate(() =>
      ['first-contentful-paint', 'ready for the tap'].map(name => performance.getEntriesByName(name)[0].startTime));
    // What crossed the wire is read once the page has played: the shared pack may come after the
    // tap is offered.
    return { firstPaint, ready, sent: () => sentSince(from), page, cdp, chromium };
  } catch (e) {
    await chromium.close();
    throw e;
  }
}

async function busyShare(cdp, seconds) {
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  await cdp.send('Performance.enable');
  const before = await taskTime(), started = Date.now();
  await new Promise(r => setTimeout(r, seconds * 1000));
  return (await taskTime() - before) / ((Date.now() - started) / 1000);
}

// When a movement on the canvas begins and ends, watched in the page itself, and how long it
// lasts: the unbroken run of changing looks at `area` that ends when it has stood still for 600 ms. A lone change well
// before (Start hides the pictures first) is not part of it. Reading the canvas back slows
// the game down (the browser must finish its drawing first), so the watch looks ten times a
// second, not at every display frame: the figure is good to a tenth of a second.
function motionSeconds(page, [left, top, width, height]) {
  return page.evaluate(async (left, top, width, height) => {
    const g = document.getElementById('canvas').getContext('2d');
    const look = () => new Uint32Array(g.getImageData(left, top, width, height).data.buffer);
    const same = (a, b) => { for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false; return true; };
    const start = performance.now();
    // Each change seen, as the middle between the look that saw it and the one before.
    const changes = [];
    let last = look(), lookedAt = performance.now();
    for (;;) {
      await new Promise(r => setTimeout(r, 100));
      const now = look(), at = performance.now();
      if (!same(now, last)) changes.push((lookedAt + at) / 2);
      last = now;
      lookedAt = at;
      if (changes.length > 1 && at - changes.at(-1) > 600) break;
      if (at - start > 20000) throw new Error('the movement did not end within 20 s');
    }
    let first = changes.length - 1;
    while (first > 0 && changes[first] - changes[first - 1] < 250) --first;
    return { seconds: (changes.at(-1) - changes[first]) / 1000, from: changes[first], to: changes.at(-1) };
  }, left, top, width, height);
}

// The display frames from the watch's start, each as the time it came; read as the longest the
// browser went without one, from `from` to `to` (the page's times): a main thread kept busy (a
// picture decoded at its first paint, say) shows here. The canvas watch above reads the canvas
// back ten times a second, the same before and after.
function watchFrames(page) {
  return page.evaluate(() => {
    const watch = window.kwendoFrames = { at: [performance.now()], on: true };
    const tick = at => {
      if (!watch.on) return;
      watch.at.push(at);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    return watch.at[0];
  });
}
const slowestFrame = (page, from, to) => page.evaluate((from, to) => {
  const frames = window.kwendoFrames;
  frames.on = false;
  let slowest = 0;
  for (let i = 1; i < frames.at.length; ++i)
    if (frames.at[i] > from && frames.at[i - 1] < to) slowest = Math.max(slowest, frames.at[i] - frames.at[i - 1]);
  return slowest;
}, from, to);

// On a processor four times slower (Chromium's throttling), the tasks over 50 ms a long-task
// observer saw on the page's thread from navigation until the program's curtains stood: how many,
// and the longest (0: none). Measured on the wall clock: a machine busy with other work lengthens them.
async function longTasksSlower(url) {
  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(() => {
      window.kwendoLongTasks = [];
      new PerformanceObserver(list => window.kwendoLongTasks.push(...list.getEntries().map(e => [e.startTime, e.duration])))
        .observe({ type: 'longtask', buffered: true });
    });
    await page.goto('about:blank');
    await new Promise(r => setTimeout(r, SETTLE_MS));
    await (await page.target().createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(url);
    await until('the curtains drawn', () => page.evaluate(() => performance.getEntriesByName('curtains drawn').length > 0), 60);
    return await page.evaluate(() => {
      const drawn = performance.getEntriesByName('curtains drawn')[0].startTime;
      const long = window.kwendoLongTasks.filter(([at]) => at < drawn).map(([, ms]) => ms);
      return { count: long.length, longest: Math.max(0, ...long) };
    });
  } finally {
    await chromium.close();
  }
}

// The same stretch read from a trace of the browser's own, each task of the page's thread as
// long as the processor spent on it, four times over: a machine busy with other work does not
// lengthen it (though it still slows it a little: caches, a shared core). The longest, and how
// many past 50 ms.
async function threadTasksSlower(url) {
  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.tracing.start({ categories: ['disabled-by-default-devtools.timeline', 'devtools.timeline', 'blink.user_timing'] });
    await page.goto(url);
    await until('the curtains drawn', () => page.evaluate(() => performance.getEntriesByName('curtains drawn').length > 0), 60);
    const events = JSON.parse(await page.tracing.stop()).traceEvents;
    const drawn = events.find(e => e.name === 'curtains drawn');
    const tasks = events.filter(e => e.name === 'RunTask' && e.pid === drawn.pid && e.tid === drawn.tid && e.ts < drawn.ts)
      .map(e => 4 * (e.tdur ?? 0) / 1000);
    return { count: tasks.filter(ms => ms > 50).length, longest: Math.max(0, ...tasks) };
  } finally {
    await chromium.close();
  }
}

const BOARD = [16, 76, 455, 457];
const WINDOW = [0, 0, 632, 566];

const server = await serve(WEB, { logged: true });
try {
  const figures = [];
  for (let run = 0; run < RUNS; ++run) {
    const load = await coldLoad(`${server.origin}?lang=${LANGUAGE}`);
    try {
      // Tapped at once: the window is built and its pictures decoded after the tap is offered,
      // and the game greets for 2.6 s before the curtains move. The slowest frame until they
      // move, and while they move, apart.
      const tappedAt = await watchFrames(load.page);
      await load.page.click('#tap');
      const opening = await motionSeconds(load.page, WINDOW);
      const beforeOpening = await slowestFrame(load.page, tappedAt, opening.from);
      const openingFrame = await slowestFrame(load.page, opening.from, opening.to);
      await until('the opening', async () => differingPixels(await frameOf(load.page), REFERENCE.pixels) === 0, 20, 200);
      const programMemory = await load.page.evaluate(() => window.kwendoMemory ? window.kwendoMemory.buffer.byteLength : NaN);
      await load.cdp.send('Performance.enable');
      const scriptHeap = (await load.cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'JSHeapUsedSize').value;
      const idle = await busyShare(load.cdp, 10);
      const before = cellsOnBoard(await frameOf(load.page));
      const startedAt = await watchFrames(load.page);
      await clickFrame(load.page, START);
      const shuffle = await motionSeconds(load.page, BOARD);
      const shuffleFrame = await slowestFrame(load.page, startedAt, shuffle.to);
      const steps = slideSteps(before, cellsOnBoard(await frameOf(load.page)));
      figures.push({ firstPaint: load.firstPaint, ready: load.ready, ...load.sent(), idle, programMemory, scriptHeap,
        wait: opening.from - tappedAt, beforeOpening, opening: opening.seconds, openingFrame, shuffle: shuffle.seconds, steps, shuffleFrame });
    } finally {
      await load.chromium.close();
    }
  }
  // What each encoding sends: the file kept in it where there is one, else the file itself; of
  // the languages' stills and packs, only the language's own.
  // The recorder's files (?record) are never fetched for the game: counted apart.
  const own = f => !/^(curtains|kwendo)-\w+\.(webp|pack)$/.test(plainName(f)) || f.includes(`-${LANGUAGE}.`);
  const recorder = f => /^(recorder\.js|kwendo-recorder\.(js|wasm))$/.test(plainName(f));
  const all = readdirSync(WEB).filter(f => !/\.(gz|br)$/.test(f));
  const files = all.filter(f => own(f) && !recorder(f));
  const sizeOf = list => ending => list.reduce((sum, f) => sum + statSync(join(WEB, existsSync(join(WEB, f + ending)) ? f + ending : f)).size, 0);
  const sent = sizeOf(files);
  const ms = v => `${v.toFixed(0)} ms`, mb = v => `${(v / 1e6).toFixed(2)} MB`;
  for (const [i, f] of figures.entries())
    console.log(`run ${i + 1}: first contentful paint ${ms(f.firstPaint)}, ready for the tap ${ms(f.ready)}, transferred ${mb(f.bytes)} (${f.encoding}), ` +
      `idle main thread busy ${(f.idle * 100).toFixed(1)} %, opening begun ${(f.wait / 1000).toFixed(2)} s after the tap (slowest frame ${ms(f.beforeOpening)}), ` +
      `opening ${f.opening.toFixed(2)} s (slowest frame ${ms(f.openingFrame)}), ` +
      `memory after the opening: the program's ${mb(f.programMemory)}, the script's heap ${mb(f.scriptHeap)}, ` +
      `shuffle ${f.shuffle.toFixed(2)} s (${f.steps} slide steps, ${(1000 * f.shuffle / f.steps).toFixed(2)} ms a step; slowest frame ${ms(f.shuffleFrame)})`);
  console.log(`every file of the page in ${LANGUAGE} as the server sends it: gzip ${mb(sent('.gz'))}, brotli ${mb(sent('.br'))}`);
  const recorderSent = sizeOf(all.filter(recorder));
  console.log(`the recorder's own files (?record, beside the same packs): gzip ${mb(recorderSent('.gz'))}, brotli ${mb(recorderSent('.br'))}`);
  for (let run = 0; run < RUNS; ++run) {
    const slower = await longTasksSlower(`${server.origin}?lang=${LANGUAGE}`);
    console.log(`processor four times slower, navigation to the curtains on the canvas: ${slower.count} tasks over 50 ms, the longest ${ms(slower.longest)}`);
  }
  for (let run = 0; run < RUNS; ++run) {
    const slower = await threadTasksSlower(`${server.origin}?lang=${LANGUAGE}`);
    console.log(`the same in the thread's own time four times over: ${slower.count} tasks over 50 ms, the longest ${ms(slower.longest)}`);
  }
} finally {
  server.stop();
}
