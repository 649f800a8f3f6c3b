// The page in the child's language: chosen by ?lang= or else by the browser's languages; its
// words, its still picture and the program's frames in that language; only that language's pack
// fetched, none for German, and German in full when the pack cannot be had.
//   KWENDO_WEB=build/web KWENDO_FRAMES=build/test KWENDO_ASSETS=assets node --test languages.test.mjs
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { servedChromium } from './browser.mjs';
import { differingPixels, frameOf, meanDifference, readPpm, until } from './canvas.mjs';

const WORDS = JSON.parse(readFileSync(join(process.env.KWENDO_ASSETS, 'texts', 'page.json'), 'utf8'));
// The desktop program's frames in that language: the closed curtains, and after the opening.
const frames = language => ({
  closed: readPpm(join(process.env.KWENDO_FRAMES, `closed-curtains-${language}.ppm`)).pixels,
  opened: readPpm(join(process.env.KWENDO_FRAMES, `after-opening-${language}.ppm`)).pixels,
});
const FRAMES = { de: frames('de'), fr: frames('fr'), it: frames('it') };

// A first visit, in a browser whose languages are `languages`, with requests for `refused`
// failing; what it asked for, and the bytes that crossed the wire.
async function visit(chromium, url, { languages = ['en-US', 'en'], refused = null } = {}) {
  const page = await (await chromium.browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 1400, height: 1250 });
  await page.evaluateOnNewDocument(list => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  const cdp = await page.target().createCDPSession();
  await cdp.send('Network.enable');
  const seen = { asked: [], bytes: 0 };
  cdp.on('Network.loadingFinished', e => { seen.bytes += e.encodedDataLength; });
  // Held requests bypass the service worker: only a visit that refuses some holds them.
  if (refused) await page.setRequestInterception(true);
  page.on('request', request => {
    const path = new URL(request.url()).pathname;
    seen.asked.push(path);
    if (refused) (path.endsWith(refused) ? request.abort() : request.continue());
  });
  await page.goto(url);
  await until('the tap prompt', () => page.evaluate(() => document.body.dataset.state === 'waiting'), 20);
  return { page, seen };
}

const ofKind = (seen, ending) => seen.asked.filter(path => path.endsWith(ending)).sort();
const shown = page => page.evaluate(() => ({
  language: document.documentElement.lang,
  words: document.getElementById('tap-words').textContent,
}));

// The page before the tap in `language`: its words, the still picture and the canvas's closed
// curtains that take its place (so nothing changes when the program paints).
async function assertWaitingIn(page, language) {
  assert.deepEqual(await shown(page), { language, words: WORDS[language].tapToPlay });
  await until('the still picture', async () => (await frameOf(page, 'still')) !== null, 10);
  const still = await frameOf(page, 'still');
  const change = meanDifference(still, FRAMES[language].closed);
  assert.ok(change <= 4, `the still picture is the ${language} closed curtains (mean difference ${change.toFixed(2)})`);
  assert.equal(differingPixels(await frameOf(page), FRAMES[language].closed), 0, `the program paints the ${language} curtains`);
}

describe('the page in other languages', () => {
  const suite = servedChromium();

  test('?lang=it: Italian words, curtains and banner, only the Italian pack fetched, and kept for offline play', async () => {
    const { page, seen } = await visit(suite.chromium, `${suite.server.origin}?lang=it`, { languages: ['fr-CH', 'de'] });
    try {
      await assertWaitingIn(page, 'it');
      await page.click('#tap');
      await until('the Italian opening', async () => differingPixels(await frameOf(page), FRAMES.it.opened) === 0, 20);
      assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-it.pack']);
      assert.deepEqual(ofKind(seen, '.webp'), ['/curtains-it.webp']);

      // Kept for offline play: the Italian pack and still in the service worker's cache, no other.
      await until('the service worker', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 20);
      const kept = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).map(r => new URL(r.url).pathname).filter(p => /\.(pack|webp)$/.test(p)).sort();
      });
      assert.deepEqual(kept, ['/curtains-it.webp', '/kwendo-it.pack']);
    } finally {
      await page.browserContext().close();
    }
  });

  test('the browser\'s languages choose when ?lang= names none of ours: fr-CH is French', async () => {
    const { page, seen } = await visit(suite.chromium, `${suite.server.origin}?lang=pt`, { languages: ['pt-BR', 'fr-CH', 'it'] });
    try {
      await assertWaitingIn(page, 'fr');
      assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-fr.pack']);
    } finally {
      await page.browserContext().close();
    }
  });

  test('a German browser gets the German page: no pack, and hardly more than the program crosses the wire', async () => {
    const { page, seen } = await visit(suite.chromium, suite.server.origin, { languages: ['de-AT', 'en'] });
    try {
      await assertWaitingIn(page, 'de');
      assert.deepEqual(ofKind(seen, '.pack'), []);
      assert.deepEqual(ofKind(seen, '.webp'), ['/curtains-de.webp']);
      const program = ['kwendo.wasm.br', 'kwendo.js.br'].reduce((sum, f) => sum + statSync(join(process.env.KWENDO_WEB, f)).size, 0);
      assert.ok(seen.bytes <= 1.05 * program, `${seen.bytes} bytes for a program of ${program}`);
    } finally {
      await page.browserContext().close();
    }
  });

  test('without its pack the game is German, and so is the page', async () => {
    const { page, seen } = await visit(suite.chromium, `${suite.server.origin}?lang=it`, { refused: '.pack' });
    try {
      assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-it.pack']);
      await assertWaitingIn(page, 'de');
      await page.click('#tap');
      await until('the German opening', async () => differingPixels(await frameOf(page), FRAMES.de.opened) === 0, 20);
    } finally {
      await page.browserContext().close();
    }
  });
});
