// The built page served on 127.0.0.1 and a headless chromium of the machine's own, fresh each time.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.CHROMIUM || '/usr/lib/chromium/chromium';

// The page's own static server (web/serve.py) on a free loopback port; resolves to its address.
export function serve(dir) {
  const script = fileURLToPath(new URL('../serve.py', import.meta.url));
  const server = spawn('/usr/bin/python3', [script, dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', code => reject(new Error(`the page's server ended (${code})`)));
    server.stdout.on('data', chunk => {
      const url = /http:\/\/127\.0\.0\.1:\d+\//.exec(chunk.toString());
      if (url) resolve({ url: url[0], stop: () => server.kill() });
    });
  });
}

export async function launch(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), 'kwendo-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`, ...extraArgs],
  });
  return {
    browser,
    close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}
