// The recorder's page (?record) in chromium, with a fake microphone that says the English
// prompt for three over and over: a line recorded by keyboard is kept in IndexedDB, is still
// there after a reload and plays in the recorder, and the game (?voice=) says goodbye with it;
// the voice exported is a download that imports again; a quota refused keeps the earlier take;
// a microphone not allowed is told in words, and the game still plays with its built-in voice.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_ASSETS=assets node --test recorder.test.mjs
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe } from 'node:test';

import { launch, serve, test, untilState } from './browser.mjs';
import { clickFrame, readPpm, seen, until, untilFrame } from './canvas.mjs';
import { bestMatch, envelopeOf, installEar, microphoneFile, readWave } from './ear.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const SAID = microphoneFile(join(process.env.KWENDO_ASSETS, 'sounds', 'en', 'SOUND3.wav'),
  join(mkdtempSync(join(tmpdir(), 'kwendo-microphone-')), 'three.wav'), 1, 3);
const FERTIG = [68, 36];
// The recorder's buttons that pass a voice on.
const EXPORT = [428, 458];
const IMPORT = [553, 458];
const VOICE = 'Stimme 1';
const GOODBYE = 16;  // the line's place in the recorder's list: after the sixteen prompts
// A take shows in what was heard where their loudness goes alike; another line does not.
const HEARD_ALIKE = 0.9;

// The recorder's news line, as the page tells screen readers.
const news = page => page.$eval('#news', e => e.textContent).catch(() => null);
const untilNews = (page, start, seconds) => until(`the news "${start}…"`, async () => {
  const now = await news(page);
  seen(`the news: ${now}`);
  return now !== null && now.startsWith(start);
}, seconds);
// The goodbye line of the voice as IndexedDB keeps it, read by the page's own reader.
const keptGoodbye = page => page.evaluate(async voice => {
  const files = await window.kwendoVoice.files(voice);
  const goodbye = files && files.find(([file]) => file === 'goodbye.wav');
  if (!goodbye) return null;
  let s = '';
  for (let i = 0; i < goodbye[1].length; i += 0x8000) s += String.fromCharCode.apply(null, goodbye[1].subarray(i, i + 0x8000));
  return btoa(s);
}, VOICE).then(b => b && Buffer.from(b, 'base64'));

// The recorder, for a new voice or for the voice named.
async function openRecorder(context, origin, language = 'de', voice = null) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(installEar);
  await page.setViewport({ width: 1300, height: 1200 });
  await page.goto(`${origin}?lang=${language}&record${voice ? `=${encodeURIComponent(voice)}` : ''}`);
  await untilState(page, 'recording', 30);
  return page;
}
async function chooseGoodbye(page) {
  for (let i = 0; i < GOODBYE; ++i) await page.keyboard.press('ArrowDown');
}
// Says goodbye in the game with the voice (or without one) and what was heard of it.
async function goodbyeInTheGame(context, url) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(installEar);
  await page.setViewport({ width: 1300, height: 1200 });
  await page.goto(url);
  await untilState(page, 'waiting', 30);
  await page.click('#tap');
  await untilFrame('the opening', page, REFERENCE.pixels, 30);
  await page.evaluate(() => window.kwendoEar.clear());
  await clickFrame(page, FERTIG);
  await untilState(page, 'farewell', 15);
  // The farewell lasts a few seconds; heard whole once the page has gone quiet for a second.
  return until('the farewell heard to its end', async () => {
    const envelope = await page.evaluate(() => window.kwendoEar.envelope);
    seen(`${envelope.length} hundredths heard`);
    return envelope.length > 300 && envelope.slice(-100).every(v => v < 1e-4) && envelope;
  }, 20);
}

describe('the recorder\'s page with a microphone', () => {
  let server, chromium, context, take;
  before(async () => {
    server = await serve(process.env.KWENDO_WEB);
    chromium = await launch(['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
      `--use-file-for-fake-audio-capture=${SAID}`, '--autoplay-policy=no-user-gesture-required']);
    context = chromium.browser.defaultBrowserContext();
  }, { timeout: 60_000 });
  after(async () => {
    await chromium?.close();
    await server?.stop();
  });

  test('a line recorded by keyboard is kept in the browser', async () => {
    const page = await openRecorder(context, server.origin);
    assert.equal(await keptGoodbye(page), null);
    await chooseGoodbye(page);
    await page.keyboard.press('Space');
    await untilNews(page, 'Gespeichert: ', 30);
    take = await until('the take in IndexedDB', () => keptGoodbye(page), 10);
    const { rate, samples } = readWave(take);
    assert.equal(rate, 22050);
    assert.ok(samples.length > 0.5 * rate && samples.length < 5 * rate, `the take lasts ${samples.length / rate} s`);
    await page.close();
  }, 120);

  test('after a reload the take is still there and plays', async () => {
    assert.ok(take, 'a take was kept');
    const page = await openRecorder(context, server.origin, 'de', VOICE);
    assert.deepEqual(await keptGoodbye(page), take);
    await chooseGoodbye(page);
    await page.evaluate(() => window.kwendoEar.clear());
    await page.keyboard.press('Enter');
    const expected = envelopeOf(readWave(take));
    await until('the take played', async () => {
      const heard = await page.evaluate(() => window.kwendoEar.envelope);
      const match = bestMatch(expected, heard);
      seen(`${heard.length} hundredths heard, the take matched ${match.toFixed(2)}`);
      return match > HEARD_ALIKE;
    }, 20);
    await page.close();
  }, 120);

  test('the game with ?voice= says goodbye with the take', async () => {
    assert.ok(take, 'a take was kept');
    const expected = envelopeOf(readWave(take));
    const heard = await goodbyeInTheGame(context, `${server.origin}?lang=de&voice=${encodeURIComponent(VOICE)}`);
    const match = bestMatch(expected, heard);
    assert.ok(match > HEARD_ALIKE, `the recorded goodbye matched only ${match.toFixed(2)}`);
  }, 120);

  test('the voice exported is a download, and that file imported takes the next free name', async () => {
    assert.ok(take, 'a take was kept');
    const page = await openRecorder(context, server.origin, 'de', VOICE);
    const folder = mkdtempSync(join(tmpdir(), 'kwendo-downloads-'));
    const cdp = await chromium.browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await clickFrame(page, EXPORT);
    await untilNews(page, `Exportiert: ${VOICE}.kwendo-voice`, 10);
    const file = join(folder, `${VOICE}.kwendo-voice`);
    await until('the download', () => existsSync(file) && statSync(file).size > 0, 10);
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10_000 }), clickFrame(page, IMPORT)]);
    await chooser.accept([file]);
    await untilNews(page, `Importiert als „${VOICE} 2“.`, 10);
    const imported = await page.evaluate(voice => window.kwendoVoice.files(voice), `${VOICE} 2`);
    assert.deepEqual(imported.map(([name]) => name), ['goodbye.wav']);
    await page.close();
  }, 120);

  test('a quota refused is told in one line, and the earlier takes stay as they were', async () => {
    assert.ok(take, 'a take was kept');
    const page = await openRecorder(context, server.origin, 'de', VOICE);
    const files = () => page.evaluate(voice => window.kwendoVoice.files(voice).then(f => f.map(([name]) => name)), VOICE);
    // The browser's storage full: it refuses the next write to IndexedDB as a whole, as a
    // refused quota does (the headless browser's own quota override leaves IndexedDB be).
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (!window.kwendoNoRoom) return put.apply(this, args);
        this.transaction.abort();
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
      window.kwendoNoRoom = true;
    });
    await chooseGoodbye(page);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Space');
    await untilNews(page, 'Der Speicher ist voll.', 30);
    await page.evaluate(() => { window.kwendoNoRoom = false; });
    assert.deepEqual(await files(), ['goodbye.wav']);
    assert.deepEqual(await keptGoodbye(page), take);
    // What the recorder shows is what is kept: the refused take is not there to listen to.
    await page.keyboard.press('Enter');
    await untilNews(page, 'Keine Aufnahme zum Anhören.', 10);
    await page.reload();
    await untilState(page, 'recording', 30);
    assert.deepEqual(await files(), ['goodbye.wav']);
    assert.deepEqual(await keptGoodbye(page), take);
    await page.close();
  }, 120);
});

describe('the recorder\'s page where the microphone is not allowed', () => {
  let server, chromium, context;
  before(async () => {
    server = await serve(process.env.KWENDO_WEB);
    chromium = await launch(['--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${SAID}`,
      '--autoplay-policy=no-user-gesture-required']);
    context = await chromium.browser.createBrowserContext();
    await context.overridePermissions(server.origin, []);
  }, { timeout: 60_000 });
  after(async () => {
    await chromium?.close();
    await server?.stop();
  });

  test('says so in the recorder\'s words, and the game still plays with the built-in voice', async () => {
    for (const [language, words] of [['de', 'Das Mikrofon ist nicht erlaubt.'], ['en', 'The microphone is not allowed.']]) {
      const page = await openRecorder(context, server.origin, language);
      await page.keyboard.press('Space');
      await untilNews(page, words, 20);
      await page.close();
    }
    const heard = await goodbyeInTheGame(context, `${server.origin}?lang=de`);
    assert.ok(heard.some(v => v > 0.01), 'the built-in farewell was heard');
  }, 120);
});
