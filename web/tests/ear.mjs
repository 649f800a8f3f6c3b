// Hearing what a page's program plays, and telling a recorded take in it: the loudness of each
// hundredth of a second (its envelope), taken in the page from SDL's sound output as it goes
// out, matched against the take's own.
import { readFileSync, writeFileSync } from 'node:fs';

// Put in the page before its scripts run: every sound output without inputs (SDL's) is heard;
// window.kwendoEar holds the envelope since the last `clear()`.
export function installEar() {
  const ear = window.kwendoEar = { rate: 0, envelope: [], sum: 0, n: 0, clear() { this.envelope = []; this.sum = 0; this.n = 0; } };
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  const make = BaseAudioContext.prototype.createScriptProcessor;
  BaseAudioContext.prototype.createScriptProcessor = function (size, inputs, outputs) {
    const node = make.call(this, size, inputs, outputs);
    if (inputs !== 0) return node;
    const frame = Math.round(this.sampleRate / 100);
    ear.rate = this.sampleRate;
    Object.defineProperty(node, 'onaudioprocess', {
      get: () => handler.get.call(node),
      set: fn => handler.set.call(node, e => {
        fn(e);
        for (const sample of e.outputBuffer.getChannelData(0)) {
          ear.sum += sample * sample;
          if (++ear.n === frame) {
            ear.envelope.push(Math.sqrt(ear.sum / frame));
            ear.sum = 0;
            ear.n = 0;
          }
        }
      }),
    });
    return node;
  };
}

// A PCM WAVE file's first channel as numbers from -1 to 1, and its rate.
export function readWave(bytes) {
  const b = Buffer.from(bytes);
  if (b.toString('latin1', 0, 4) !== 'RIFF' || b.toString('latin1', 8, 12) !== 'WAVE') throw new Error('no WAVE file');
  let at = 12, format = null;
  for (; at + 8 <= b.length; at += 8 + b.readUInt32LE(at + 4) + (b.readUInt32LE(at + 4) & 1)) {
    const id = b.toString('latin1', at, at + 4), size = b.readUInt32LE(at + 4);
    if (id === 'fmt ') format = { channels: b.readUInt16LE(at + 10), rate: b.readUInt32LE(at + 12), bits: b.readUInt16LE(at + 22) };
    if (id === 'data' && format) {
      const step = format.channels * format.bits / 8, count = Math.floor(Math.min(size, b.length - at - 8) / step);
      const samples = new Float32Array(count);
      for (let i = 0; i < count; ++i) {
        const s = at + 8 + i * step;
        samples[i] = format.bits === 8 ? (b[s] - 128) / 128 : b.readInt16LE(s) / 32768;
      }
      return { rate: format.rate, samples };
    }
  }
  throw new Error('no sound in the WAVE file');
}

// What the test says into the fake microphone: `file` at 48 kHz, 16-bit, with `before` and
// `after` seconds of quiet around it (the browser plays the file round and round).
export function microphoneFile(file, out, before, after) {
  const { rate, samples } = readWave(readFileSync(file));
  const RATE = 48000, length = samples.length * RATE / rate;
  const total = Math.round((before + after) * RATE + length);
  const data = Buffer.alloc(total * 2);
  for (let i = 0; i < length; ++i) {
    const at = i * rate / RATE, j = Math.floor(at), f = at - j;
    const v = samples[j] * (1 - f) + (samples[Math.min(j + 1, samples.length - 1)] ?? 0) * f;
    data.writeInt16LE(Math.round(Math.max(-1, Math.min(1, v)) * 32767), (Math.round(before * RATE) + i) * 2);
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'latin1'); header.writeUInt32LE(36 + data.length, 4); header.write('WAVEfmt ', 8, 'latin1');
  header.writeUInt32LE(16, 16); header.writeUInt16LE(1, 20); header.writeUInt16LE(1, 22); header.writeUInt32LE(RATE, 24);
  header.writeUInt32LE(RATE * 2, 28); header.writeUInt16LE(2, 32); header.writeUInt16LE(16, 34);
  header.write('data', 36, 'latin1'); header.writeUInt32LE(data.length, 40);
  writeFileSync(out, Buffer.concat([header, data]));
  return out;
}

// The loudness of each hundredth of a second.
export function envelopeOf({ rate, samples }) {
  const envelope = [];
  for (let f = 0; ; ++f) {
    const from = Math.floor(f * rate / 100), to = Math.floor((f + 1) * rate / 100);
    if (to > samples.length) return envelope;
    let sum = 0;
    for (let i = from; i < to; ++i) sum += samples[i] * samples[i];
    envelope.push(Math.sqrt(sum / (to - from)));
  }
}

// How well `take` shows anywhere in `heard` (envelopes): the best correlation over every place,
// from -1 to 1.
export function bestMatch(take, heard) {
  const n = take.length;
  const mean = a => a.reduce((s, v) => s + v, 0) / a.length;
  const mt = mean(take), dt = take.map(v => v - mt), st = Math.sqrt(dt.reduce((s, v) => s + v * v, 0));
  let best = -1;
  for (let lag = 0; lag + n <= heard.length; ++lag) {
    const part = heard.slice(lag, lag + n), mh = mean(part);
    let cross = 0, sh = 0;
    for (let i = 0; i < n; ++i) {
      cross += dt[i] * (part[i] - mh);
      sh += (part[i] - mh) ** 2;
    }
    if (sh > 0) best = Math.max(best, cross / (st * Math.sqrt(sh)));
  }
  return best;
}
