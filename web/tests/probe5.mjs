import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { writeFileSync } from 'node:fs';
import { Builder, By } from 'selenium-webdriver';
import { serve } from './browser.mjs';
const freePort = () => new Promise(r => { const s = createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => r(p)); }); });
const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '3000x2200x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
const display = await new Promise(r => xvfb.stdio[3].on('data', d => r(d.toString().trim())));
console.log('display', display);
const port = await freePort();
const driverProc = spawn('WebKitWebDriver', [`--port=${port}`], { env: { ...process.env, DISPLAY: `:${display}`, GDK_SCALE: '2' }, stdio: 'inherit' });
await new Promise(r => setTimeout(r, 1000));
const server = await serve('/work/wt/web/build/web');
const caps = { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] } };
const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(caps).build();
try {
  await driver.manage().window().setRect({ width: 1400, height: 1250 });
  await driver.get(server.url);
  const t0 = Date.now();
  for (;;) { if (await driver.executeScript('return document.body.dataset.state') === 'waiting') break; await new Promise(r => setTimeout(r, 100)); if (Date.now() - t0 > 20000) throw new Error('no wait'); }
  console.log(await driver.executeScript('return [devicePixelRatio, innerWidth, innerHeight, JSON.stringify(document.getElementById("canvas").getBoundingClientRect()), document.body.dataset.fit]'));
  await driver.findElement(By.id('tap')).click();
  await new Promise(r => setTimeout(r, 5000));
  const png = await driver.takeScreenshot();
  writeFileSync('/tmp/probe/webkit.png', Buffer.from(png, 'base64'));
  console.log(await driver.executeScript('return document.body.dataset.state'));
} finally { await driver.quit(); driverProc.kill(); xvfb.kill(); server.stop(); }
