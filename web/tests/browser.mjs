// The built page served on 127.0.0.1, and the machine's own browsers, fresh each time: headless
// chromium, Firefox and WebKit.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { Builder } from 'selenium-webdriver';

export const CHROMIUM = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const FIREFOX = '/usr/bin/firefox-esr';
// WebKitGTK keeps its MiniBrowser under the machine's own library folder.
const MINIBROWSER = readdirSync('/usr/lib').map(d => join('/usr/lib', d, 'webkit2gtk-4.1', 'MiniBrowser')).find(existsSync);

// The page's own static server (web/serve.py) on a free loopback port; resolves to its address
// (`origin`) and to the German page there (`url`): the tests' browsers speak English.
export function serve(dir) {
  const script = fileURLToPath(new URL('../serve.py', import.meta.url));
  const server = spawn('/usr/bin/python3', [script, dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', code => reject(new Error(`the page's server ended (${code})`)));
    server.stdout.on('data', chunk => {
      const url = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (url) resolve({ origin: url[0], url: `${url[0]}?lang=de`, stop: () => server.kill() });
    });
  });
}

// The built page's server and a headless chromium for the suite it is called in: `.server` and
// `.chromium` once the suite has begun, both ended after it.
export function servedChromium() {
  const suite = {};
  before(async () => {
    suite.server = await serve(process.env.KWENDO_WEB);
    suite.chromium = await launch();
  });
  after(async () => {
    await suite.chromium?.close();
    suite.server?.stop();
  });
  return suite;
}

export async function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'kwendo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`, ...extraArgs],
  });
  return {
    browser,
    close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// A page in another engine, as the tests drive it: evaluate, screenshot (PNG), click at CSS pixels.
// Firefox (Debian's ESR) through puppeteer over WebDriver BiDi, at `ratio` screen pixels per CSS pixel.
export async function launchFirefox(ratio, width, height) {
  const profile = mkdtempSync(join(tmpdir(), 'kwendo-firefox-'));
  const browser = await puppeteer.launch({ product: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true,
    userDataDir: profile, extraPrefsFirefox: { 'media.autoplay.default': 0 } });
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  return {
    goto: url => page.goto(url),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    screenshot: () => page.screenshot(),
    click: (x, y) => page.mouse.click(x, y),
    close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// WebKit (Safari's engine: Debian's WebKitGTK and its MiniBrowser) over WebDriver, in an X server of
// its own; GDK_SCALE makes its pixel ratio, as a high-density desktop does.
export async function launchWebKit(ratio, width, height) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width * ratio + 200}x${height * ratio + 300}x24`,
    '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const ended = [];
  try {
    const display = await new Promise((resolve, reject) => {
      xvfb.on('exit', code => reject(new Error(`Xvfb ended (${code})`)));
      xvfb.stdio[3].on('data', d => resolve(d.toString().trim()));
    });
    const port = await freePort();
    const driverServer = spawn('WebKitWebDriver', [`--port=${port}`],
      { env: { ...process.env, DISPLAY: `:${display}`, GDK_SCALE: String(ratio) }, stdio: 'ignore' });
    ended.push(() => driverServer.kill());
    const caps = { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } };
    let driver;
    for (let tries = 0; !driver; ++tries) {
      try {
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(caps).build();
      } catch (e) {
        if (tries > 50) throw e;
        await new Promise(r => setTimeout(r, 200));
      }
    }
    ended.unshift(() => driver.quit());
    await driver.manage().window().setRect({ width, height });
    return {
      goto: url => driver.get(url),
      evaluate: (fn, ...args) => driver.executeScript(`return (${fn})(...arguments);`, ...args),
      screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
      click: (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform(),
      close: async () => { for (const end of ended) await end(); xvfb.kill(); },
    };
  } catch (e) {
    for (const end of ended) await end();
    xvfb.kill();
    throw e;
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    }).on('error', reject);
  });
}
