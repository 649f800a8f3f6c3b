// The page under its security policy, as web/serve.py sends it: played in Chromium from the first
// visit through the opening, a shuffle and offline play by the service worker, with not one
// violation reported; and the policy does bite, as an inline script finds.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm node --test policy.test.mjs
import assert from 'node:assert/strict';
import { describe } from 'node:test';

import { servedChromium, test, untilState } from './browser.mjs';
import { clickFrame, differingPixels, frameOf, readPpm, seen, until, untilFrame } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const START = [556, 504];

// Every violation the page reports, as an event and on the console, the page's errors beside.
async function watchedPage(chromium) {
  const page = await (await chromium.browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 1400, height: 1250 });
  const reported = [];
  page.on('console', message => {
    if (/Content.Security.Policy|Refused to/i.test(message.text())) reported.push(`console: ${message.text()}`);
  });
  page.on('pageerror', e => reported.push(`error: ${e.message}`));
  await page.exposeFunction('kwendoViolation', text => reported.push(`event: ${text}`));
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', e =>
      window.kwendoViolation(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`));
  });
  return { page, reported };
}

describe('the security policy', () => {
  const suite = servedChromium();

  test('the page plays its opening, a shuffle and offline with no violation reported', async () => {
    const { page, reported } = await watchedPage(suite.chromium);
    try {
      const response = await page.goto(suite.server.url);
      assert.match(response.headers()['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/);
      assert.equal(response.headers()['x-content-type-options'], 'nosniff');
      await untilState(page, 'waiting', 20);
      await page.click('#tap');
      await untilFrame('the opening', page, REFERENCE.pixels, 20);
      const before = await frameOf(page);
      await clickFrame(page, START);
      await until('the shuffle', async () => {
        const moved = differingPixels(await frameOf(page), before);
        seen(`${moved} pixels changed since Start`);
        return moved > 10000;
      }, 20);
      // Offline, from what the service worker kept.
      await until('the service worker', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 20);
      await page.setOfflineMode(true);
      await page.reload();
      await untilState(page, 'waiting', 20, 'the tap prompt offline');
      await page.setOfflineMode(false);
      assert.deepEqual(reported, []);
    } finally {
      await page.browserContext().close();
    }
  });

  test('an inline script is refused and reported', async () => {
    const { page, reported } = await watchedPage(suite.chromium);
    try {
      await page.goto(suite.server.url);
      const ran = await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.inlineRan = true';
        document.body.append(script);
        return window.inlineRan === true;
      });
      assert.equal(ran, false);
      await until('the report', () => reported.some(r => r.startsWith('event: script-src')), 5);
    } finally {
      await page.browserContext().close();
    }
  });
});
