// The page as an outside judge measures it: Lighthouse, with its simulated throttling, in its
// mobile profile (a mid-range tablet on slow 4G, the processor four times slower) and its desktop
// one, three runs each in a fresh browser: the medians and their spread, and the four phases of
// the largest contentful paint (the still picture of the closed curtains).
//   KWENDO_WEB=build/web node lighthouse.mjs    (?lang=de unless KWENDO_LANGUAGE names another)
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktop from 'lighthouse/core/config/desktop-config.js';

const RUNS = 3;
const LANGUAGE = process.env.KWENDO_LANGUAGE || 'de';
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// Without the background networking flags Chromium's own connections are refused, many at a time.
const FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const PROFILES = { mobile: { extends: 'lighthouse:default' }, desktop };
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const PHASES = ['TTFB', 'load delay', 'load time', 'render delay'];

// The page's own static server (web/serve.py) on a free loopback port.
function serve(folder) {
  const script = fileURLToPath(new URL('../serve.py', import.meta.url));
  const server = spawn('/usr/bin/python3', [script, folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.stdout.on('data', chunk => {
      const origin = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (origin) resolve({ origin: origin[0], stop: () => server.kill() });
    });
  });
}

// One run in a browser of its own, with an empty profile: the cache is cold.
async function run(url, config) {
  const profile = mkdtempSync(join(tmpdir(), 'kwendo-lighthouse-'));
  const chrome = await chromeLauncher.launch({ chromePath: CHROMIUM, chromeFlags: FLAGS, userDataDir: profile });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, logLevel: 'error', onlyCategories: CATEGORIES }, config);
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
    const audit = id => lhr.audits[id].numericValue;
    const element = lhr.audits['largest-contentful-paint-element'].details;
    const phases = element?.items?.[1]?.items?.map(item => item.timing) ?? [];
    return {
      ...Object.fromEntries(CATEGORIES.map(c => [c, lhr.categories[c].score])),
      fcp: audit('first-contentful-paint'), lcp: audit('largest-contentful-paint'), tbt: audit('total-blocking-time'),
      si: audit('speed-index'), cls: audit('cumulative-layout-shift'),
      ...Object.fromEntries(PHASES.map((phase, i) => [phase, phases[i] ?? NaN])),
      lcpElement: element?.items?.[0]?.items?.[0]?.node?.snippet ?? 'none',
    };
  } finally {
    await chrome.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = values => `${Math.min(...values)}–${Math.max(...values)}`;
const MEASURES = [
  ...CATEGORIES.map(c => [c, v => v.toFixed(2)]),
  ['fcp', v => `${(v / 1000).toFixed(2)} s`, 'first contentful paint'],
  ['lcp', v => `${(v / 1000).toFixed(2)} s`, 'largest contentful paint'],
  ...PHASES.map(phase => [phase, v => `${v.toFixed(0)} ms`, `  its ${phase}`]),
  ['tbt', v => `${v.toFixed(0)} ms`, 'total blocking time'],
  ['si', v => `${(v / 1000).toFixed(2)} s`, 'speed index'],
  ['cls', v => v.toFixed(3), 'cumulative layout shift'],
];

const server = await serve(process.env.KWENDO_WEB);
try {
  for (const [name, config] of Object.entries(PROFILES)) {
    const runs = [];
    for (let i = 0; i < RUNS; ++i) runs.push(await run(`${server.origin}?lang=${LANGUAGE}`, config));
    console.log(`Lighthouse ${name}, ?lang=${LANGUAGE}, median of ${RUNS} (spread); the largest paint: ${runs[0].lcpElement}`);
    for (const [key, shown, label = key] of MEASURES) {
      const values = runs.map(r => r[key]);
      console.log(`  ${label.padEnd(26)} ${shown(median(values)).padStart(9)}  (${spread(values.map(shown).map(parseFloat))})`);
    }
  }
} finally {
  server.stop();
}
