// What the browser tests share: the site folder served on a port of its own, Debian's chromium,
// and a fresh page opened past its splash, with the errors it reports kept.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test
import {readFile} from 'node:fs/promises';
import zlib from 'node:zlib';
import http from 'node:http';
import path from 'node:path';
import {after, before} from 'node:test';

import {chromium} from 'playwright-core';

const site = process.env.RUMONA_SITE;
const executablePath = process.env.CHROMIUM;
if (!site || !executablePath) throw new Error('RUMONA_SITE and CHROMIUM must name the site and chromium');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.svg': 'image/svg+xml',
               '.png': 'image/png'};

// Called at a test file's top: starts the server and the browser before its tests and stops
// them after. Returns what the tests reach them by.
export function servedSite() {
  const served = {base: '', browser: null};
  let server;
  before(async () => {
    server = http.createServer(async (request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
      const file = path.join(site, name.endsWith('/') ? name + 'index.html' : name);
      try {
        const body = await readFile(file);
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
        response.end(body);
      } catch {
        response.writeHead(404);
        response.end();
      }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    served.base = `http://127.0.0.1:${server.address().port}/`;
    // As root, chromium's sandbox cannot start, and its WebAssembly trap handler fails to.
    served.browser = await chromium.launch({executablePath, headless: true,
      args: ['--no-sandbox', '--disable-features=WebAssemblyTrapHandler', '--disable-gpu']});
  });
  after(async () => {
    await served.browser?.close();
    server?.close();
  });

  // A fresh page past its splash; `script` runs in it before the page's own scripts.
  served.open = async function (query = '', {locale = 'ja-JP', script = null} = {}) {
    const context = await served.browser.newContext({locale, viewport: {width: 700, height: 720}});
    if (script) await context.addInitScript(script);
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(served.base + query);
    await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
    await page.waitForSelector('#splash', {state: 'hidden'});
    return {page, errors, close: () => context.close()};
  };
  return served;
}

// Clicks through the menus as a player does, by the captions shown: the bar's, then each
// submenu's.
export async function choose(page, ...captions) {
  let scope = page.locator('#menubar');
  for (const caption of captions) {
    const item = scope.locator(':scope > [role=menuitem]', {has: page.locator(':scope > span', {hasText: caption})}).first();
    await item.click();
    scope = item.locator(':scope > [role=menu]');
  }
}

export const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
export const lastSaid = (page) => page.$eval('#status', (s) => s.lastElementChild?.textContent ?? '');
export const squareNames = (page) => page.$$eval('[role=gridcell] button', (all) => all.map((b) => b.getAttribute('aria-label')));

// The pixels of a screenshot, so that a test sees what the player sees: a PNG of 8-bit RGB or
// RGBA rows, not interlaced, as chromium writes them. pixel(x, y) is [r, g, b], alpha(x, y)
// its opacity.
export function pixelsOf(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || (body[9] !== 2 && body[9] !== 6)) {
        throw new Error('not an 8-bit RGB(A) PNG without interlacing');
      }
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? rows[y * stride + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? rows[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c;
      const nearest = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, nearest][filter];
      rows[y * stride + i] = (x + predicted) & 0xff;
    }
  }
  const offset = (x, y) => (y * width + x) * channels;
  return {width, height,
          pixel: (x, y) => Array.from(rows.subarray(offset(x, y), offset(x, y) + 3)),
          alpha: (x, y) => (channels === 4 ? rows[offset(x, y) + 3] : 255)};
}
