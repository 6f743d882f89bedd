// The browser page on phones and on screens of every size: the window scaled as a whole to the
// browser's room with nothing to scroll sideways, refitted when the phone turns, its menus
// opening inside the room, and a match against the computer played by taps. On playwright's
// virtual clock, as tests/web/clock.test.mjs plays, so that a match takes a moment.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {blackMoves, holdClock, servedSite, squareNames, text} from './site.mjs';

const site = servedSite();

// The desktop's window at scale 1: its client area and the menu bar above it.
const natural = {width: 329, height: 333 + 20};

const phone = {deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const portrait = {width: 390, height: 844};
const narrow = {width: 320, height: 568};
const landscape = {width: 844, height: 390};

// A fresh page on the virtual clock, past its splash; the timers run only as the test moves the
// clock on.
// The time of day stands still at `seconds`: the computers choose their moves by its digit.
async function open({viewport = portrait, device = phone, seconds = 17} = {}) {
  const {page, errors, close} = await site.blank({viewport, device, timezoneId: 'UTC'});
  const time = Date.UTC(2027, 0, 4, 0, 0, seconds, 345);
  await holdClock(page, time);
  await page.goto(site.base + '?lang=ja');
  await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
  await page.clock.runFor(2000);
  await page.waitForSelector('#splash', {state: 'hidden'});
  return {page, errors, close};
}

const settle = (page) => page.clock.runFor(60000);

// How the window stands in the browser: its scale, its box, and what the browser would scroll.
const standing = (page) => page.evaluate(() => {
  const box = document.getElementById('window').getBoundingClientRect();
  const squares = Array.from(document.querySelectorAll('[role=gridcell] > button'), (b) => b.getBoundingClientRect());
  return {innerWidth, innerHeight, zoom: visualViewport.scale,
          scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
          box: {left: box.left, top: box.top, width: box.width, height: box.height},
          square: Math.min(...squares.map((r) => Math.min(r.width, r.height)))};
});

// The window fills the room across or down, whichever is tighter, centred, unzoomed, with its
// proportions kept and nothing to scroll.
async function expectFitted(page, viewport, what) {
  const s = await standing(page);
  const scale = Math.min(viewport.width / natural.width, viewport.height / natural.height);
  assert.equal(s.zoom, 1, `${what}: the browser zoomed`);
  assert.deepEqual([s.innerWidth, s.innerHeight], [viewport.width, viewport.height], what);
  assert.ok(Math.abs(s.box.width - natural.width * scale) < 0.01, `${what}: ${s.box.width} wide at ${scale}`);
  assert.ok(Math.abs(s.box.height - natural.height * scale) < 0.01, `${what}: ${s.box.height} high at ${scale}`);
  assert.ok(Math.abs(s.box.left - (viewport.width - s.box.width) / 2) < 0.01, `${what}: left at ${s.box.left}`);
  assert.ok(Math.abs(s.box.top - (viewport.height - s.box.height) / 2) < 0.01, `${what}: top at ${s.box.top}`);
  assert.ok(s.scrollWidth <= s.innerWidth, `${what}: ${s.scrollWidth} to scroll across in ${s.innerWidth}`);
  assert.ok(s.scrollHeight <= s.innerHeight, `${what}: ${s.scrollHeight} to scroll down in ${s.innerHeight}`);
  // A square's button is 34 pixels at scale 1.
  assert.ok(Math.abs(s.square - 34 * scale) < 0.01, `${what}: the smallest square is ${s.square}`);
  return {...s, scale};
}

// Every menu that stands open, as the player's eye sees it: inside the room, or a list of those
// that cross its edges.
const menusOutside = (page, viewport) => page.$$eval('[role=menu]', (menus, room) => menus
  .filter((m) => m.checkVisibility())
  .map((m) => ({name: m.getAttribute('aria-label'), box: m.getBoundingClientRect().toJSON()}))
  .filter(({box}) => box.left < 0 || box.top < 0 || box.right > room.width + 0.01 || box.bottom > room.height + 0.01)
  .map(({name, box}) => `${name} at ${Math.round(box.left)}..${Math.round(box.right)} × ${Math.round(box.top)}..${Math.round(box.bottom)}`),
  viewport);
const openCount = (page) => page.$$eval('[role=menu]', (menus) => menus.filter((m) => m.checkVisibility()).length);

// A menu item by its whole caption, in the menu bar or in an open menu.
const exactly = (caption) => new RegExp('^' + caption.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$');
const item = (page, caption) =>
  page.locator('[role=menuitem]', {has: page.locator(':scope > span', {hasText: exactly(caption)})}).first();
async function tapThrough(page, ...captions) {
  for (const caption of captions) await item(page, caption).tap();
}

describe('a phone', () => {
  test('a match against the owner is played by taps to its result, in a portrait phone\'s window', async () => {
    const {page, errors, close} = await open();
    try {
      await expectFitted(page, portrait, 'portrait');
      await tapThrough(page, '試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）');
      assert.equal(await openCount(page), 0);
      await settle(page);
      assert.equal(await page.getAttribute('#portrait', 'aria-label'), '対戦者 ムクルの飼い主');
      let taps = 0;
      for (let round = 0; round < 200 && (await text(page, 'turn')) !== 'EDIT'; ++round) {
        assert.equal(await text(page, 'turn'), '黒', `round ${round}`);
        const names = await squareNames(page);
        const moves = blackMoves(names);
        assert.notEqual(moves.length, 0, 'black to move with no move');
        // The last of them, so that the taps reach every part of the board in a match.
        const square = moves.at(-1);
        await page.tap(`#square${square}`);
        // The piece stands before any of the turns it makes.
        await page.clock.runFor(100);
        assert.equal(await page.getAttribute(`#square${square}`, 'aria-label'), names[square].replace(/ .*/, ' 黒'));
        ++taps;
        await settle(page);
      }
      assert.equal(await text(page, 'turn'), 'EDIT');
      assert.ok(taps >= 10, `${taps} taps`);
      const names = await squareNames(page);
      const count = (word) => String(names.filter((n) => n.endsWith(' ' + word)).length);
      assert.deepEqual([await text(page, 'blackcount'), await text(page, 'whitecount')], [count('黒'), count('白')]);
      assert.match(await text(page, 'message'), /^勝敗！/);
      await expectFitted(page, portrait, 'after the match');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a tap opens a menu, another tap on the bar opens the next, a tap on it or outside closes it', async () => {
    const {page, close} = await open();
    try {
      const expanded = () => page.$$eval('#menubar > [role=menuitem][aria-expanded=true] > span', (s) => s.map((e) => e.textContent));
      await item(page, '試合').tap();
      assert.deepEqual(await expanded(), ['試合']);
      await item(page, '機能').tap();
      assert.deepEqual(await expanded(), ['機能']);
      await item(page, '機能').tap();
      assert.deepEqual(await expanded(), []);
      await tapThrough(page, 'デザイン');
      assert.equal(await openCount(page), 1);
      await page.tap('#message');
      assert.deepEqual(await expanded(), []);
      assert.equal(await openCount(page), 0);
      // A tap on the board with a menu open closes it and leaves the board as it was.
      const before = await squareNames(page);
      await tapThrough(page, '試合', 'ムクルの飼い主（初心者向け）');
      assert.equal(await openCount(page), 2);
      await page.tap('#square63');
      assert.equal(await openCount(page), 0);
      await settle(page);
      assert.equal(await text(page, 'turn'), 'EDIT');
    } finally {
      await close();
    }
  });

  test('the page keeps the browser from zooming out, and a tap on any control is a click at once', async () => {
    const {page, close} = await open();
    try {
      // Headless chromium emulates neither a double tap's zoom nor the wait for it; the page's
      // rules for them are read instead.
      const viewport = await page.getAttribute('meta[name=viewport]', 'content');
      const rules = Object.fromEntries(viewport.split(',').map((part) => part.trim().split('=')));
      assert.deepEqual(rules, {'width': 'device-width', 'initial-scale': '1', 'minimum-scale': '1'});
      const actions = await page.$$eval('[role=gridcell] > button, [role=menuitem], #okbutton, #helpclose, #client, #menubar',
                                        (all) => [...new Set(all.map((e) => getComputedStyle(e).touchAction))]);
      assert.deepEqual(actions, ['manipulation']);
    } finally {
      await close();
    }
  });
});

// ---- every size -------------------------------------------------------------------------------

const sizes = [
  {name: '320 pixels wide', viewport: narrow, device: phone},
  {name: 'a short 320 by 480', viewport: {width: 320, height: 480}, device: phone},
  {name: 'a phone turned', viewport: landscape, device: phone},
  {name: 'the desktop window at scale 1', viewport: natural, device: {}},
  {name: 'a 4K monitor', viewport: {width: 3840, height: 2160}, device: {}},
];

// The lowest row of the open menus, in the browser's pixels.
const lowestRow = (page) => page.$$eval('[role=menu] > [role=menuitem]', (items) =>
  Math.min(...items.filter((i) => i.checkVisibility()).map((i) => i.getBoundingClientRect().height)));

// Every menu of the bar and every submenu in them, each opened by the pointer the device has;
// returns those found outside the room, and the lowest row seen.
async function everyMenu(page, viewport, touch) {
  const press = touch ? (l) => l.tap() : (l) => l.click();
  const outside = [];
  let lowest = Infinity;
  const bar = await page.$$eval('#menubar > [role=menuitem] > span', (s) => s.map((e) => e.textContent));
  for (const top of bar) {
    await press(item(page, top));
    outside.push(...await menusOutside(page, viewport));
    const subs = await page.$$eval('#menubar > [aria-expanded=true] [role=menuitem][aria-haspopup=menu] > span',
                                   (s) => s.map((e) => e.textContent));
    lowest = Math.min(lowest, await lowestRow(page));
    for (const sub of subs) {
      await press(item(page, sub));
      assert.ok(await openCount(page) >= 2, `${top} ${sub} did not open`);
      outside.push(...await menusOutside(page, viewport));
      lowest = Math.min(lowest, await lowestRow(page));
    }
    await press(item(page, top));
    assert.equal(await openCount(page), 0, `${top} stayed open`);
  }
  return {outside, lowest};
}

describe('every size', () => {
  for (const c of sizes) {
    test(`the window fits ${c.name}, and every menu and submenu opens inside it`, async (t) => {
      const {page, errors, close} = await open({viewport: c.viewport, device: c.device});
      try {
        const fitted = await expectFitted(page, c.viewport, c.name);
        const touch = Boolean(c.device.hasTouch);
        const {outside, lowest} = await everyMenu(page, c.viewport, touch);
        t.diagnostic(`scale ${fitted.scale.toFixed(3)}, smallest square ${fitted.square.toFixed(1)} CSS pixels, ` +
                     `lowest menu row ${lowest.toFixed(1)}`);
        assert.deepEqual(outside, []);
        // Under a finger a menu's row is a finger's target; under the mouse, the desktop's.
        if (touch) assert.ok(lowest >= 44, `a row of ${lowest}`);
        else assert.ok(Math.abs(lowest - 20 * fitted.scale) < 0.01, `a row of ${lowest}`);
        await expectFitted(page, c.viewport, `${c.name} after the menus`);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a phone turned mid-match and narrowed refits the window at once, and the match goes on', async () => {
    // The dog black at the seconds digit 2: the match tests/web/clock.test.mjs pins, to its end.
    const {page, errors, close} = await open({seconds: 12});
    try {
      await page.evaluate(() => { window.unreloaded = true; });
      await tapThrough(page, '試合', '犬 VS その飼い主', 'ムクル（黒） ＶＳ 飼い主（白）（観戦）');
      await page.clock.runFor(20000);
      const pieces = async () => (await squareNames(page)).filter((n) => !n.endsWith(' 空き')).length;
      const early = await pieces();
      assert.ok(early > 4 && early < 64, `${early} pieces`);
      // A menu open meanwhile comes back inside the room.
      await item(page, '機能').tap();
      for (const viewport of [landscape, narrow, portrait]) {
        // The clock's frames stand still with its timers: the browser's resize event is waited
        // for, after which the page's own listener has run.
        await page.evaluate(() => { window.resized = new Promise((resolve) => addEventListener('resize', resolve, {once: true})); });
        await page.setViewportSize(viewport);
        await page.evaluate(() => window.resized);
        const what = `${viewport.width} by ${viewport.height}`;
        await expectFitted(page, viewport, what);
        assert.deepEqual(await menusOutside(page, viewport), [], what);
        await page.clock.runFor(5000);
      }
      assert.ok(await pieces() > early, 'the match stood still');
      for (let k = 0; k < 200 && (await text(page, 'turn')) !== 'EDIT'; ++k) await page.clock.runFor(5000);
      assert.equal(await text(page, 'message'), '勝敗！  黒の勝ち！');
      assert.deepEqual([await text(page, 'blackcount'), await text(page, 'whitecount')], ['46', '18']);
      assert.equal(await page.evaluate(() => window.unreloaded), true);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
