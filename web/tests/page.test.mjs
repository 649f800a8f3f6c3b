// The web page in a real browser: the tap, the opening's frame against the desktop program's,
// sound, a few answers, Fertig, a reload without network, and a program that cannot be fetched.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_CLOSED=closed.ppm KWENDO_ASSETS=assets node --test page.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe } from 'node:test';

import { launch, serve, test, untilState } from './browser.mjs';
import { boardReader, untilFound, untilShuffled } from './board.mjs';
import { clickFrame, frameOf, readPpm, seen, touchFrame, until, untilFrame } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const CLOSED = readPpm(process.env.KWENDO_CLOSED);
const cellsOnBoard = boardReader(process.env.KWENDO_ASSETS);

// Where things stand in the frame.
const START = [556, 504];
const FERTIG = [68, 36];

const tapWords = page => page.$eval('#tap-words', e => getComputedStyle(e.parentElement).display !== 'none' && e.textContent);
// The program's sound output is open: it plays into the browser's.
const soundOpen = page => page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audio));
const untilSound = (page, state, seconds) => until(`the browser's sound output ${state}`, async () => {
  const now = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  seen(`the browser's sound output: ${now}`);
  return now === state;
}, seconds);

async function tapAndOpen(page) {
  await untilState(page, 'waiting', 20);
  await page.click('#tap');
  await untilFrame('the opening', page, REFERENCE.pixels, 20);
}

describe('the page', () => {
  let server, chromium, page, origin;
  before(async () => {
    server = await serve(process.env.KWENDO_WEB);
    origin = server.url;
    chromium = await launch();
    page = await chromium.browser.newPage();
    await page.setViewport({ width: 1400, height: 1250 });
    await page.goto(origin);
  }, { timeout: 60_000 });
  after(async () => {
    await chromium?.close();
    await server?.stop();
  });

  test('opens on the closed curtains and the prompt, with no sound yet', async () => {
    await untilState(page, 'waiting', 20);
    assert.equal(await tapWords(page), 'Antippen zum Spielen');
    assert.equal(await soundOpen(page), false, 'the program plays nothing before the tap');
    await untilFrame('the closed curtains on the canvas', page, CLOSED.pixels, 10);
    // The browser's sound output is set up before the tap, so that the opening need not stop
    // for it, and stays silent.
    await untilSound(page, 'suspended', 5);
    assert.equal(await soundOpen(page), false);
  });

  test('the tap starts the program: the opening ends on the desktop program\'s frame, sound runs', async () => {
    await page.click('#tap');
    // The page keeps the tap until the program, having taken its packs, asks for it.
    await untilState(page, 'playing', 20);
    await untilFrame('the frame after the opening', page, REFERENCE.pixels, 20);
    await untilSound(page, 'running', 5);
  });

  test('Start, tapped with a finger, and answers play: each asked cell clicked leaves the board', async () => {
    const read = async () => cellsOnBoard(await frameOf(page));
    assert.equal((await read()).size, 16);
    await touchFrame(page, START);
    const board = await untilShuffled(read, 1000);
    for (const cell of [0, 1, 2]) await untilFound(cell, board, at => clickFrame(page, at), read);
    const rest = new Set((await read()).values());
    for (let cell = 3; cell < 16; ++cell) assert.ok(rest.has(cell), `cell ${cell} is still on the board`);
  });

  test('Fertig closes the curtains and the page says goodbye; a tap starts a new run', async () => {
    await clickFrame(page, FERTIG);
    await untilState(page, 'farewell', 15);
    assert.equal(await tapWords(page), 'bis bald');
    await page.click('#tap');
    await untilFrame('the new run\'s opening', page, REFERENCE.pixels, 20);
  });

  test('without network a reload still plays', async () => {
    await until('the service worker', () => page.evaluate(() => navigator.serviceWorker.controller !== null), 20);
    await page.setOfflineMode(true);
    try {
      await page.reload();
      await tapAndOpen(page);
    } finally {
      await page.setOfflineMode(false);
    }
  });
});

describe('a page whose program cannot be fetched', () => {
  test('says so instead of waiting for ever', async t => {
    const server = await serve(process.env.KWENDO_WEB);
    const chromium = await launch();
    t.after(() => Promise.all([chromium.close(), server.stop()]));
    const page = await chromium.browser.newPage();
    await page.setRequestInterception(true);
    page.on('request', request => (request.url().endsWith('.wasm') ? request.abort() : request.continue()));
    await page.goto(server.url);
    await untilState(page, 'failed', 20);
    assert.equal(await tapWords(page), 'Kwendo kann hier nicht starten');
  });
});
