// The built page served on 127.0.0.1, and the machine's own browsers, fresh each time: headless
// chromium, Firefox and WebKit. Each test of a suite has a time of its own; one that fails keeps
// evidence of what the page showed and said.
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import { closeSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, openSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { after, before, test as nodeTest } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { Builder } from 'selenium-webdriver';

import { lastSeen, pngOf, seen, Unanswered, until, within } from './canvas.mjs';

export const CHROMIUM = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const FIREFOX = '/usr/bin/firefox-esr';
// WebKitGTK keeps its MiniBrowser under the machine's own library folder.
const MINIBROWSER = readdirSync('/usr/lib').map(d => join('/usr/lib', d, 'webkit2gtk-4.1', 'MiniBrowser')).find(existsSync);

// Where a failing test leaves what it saw: ctest gives each suite a folder of its own; by hand,
// one under /tmp named for the suite. Cleared as the suite begins.
const EVIDENCE = process.env.KWENDO_EVIDENCE || join('/tmp/kwendo-evidence', basename(process.argv[1] ?? 'node').split('.')[0]);
rmSync(EVIDENCE, { recursive: true, force: true });
const begun = Date.now();
// What the pages said since the suite began, the logs of the browsers' own programs, and the
// page the test is looking at (the newest).
const heard = [];
const logs = [];
let looked = null;
const hear = text => heard.push(`${((Date.now() - begun) / 1000).toFixed(1)} s  ${text}`);
function listen(page) {
  page.on('console', message => hear(`console.${message.type()}: ${message.text()}`));
  page.on('pageerror', error => hear(`page error: ${error.message}`));
  looked = page;
}

// The page as it stands (if it shows itself within a few seconds), what the pages said, what
// the test last saw while it waited, and why it failed; kept at the first failure of a suite.
let kept = false;
async function keepEvidence(reason) {
  if (kept) return;
  kept = true;
  mkdirSync(EVIDENCE, { recursive: true });
  const keep = (file, content) => writeFileSync(join(EVIDENCE, file), content);
  keep('reason.txt', `${reason}\n`);
  keep('last-state.txt', `the last wait: ${lastSeen.wait}, ${lastSeen.outcome}\nits last look: ${lastSeen.text}\n`);
  if (lastSeen.picture) keep('last-look.png', pngOf(lastSeen.picture));
  keep('console.txt', heard.map(line => `${line}\n`).join(''));
  try {
    keep('screen.png', await within(5, looked ? looked.screenshot() : Promise.reject(new Error('no page was open')), 'no screenshot'));
  } catch (e) {
    keep('screen.txt', `no screenshot of the page: ${e.message}\n`);
  }
  for (const log of logs) if (existsSync(log)) copyFileSync(log, join(EVIDENCE, basename(log)));
  // Every process on the machine: what the browser was doing, and what ran beside it.
  keep('processes.txt', spawnSync('ps', ['-eo', 'pid,ppid,stat,etime,time,pcpu,args', '--sort=-pcpu']).stdout ?? '');
  console.log(`evidence: ${EVIDENCE}`);
}

// Every process group a suite starts ends with it: its `close` given ten seconds, then the
// group killed (a browser's own processes with it, also one that was stopped), and any left
// when the suite's process ends.
const groups = new Set();
const browsers = new Set();
function kill(group) {
  try {
    process.kill(-group, 'SIGKILL');
  } catch { /* ended already */ }
  groups.delete(group);
}
process.on('exit', () => groups.forEach(kill));
function ending(group, what, close = () => {}) {
  groups.add(group);
  let ended;
  return () => (ended ??= within(10, Promise.resolve().then(close), `${what} did not close`)
    .catch(e => hear(e.message)).finally(() => kill(group)));
}
// A child that is asked to end and has ended.
const stopped = child => (child.exitCode === null && child.signalCode === null ? (child.kill(), once(child, 'exit')) : null);

// A test of a browser suite, `seconds` at most. A failure keeps its evidence first; a browser
// that answers nothing can show nothing more, and is ended (and with it the tests still using it).
export function test(name, fn, seconds = 90) {
  nodeTest(name, async t => {
    try {
      await within(seconds, fn(t), 'the test did not end');
    } catch (e) {
      await keepEvidence(`${name}: ${e.stack}`);
      if (e instanceof Unanswered) await Promise.all([...browsers].map(end => end()));
      throw e;
    }
  });
}

// The page's state (loading, waiting, playing, farewell or failed), awaited.
export function untilState(page, state, seconds, what = `the page ${state}`) {
  return until(what, async () => {
    const now = await page.evaluate(() => document.body.dataset.state);
    seen(`the page's state: ${now}`);
    return now === state;
  }, seconds);
}

// The page's own static server (web/serve.py) on a free loopback port; resolves to its address
// (`origin`) and to the German page there (`url`): the tests' browsers speak English. With
// `logged`, `requests` holds every request it has answered, in the order they came: its path
// (by the name the file has in the sources) and the bytes of the answer's body.
export function serve(dir, { logged = false } = {}) {
  const script = fileURLToPath(new URL('../serve.py', import.meta.url));
  const server = spawn('/usr/bin/python3', [script, dir, '0', ...(logged ? ['--log'] : [])],
    { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
  const stop = ending(server.pid, 'the page\'s server', () => stopped(server));
  const requests = [];
  let origin = null, rest = '';
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', code => reject(new Error(`the page's server ended (${code})`)));
    server.stdout.on('data', chunk => {
      const lines = (rest + chunk.toString()).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        if (origin) {
          const [path, bytes] = line.split(' ');
          requests.push({ path: plainName(path.split('?')[0]), bytes: Number(bytes) });
        }
        else if ((origin = /http:\/\/127\.0\.0\.1:\d+\//.exec(line)?.[0] ?? null))
          resolve({ origin, url: `${origin}?lang=de`, stop, requests });
      }
    });
  });
}

// The built page's server (with `options` as serve takes them) and a headless chromium for the
// suite it is called in: `.server` and `.chromium` once the suite has begun, both ended after it.
export function servedChromium(options) {
  const suite = {};
  before(async () => {
    suite.server = await serve(process.env.KWENDO_WEB, options);
    suite.chromium = await launch();
  }, { timeout: 60_000 });
  after(async () => {
    await suite.chromium?.close();
    await suite.server?.stop();
  });
  return suite;
}

// A browser that ends with the suite at the latest, and ends at once when one of its pages
// answers nothing.
function owned(group, what, close) {
  const end = ending(group, what, close);
  browsers.add(end);
  return () => end().finally(() => browsers.delete(end));
}

export async function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'kwendo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`, ...extraArgs],
  });
  browser.on('targetcreated', async target => {
    const page = await target.page();
    if (page) listen(page);
  });
  const end = owned(browser.process().pid, 'chromium', () => browser.close());
  return { browser, close: () => end().finally(() => rmSync(profile, { recursive: true, force: true })) };
}

// A page in another engine, as the tests drive it: evaluate, screenshot (PNG), click at CSS pixels.
// Firefox (Debian's ESR) through puppeteer over WebDriver BiDi, at `ratio` screen pixels per CSS pixel.
export async function launchFirefox(ratio, width, height) {
  const profile = mkdtempSync(join(tmpdir(), 'kwendo-firefox-'));
  const browser = await puppeteer.launch({ product: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true,
    userDataDir: profile, extraPrefsFirefox: { 'media.autoplay.default': 0 } });
  const end = owned(browser.process().pid, 'Firefox', () => browser.close());
  const close = () => end().finally(() => rmSync(profile, { recursive: true, force: true }));
  try {
    const page = await browser.newPage();
    listen(page);
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    return {
      goto: url => page.goto(url),
      evaluate: (fn, ...args) => page.evaluate(fn, ...args),
      screenshot: () => page.screenshot(),
      click: (x, y) => page.mouse.click(x, y),
      close,
    };
  } catch (e) {
    await close();
    throw e;
  }
}

// WebKit (Safari's engine: Debian's WebKitGTK and its MiniBrowser) over WebDriver, in an X server of
// its own; GDK_SCALE makes its pixel ratio, as a high-density desktop does. What the page writes
// to its console goes to the browser's log, with the driver's.
export async function launchWebKit(ratio, width, height) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width * ratio + 200}x${height * ratio + 300}x24`,
    '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'], detached: true });
  const endX = ending(xvfb.pid, 'Xvfb', () => stopped(xvfb));
  const logFolder = mkdtempSync(join(tmpdir(), 'kwendo-webkit-'));
  let endDriver = () => {};
  const close = () => Promise.resolve(endDriver()).finally(endX).finally(() => rmSync(logFolder, { recursive: true, force: true }));
  try {
    const display = await within(20, new Promise((resolve, reject) => {
      xvfb.on('exit', code => reject(new Error(`Xvfb ended (${code})`)));
      xvfb.stdio[3].on('data', d => resolve(d.toString().trim()));
    }), 'Xvfb told no display');
    const port = await freePort();
    const log = join(logFolder, `webkit-at-${ratio}.log.txt`);
    logs.push(log);
    const output = openSync(log, 'w');
    const driverServer = spawn('WebKitWebDriver', [`--port=${port}`], { detached: true,
      env: { ...process.env, DISPLAY: `:${display}`, GDK_SCALE: String(ratio) }, stdio: ['ignore', output, output] });
    closeSync(output);
    let driver;
    endDriver = owned(driverServer.pid, 'WebKit', () => driver?.quit());
    const caps = { browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation', '--enable-write-console-messages-to-stdout=true'] } };
    for (let tries = 0; !driver; ++tries) {
      try {
        driver = await within(30, new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(caps).build(), 'WebKit gave no session');
      } catch (e) {
        if (tries > 50 || e instanceof Unanswered) throw e;
        await new Promise(r => setTimeout(r, 200));
      }
    }
    await driver.manage().window().setRect({ width, height });
    looked = {
      goto: url => driver.get(url),
      evaluate: (fn, ...args) => driver.executeScript(`return (${fn})(...arguments);`, ...args),
      screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
      click: (x, y) => driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).click().perform(),
      close,
    };
    return looked;
  } catch (e) {
    await close();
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

// The built page names its files by their contents (kwendo.0123456789ab.wasm): a path by the
// name the file has in the sources, and the built file of such a name (with an ending its
// compressed forms add, `.br`, `.gz`).
export const plainName = path => path.replace(/\.[0-9a-f]{12}(?=\.\w+$)/, '');
export const builtFile = (dir, name, ending = '') =>
  join(dir, readdirSync(dir).find(f => !/\.(br|gz)$/.test(f) && plainName(f) === name) + ending);
