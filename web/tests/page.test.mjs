// The web page in a real browser: the tap, the opening's frame against the desktop program's,
// sound, a few answers, Fertig, a reload without network, and a program that cannot be fetched.
//   KWENDO_WEB=build/web KWENDO_REFERENCE=frame.ppm KWENDO_CLOSED=closed.ppm KWENDO_ASSETS=assets node --test page.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launch, serve } from './browser.mjs';
import { boardReader, FACE_AT } from './board.mjs';
import { clickFrame, differingPixels, frameOf, readPpm, touchFrame, until } from './canvas.mjs';

const REFERENCE = readPpm(process.env.KWENDO_REFERENCE);
const CLOSED = readPpm(process.env.KWENDO_CLOSED);
const cellsOnBoard = boardReader(process.env.KWENDO_ASSETS);

// Where things stand in the frame.
const START = [556, 504];
const FERTIG = [68, 36];

const state = page => page.evaluate(() => document.body.dataset.state);
const tapWords = page => page.$eval('#tap-words', e => getComputedStyle(e.parentElement).display !== 'none' && e.textContent);
const audioState = page => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
// The program's sound output is open: it plays into the browser's.
const soundOpen = page => page.evaluate(() => !!(Module.SDL2 && Module.SDL2.audio));

async function matchesReference(page) {
  const frame = await frameOf(page);
  return frame !== null && differingPixels(frame, REFERENCE.pixels) === 0;
}

async function tapAndOpen(page) {
  await until('the tap prompt', async () => (await state(page)) === 'waiting', 20);
  await page.click('#tap');
  await until('the opening', () => matchesReference(page), 20);
}

describe('the page', () => {
  let server, chromium, page, origin;
  before(async () => {
    server = await serve(process.env.KWENDO_WEB);
    origin = server.url;
    chromium = await launch();
    page = await chromium.browser.newPage();
    page.on('pageerror', e => console.error('page error:', e.message));
    await page.setViewport({ width: 1400, height: 1250 });
    await page.goto(origin);
  });
  after(async () => {
    await chromium?.close();
    server?.stop();
  });

  test('opens on the closed curtains and the prompt, with no sound yet', async () => {
    await until('the tap prompt', async () => (await state(page)) === 'waiting', 20);
    assert.equal(await tapWords(page), 'Antippen zum Spielen');
    assert.equal(await soundOpen(page), false, 'the program plays nothing before the tap');
    await until('the closed curtains on the canvas', async () => {
      const frame = await frameOf(page);
      return frame && differingPixels(frame, CLOSED.pixels) === 0;
    }, 10);
    // The browser's sound output is set up before the tap, so that the opening need not stop
    // for it, and stays silent.
    await until('the browser\'s sound output, silent', async () => (await audioState(page)) === 'suspended', 5);
    assert.equal(await soundOpen(page), false);
  });

  test('the tap starts the program: the opening ends on the desktop program\'s frame, sound runs', async () => {
    await page.click('#tap');
    assert.equal(await state(page), 'playing');
    await until('the frame after the opening', () => matchesReference(page), 20);
    await until('the sound output', async () => (await audioState(page)) === 'running', 5);
  });

  test('Start, tapped with a finger, and answers play: each asked cell clicked leaves the board', async () => {
    const home = cellsOnBoard(await frameOf(page));
    assert.equal(home.size, 16);
    await touchFrame(page, START);
    // The cells slide to new places and stand still.
    let last = new Map();
    const board = await until('the shuffle', async () => {
      const now = cellsOnBoard(await frameOf(page));
      const settled = now.size === 16 && [...now].every(([s, c]) => last.get(s) === c) &&
        [...now].some(([s, c]) => s !== c);
      last = now;
      return settled && now;
    }, 40, 1000);
    const slotOf = new Map([...board].map(([slot, cell]) => [cell, slot]));
    for (const cell of [0, 1, 2]) {
      const [x, y] = FACE_AT[slotOf.get(cell)];
      await until(`cell ${cell} found`, async () => {
        await clickFrame(page, [x + 50, y + 50]);
        await new Promise(r => setTimeout(r, 400));
        return !new Set(cellsOnBoard(await frameOf(page)).values()).has(cell);
      }, 20, 600);
    }
    const rest = new Set(cellsOnBoard(await frameOf(page)).values());
    for (let cell = 3; cell < 16; ++cell) assert.ok(rest.has(cell), `cell ${cell} is still on the board`);
  });

  test('Fertig closes the curtains and the page says goodbye; a tap starts a new run', async () => {
    await clickFrame(page, FERTIG);
    await until('the farewell', async () => (await state(page)) === 'farewell', 15);
    assert.equal(await tapWords(page), 'bis bald');
    await page.click('#tap');
    await until('the new run\'s opening', () => matchesReference(page), 20);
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
  test('says so instead of waiting for ever', async () => {
    const server = await serve(process.env.KWENDO_WEB);
    const chromium = await launch();
    try {
      const page = await chromium.browser.newPage();
      await page.setRequestInterception(true);
      page.on('request', request => (request.url().endsWith('.wasm') ? request.abort() : request.continue()));
      await page.goto(server.url);
      await until('the failure', async () => (await state(page)) === 'failed', 20);
      assert.equal(await tapWords(page), 'Kwendo kann hier nicht starten');
    } finally {
      await chromium.close();
      server.stop();
    }
  });
});
