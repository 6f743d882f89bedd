// The page beyond play, in Debian's chromium: the help in a dialog of its own, the pointers and
// hints the squares show, the colours the face hands over, and a store that fills up.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {describe, test} from 'node:test';

import {choose, lastSaid, pixelsOf, servedSite, squareNames, text} from './site.mjs';

const site = servedSite();

describe('a store that fills up', () => {
  // The check before the save writes and removes a probe, which the store still takes; the
  // slot's own bytes are what it refuses. Slot 1 holds an earlier board, put there first.
  const fullForSlot1 = () => {
    const setItem = Storage.prototype.setItem;
    if (localStorage.getItem('rumona.data1') === null) {
      setItem.call(localStorage, 'rumona.data1', '11111111\r\n'.repeat(8));
    }
    window.triedKeys = [];
    Storage.prototype.setItem = function (key, value) {
      window.triedKeys.push(key);
      if (key === 'rumona.data1') throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  };

  test('a refused store says the save failed, as the desktop does, and keeps board and slot', async () => {
    const {page, errors, close} = await site.open('?lang=ja', {script: fullForSlot1});
    try {
      await page.click('#square0');
      const board = await squareNames(page);
      await choose(page, '機能', '盤面保存', 'Data1');
      assert.deepEqual(await page.evaluate(() => window.triedKeys), ['rumona.probe', 'rumona.data1']);
      assert.equal(await text(page, 'message'), 'データ 1 を保存できませんでした。');
      assert.equal(await lastSaid(page), 'データ 1 を保存できませんでした。');
      assert.deepEqual(await squareNames(page), board);
      assert.equal(await page.evaluate(() => localStorage.getItem('rumona.data1')), '11111111\r\n'.repeat(8));
      // Another slot still saves, and slot 1 fails alike a second time.
      await choose(page, '機能', '盤面保存', 'Data2');
      assert.match(await page.evaluate(() => localStorage.getItem('rumona.data2')), /^10000000\r\n/);
      assert.equal(await lastSaid(page), 'データ 2 に保存しました。');
      await choose(page, '機能', '盤面保存', 'Data1');
      assert.equal(await lastSaid(page), 'データ 1 を保存できませんでした。');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('the help', () => {
  const cases = [
    {lang: 'ja', menu: 'ヘルプ', item: '目次', title: 'ヘルプ', close: '閉じる', heading: 'ルモナ ヘルプ'},
    {lang: 'en', menu: 'Help', item: 'Contents', title: 'Help', close: 'Close', heading: 'Rumona Help'},
  ];
  for (const c of cases) {
    test(`opens in a dialog of the page in ${c.lang}, read by the keyboard, and Escape closes it`, async () => {
      const {page, errors, close} = await site.open(`?lang=${c.lang}`);
      try {
        const helpMenu = page.locator('#menubar > [role=menuitem]').nth(3);
        // By the mouse: the dialog by its title, the focus on that title, the help's own page.
        await choose(page, c.menu, c.item);
        const dialog = page.getByRole('dialog', {name: c.title});
        assert.equal(await dialog.isVisible(), true);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'helptitle');
        const frame = page.frameLocator('#helpframe');
        assert.equal(await frame.locator('h1').textContent(), c.heading);
        assert.equal(await page.getByRole('button', {name: c.close}).isVisible(), true);
        // Tab goes past the close button into the help's links, where the keys scroll it; Escape
        // there closes the dialog and the focus goes back to the help's menu.
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'helpclose');
        await page.keyboard.press('Tab');
        assert.equal(await frame.locator(':focus').evaluate((e) => e.tagName), 'A');
        await page.keyboard.press('PageDown');
        await page.waitForFunction(() => document.getElementById('helpframe').contentWindow.scrollY > 0);
        await page.keyboard.press('Escape');
        assert.equal(await dialog.isVisible(), false);
        assert.equal(await page.evaluate(() => document.activeElement.firstChild.textContent), c.menu);
        // By the keyboard: Escape on the title closes it, and so does the close button, the
        // focus going back to the menu each time.
        for (const how of ['Escape', 'button']) {
          await helpMenu.focus();
          await page.keyboard.press('ArrowDown');
          await page.keyboard.press('Enter');
          assert.equal(await dialog.isVisible(), true);
          if (how === 'Escape') await page.keyboard.press('Escape');
          else await page.getByRole('button', {name: c.close}).click();
          assert.equal(await dialog.isVisible(), false);
          assert.equal(await page.evaluate(() => document.activeElement.firstChild.textContent), c.menu);
        }
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

describe('the pointers and the hints', () => {
  const cursorOf = (page, id) => page.$eval('#' + id, (e) => getComputedStyle(e).cursor);

  test('each square takes the pointer the game gives it; the up arrow is the face\'s picture', async () => {
    const {page, errors, close} = await site.open('?lang=ja');
    try {
      assert.equal(await cursorOf(page, 'square0'), 'crosshair');
      await choose(page, '試合', '人間同士');
      const arrow = await cursorOf(page, 'square0');
      const parts = /^url\("data:image\/png;base64,([^"]+)"\) 9 1, default$/.exec(arrow);
      assert.ok(parts, arrow);
      assert.equal(await cursorOf(page, 'square63'), arrow);
      // An arrow whose tip is the hot spot: black there, clear beside it and above the outline,
      // its shaft black far below.
      const picture = await pixelsOf(page, Buffer.from(parts[1], 'base64'));
      assert.deepEqual([picture.width, picture.height], [32, 32]);
      const seen = (x, y) => [picture.alpha(x, y), ...picture.pixel(x, y)];
      assert.deepEqual(seen(9, 1), [255, 0, 0, 0]);
      assert.deepEqual(seen(9, 0), [255, 255, 255, 255]);
      assert.equal(picture.alpha(0, 0), 0);
      assert.equal(picture.alpha(7, 1), 0);
      assert.deepEqual(seen(9, 20), [255, 0, 0, 0]);
      // A computer's move shows the hourglass, on every square.
      await choose(page, '機能', '試合中止');
      assert.equal(await cursorOf(page, 'square0'), 'crosshair');
      await choose(page, '試合', '犬 VS その飼い主', 'ムクル（黒） ＶＳ 飼い主（白）（観戦）');
      await page.waitForFunction(() => getComputedStyle(document.getElementById('square0')).cursor === 'wait');
      assert.equal(await cursorOf(page, 'square63'), 'wait');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // The hints of a refused square, in each design: each box seen on screen, its ring in the
  // hint's colour where the board around it shows the board's.
  test('the hints are seen on the board in every design', async () => {
    const {page, errors, close} = await site.open('?lang=ja');
    try {
      const designs = ['濃い黄色', '薄い黄色', '緑色', '黄緑色', '灰色'];
      for (const design of designs) {
        await choose(page, 'デザイン', design);
        await choose(page, '試合', '人間同士');
        const hint = page.locator('#hint19');  // d3, where black can play
        const box = await page.locator('#square19').boundingBox();
        const before = await pixelsOf(page, await page.screenshot({clip: box}));
        await page.click('#square0');  // a1: refused, so the hints show
        assert.equal(await hint.isVisible(), true, design);
        const {ring, board} = await page.evaluate(() => ({
          ring: getComputedStyle(document.getElementById('hint19')).borderTopColor,
          board: getComputedStyle(document.getElementById('board')).backgroundColor}));
        assert.notEqual(ring, board, design);
        const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);
        const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 48);
        const count = (shot, colour) => {
          let n = 0;
          for (let y = 0; y < shot.height; ++y) {
            for (let x = 0; x < shot.width; ++x) if (near(shot.pixel(x, y), colour)) ++n;
          }
          return n;
        };
        const after = await pixelsOf(page, await page.screenshot({clip: box}));
        assert.equal(count(before, rgb(ring)), 0, design);
        assert.ok(count(after, rgb(ring)) > 20, `${design}: ${count(after, rgb(ring))} pixels of the hint`);
        assert.ok(count(after, rgb(board)) > 100, design);
        await choose(page, '機能', '試合中止');
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

describe('the colours', () => {
  // The face's colours as its header holds them, by the names it hands them over under.
  async function faceColours() {
    const header = await readFile(new URL('../../src/face/colours.h', import.meta.url), 'utf8');
    const values = new Map();
    for (const m of header.matchAll(/constexpr Rgb (\w+)\{(\d+), (\d+), (\d+)\};/g)) {
      values.set(m[1], `rgb(${m[2]}, ${m[3]}, ${m[4]})`);
    }
    const named = new Map();
    for (const m of header.matchAll(/\{"([\w-]+)", (\w+)\}/g)) named.set(m[1], values.get(m[2]));
    return named;
  }
  // Where each shows: an element, a property of its computed style, and the pseudo-element.
  const shownAt = {
    'maroon': [['#basestrip', 'backgroundColor']],
    'heading': [['#turnheading', 'color'], ['#portraitheading', 'color']],
    'hint': [['#hint27', 'borderTopColor']],
    'message-frame': [['#messageframe', 'borderTopColor']],
    'focus-ring': [['#square1', 'borderTopColor', '::after']],
    'frame-border': [['#versiondialog', 'borderTopColor'], ['#splash', 'borderTopColor']],
    'dialog-text': [['#line0', 'color'], ['#line5', 'color']],
    'address': [['#line4', 'color'], ['#line6', 'color']],
  };

  test('the page shows the face\'s colours where the desktop does', async () => {
    const colours = await faceColours();
    assert.ok(colours.size >= 8, [...colours.keys()].join());
    const {page, errors, close} = await site.open('?lang=ja');
    try {
      // The focus ring shows for a focus the keyboard moved.
      await page.focus('#square0');
      await page.keyboard.press('ArrowRight');
      for (const [name, value] of colours) {
        assert.ok(value, name);
        assert.ok(shownAt[name], `${name}: nowhere to look for it`);
        for (const [selector, property, pseudo] of shownAt[name]) {
          const seen = await page.$eval(selector, (e, [p, pseudo]) => getComputedStyle(e, pseudo)[p],
                                        [property, pseudo ?? null]);
          assert.equal(seen, value, `${name} at ${selector}${pseudo ?? ''}`);
        }
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
