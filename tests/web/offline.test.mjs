// The page as an installed app: its worker keeps the site, so that after one visit the game
// starts and plays with no network, a new build replaces the old one's cache, and the manifest
// names the game with its own icon.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> [RUMONA_PYTHON=<python>] node --test
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFile, cp, mkdtemp, readdir, readFile, rm} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {choose, pixelsOf, servedSite, squareNames, text} from './site.mjs';

const siteFolder = process.env.RUMONA_SITE;
const python = process.env.RUMONA_PYTHON || 'python3';
const sources = fileURLToPath(new URL('../../src/', import.meta.url));
const site = servedSite();

// The files of a folder as the page names them, sorted.
async function filesOf(folder) {
  const entries = await readdir(folder, {recursive: true, withFileTypes: true});
  return entries.filter((e) => e.isFile())
    .map((e) => path.relative(folder, path.join(e.parentPath ?? e.path, e.name)).split(path.sep).join('/')).sort();
}

// Once the worker is active and the page (never reloaded) is in its hands.
const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated');

// Every cache of the origin with the files it holds, relative to the site, and their bytes.
const cachesOf = (page) => page.evaluate(async () => {
  const all = [];
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    const files = [];
    let bytes = 0;
    for (const request of await cache.keys()) {
      files.push(request.url.slice(document.baseURI.replace(/[^/]*$/, '').length));
      bytes += (await (await cache.match(request)).arrayBuffer()).byteLength;
    }
    all.push({name, files: files.sort(), bytes});
  }
  return all;
});

const reload = async (page) => {
  await page.reload();
  await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
  await page.waitForSelector('#splash', {state: 'hidden'});
};

// A match started, and the first move made, by the player and the owner after.
async function playsAMove(page) {
  await choose(page, '試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）');
  await page.waitForFunction(() => document.getElementById('turn').textContent === '黒');
  await page.click('#square19');
  await page.waitForFunction(() => document.getElementById('square19').getAttribute('aria-label') === 'd3 黒');
  // The owner's answer: white has two pieces again, black's turn again.
  await page.waitForFunction(() => document.getElementById('turn').textContent === '黒' &&
                             document.getElementById('whitecount').textContent === '2');
  const names = await squareNames(page);
  assert.equal(names.filter((n) => n.endsWith(' 黒')).length, 3);
}

describe('with no network', () => {
  test('after one visit the page starts, plays and opens its help from its cache alone', async (t) => {
    // In a folder of the host, as a static host may put it.
    site.under = '/games/rumona';
    site.requests.length = 0;
    const {page, context, errors, close} = await site.open('games/rumona/?lang=ja');
    try {
      await controlled(page);
      const [cache, ...others] = await cachesOf(page);
      assert.deepEqual(others, []);
      assert.match(cache.name, /^rumona http:\S+\/games\/rumona\/ \w+$/);
      const worker = (await filesOf(siteFolder)).filter((f) => f !== 'sw.js');
      assert.ok(worker.includes('rumona.wasm') && worker.includes('help/help.html'), worker.join());
      assert.deepEqual(cache.files, worker);
      t.diagnostic(`cached: ${cache.files.length} files, ${cache.bytes} bytes`);
      t.diagnostic(`the first visit asked for: ${JSON.stringify(site.requests)}`);

      // Straight from the first visit, with no reload between.
      await context.setOffline(true);
      await reload(page);
      await playsAMove(page);
      await choose(page, 'ヘルプ', '目次');
      await page.frameLocator('#helpframe').locator('h1').waitFor();
      const help = page.frames().find((frame) => /\/help\//.test(frame.url()));
      assert.match(await help.title(), /ヘルプ/);

      // Back online, a visit asks the server for nothing but the worker's own check.
      await context.setOffline(false);
      site.requests.length = 0;
      await reload(page);
      t.diagnostic(`a later visit asked for: ${JSON.stringify(site.requests)}`);
      assert.deepEqual(site.requests.filter((r) => r !== '/games/rumona/sw.js'), []);
      assert.deepEqual(errors, []);
    } finally {
      await close();
      site.under = '';
    }
  });
});

describe('a new build', () => {
  test('its worker takes over at the next visit, drops the old cache and leaves the slots', async () => {
    const folder = await mkdtemp(path.join(os.tmpdir(), 'rumona-site-'));
    // As hosts commonly answer: the browser may keep each file an hour without asking again.
    site.headers = {'Cache-Control': 'max-age=3600'};
    const {page, context, close} = await site.open('?lang=ja');
    try {
      await controlled(page);
      const [first] = await cachesOf(page);
      await page.click('#square0');  // edit mode: a1 takes a piece
      const saved = await squareNames(page);
      await choose(page, '機能', '盤面保存', 'Data1');
      const slot = await page.evaluate(() => localStorage.getItem('rumona.data1'));
      assert.ok(slot);

      // The rebuild after an edit of page.js: the file copied anew, the worker written anew.
      await cp(siteFolder, folder, {recursive: true});
      await appendFile(path.join(folder, 'page.js'), '\n// the second build\n');
      execFileSync(python, [path.join(sources, 'web', 'offline.py'), 'worker',
                            '--template', path.join(sources, 'web', 'sw.js'), '--site', folder]);
      const version = (await readFile(path.join(folder, 'sw.js'), 'utf8')).match(/const version = '(\w+)'/)[1];
      assert.ok(!first.name.endsWith(version), 'the second build has a version of its own');
      site.folder = folder;

      await reload(page);
      // The new worker installs beside the page, then activates: until then both caches are kept.
      let kept = [];
      for (let round = 0; round < 100; ++round) {
        kept = await cachesOf(page);
        if (kept.length === 1 && kept[0].name !== first.name) break;
        await page.waitForTimeout(100);
      }
      assert.deepEqual(kept.map((c) => c.name), [first.name.replace(/\S+$/, version)]);
      assert.deepEqual(kept[0].files, first.files);
      await controlled(page);

      // The second build's files, from its cache alone.
      await context.setOffline(true);
      await reload(page);
      assert.match(await page.evaluate(() => fetch('page.js').then((r) => r.text())), /the second build/);
      assert.equal(await page.evaluate(() => localStorage.getItem('rumona.data1')), slot);
      await choose(page, '機能', '盤面読み込み', 'Data1');
      assert.deepEqual(await squareNames(page), saved);
      assert.equal(await text(page, 'message'), 'データ 1 を読み込みました。');
    } finally {
      await close();
      site.folder = siteFolder;
      site.headers = {};
      await rm(folder, {recursive: true, force: true});
    }
  });
});

// The window's icon, as the XPM draws it: its colours by key, its rows of keys.
async function iconPicture() {
  const source = await readFile(path.join(sources, 'face', 'pictures', 'icon.xpm'), 'utf8');
  const strings = [...source.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
  const [width, height, count] = strings[0].split(' ').map(Number);
  const colours = Object.fromEntries(strings.slice(1, 1 + count).map((line) => {
    const value = line.slice(1).trim().split(/\s+/)[1];
    return [line[0], value === 'None' ? null : [1, 3, 5].map((i) => parseInt(value.slice(i, i + 2), 16))];
  }));
  return {width, height, colours, rows: strings.slice(1 + count, 1 + count + height)};
}

describe('the manifest', () => {
  test('names the game, at the folder\'s address, with the window\'s icon at its sizes', async () => {
    const {page, context, close} = await site.open();
    try {
      const address = await page.$eval('link[rel=manifest]', (link) => link.href);
      const response = await context.request.get(address);
      assert.equal(response.headers()['content-type'], 'application/manifest+json');
      const manifest = JSON.parse(await response.text());
      assert.equal(manifest.name, 'ルモナ');
      assert.equal(manifest.short_name, 'ルモナ');
      assert.equal(manifest.display, 'standalone');
      assert.equal(new URL(manifest.start_url, address).href, site.base);
      assert.equal(new URL(manifest.scope, address).href, site.base);
      assert.ok(!/^\/|:/.test(manifest.start_url + manifest.scope), 'relative, for any folder of a host');
      assert.equal(manifest.theme_color, '#808000');  // design 1's board, 濃い黄色

      const icon = await iconPicture();
      assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
      for (const declared of manifest.icons) {
        const png = await (await context.request.get(new URL(declared.src, address).href)).body();
        assert.equal(declared.type, 'image/png');
        assert.equal(png.subarray(1, 4).toString(), 'PNG');
        const size = [png.readUInt32BE(16), png.readUInt32BE(20)];
        assert.equal(size.join('x'), declared.sizes);
        // Each of the XPM's pixels is a square of the PNG's, sampled at its middle.
        const pixels = await pixelsOf(page, png);
        const scale = size[0] / icon.width;
        const wrong = [];
        for (let y = 0; y < icon.height; ++y) {
          for (let x = 0; x < icon.width; ++x) {
            const at = [Math.floor((x + 0.5) * scale), Math.floor((y + 0.5) * scale)];
            const colour = icon.colours[icon.rows[y][x]];
            const seen = pixels.alpha(...at) === 0 ? null : pixels.pixel(...at);
            if (JSON.stringify(seen) !== JSON.stringify(colour)) wrong.push([x, y, seen, colour]);
          }
        }
        assert.deepEqual(wrong, [], declared.sizes);
      }

      // Chromium's own reading: the manifest without errors, the page installable but for the
      // test's context, which is private browsing, where no app installs.
      const session = await context.newCDPSession(page);
      await controlled(page);
      const read = await session.send('Page.getAppManifest');
      assert.deepEqual(read.errors, []);
      const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors.map((e) => e.errorId), ['in-incognito']);
    } finally {
      await close();
    }
  });
});
