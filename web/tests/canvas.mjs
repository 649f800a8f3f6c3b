// Reading the game's frame off the page's canvas and clicking at frame pixels.
import { readFileSync } from 'node:fs';
import { PNG } from 'pngjs';

export const FRAME = { width: 632, height: 566 };

// The canvas (or the still picture under it) as RGB bytes, row by row, like a PPM's pixels. The
// page hands them over as base64: an array of numbers would take seconds and hold the page up.
export async function frameOf(page, id = 'canvas') {
  const packed = await page.evaluate(id => {
    let c = document.getElementById(id);
    if (c instanceof HTMLImageElement) {
      if (!c.complete || !c.naturalWidth) return null;
      const still = c;
      c = Object.assign(document.createElement('canvas'), { width: still.naturalWidth, height: still.naturalHeight });
      c.getContext('2d').drawImage(still, 0, 0);
    }
    if (!c.width || !c.height) return null;
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  }, id);
  const rgba = packed && Buffer.from(packed, 'base64');
  if (!rgba || rgba.length !== FRAME.width * FRAME.height * 4) return null;
  const rgb = Buffer.alloc(FRAME.width * FRAME.height * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4, o += 3) {
    rgb[o] = rgba[i]; rgb[o + 1] = rgba[i + 1]; rgb[o + 2] = rgba[i + 2];
  }
  return rgb;
}

// A binary PPM's pixels.
export function readPpm(path) {
  const bytes = readFileSync(path);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 32).toString('latin1'));
  if (!header) throw new Error(`${path} is no binary PPM`);
  return { width: +header[1], height: +header[2], pixels: bytes.subarray(header[0].length) };
}

export function differingPixels(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  return n;
}

// A 24-bit BMP (bottom-up) as RGB rows.
export function readBmp(path) {
  const b = readFileSync(path);
  const offset = b.readUInt32LE(10), width = b.readInt32LE(18), height = b.readInt32LE(22);
  if (b.readUInt16LE(28) !== 24) throw new Error(`${path}: not 24 bits`);
  const stride = (width * 3 + 3) & ~3;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const s = offset + (height - 1 - y) * stride + x * 3, d = (y * width + x) * 3;
      rgb[d] = b[s + 2]; rgb[d + 1] = b[s + 1]; rgb[d + 2] = b[s];
    }
  return { width, height, rgb };
}

// How far a picture (from its column/row `skip` on) is from the frame at (x, y): mean difference.
export function distance(frame, picture, x, y, skip = 0) {
  let sum = 0, n = 0;
  for (let py = skip; py < picture.height; ++py)
    for (let px = skip; px < picture.width; ++px) {
      const f = ((y + py - skip) * FRAME.width + x + px - skip) * 3, p = (py * picture.width + px) * 3;
      for (let c = 0; c < 3; ++c) sum += Math.abs(frame[f + c] - picture.rgb[p + c]);
      n += 3;
    }
  return sum / n;
}

// Clicks the canvas where frame pixel (x, y) is shown, whatever the page's scale.
export async function clickFrame(page, [x, y]) {
  const box = await (await page.$('#canvas')).boundingBox();
  const scale = box.width / FRAME.width;
  await page.mouse.click(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
}

// A finger's tap on the canvas where frame pixel (x, y) is shown.
export async function touchFrame(page, [x, y]) {
  const box = await (await page.$('#canvas')).boundingBox();
  const scale = box.width / FRAME.width;
  await page.touchscreen.tap(box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale);
}

// What the test saw last while it waited: the wait, how it ended, its last look (and the picture
// looked at), kept as evidence should the test fail.
export const lastSeen = { wait: 'none yet', outcome: '', text: '', picture: null };

// Records what a look found (`picture`: a PNG, or RGB rows with their size).
export function seen(text, picture = null) {
  Object.assign(lastSeen, { text, picture });
}

// A page or browser that gives no answer in time: frozen, or too slow to be of use.
export class Unanswered extends Error {}

// `promise`'s outcome, or Unanswered after `seconds`.
export function within(seconds, promise, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Unanswered(`${what}: no answer within ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Looks every `step` ms until `look` finds what it is for (its value), for `seconds` at most
// however long a look takes: one that does not answer by then is given a few seconds more, as a
// loaded machine may need, not for ever. Says what it did not see, and what it saw last.
export async function until(what, look, seconds, step = 100) {
  const started = Date.now(), deadline = started + seconds * 1000;
  Object.assign(lastSeen, { wait: `for ${what} (at most ${seconds} s)`, outcome: 'still waiting', text: 'no look answered', picture: null });
  const failed = (Kind, why) => {
    lastSeen.outcome = why;
    return new Kind(`${what} not seen within ${seconds} s: ${why}; last seen: ${lastSeen.text}`);
  };
  for (;;) {
    const before = lastSeen.text;
    lastSeen.text = null;
    const lookedAt = Date.now();
    let got;
    try {
      got = await within(Math.max((deadline - Date.now()) / 1000, 5), look(), 'the look');
    } catch (e) {
      lastSeen.text ??= before;
      if (e instanceof Unanswered) throw failed(Unanswered, `the page gave no answer to a look for ${((Date.now() - lookedAt) / 1000).toFixed(1)} s`);
      throw e;
    }
    if (lastSeen.text === null) seen(`the look found ${JSON.stringify(got)}`);
    if (got) {
      lastSeen.outcome = `seen after ${((Date.now() - started) / 1000).toFixed(1)} s`;
      return got;
    }
    if (Date.now() > deadline) throw failed(Error, 'time is up');
    await new Promise(r => setTimeout(r, step));
  }
}

// Waits until the canvas (or the still picture under it) holds exactly `pixels`.
export function untilFrame(what, page, pixels, seconds, id = 'canvas') {
  return until(what, async () => {
    const frame = await frameOf(page, id);
    if (!frame) {
      seen(`the ${id}: no frame of the game's size`);
      return false;
    }
    const differing = differingPixels(frame, pixels);
    seen(`the ${id}: ${differing} of ${FRAME.width * FRAME.height} pixels differ`, { ...FRAME, rgb: frame });
    return differing === 0;
  }, seconds);
}

// Waits until the screen shows the frame whole in the canvas's box (showsFrame's criterion): the
// screen follows the canvas a moment later. `page.screenshot()` gives the screen as a PNG, which
// is returned.
export function untilShown(what, page, box, ratio, frame, seconds, lossy = false) {
  return until(what, async () => {
    const shot = await page.screenshot();
    const found = showsFrame(shot, box, ratio, frame, lossy);
    seen(`the screen: ${JSON.stringify(found)}`, shot);
    return found.right && shot;
  }, seconds, 250);
}

// A picture as a PNG: one already, or RGB rows.
export function pngOf(picture) {
  if (Buffer.isBuffer(picture)) return picture;
  const png = new PNG({ width: picture.width, height: picture.height });
  for (let i = 0, o = 0; i < picture.rgb.length; i += 3, o += 4) {
    picture.rgb.copy(png.data, o, i, i + 3);
    png.data[o + 3] = 255;
  }
  return PNG.sync.write(png);
}

// The part of a screenshot (a PNG, as browsers give them) that shows the canvas, whose box the
// page gives in CSS pixels; `shift` moves it by whole screen pixels.
export function shownPart(png, box, ratio, [dx, dy] = [0, 0]) {
  const shot = png.data ? png : PNG.sync.read(png);
  const left = Math.round(box.x * ratio) + dx, top = Math.round(box.y * ratio) + dy;
  const width = Math.round(box.width * ratio), height = Math.round(box.height * ratio);
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const s = (Math.min(top + y, shot.height - 1) * shot.width + Math.min(Math.max(left + x, 0), shot.width - 1)) * 4;
      const d = (y * width + x) * 3;
      rgb[d] = shot.data[s]; rgb[d + 1] = shot.data[s + 1]; rgb[d + 2] = shot.data[s + 2];
    }
  return { width, height, rgb };
}

// The frame enlarged to `width` × `height`: each frame pixel a square of whole pixels when the
// factor is whole, else bilinearly, as a browser smooths a picture.
export function enlarged(frame, width, height) {
  const k = width / FRAME.width;
  const whole = Number.isInteger(k) && height === FRAME.height * k;
  const rgb = Buffer.alloc(width * height * 3);
  const at = (x, y, c) => frame[(y * FRAME.width + x) * 3 + c];
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const d = (y * width + x) * 3;
      if (whole) {
        for (let c = 0; c < 3; ++c) rgb[d + c] = at(Math.floor(x / k), Math.floor(y / k), c);
        continue;
      }
      const fx = Math.min(Math.max((x + 0.5) * FRAME.width / width - 0.5, 0), FRAME.width - 1);
      const fy = Math.min(Math.max((y + 0.5) * FRAME.height / height - 0.5, 0), FRAME.height - 1);
      const x0 = Math.floor(fx), y0 = Math.floor(fy), x1 = Math.min(x0 + 1, FRAME.width - 1), y1 = Math.min(y0 + 1, FRAME.height - 1);
      const ax = fx - x0, ay = fy - y0;
      for (let c = 0; c < 3; ++c)
        rgb[d + c] = Math.round((at(x0, y0, c) * (1 - ax) + at(x1, y0, c) * ax) * (1 - ay) +
                                (at(x0, y1, c) * (1 - ax) + at(x1, y1, c) * ax) * ay);
    }
  return { width, height, whole, rgb };
}

// The mean difference of two pictures' channels, 0 to 255.
export function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// Whether a screenshot shows the frame whole in the canvas's box, every game pixel the same
// size: pixel for pixel at a whole factor; within a small mean difference where the browser
// smooths it (placed to the nearest screen pixel) or the picture shown is `lossy`. Says what it found.
export function showsFrame(png, box, ratio, frame, lossy = false) {
  const shot = PNG.sync.read(png);
  const first = shownPart(shot, box, ratio);
  const expected = enlarged(frame, first.width, first.height);
  const proportions = (first.width / first.height) / (FRAME.width / FRAME.height);
  const found = { size: `${first.width} × ${first.height}` };
  if (expected.whole && !lossy) {
    found.differing = differingPixels(first.rgb, expected.rgb);
    found.right = found.differing === 0;
  } else {
    const shifts = [-1, 0, 1].flatMap(dy => [-1, 0, 1].map(dx => [dx, dy]));
    found.mean = Math.min(...shifts.map(shift => meanDifference(shownPart(shot, box, ratio, shift).rgb, expected.rgb)));
    found.right = found.mean <= (lossy ? 4 : 3);
  }
  found.right &&= Math.abs(proportions - 1) < 0.005;
  return found;
}
