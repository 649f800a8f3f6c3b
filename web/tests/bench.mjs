// The page's figures: the first painted frame after navigation (cold cache, loopback), what
// crosses the wire (and what would, compressed), the idle main thread, and a shuffle's pace.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm node bench.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, serve } from './browser.mjs';
import { clickFrame, differingPixels, frameOf, readPpm, until } from './canvas.mjs';

const WEB = process.env.KWENDO_WEB;
const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const RUNS = 3;

// In the page from its first line: the moment the canvas first holds the game's frame.
function watchFirstPaint() {
  const look = () => {
    const c = document.getElementById('canvas');
    if (c && c.width === 632 && c.getContext('2d').getImageData(316, 283, 1, 1).data[3] !== 0) {
      window.firstPaint = performance.now();
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function coldLoad(url) {
  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    const cdp = await page.target().createCDPSession();
    await cdp.send('Network.enable');
    let bytes = 0;
    cdp.on('Network.loadingFinished', e => { bytes += e.encodedDataLength; });
    await page.evaluateOnNewDocument(watchFirstPaint);
    await page.goto(url);
    const firstPaint = await until('the first frame', () => page.evaluate(() => window.firstPaint), 20, 20);
    await until('the tap prompt', () => page.evaluate(() => document.body.dataset.state === 'waiting'), 20);
    return { firstPaint, bytes, page, cdp, chromium };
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

// From Start until the board stands still again: the frame is watched in the page itself.
async function shuffleSeconds(page) {
  await clickFrame(page, [556, 504]);
  return page.evaluate(async () => {
    const c = document.getElementById('canvas'), g = c.getContext('2d');
    // Light on the page's own thread, which the game shares: whole pixels, first difference wins.
    const board = () => new Uint32Array(g.getImageData(16, 76, 455, 457).data.buffer);
    const same = (a, b) => { for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false; return true; };
    const start = performance.now();
    let last = board(), moved = null, still = performance.now();
    for (;;) {
      await new Promise(r => requestAnimationFrame(r));
      const now = board();
      if (!same(now, last)) { moved ??= performance.now(); still = performance.now(); }
      last = now;
      if (moved !== null && performance.now() - still > 600) return (still - moved) / 1000;
      if (performance.now() - start > 20000) return null;
    }
  });
}

const server = await serve(WEB);
try {
  const figures = [];
  for (let run = 0; run < RUNS; ++run) {
    const load = await coldLoad(server.url);
    try {
      await load.page.click('#tap');
      await until('the opening', async () => differingPixels(await frameOf(load.page), REFERENCE.pixels) === 0, 20, 200);
      const idle = await busyShare(load.cdp, 10);
      const shuffle = await shuffleSeconds(load.page);
      figures.push({ firstPaint: load.firstPaint, bytes: load.bytes, idle, shuffle });
    } finally {
      await load.chromium.close();
    }
  }
  const files = readdirSync(WEB).filter(f => !f.endsWith('.gz'));
  const gzipped = files.reduce((sum, f) => sum + gzipSync(readFileSync(join(WEB, f)), { level: 9 }).length, 0);
  const ms = v => `${v.toFixed(0)} ms`, mb = v => `${(v / 1e6).toFixed(2)} MB`;
  for (const [i, f] of figures.entries())
    console.log(`run ${i + 1}: first frame ${ms(f.firstPaint)}, transferred ${mb(f.bytes)}, ` +
      `idle main thread busy ${(f.idle * 100).toFixed(1)} %, shuffle ${f.shuffle?.toFixed(2)} s`);
  console.log(`every file gzip -9: ${mb(gzipped)} (what a server that compresses sends)`);
} finally {
  server.stop();
}
