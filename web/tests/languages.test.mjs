// The page in the child's language: chosen by ?lang= or else by the browser's languages; its
// words, its still picture and the program's frames in that language; only that language's pack
// fetched beside the shared one, German's too only when that one is missing or damaged, and
// then German in full; a word to the adult when not even German's can be had, or not the
// shared pack.
//   KWENDO_WEB=build/web KWENDO_FRAMES=build/test KWENDO_ASSETS=assets node --test languages.test.mjs
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe } from 'node:test';

import { builtFile, plainName, servedChromium, test, untilState } from './browser.mjs';
import { frameOf, meanDifference, readPpm, until, untilFrame } from './canvas.mjs';

const WORDS = JSON.parse(readFileSync(join(process.env.KWENDO_ASSETS, 'texts', 'page.json'), 'utf8'));
// The desktop program's frames in that language: the closed curtains, and after the opening.
const frames = language => ({
  closed: readPpm(join(process.env.KWENDO_FRAMES, `closed-curtains-${language}.ppm`)).pixels,
  opened: readPpm(join(process.env.KWENDO_FRAMES, `after-opening-${language}.ppm`)).pixels,
});
const FRAMES = { de: frames('de'), fr: frames('fr'), it: frames('it') };

// A first visit, in a browser whose languages are `languages`, with requests for files ending in
// one of `refused` failing and those ending in one of `damaged` answered with their first half;
// what it asked for (the page's own requests, the browser's cache answering some, and the
// fetcher's as the server had them), the bytes the server sent, and the page's errors.
async function visit(suite, url, { languages = ['en-US', 'en'], refused = [], damaged = [], state = 'waiting' } = {}) {
  const page = await (await suite.chromium.browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 1400, height: 1250 });
  await page.evaluateOnNewDocument(list => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  const served = suite.server.requests.length;
  const named = [];
  page.on('request', request => named.push(plainName(new URL(request.url()).pathname)));
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  // Held requests bypass the service worker: only a visit that spoils some holds them.
  if (refused.length + damaged.length > 0) {
    await page.setRequestInterception(true);
    page.on('request', request => {
      const path = new URL(request.url()).pathname, file = plainName(path);
      const whole = damaged.some(ending => file.endsWith(ending)) && readFileSync(join(process.env.KWENDO_WEB, path));
      if (refused.some(ending => file.endsWith(ending))) request.abort();
      else if (whole) request.respond({ status: 200, contentType: 'application/octet-stream', body: whole.subarray(0, whole.length >> 1) });
      else request.continue();
    });
  }
  await page.goto(url);
  await untilState(page, state, 20);
  const answered = () => suite.server.requests.slice(served);
  return {
    page,
    seen: {
      get asked() { return [...new Set([...named, ...answered().map(r => r.path)])]; },
      get bytes() { return answered().reduce((sum, r) => sum + r.bytes, 0); },
      errors,
    },
  };
}

const ofKind = (seen, ending) => seen.asked.filter(path => path.endsWith(ending)).sort();
const shown = page => page.evaluate(() => ({
  language: document.documentElement.lang,
  words: document.getElementById('tap-words').textContent,
}));

// The page before the tap in `language`, once the program has drawn its closed curtains (the
// tap is offered before it has taken its language's pack): its words, and the still picture
// under the canvas the same curtains (so nothing changed when the program painted).
async function assertWaitingIn(page, language) {
  await untilFrame(`the program's ${language} curtains`, page, FRAMES[language].closed, 10);
  assert.deepEqual(await shown(page), { language, words: WORDS[language].tapToPlay });
  await until('the still picture', async () => (await frameOf(page, 'still')) !== null, 10);
  const still = await frameOf(page, 'still');
  const change = meanDifference(still, FRAMES[language].closed);
  assert.ok(change <= 4, `the still picture is the ${language} closed curtains (mean difference ${change.toFixed(2)})`);
}

describe('the page in other languages', () => {
  const suite = servedChromium({ logged: true });

  test('?lang=it: Italian words, curtains and banner, only the Italian pack fetched, and kept for offline play', async () => {
    const { page, seen } = await visit(suite, `${suite.server.origin}?lang=it`, { languages: ['fr-CH', 'de'] });
    try {
      await assertWaitingIn(page, 'it');
      await page.click('#tap');
      await untilFrame('the Italian opening', page, FRAMES.it.opened, 20);
      assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-it.pack', '/kwendo.pack']);
      // German's still too, which the page names itself, for the browser to ask for at once.
      assert.deepEqual(ofKind(seen, '.webp'), ['/curtains-de.webp', '/curtains-it.webp']);

      // Kept for offline play: the Italian pack and still in the service worker's cache, no other.
      await until('the service worker', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 20);
      const kept = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        return (await cache.keys()).map(r => new URL(r.url).pathname).filter(p => /\.(pack|webp)$/.test(p));
      }).then(paths => paths.map(plainName).sort());
      assert.deepEqual(kept, ['/curtains-it.webp', '/kwendo-it.pack', '/kwendo.pack']);
    } finally {
      await page.browserContext().close();
    }
  });

  test('the browser\'s languages choose when ?lang= names none of ours: fr-CH is French', async () => {
    const { page, seen } = await visit(suite, `${suite.server.origin}?lang=pt`, { languages: ['pt-BR', 'fr-CH', 'it'] });
    try {
      await assertWaitingIn(page, 'fr');
      assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-fr.pack', '/kwendo.pack']);
    } finally {
      await page.browserContext().close();
    }
  });

  test('a German browser gets the German page: only German\'s pack, and hardly more than the program, it and the still cross the wire', async () => {
    const { page, seen } = await visit(suite, suite.server.origin, { languages: ['de-AT', 'en'] });
    try {
      await assertWaitingIn(page, 'de');
      assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-de.pack', '/kwendo.pack']);
      assert.deepEqual(ofKind(seen, '.webp'), ['/curtains-de.webp']);
      const needed = [['kwendo.wasm', '.br'], ['kwendo.js', '.br'], ['kwendo-de.pack', ''], ['kwendo.pack', ''], ['curtains-de.webp', '']]
        .reduce((sum, [f, ending]) => sum + statSync(builtFile(process.env.KWENDO_WEB, f, ending)).size, 0);
      assert.ok(seen.bytes <= 1.05 * needed, `${seen.bytes} bytes for a program and pack of ${needed}`);
    } finally {
      await page.browserContext().close();
    }
  });

  for (const [what, spoilt] of [['missing', { refused: ['/kwendo-it.pack'] }], ['damaged', { damaged: ['/kwendo-it.pack'] }]])
    test(`with its pack ${what} the game is German, with German's, and so is the page`, async () => {
      const { page, seen } = await visit(suite, `${suite.server.origin}?lang=it`, spoilt);
      try {
        await assertWaitingIn(page, 'de');
        assert.deepEqual(ofKind(seen, '.pack'), ['/kwendo-de.pack', '/kwendo-it.pack', '/kwendo.pack']);
        await page.click('#tap');
        await untilFrame('the German opening', page, FRAMES.de.opened, 20);
        assert.deepEqual(seen.errors, []);
      } finally {
        await page.browserContext().close();
      }
    });

  // Without the shared pictures and sounds there is no game in any language.
  for (const [what, spoilt, language] of [
    ['not even German\'s pack', { refused: ['/kwendo-it.pack'], damaged: ['/kwendo-de.pack'] }, 'de'],
    ['the shared pack missing', { refused: ['/kwendo.pack'] }, 'it'],
    ['the shared pack damaged', { damaged: ['/kwendo.pack'] }, 'it']])
    test(`with ${what} the page says the game cannot start here, and nothing breaks`, async () => {
      const { page, seen } = await visit(suite, `${suite.server.origin}?lang=it`, { ...spoilt, state: 'failed' });
      try {
        assert.deepEqual(await shown(page), { language, words: WORDS[language].cannotStart });
        assert.deepEqual(seen.errors, []);
      } finally {
        await page.browserContext().close();
      }
    });
});
