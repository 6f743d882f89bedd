// What the browser tests share: the site folder served on a port of its own, Debian's chromium,
// and a fresh page opened past its splash, with the errors it reports kept.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test
import {readFile} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {after, before} from 'node:test';

import {chromium} from 'playwright-core';

const site = process.env.RUMONA_SITE;
const executablePath = process.env.CHROMIUM;
if (!site || !executablePath) throw new Error('RUMONA_SITE and CHROMIUM must name the site and chromium');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.svg': 'image/svg+xml',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

// Called at a test file's top: starts the server and the browser before its tests and stops
// them after. Returns what the tests reach them by; a test may serve another folder in the
// site's place (folder), under a path of the host rather than at its top (under, as '/a/b'),
// add headers to every answer (headers), and read the paths asked for (requests).
export function servedSite() {
  const served = {base: '', browser: null, folder: site, under: '', headers: {}, requests: []};
  let server;
  before(async () => {
    server = http.createServer(async (request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
      served.requests.push(name);
      const inside = name.startsWith(served.under + '/') ? name.slice(served.under.length) : null;
      const file = inside && path.join(served.folder, inside.endsWith('/') ? inside + 'index.html' : inside);
      try {
        if (!file) throw new Error('outside the site');
        const body = await readFile(file);
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                 ...served.headers});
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

  // A fresh page in a context of its own, not yet navigated, with every error of the console
  // and every uncaught exception kept; `script` runs in it before the page's own scripts.
  // `device` holds the rest of a context's options: a phone's pixel ratio, touch and so on.
  served.blank = async function ({locale = 'ja-JP', viewport = {width: 700, height: 720},
                                  timezoneId = undefined, script = null, device = {}} = {}) {
    const context = await served.browser.newContext({locale, viewport, timezoneId, ...device});
    if (script) await context.addInitScript(script);
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    return {page, context, errors, close: () => context.close()};
  };

  // A fresh page past its splash, with what the splash was named and whether the window
  // behind it was hidden.
  served.open = async function (query = '', options = {}) {
    const opened = await served.blank(options);
    const {page} = opened;
    await page.goto(served.base + query);
    await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
    const splash = await page.getAttribute('#splash', 'aria-label');
    const hiddenBehind = await page.isHidden('#square19');
    await page.waitForSelector('#splash', {state: 'hidden'});
    return {...opened, splash, hiddenBehind};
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
export const lastSaid = (page) => page.textContent('#status');
export const squareNames = (page) => page.$$eval('[role=gridcell] button', (all) => all.map((b) => b.getAttribute('aria-label')));

// The squares black may play on the board the squares' Japanese names show.
export function blackMoves(names) {
  const cells = names.map((n) => (n.endsWith(' 黒') ? 1 : n.endsWith(' 白') ? 2 : 0));
  const at = (x, y) => (x >= 0 && x < 8 && y >= 0 && y < 8 ? cells[y * 8 + x] : -1);
  const moves = [];
  for (let i = 0; i < 64; ++i) {
    if (cells[i] !== 0) continue;
    const x = i % 8, y = Math.floor(i / 8);
    for (const [dx, dy] of [[-1, -1], [0, -1], [1, -1], [-1, 0], [1, 0], [-1, 1], [0, 1], [1, 1]]) {
      let k = 1;
      while (at(x + dx * k, y + dy * k) === 2) ++k;
      if (k > 1 && at(x + dx * k, y + dy * k) === 1) {
        moves.push(i);
        break;
      }
    }
  }
  return moves;
}

// The pixels of a PNG (a screenshot, a pointer's picture), as the browser itself decodes it, so
// that a test sees what the player sees. pixel(x, y) is [r, g, b], alpha(x, y) its opacity.
export async function pixelsOf(page, png) {
  const decoded = await page.evaluate(async (file) => {
    const bytes = Uint8Array.from(atob(file), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let text = '';
    for (let at = 0; at < data.length; at += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(at, at + 0x8000));
    }
    return {width: bitmap.width, height: bitmap.height, rgba: btoa(text)};
  }, png.toString('base64'));
  const {width, height} = decoded;
  const rgba = Buffer.from(decoded.rgba, 'base64');
  const offset = (x, y) => (y * width + x) * 4;
  return {width, height,
          pixel: (x, y) => Array.from(rgba.subarray(offset(x, y), offset(x, y) + 3)),
          alpha: (x, y) => rgba[offset(x, y) + 3]};
}

// Stops the page's clock at `time` before it navigates: installed a second early, paused and
// held there, so that no timer fires but as the test runs the clock, however long the page
// takes in wall time (install alone lets the fake clock run on with the wall's).
export async function holdClock(page, time) {
  await page.clock.install({time: time - 1000});
  await page.clock.pauseAt(time);
  await page.clock.setFixedTime(time);
}
