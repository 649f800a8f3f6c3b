import { launch, serve } from './browser.mjs';
import { frameOf, differingPixels, readPpm, clickFrame } from './canvas.mjs';
const ref = readPpm('/work/main/build/web-ref/after-opening.ppm');
const s = await serve('/work/main/build/web');
const c = await launch();
const p = await c.browser.newPage();
await p.setViewport({ width: 1400, height: 1200 });
await p.goto(s.url);
while ((await p.evaluate(() => document.body.dataset.state)) !== 'waiting') await new Promise(r => setTimeout(r, 100));
await p.click('#tap');
await new Promise(r => setTimeout(r, 6000));
console.log(differingPixels(await frameOf(p), ref.pixels));
await clickFrame(p, [556, 504]);
const t0 = Date.now();
const times = await p.evaluate(async () => {
  const g = document.getElementById('canvas').getContext('2d');
  const board = () => g.getImageData(16, 76, 455, 457).data;
  let last = board(), changes = [];
  const start = performance.now();
  while (performance.now() - start < 12000) {
    await new Promise(r => setTimeout(r, 100));
    const now = board();
    if (now.some((v, i) => v !== last[i])) changes.push(Math.round(performance.now() - start));
    last = now;
  }
  return [changes[0], changes[changes.length - 1], changes.length];
});
console.log('board changes first/last/count', times);
await p.screenshot({ path: '/tmp/after-shuffle.png' });
await c.close(); s.stop();
