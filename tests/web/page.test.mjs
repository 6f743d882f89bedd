// The browser page as a player meets it, in Debian's chromium: the window built from the face,
// the languages, a match played by clicks, the board files in the page's store, the menus and
// the dialog by the keyboard. The site folder is served here, on a port of its own.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {chromium} from 'playwright-core';

const site = process.env.RUMONA_SITE;
const executablePath = process.env.CHROMIUM;
if (!site || !executablePath) throw new Error('RUMONA_SITE and CHROMIUM must name the site and chromium');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm'};
let server;
let base;
let browser;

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
  base = `http://127.0.0.1:${server.address().port}/`;
  // As root, chromium's sandbox cannot start, and its WebAssembly trap handler fails to.
  browser = await chromium.launch({executablePath, headless: true,
    args: ['--no-sandbox', '--disable-features=WebAssemblyTrapHandler', '--disable-gpu']});
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh page, with every error of the console and every uncaught exception kept.
async function open(query = '', locale = 'ja-JP') {
  const context = await browser.newContext({locale, viewport: {width: 700, height: 720}});
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(base + query);
  await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
  const splash = await page.getAttribute('#splash', 'aria-label');
  const hiddenBehind = await page.isHidden('#square19');
  await page.waitForSelector('#splash', {state: 'hidden'});
  return {page, errors, splash, hiddenBehind, close: () => context.close()};
}

const squareNames = (page) => page.$$eval('[role=gridcell] button', (all) => all.map((b) => b.getAttribute('aria-label')));
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const lastSaid = (page) => page.$eval('#status', (s) => s.lastElementChild?.textContent ?? '');

// Clicks through the menus as a player does, by the captions shown: the bar's, then each
// submenu's.
async function choose(page, ...captions) {
  let scope = page.locator('#menubar');
  for (const caption of captions) {
    const item = scope.locator(':scope > [role=menuitem]', {has: page.locator(`:scope > span`, {hasText: caption})}).first();
    await item.click();
    scope = item.locator(':scope > [role=menu]');
  }
}

// Plays black by clicks, always the first square the L key names, until the match is over.
async function playToTheEnd(page) {
  for (let round = 0; round < 3000; ++round) {
    const turn = await text(page, 'turn');
    if (turn === 'EDIT') return;
    if (turn === '黒') {
      await page.keyboard.press('l');
      const legal = (await lastSaid(page)).match(/[a-h][1-8]/g);
      if (legal && (await text(page, 'turn')) === '黒') {
        const square = legal[0];
        await page.click(`#square${(Number(square[1]) - 1) * 8 + square.charCodeAt(0) - 97}`);
      }
    }
    await page.waitForTimeout(50);
  }
  throw new Error('the match did not end');
}

function countOf(names, word) {
  return names.filter((n) => n.endsWith(' ' + word)).length;
}

describe('the window', () => {
  const cases = [
    {query: '?lang=ja', locale: 'en-US', lang: 'ja', title: 'ルモナ', d3: 'd3 空き', menus: ['試合', '機能', 'デザイン', 'ヘルプ'], turn: '順番', splash: 'ルモナ 3.0'},
    {query: '?lang=en', locale: 'ja-JP', lang: 'en', title: 'Rumona', d3: 'd3 empty', menus: ['Game', 'Tools', 'Colours', 'Help'], turn: 'Turn', splash: 'Rumona 3.0'},
    {query: '', locale: 'en-GB', lang: 'en', title: 'Rumona', d3: 'd3 empty', menus: ['Game', 'Tools', 'Colours', 'Help'], turn: 'Turn', splash: 'Rumona 3.0'},
    {query: '', locale: 'ja-JP', lang: 'ja', title: 'ルモナ', d3: 'd3 空き', menus: ['試合', '機能', 'デザイン', 'ヘルプ'], turn: '順番', splash: 'ルモナ 3.0'},
    {query: '?lang=<b>x</b>', locale: 'fr-FR', lang: 'ja', title: 'ルモナ', d3: 'd3 空き', menus: ['試合', '機能', 'デザイン', 'ヘルプ'], turn: '順番', splash: 'ルモナ 3.0'},
  ];
  for (const c of cases) {
    test(`starts in ${c.lang} for ${c.query || 'no query'} under ${c.locale}`, async () => {
      const {page, errors, splash, hiddenBehind, close} = await open(c.query, c.locale);
      try {
        // The splash first, the window behind it hidden until it goes.
        assert.equal(splash, c.splash);
        assert.equal(hiddenBehind, true);
        assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang);
        assert.equal(await page.title(), c.title);
        const names = await squareNames(page);
        assert.equal(names.length, 64);
        assert.equal(names[19], c.d3);
        assert.equal(countOf(names, names[27].split(' ')[1]), 2);  // d4 and e5 alike
        assert.deepEqual(await page.$$eval('#menubar > [role=menuitem] > span', (s) => s.map((e) => e.textContent)), c.menus);
        assert.equal(await text(page, 'turnheading'), c.turn);
        assert.equal(await text(page, 'turn'), 'EDIT');
        assert.deepEqual([await text(page, 'blackcount'), await text(page, 'whitecount')], ['2', '2']);
        // Each square at the face's place: a1 at 8 pixels, 32 pixels apart, 34 wide.
        const boxes = await page.$$eval('[role=gridcell]', (cells) => cells.map((c) => [c.offsetLeft, c.offsetTop, c.offsetWidth]));
        assert.deepEqual(boxes[0], [8, 8, 34]);
        assert.deepEqual(boxes[63], [8 + 7 * 32, 8 + 7 * 32, 34]);
        // Nothing of the URL became markup.
        assert.equal(await page.$$eval('b', (b) => b.length), 0);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

describe('play', () => {
  test('a match against the owner, played by clicks, ends with the counts the squares show', async () => {
    const {page, errors, close} = await open('?lang=ja');
    try {
      await choose(page, '試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）');
      await page.waitForFunction(() => document.getElementById('portrait').querySelector('img:not([hidden])'));
      assert.equal(await page.getAttribute('#portrait', 'aria-label'), '対戦者 ムクルの飼い主');
      // In a match the matches' menu is closed to the player.
      assert.equal(await page.getAttribute('#menubar > [role=menuitem]:first-child', 'aria-disabled'), 'true');
      await playToTheEnd(page);
      const names = await squareNames(page);
      assert.equal(await text(page, 'blackcount'), String(countOf(names, '黒')));
      assert.equal(await text(page, 'whitecount'), String(countOf(names, '白')));
      assert.match(await text(page, 'message'), /勝敗|引き分け/);
      assert.equal(await page.getAttribute('#menubar > [role=menuitem]:first-child', 'aria-disabled'), null);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a match stopped in the human\'s turn makes no further move', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await choose(page, '試合', 'ムクルの飼い主（初心者向け）', '後から打つ（白）');
      // The owner moves first, with black; then it is the human's turn, which may be stopped.
      await page.waitForFunction(() => document.getElementById('turn').textContent === '白');
      await choose(page, '機能', '試合中止');
      assert.equal(await text(page, 'turn'), 'EDIT');
      const stopped = await squareNames(page);
      assert.equal(countOf(stopped, '黒') + countOf(stopped, '白'), 5);
      await page.waitForTimeout(1500);
      assert.deepEqual(await squareNames(page), stopped);
    } finally {
      await close();
    }
  });
});

describe('the board files', () => {
  test('a save stores the file the desktop writes, and a load after a reset gives the board back', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.click('#square0');  // edit mode: a1 takes a piece
      const saved = await squareNames(page);
      await choose(page, '機能', '盤面保存', 'Data1');
      const slotBytes = await page.evaluate(() => localStorage.getItem('rumona.data1'));
      const rows = saved.map((n) => ({'空き': '0', '黒': '1', '白': '2'})[n.split(' ')[1]]).join('').match(/.{8}/g);
      assert.equal(slotBytes, rows.map((r) => r + '\r\n').join(''));
      await choose(page, '機能', '盤面初期化');
      assert.notDeepEqual(await squareNames(page), saved);
      await choose(page, '機能', '盤面読み込み', 'Data1');
      assert.deepEqual(await squareNames(page), saved);
      assert.equal(await text(page, 'message'), 'データ 1 を読み込みました。');
    } finally {
      await close();
    }
  });

  test('a hand-written slot loads as the desktop reads it; a missing one says so', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.evaluate(() => localStorage.setItem('rumona.data3', '90000000\n'));
      await choose(page, '機能', '盤面読み込み', 'Data3');
      const names = await squareNames(page);
      assert.equal(names[0], 'a1 不明なコマ 9');
      assert.equal(names[1], 'b1 空き');
      assert.equal(names[56], 'a8 不明なコマ 9');  // a short file repeats its last line
      await choose(page, '機能', '盤面読み込み', 'Data2');
      assert.equal(await text(page, 'message'), 'データ 2 を読み込めませんでした。');
    } finally {
      await close();
    }
  });

  test('a store that refuses writing shows the game\'s own failure', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.evaluate(() => Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('refused', 'SecurityError'); }}));
      await choose(page, '機能', '盤面保存', 'Data2');
      assert.equal(await text(page, 'message'), 'データ 2 を保存できませんでした。');
      // The failed save leaves nothing in the slot's place: a second save fails alike.
      await choose(page, '機能', '盤面保存', 'Data2');
      assert.equal(await text(page, 'message'), 'データ 2 を保存できませんでした。');
    } finally {
      await close();
    }
  });
});

describe('the keyboard', () => {
  test('the arrows wrap round the board, Enter clicks, S says the status', async () => {
    const {page, close} = await open('?lang=en');
    try {
      await page.focus('#square0');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square7');
      await page.keyboard.press('ArrowUp');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square63');
      await page.keyboard.press('Enter');
      assert.equal(await page.getAttribute('#square63', 'aria-label'), 'h8 black');
      await page.keyboard.press('s');
      assert.match(await lastSaid(page), /Black 3, white 2/);
    } finally {
      await close();
    }
  });

  test('F10 and Alt alone reach the menu bar, and Escape or the same key goes back to the square', async () => {
    const {page, close} = await open('?lang=ja');
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
    try {
      for (const [key, back] of [['F10', 'Escape'], ['F10', 'F10'], ['Alt', 'Alt'], ['Alt', 'Escape']]) {
        await page.focus('#square19');
        await page.keyboard.press(key);
        assert.equal(await page.evaluate(() => document.activeElement.firstChild?.textContent), '試合', key);
        await page.keyboard.press(back);
        assert.equal(await focused(), 'square19', `${key} then ${back}`);
      }
      // Alt held with another key is that key's, not the menu bar's.
      await page.keyboard.press('Alt+s');
      assert.equal(await focused(), 'square19');
    } finally {
      await close();
    }
  });

  test('the menus open with the arrows and close with Escape; the version dialog too', async () => {
    const {page, close} = await open('?lang=ja');
    try {
      await page.focus('#menubar > [role=menuitem]');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowDown');
      const tools = page.locator('#menubar > [role=menuitem]').nth(1);
      assert.equal(await tools.getAttribute('aria-expanded'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), '盤面初期化');
      await page.keyboard.press('Escape');
      assert.equal(await tools.getAttribute('aria-expanded'), 'false');
      assert.equal(await page.evaluate(() => document.activeElement.firstChild.textContent), '機能');
      await choose(page, 'ヘルプ', 'ﾊﾞｰｼﾞｮﾝ情報');
      assert.equal(await page.isVisible('[role=dialog]'), true);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), '確認');
      assert.equal(await text(page, 'line1'), '<ﾊﾞｰｼﾞｮﾝ>  3.0');
      // The two addresses in olive, the other lines in teal, as on the desktop.
      const colours = await page.$$eval('[role=dialog] p', (lines) => lines.map((l) => getComputedStyle(l).color));
      assert.deepEqual(colours, ['rgb(0, 128, 128)', 'rgb(0, 128, 128)', 'rgb(0, 128, 128)',
                                 'rgb(128, 128, 0)', 'rgb(0, 128, 128)', 'rgb(128, 128, 0)']);
      await page.keyboard.press('Escape');
      assert.equal(await page.isVisible('[role=dialog]'), false);
    } finally {
      await close();
    }
  });
});

describe('the help', () => {
  test('the pages the page serves carry the version the splash shows, in both languages', async () => {
    const {page, splash, close} = await open('?lang=ja');
    try {
      const version = splash.split(' ').pop();
      for (const name of ['help.html', 'help_en.html']) {
        const body = await (await page.request.get(base + 'help/' + name)).text();
        assert.doesNotMatch(body, /@[A-Z_]+@/);
        assert.match(body, new RegExp(`(バージョン|version) ${version.replace('.', '\\.')}`));
      }
    } finally {
      await close();
    }
  });
});
