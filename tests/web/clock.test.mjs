// The browser page on playwright's virtual clock: every wait of the game is a setTimeout, so
// whole matches run in a moment of wall time, and the page's reading of the time of day (the
// seconds digit the computers scan by, the seed of their chatter) is the test's to choose.
// Played here: the two computers' matches to the finals the native tests pin, missions to their
// verdicts, the computer's answer to a human move, the editor's boards through the page's store,
// the keys, the live region, the tree screen readers see, every control at the desktop's
// rectangle at scale 1, and every text the game shows fitting its control.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test
import assert from 'node:assert/strict';
import {readFile} from 'node:fs/promises';
import {describe, test} from 'node:test';

import {choose, holdClock, servedSite, squareNames, text} from './site.mjs';

const repository = new URL('../../', import.meta.url);

const site = servedSite();

// ---- the clock -------------------------------------------------------------------------------

// A time of day in the page's own zone (UTC here): the computers read its seconds digit, and
// their chatter is seeded by its milliseconds since midnight.
const timeOfDay = (minutes, seconds, milliseconds) =>
  Date.UTC(2027, 0, 4, 0, minutes, seconds, milliseconds);
const seedOf = (time) => time - Date.UTC(2027, 0, 4);

// The chatter's dice (ai/dice.h), written again from its definition: the seed scattered, then a
// minimal standard Lehmer generator whose draws are 0..9.
function dice(seed) {
  let x = seed >>> 0;
  x = (x ^ (x >>> 16)) >>> 0;
  x = Math.imul(x, 0x7feb352d) >>> 0;
  x = (x ^ (x >>> 15)) >>> 0;
  x = Math.imul(x, 0x846ca68b) >>> 0;
  x = (x ^ (x >>> 16)) >>> 0;
  const m = 2147483647;
  let state = x % m || 1;
  return () => {
    state = (state * 48271) % m;
    return Math.floor(((state - 1) / 2147483646) * 10);
  };
}
// The owner's remark after an ordinary move: the first of the rows 9, 8, ..., 1 whose own draw
// shows its value, else the closing one; the dog's bark by two draws at most.
function ownerRemark(seed) {
  const draw = dice(seed);
  for (let value = 9; value >= 1; --value) if (draw() === value) return 'chatter' + value;
  return 'lastchat';
}
function dogRemark(seed) {
  const draw = dice(seed);
  if (draw() >= 6) return 'barkhigh';
  return draw() >= 3 ? 'barkmiddle' : 'barklow';
}

// The first message line of each remark, by the names the native tests give them.
const remarkLines = {
  chatter9: '「リバースってコマの取りすぎは', chatter8: '「相手のコマを自分のコマに',
  chatter7: '「リバースは逆転が起きやすいゲーム、', chatter6: '「隅の周りにはあまりコマを',
  chatter5: '「隅を取ると有利になるらしいよ。', chatter4: '「色々研究するともっとうまくなるかもね！」',
  chatter3: '「リバースって難しいゲームよね。', chatter2: '「相手の置ける場所を減らすよう',
  chatter1: '「ああ、隅を取りたいな！」', lastchat: '「私の飼い犬のムクルの方が',
  ownercorner: '「やった！', ownerrisk: '「く、くやしい。',
  dogcorner: '「ワフ、ワフ！」', dogrisk: '「クーン。」',
  barkhigh: '「ワンワン！」', barkmiddle: '「キャン、キャン！」', barklow: '「バフ、バフ。」',
};
const remarkSecondLines = [
  '  あまりしないほうがいいのよね。」', '  囲ますようにするといいんだって。」',
  '  最後まで油断しない方がいいね。」', '  置かない方がいいんだって！」', '  私も取りたいな。」',
  '  有利、不利が分かりにくいし。」', '  コマを置いていくといいんだって。」',
  '  少しだけリバースがうまいのよ。」', '  隅をとったわ！」', '  お願い、あの場所に置かないで。」」',
];

// ---- the English catalogue, as the page's texts are checked in English ------------------------

let catalogue = null;
async function english() {
  if (catalogue) return catalogue;
  catalogue = new Map();
  const lines = (await readFile(new URL('po/en.po', repository), 'utf8')).split('\n');
  let field = null;
  let entry = {};
  const unquote = (s) => JSON.parse(s);
  const flush = () => {
    if (entry.msgid) catalogue.set((entry.msgctxt ? entry.msgctxt + '\u0004' : '') + entry.msgid, entry.msgstr);
    entry = {};
  };
  for (const line of lines) {
    const start = /^(msgctxt|msgid|msgstr) (".*")$/.exec(line);
    if (start) {
      if (start[1] !== 'msgstr' && field === 'msgstr') flush();
      field = start[1];
      entry[field] = unquote(start[2]);
    } else if (/^".*"$/.test(line) && field) {
      entry[field] += unquote(line);
    } else if (line.trim() === '' && field === 'msgstr') {
      flush();
      field = null;
    }
  }
  flush();
  return catalogue;
}
// A text of the game in the page's language: the code's Japanese, or the catalogue's English.
async function inLanguage(language, japanese, context = '') {
  if (language === 'ja') return japanese;
  const found = (await english()).get((context ? context + '\u0004' : '') + japanese);
  assert.ok(found, `no English for ${japanese}`);
  return found;
}

// ---- the page ----------------------------------------------------------------------------------

const scaleOne = {width: 329, height: 353};  // the client area's 329 by 333 pixels and the menu bar's 20

// A fresh page on the virtual clock at `time`, held there: the timers run only as the test moves
// the clock on, and the time of day stands still. Every error is kept; every announcement and every
// text put on a label is recorded, with whether it fits. `whileSplash` looks at the page while
// the splash stands.
async function open({query = '?lang=ja', locale = 'ja-JP', time = timeOfDay(0, 17, 345),
                     viewport = {width: 700, height: 720}, whileSplash = null} = {}) {
  const {page, errors, close} = await site.blank({locale, timezoneId: 'UTC', viewport});
  await holdClock(page, time);
  await page.goto(site.base + query);
  await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
  const splashTree = await page.locator('body').ariaSnapshot();
  page.splashSeen = whileSplash ? await whileSplash(page) : null;
  // The splash stands its 2000 milliseconds, the window behind it hidden until then.
  await page.clock.runFor(1999);
  assert.equal(await page.isVisible('#splash') && await page.isHidden('#square19'), true, 'the splash went early');
  await page.clock.runFor(1);
  assert.equal(await page.isHidden('#splash') && await page.isVisible('#square19'), true, 'the splash stayed');
  await record(page);
  return {page, errors, splashTree, close};
}

// Watches the live region and the labels from now on. A label's text fits when its content
// measures no more than the room inside the label and the rectangles of its text stand inside
// that room.
async function record(page) {
  await page.evaluate(() => {
    const seen = {heard: [], shown: []};
    window.seen = seen;
    const status = document.getElementById('status');
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const line of change.addedNodes) if (line.nodeType === Node.TEXT_NODE) seen.heard.push(line.textContent);
      }
    }).observe(status, {childList: true});
    // Across, the text must stand inside the room, as the desktop's fit test measures it. Up
    // and down, a line box of the normal line height holds the font's leading above and below
    // its glyphs, which may be cut off unseen: there the font's em box, centred on the line,
    // must stand inside.
    // The window may stand scaled to the browser's: its rectangles are taken back to its own
    // pixels.
    const measure = (element) => {
      const box = element.getBoundingClientRect();
      const scale = element.offsetWidth ? box.width / element.offsetWidth : 1;
      const left = box.left / scale + element.clientLeft;
      const top = box.top / scale + element.clientTop;
      const em = parseFloat(getComputedStyle(element).fontSize);
      const range = document.createRange();
      range.selectNodeContents(element);
      const rects = Array.from(range.getClientRects(), (r) => ({left: r.left / scale, right: r.right / scale,
                                                                  top: r.top / scale, bottom: r.bottom / scale}));
      const inside = rects.every((r) => {
        const middle = (r.top + r.bottom) / 2;
        return r.left >= left - 0.01 && r.right <= left + element.clientWidth + 0.01 &&
               middle - em / 2 >= top - 0.01 && middle + em / 2 <= top + element.clientHeight + 0.01;
      });
      const across = rects.length ? Math.max(...rects.map((r) => r.right)) - Math.min(...rects.map((r) => r.left)) : 0;
      const down = rects.length ? Math.max(...rects.map((r) => r.bottom)) - Math.min(...rects.map((r) => r.top)) : 0;
      return {inside, width: element.scrollWidth, room: element.clientWidth, across: Math.round(across * 10) / 10,
              down: Math.round(down * 10) / 10, em, roomHeight: element.clientHeight};
    };
    window.measure = measure;
    // A label's size and font never change, so each of its texts is measured the first time.
    const measured = new Map();
    const note = (id, element) => {
      const key = id + '\n' + element.textContent;
      if (!measured.has(key)) measured.set(key, measure(element));
      seen.shown.push({...measured.get(key), id, text: element.textContent});
    };
    for (const id of ['message', 'message2', 'turn', 'blackcount', 'whitecount']) {
      const element = document.getElementById(id);
      note(id, element);
      new MutationObserver(() => note(id, element)).observe(element, {childList: true, characterData: true, subtree: true});
    }
  });
}

const heard = (page) => page.evaluate(() => window.seen.heard.slice());
const shown = (page) => page.evaluate(() => window.seen.shown.slice());
const labels = (page, ...squares) => Promise.all(squares.map((s) => page.getAttribute(`#square${index(s)}`, 'aria-label')));
const index = (square) => (Number(square[1]) - 1) * 8 + square.charCodeAt(0) - 97;

// The board as the native tests write it: a row of eight cells a line, from a1, 0 empty,
// 1 black, 2 white.
async function rows(page, language = 'ja') {
  const words = {[await inLanguage(language, '空き')]: '0', [await inLanguage(language, '黒')]: '1',
                 [await inLanguage(language, '白')]: '2'};
  const cells = (await squareNames(page)).map((n) => words[n.slice(3)] ?? '?');
  return Array.from({length: 8}, (_, r) => cells.slice(r * 8, r * 8 + 8).join(''));
}

// Moves the clock on until the match is over, `step` milliseconds at a time, calling `between`
// before each step.
async function playOut(page, step = 5000, between = async () => {}) {
  for (let k = 0; k < 2000; ++k) {
    if ((await text(page, 'turn')) === 'EDIT') return;
    await between(k);
    await page.clock.runFor(step);
  }
  throw new Error('the match did not end');
}

// Long enough for a human move's flips and every computer move that follows it, a pass or two
// included: the virtual clock jumps from timer to timer, so a long run costs nothing.
const settle = (page) => page.clock.runFor(60000);

// ---- the two computers ---------------------------------------------------------------------------

// The native outcomes (tests/ai/outcomes_test.cpp): the moves, the remarks by name and the final
// board. Their remarks come from seeds that change from one remark to the next, which the page
// cannot be given: its seed is the milliseconds since midnight, under 86,400,000, which the
// native test's seeds mostly are not, and one fixed time of day gives one seed. So here the time
// stands still: the moves and the board are those of the pin, which the seconds digit alone
// decides, and each ordinary remark is the one the dice draw for that one seed, while a corner
// taken or given away is remarked on as pinned.
const spectatorPins = [
  {name: 'the dog black at seconds digit 2', menu: 'ムクル（黒） ＶＳ 飼い主（白）（観戦）',
   // 00:00:12.345: the digit 2 and the seed 12345 of tests/ai/twocomputers_test.cpp.
   time: timeOfDay(0, 12, 345), black: 46, white: 18, result: '勝敗！  黒の勝ち！',
   moves: 'e6 f6 f5 d6 d7 d8 c6 b6 c8 e8 f8 g4 h3 f4 a6 e7 f7 c7 g6 h6 h5 c5 g5 a5 a4 h4 b5 c4 b4 b3 ' +
          'a3 h2 c2 h7 g3 f3 d3 e3 c3 c1 d2 f2 e2 f1 e1 d1 a7 g8 h8 a2 a1 b7 h1 a8 b8 g7 g2 g1 b2 b1',
   remarks: 'barkhigh chatter7 barkmiddle lastchat barkmiddle chatter8 barkmiddle chatter6 barkmiddle ' +
            'lastchat barkmiddle lastchat barkhigh chatter6 barkmiddle chatter5 barkmiddle lastchat ' +
            'barkhigh chatter9 barkmiddle chatter2 barkhigh chatter4 barkhigh chatter6 barkmiddle ' +
            'chatter9 barkmiddle chatter2 barkmiddle chatter8 barklow chatter2 barkhigh chatter4 ' +
            'barkmiddle chatter8 barkmiddle lastchat barkmiddle chatter6 barkmiddle lastchat barkmiddle ' +
            'lastchat barklow ownerrisk dogcorner ownerrisk dogcorner ownerrisk dogcorner dogcorner ' +
            'chatter5 barkhigh barkmiddle barkmiddle barklow chatter8',
   board: ['12222211', '12211111', '12121111', '12211111', '12111211', '12112111', '12211111', '12111111']},
  {name: 'the owner black at seconds digit 7', menu: '飼い主（黒） ＶＳ ムクル（白）（観戦）',
   time: timeOfDay(0, 17, 345), black: 26, white: 38, result: '勝敗！  白の勝ち！',
   moves: 'd3 c3 b3 e3 f3 e2 d1 e1 f1 a3 d2 c4 b4 c2 a4 a5 f4 c6 b5 f2 g3 c1 c5 d6 f5 b6 a6 f6 e6 g5 ' +
          'g4 g6 h6 h5 h4 h3 b1 c7 d7 d8 c8 e8 e7 f7 f8 a7 h2 a2 b2 g2 g1 h1 b7 a1 a8 b8 h7 g7 h8 g8',
   remarks: 'chatter4 barkmiddle lastchat barkmiddle chatter6 barkmiddle chatter8 barkmiddle lastchat ' +
            'barkmiddle lastchat barkhigh chatter9 barkhigh lastchat barkhigh lastchat barkhigh chatter7 ' +
            'barkhigh lastchat barklow chatter8 barkmiddle lastchat barkmiddle lastchat barkhigh ' +
            'chatter5 barkhigh chatter6 barkmiddle lastchat barklow lastchat barkhigh chatter3 barkhigh ' +
            'lastchat barkmiddle chatter1 barklow chatter7 barklow lastchat barkmiddle lastchat barklow ' +
            'lastchat barkmiddle ownerrisk dogcorner ownerrisk dogcorner dogcorner chatter5 barklow ' +
            'ownerrisk dogcorner chatter8',
   board: ['22222222', '22122122', '21221212', '21222112', '21122212', '21212212', '21111112', '21111112']},
];

const editHint = '試合中でないのでコマ配置の変更が可能です。';
const passes = ['黒パス', '白パス'];

describe('the two computers', () => {
  for (const pin of spectatorPins) {
    test(`${pin.name} plays the pinned match to its result`, async () => {
      const {page, errors, close} = await open({time: pin.time});
      try {
        // Every move heard, as the spectator key asks; by default only every tenth.
        await page.keyboard.press('v');
        await choose(page, '試合', '犬 VS その飼い主', pin.menu);
        assert.equal(await page.getAttribute('#menubar > [role=menuitem]:first-child', 'aria-disabled'), 'true');
        await playOut(page);

        const said = await heard(page);
        const moves = said.map((line) => /^[黒白] ([a-h][1-8])、/.exec(line)?.[1]).filter(Boolean);
        assert.equal(moves.join(' '), pin.moves);
        assert.deepEqual(await rows(page), pin.board);
        assert.deepEqual([await text(page, 'blackcount'), await text(page, 'whitecount')],
                         [String(pin.black), String(pin.white)]);

        const seed = seedOf(pin.time);
        const ordinary = (name) => /^chatter|^lastchat$/.test(name) ? ownerRemark(seed)
                                   : /^bark/.test(name) ? dogRemark(seed) : name;
        // After the last move the owner, left without one, remarks as on a corner given away
        // (tests/ai/comment_test.cpp), and that remark is heard with the result.
        const remarks = (pin.remarks + ' ownerrisk').split(' ').map((name) => remarkLines[ordinary(name)]);
        const firstLines = (await shown(page)).slice(5).filter((s) => s.id === 'message').map((s) => s.text)
          .filter((t) => t !== '' && !passes.includes(t) && t !== pin.result);
        assert.deepEqual(firstLines, remarks);

        // The result on the first line, the editor's hint under it; both heard, in that order,
        // with the last move's remark between them.
        assert.equal(await text(page, 'message'), pin.result);
        assert.equal(await text(page, 'message2'), editHint);
        assert.equal(await text(page, 'turn'), 'EDIT');
        // Heard with the result's run of spaces as one.
        const last = said.at(-1);
        const result = pin.result.replace(/ +/g, ' ');
        assert.ok(last.includes(result) && last.endsWith(editHint), last);
        assert.ok(last.indexOf(remarks.at(-1)) > last.indexOf(result), last);
        assert.equal(await page.getAttribute('#menubar > [role=menuitem]:first-child', 'aria-disabled'), null);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

// ---- the missions ----------------------------------------------------------------------------------

// Clicks found by tests/mission/missionsearch.cpp from the rules alone (tests/mission/
// missionplays.h): each mission on its own board, the robot reading one seconds digit all
// through it, 7 for the odd missions and 2 for the even ones.
const missionWins = [
  [19, 17, 37, 21, 1, 26, 8, 10, 33, 32, 11, 49, 12, 5, 14, 22, 38, 31, 44, 51, 45, 15, 56, 52, 58, 60, 62, 55, 47],
  [24, 8, 61, 58, 38, 63, 50, 31, 15, 10, 40, 56, 54, 36, 21, 7, 18, 3, 0, 6, 13],
  [19, 17, 26, 37, 44, 54, 20, 21, 12, 33, 14, 46, 43, 51, 49, 52],
  [19, 17, 37, 1, 21, 26, 8, 10, 11, 33, 24, 12, 38, 55, 13, 48, 42, 43, 51, 44, 58, 57, 45, 53, 61, 23, 30, 39],
  [19, 17, 43, 41, 45, 51, 59, 22, 25, 53, 49, 3, 5, 38, 2, 6, 9, 15, 31, 1, 63, 55],
  [37, 53, 19, 30, 14, 21, 33, 48],
  [19, 37, 10, 26, 13, 12, 22, 9, 25, 14, 43, 41, 49, 33, 51, 53, 56, 63, 7],
];
const missionOneLost = [19, 26, 9, 12, 25, 21, 11, 2, 34, 29, 52];
const objectives = ['ワタシヲタオセ。', 'コマ６４マイトレ。', 'コマ１５マイイジョウトレ。', 'ワタシヲタオセ。',
                    'ワタシヲタオセ。', 'シロヲスベテケセ。', 'ワタシヲタオセ。'];
const wide = '１２３４５６７';
const missionDigit = (n) => (n % 2 === 1 ? 7 : 2);

// Each click on a square black may play, black to move again after it until the last.
async function clickThrough(page, clicks, blackTurn = '黒') {
  for (const [k, square] of clicks.entries()) {
    assert.equal(await text(page, 'turn'), blackTurn, `before click ${k + 1} on ${square}`);
    // The button's own click, as the mouse's is played elsewhere: a run of missions is long.
    await page.$eval(`#square${square}`, (button) => button.click());
    await settle(page);
  }
}

// Plays missions 1 to `last` by their winning clicks, each on the digit its clicks were found
// for; returns whether each banner stood before the mission's first click.
async function winMissions(page, last, language = 'ja') {
  await choose(page, language === 'ja' ? '試合' : 'Game',
               await inLanguage(language, 'ロボ（ミッションモード）'));
  for (let n = 1; n <= last; ++n) {
    await page.clock.setFixedTime(timeOfDay(n, missionDigit(n), 500));
    await settle(page);
    assert.equal(await text(page, 'message'), await inLanguage(language, 'ＭＩＳＳＩＯＮ ' + wide[n - 1]));
    assert.equal(await text(page, 'message2'), await inLanguage(language, objectives[n - 1]));
    await clickThrough(page, missionWins[n - 1], await inLanguage(language, '黒', 'turn'));
  }
}

describe('the missions', () => {
  test('the seven missions won click by click end in the run\'s verdict', async () => {
    const {page, errors, close} = await open();
    try {
      await winMissions(page, 7);
      assert.equal(await text(page, 'message'), 'ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。');
      assert.equal(await text(page, 'message2'), 'あなたのリバースの腕はプロ級です。');
      assert.equal(await text(page, 'turn'), 'EDIT');
      const said = await heard(page);
      assert.equal(said.filter((s) => s.includes('ミッション成功。')).length, 7);
      assert.ok(said.at(-1).includes('全ミッション達成。'), said.at(-1));
      for (let n = 2; n <= 7; ++n) assert.ok(said.some((s) => s.includes(`ミッション成功。 ミッション ${n}。 ${objectives[n - 1]}`)), `banner ${n}`);
      assert.equal(await page.getAttribute('#portrait', 'aria-label'), '対戦者 なし');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  const lost = [
    {language: 'ja', query: '?lang=ja', locale: 'ja-JP'},
    // English by the browser's languages alone.
    {language: 'en', query: '', locale: 'en-US'},
  ];
  for (const c of lost) {
    test(`mission 1 lost by its losing clicks fails the run, in ${c.language}`, async () => {
      const {page, errors, close} = await open({query: c.query, locale: c.locale, time: timeOfDay(0, 7, 0)});
      try {
        assert.deepEqual(await page.evaluate(() => navigator.languages), [c.locale]);
        await choose(page, c.language === 'ja' ? '試合' : 'Game', await inLanguage(c.language, 'ロボ（ミッションモード）'));
        await settle(page);
        assert.equal(await page.getAttribute('#portrait', 'aria-label'), await inLanguage(c.language, '対戦者 ロボ'));
        await clickThrough(page, missionOneLost, await inLanguage(c.language, '黒', 'turn'));
        assert.equal(await text(page, 'message'), await inLanguage(c.language, 'ミッション失敗'));
        assert.equal(await text(page, 'message2'), await inLanguage(c.language, editHint));
        assert.equal(await text(page, 'turn'), 'EDIT');
        const said = await heard(page);
        const verdict = said.at(-1);
        assert.ok(verdict.includes(await inLanguage(c.language, 'ミッション失敗')), verdict);
        assert.ok(verdict.endsWith(await inLanguage(c.language, editHint)), verdict);
        // Every click answered by the robot, heard as its move.
        const robotMoves = said.filter((s) => s.startsWith(c.language === 'ja' ? '白 ' : 'White ')).length;
        assert.ok(robotMoves >= missionOneLost.length - 1, String(robotMoves));
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});

// The menus by their Japanese captions, shown in the page's language.
async function menu(page, language, ...captions) {
  const shownCaptions = [];
  for (const caption of captions) {
    const slot = /^Data(\d)$/.exec(caption);
    shownCaptions.push(slot ? (await inLanguage(language, 'Data%s')).replace('%s', slot[1])
                            : await inLanguage(language, caption));
  }
  await choose(page, ...shownCaptions);
}

// ---- a human against the computer ---------------------------------------------------------------

describe('a human against the computer', () => {
  test('the owner answers black\'s move once its piece has turned, and both moves are heard', async () => {
    const {page, errors, close} = await open();
    try {
      await menu(page, 'ja', '試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）');
      await settle(page);
      assert.equal(await text(page, 'turn'), '黒');
      const before = (await heard(page)).length;
      await page.click('#square19');  // d3, turning d4
      // The piece stands at once; the captured one turns over in two steps of 170 milliseconds,
      // and only then is the turn handed over and answered.
      await page.clock.runFor(100);
      assert.deepEqual(await labels(page, 'd3', 'd4', 'c3'),
                       ['d3 黒', 'd4 白', 'c3 空き']);
      await page.clock.runFor(200);
      assert.deepEqual(await labels(page, 'd4', 'c3'),
                       ['d4 黒に返る途中', 'c3 空き']);
      assert.equal(await text(page, 'turn'), '黒');
      // The owner's answer comes at once after the hand-over: c3, the first square of its
      // upward scan at the seconds digit 7.
      await page.clock.runFor(100);
      assert.deepEqual(await labels(page, 'd4', 'c3'),
                       ['d4 黒', 'c3 白']);
      assert.equal(await page.getAttribute('#portrait', 'aria-label'), '対戦者 ムクルの飼い主');
      await page.clock.runFor(400);
      assert.equal(await page.getAttribute('#square27', 'aria-label'), 'd4 白');
      assert.equal(await text(page, 'turn'), '黒');
      assert.equal(await page.getByRole('img', {name: '順番 黒', exact: true}).count(), 1);
      assert.deepEqual([await text(page, 'blackcount'), await text(page, 'whitecount')], ['3', '3']);
      const said = (await heard(page)).slice(before);
      assert.equal(said.length, 2);
      assert.equal(said[0], '黒 d3、1 個返りました。 黒 4、白 1。 白の番です。 ムクルの飼い主が考えています。');
      assert.match(said[1], /^白 c3、1 個返りました。 黒 3、白 3。 黒の番です。 「.*」$/);
      assert.ok(said[1].includes(await text(page, 'message')), said[1]);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('in English, the owner opens as black and answers white\'s move', async () => {
    const {page, errors, close} = await open({query: '?lang=en', locale: 'en-US'});
    try {
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
      await menu(page, 'en', '試合', 'ムクルの飼い主（初心者向け）', '後から打つ（白）');
      await settle(page);
      // Black's opening at the seconds digit 7, as in the owner's pinned match.
      assert.equal(await page.getAttribute('#square19', 'aria-label'), 'd3 black');
      assert.equal(await text(page, 'turn'), await inLanguage('en', '白', 'turn'));
      const before = (await heard(page)).length;
      await page.click('#square18');  // c3
      await settle(page);
      const said = (await heard(page)).slice(before);
      assert.equal(said.length, 2);
      assert.match(said[0], /^White c3, 1 turned\. Black 3, white 3\. Black to move\./);
      assert.match(said[1], /^Black [a-h][1-8], \d+ turned\. .*White to move\./);
      assert.equal(await text(page, 'turn'), await inLanguage('en', '白', 'turn'));
      assert.equal(await page.getAttribute('#portrait', 'aria-label'), "Rival: Mukuru's owner");
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

// ---- the editor -----------------------------------------------------------------------------------

describe('the editor', () => {
  test('squares edited by the mouse and the keys come back from a slot after a reload', async () => {
    const {page, errors, close} = await open();
    try {
      await page.click('#square0');                       // a1: black
      await page.click('#square1');
      await page.click('#square1');                       // b1: black, then white
      await page.focus('#square1');
      await page.keyboard.press('ArrowRight');            // c1
      await page.keyboard.press(' ');                     // c1: black
      await page.keyboard.press('ArrowDown');             // c2
      await page.keyboard.press('Enter');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Enter');                 // c2: black, white, empty again
      for (let k = 0; k < 6; ++k) await page.keyboard.press('ArrowDown');  // c8, down the column
      await page.keyboard.press('Enter');                 // c8: black
      const edited = await rows(page);
      assert.deepEqual(edited, ['12100000', '00000000', '00000000', '00021000',
                                '00012000', '00000000', '00000000', '00100000']);
      await menu(page, 'ja', '機能', '盤面保存', 'Data2');
      // A save that works shows nothing; the ear is told.
      assert.equal((await heard(page)).at(-1), 'データ 2 に保存しました。');
      assert.equal(await page.evaluate(() => localStorage.length), 1);

      await page.reload();
      await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
      await page.clock.runFor(2000);
      assert.deepEqual(await rows(page), ['00000000', '00000000', '00000000', '00021000',
                                          '00012000', '00000000', '00000000', '00000000']);
      await menu(page, 'ja', '機能', '盤面読み込み', 'Data2');
      assert.deepEqual(await rows(page), edited);
      assert.equal(await text(page, 'message'), 'データ 2 を読み込みました。');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});

// ---- the keys on a focused square -----------------------------------------------------------------

const startBoardSaid = 'a1 から h3 空き。 a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き。 ' +
                       'a5 から c5 空き, d5 黒, e5 白, f5 から h5 空き。 a6 から h8 空き。';

describe('the keys', () => {
  test('B, the row digits and L answer on a focused square; arrows stop at the edges; Space plays', async () => {
    const {page, close} = await open();
    try {
      const answer = async (key) => {
        const before = (await heard(page)).length;
        await page.keyboard.press(key);
        const said = (await heard(page)).slice(before);
        return said.length === 1 ? said[0] : said;
      };
      await page.focus('#square7');  // h1
      // Beyond the edge the focus stays, and the edge is said, once for each press.
      assert.equal(await answer('ArrowRight'), '端');
      assert.equal(await answer('ArrowUp'), '端');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square7');
      for (let k = 0; k < 7; ++k) await page.keyboard.press('ArrowLeft');
      assert.deepEqual(await answer('ArrowDown'), [], 'a step within the board says nothing');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square8');
      const cases = [
        ['b', startBoardSaid],
        ['1', 'a1 から h1 空き。'],
        ['4', 'a4 から c4 空き, d4 白, e4 黒, f4 から h4 空き。'],
        ['Numpad5', 'a5 から c5 空き, d5 黒, e5 白, f5 から h5 空き。'],
        ['8', 'a8 から h8 空き。'],
        ['l', '試合中ではないので、置ける場所はありません。'],
        ['Shift+L', []],
        ['9', []],
      ];
      for (const [key, said] of cases) assert.deepEqual(await answer(key), said, key);
      // The focus stays on its square.
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square8');

      await menu(page, 'ja', '試合', '人間同士');
      await settle(page);
      await page.focus('#square0');
      assert.equal(await answer('l'), '黒の置ける場所: c4, d3, e6, f5。');
      assert.equal(await answer('s'), '黒の番です。 黒 2、白 2。 対戦者は人間です。');
      // Space on a square black cannot play is refused with the squares it can; on d3 it plays.
      assert.equal(await answer(' '), 'a1 には置けません。 置ける場所: c4, d3, e6, f5。');
      for (let k = 0; k < 3; ++k) await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'square19');
      await page.keyboard.press(' ');
      await settle(page);
      assert.equal(await page.getAttribute('#square19', 'aria-label'), 'd3 黒');
      assert.equal(await answer('l'), '白の置ける場所: c3, c5, e3。');
      assert.equal(await answer('3'), 'a3 から c3 空き, d3 黒, e3 から h3 空き。');
    } finally {
      await close();
    }
  });
});

// ---- the live region --------------------------------------------------------------------------------

describe('the live region', () => {
  test('one element of the page is live, and every announcement comes to it', async () => {
    const {page, close} = await open();
    try {
      const live = await page.$$eval('[aria-live], [role=status], [role=alert], [role=log], [role=marquee], [role=timer], output',
                                     (all) => all.map((e) => e.id));
      assert.deepEqual(live, ['status']);
      assert.equal(await page.getAttribute('#status', 'aria-hidden'), null);
      assert.notEqual(await page.$eval('#status', (s) => getComputedStyle(s).display), 'none');
      await menu(page, 'ja', '試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）');
      await settle(page);
      await page.focus('#square0');
      for (const key of ['s', 'l', 'b', '4', 'l', 's']) await page.keyboard.press(key);
      await page.click('#square19');
      await settle(page);
      await page.click('#square0');  // refused
      const said = await heard(page);
      assert.equal(said.length, 1 + 6 + 2 + 1);
      assert.equal(said[0], '黒の番です。');
      assert.match(said.at(-1), /^a1 には置けません。/);
      // The region holds the latest announcement, as its own text.
      assert.deepEqual(await page.$eval('#status', (s) => Array.from(s.childNodes, (n) => n.nodeType)), [3]);
      assert.equal(await page.textContent('#status'), said.at(-1));
    } finally {
      await close();
    }
  });
});

// ---- the tree that screen readers see -------------------------------------------------------------

const languages = [
  {language: 'ja', query: '?lang=ja', locale: 'ja-JP', splash: 'ルモナ 3.0'},
  {language: 'en', query: '?lang=en', locale: 'en-US', splash: 'Rumona 3.0'},
];

describe('the accessibility tree', () => {
  for (const c of languages) {
    test(`the window's tree in ${c.language}: the menu bar, the side controls under their headings, the grid`, async () => {
      const {page, splashTree, close} = await open({query: c.query, locale: c.locale});
      try {
        // While the splash stands, it alone of the window is in the tree.
        assert.ok(splashTree.includes(`- img "${c.splash}"`), splashTree);
        assert.doesNotMatch(splashTree, /menubar|main|grid|heading/);

        // An item that YAML would misread (a name with a colon) comes quoted; unquoted here.
        const tree = (await page.locator('#window').ariaSnapshot()).split('\n')
          .map((line) => line.replace(/^(\s*- )'(.*)'(: .*)?$/, (_, lead, item, rest = '') => lead + item.replaceAll("''", "'") + rest))
          .join('\n');
        const t = (japanese, context) => inLanguage(c.language, japanese, context);
        const bar = ['- menubar:'];
        for (const caption of ['試合', '機能', 'デザイン', 'ヘルプ']) bar.push(`  - menuitem "${await t(caption)}"`);
        assert.ok(tree.startsWith(bar.join('\n') + `\n- main "${await t('ルモナ')}":\n`), tree);

        // Each heading over the control it names, in the order of the side column; each control
        // named as the desktop names it for the ear, its heading and then what it shows in words.
        const side = [
          `  - heading "${await t('順番')}" [level=2]`, `  - img "${await t('順番 編集中')}": EDIT`,
          `  - heading "${await t('黒コマ')}" [level=2]`, `  - img "${(await t('黒コマ %s')).replace('%s', '2')}": "2"`,
          `  - heading "${await t('白コマ')}" [level=2]`, `  - img "${(await t('白コマ %s')).replace('%s', '2')}": "2"`,
          `  - heading "${await t('対戦者')}" [level=2]`, `  - img "${await t('対戦者 なし')}"`,
        ];
        assert.ok(tree.includes(side.join('\n')), tree);

        // Eight rows of eight squares, each named as the desktop names it.
        const words = {empty: await t('空き'), black: await t('黒'), white: await t('白')};
        const grid = ['  - grid:'];
        for (let row = 1; row <= 8; ++row) {
          const names = [];
          for (let column = 0; column < 8; ++column) {
            const square = String.fromCharCode(97 + column) + row;
            const start = {d4: 'white', e5: 'white', e4: 'black', d5: 'black'}[square] ?? 'empty';
            names.push(`${square} ${words[start]}`);
          }
          grid.push(`    - row "${names.join(' ')}":`);
          for (const name of names) grid.push(`      - gridcell "${name}":`, `        - button "${name}"`);
        }
        assert.ok(tree.endsWith(grid.join('\n')), tree);
        assert.ok(tree.includes(`gridcell "d3 ${words.empty}"`));
      } finally {
        await close();
      }
    });
  }
});

// ---- the desktop's rectangles at scale 1 ---------------------------------------------------------

// The face's places (src/face/layout.h), read from the header and turned from twips into pixels
// as src/face/twips.h does: to the nearest pixel, 15 twips to one.
const px = (twips) => (twips >= 0 ? Math.trunc((twips * 2 + 15) / 30) : -Math.trunc((-twips * 2 + 15) / 30));
async function faceLayout() {
  const header = await readFile(new URL('src/face/layout.h', repository), 'utf8');
  const block = (name) => {
    const start = header.indexOf(`namespace ${name} {`);
    return header.slice(start, header.indexOf(`}  // namespace ${name}`, start));
  };
  const places = (source) => Array.from(source.matchAll(/(?<!Grid \w+)\{"(\w+)", (-?\d+), (-?\d+), (\d+), (\d+)\}/g),
    (m) => ({name: m[1], rect: [px(+m[2]), px(+m[3]), px(+m[4]), px(+m[5])]}));
  const extent = (source) => {
    const m = /Extent client\{(\d+), (\d+)\}/.exec(source);
    return [px(+m[1]), px(+m[2])];
  };
  const stage = block('stage');
  const grids = Array.from(stage.matchAll(/Grid \w+\{"(\w+)", (\d+), (\d+), (\d+), (\d+)\}/g), (m) => {
    const [left, top, pitch, size] = m.slice(2).map(Number);
    return Array.from({length: 64}, (_, i) => ({name: m[1] + i,
      rect: [px(left + pitch * (i % 8)), px(top + pitch * Math.floor(i / 8)), px(size), px(size)]}));
  }).flat();
  return {
    stage: {client: extent(stage), places: [...places(stage), ...grids]},
    splash: {client: extent(block('splash')), places: places(block('splash'))},
    version: {client: extent(block('version')), places: places(block('version'))},
  };
}

// Each control's rectangle in the client area of the window it stands in, with the size of
// that client area: the border box, from the inside of the window's own border.
async function rectangles(page, windowSelector, names) {
  return page.evaluate(({windowSelector, names}) => {
    const frame = document.querySelector(windowSelector);
    const box = frame.getBoundingClientRect();
    const left = box.left + frame.clientLeft;
    const top = box.top + frame.clientTop;
    const found = {};
    for (const name of names) {
      const element = name === 'logo' ? frame.querySelector('canvas') : document.getElementById(name);
      // A square's place is its grid cell's, which its button fills.
      const placed = /^square\d+$/.test(name) ? element.parentElement : element;
      const r = placed.getBoundingClientRect();
      found[name] = [r.left - left, r.top - top, r.width, r.height];
    }
    return {client: [frame.clientWidth, frame.clientHeight], found};
  }, {windowSelector, names});
}

function expectPlaces(seen, windowLayout, what) {
  assert.deepEqual(seen.client, windowLayout.client, `${what}'s client area`);
  const wrong = windowLayout.places.filter((p) => JSON.stringify(seen.found[p.name]) !== JSON.stringify(p.rect))
    .map((p) => `${p.name} at ${seen.found[p.name]} for ${p.rect}`);
  assert.deepEqual(wrong, [], what);
}

describe('the window at scale 1', () => {
  for (const c of languages) {
    test(`every control stands at the desktop's rectangle, in ${c.language}`, async () => {
      const layout = await faceLayout();
      assert.equal(layout.stage.places.length, 17 + 128);
      const {page, close} = await open({query: c.query, locale: c.locale, viewport: scaleOne,
        whileSplash: (page) => rectangles(page, '#splash', ['logo'])});
      try {
        // The page's own fit leaves the window at its natural size in a viewport of that size.
        assert.equal(await page.$eval('#window', (w) => getComputedStyle(w).transform), 'matrix(1, 0, 0, 1, 0, 0)');
        assert.deepEqual(await page.$eval('#client', (e) => [e.getBoundingClientRect().x, e.getBoundingClientRect().y]), [0, 20]);
        expectPlaces(page.splashSeen, layout.splash, 'the splash');

        // The hints are drawn only where asked for: all are shown for the measure, then hidden
        // again.
        await page.evaluate(() => document.querySelectorAll('.hint').forEach((h) => { h.hidden = false; }));
        expectPlaces(await rectangles(page, '#client', layout.stage.places.map((p) => p.name)), layout.stage, 'the main window');
        await page.evaluate(() => document.querySelectorAll('.hint').forEach((h) => { h.hidden = true; }));

        await menu(page, c.language, 'ヘルプ', 'ﾊﾞｰｼﾞｮﾝ情報');
        expectPlaces(await rectangles(page, '#versiondialog', layout.version.places.map((p) => p.name)), layout.version, 'the version dialog');
      } finally {
        await close();
      }
    });
  }
});

// ---- every text in its control ----------------------------------------------------------------------

// What the game puts on the message lines, the turn label and the counts, in the code's
// Japanese: every text of play that is shown (the fit tool's list, po/tools/fit.cpp), each in
// every form it takes.
const slotForms = (pattern) => ['1', '2', '3'].map((n) => [pattern, n]);
const shownTexts = {
  message: ['ルモナ を楽しんでください。 ', '黒パス', '白パス', '勝敗！  同点！ ', '勝敗！  黒の勝ち！',
            '勝敗！  白の勝ち！', '試合を中止しました。', ...slotForms('データ %s を保存できませんでした。'),
            ...slotForms('データ %s を読み込めませんでした。'), ...slotForms('データ %s を読み込みました。'),
            ...Array.from(wide, (n) => 'ＭＩＳＳＩＯＮ ' + n), 'ミッション失敗',
            'ＡＬＬ ＭＩＳＳＩＯＮ ＣＯＭＰＬＥＴＥ。', ...Object.values(remarkLines)],
  message2: [editHint, ...new Set(objectives), 'あなたのリバースの腕はプロ級です。', ...remarkSecondLines],
  turn: [['turn', '黒'], ['turn', '白'], 'EDIT'],
};

async function expectedShown(language) {
  const expected = {};
  for (const [id, texts] of Object.entries(shownTexts)) {
    expected[id] = new Set();
    for (const entry of texts) {
      if (typeof entry === 'string') {
        expected[id].add(await inLanguage(language, entry));
      } else if (entry[0] === 'turn') {
        expected[id].add(await inLanguage(language, entry[1], 'turn'));
      } else {
        expected[id].add((await inLanguage(language, entry[0])).replace('%s', entry[1]));
      }
    }
  }
  return expected;
}

// Times of day at one second, one for each remark the dice can give each computer, so that a
// match with the time of day set to each in turn hears them all while its moves, which the
// seconds digit alone decides, stay pinned.
function remarkTimes(seconds) {
  const wanted = new Map();
  for (let ms = 0; ms < 1000; ++ms) {
    const time = timeOfDay(0, seconds, ms);
    for (const remark of [ownerRemark(seedOf(time)), dogRemark(seedOf(time))]) {
      if (!wanted.has(remark)) wanted.set(remark, time);
    }
  }
  assert.equal(wanted.size, 13);
  return Array.from(wanted.values());
}

// A full board, black and white half and half: a match on it ends at once in a draw.
const drawn = Array.from({length: 8}, (_, r) => (r < 4 ? '11111111' : '22222222') + '\r\n').join('');

describe('the texts in their controls', () => {
  for (const c of languages) {
    test(`every text the game shows fits its control, in ${c.language}`, async () => {
      const {page, errors, close} = await open({query: c.query, locale: c.locale});
      const say = (japanese) => inLanguage(c.language, japanese);
      try {
        // The slots: missing, then each holding a drawn board, which one match ends at once.
        for (const n of ['1', '2', '3']) await menu(page, c.language, '機能', '盤面読み込み', 'Data' + n);
        await page.evaluate((board) => ['1', '2', '3'].forEach((n) => localStorage.setItem('rumona.data' + n, board)), drawn);
        for (const n of ['1', '2', '3']) await menu(page, c.language, '機能', '盤面読み込み', 'Data' + n);
        await menu(page, c.language, '試合', '人間同士');
        await settle(page);
        assert.equal(await text(page, 'message'), await say('勝敗！  同点！ '));
        // A match stopped.
        await menu(page, c.language, '機能', '盤面初期化');
        await menu(page, c.language, '試合', '人間同士');
        await settle(page);
        await menu(page, c.language, '機能', '試合中止');
        // Both computers' four matches, the time of day set anew before each step: a corner is
        // taken by the owner and given away by the dog only at the seconds digits 0 to 4.
        for (const [caption, seconds] of [['ムクル（黒） ＶＳ 飼い主（白）（観戦）', 17], ['飼い主（黒） ＶＳ ムクル（白）（観戦）', 17],
                                          ['ムクル（黒） ＶＳ 飼い主（白）（観戦）', 12], ['飼い主（黒） ＶＳ ムクル（白）（観戦）', 12]]) {
          const times = remarkTimes(seconds);
          await menu(page, c.language, '機能', '盤面初期化');
          await menu(page, c.language, '試合', '犬 VS その飼い主', caption);
          await playOut(page, 1000, (k) => page.clock.setFixedTime(times[k % times.length]));
        }
        // A mission lost, then the whole run won.
        await page.clock.setFixedTime(timeOfDay(0, 7, 0));
        await menu(page, c.language, '試合', 'ロボ（ミッションモード）');
        await settle(page);
        await clickThrough(page, missionOneLost, await inLanguage(c.language, '黒', 'turn'));
        await winMissions(page, 7, c.language);
        // A store that refuses writing.
        await page.evaluate(() => Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('refused', 'SecurityError'); }}));
        for (const n of ['1', '2', '3']) await menu(page, c.language, '機能', '盤面保存', 'Data' + n);

        const seen = await shown(page);
        const expected = await expectedShown(c.language);
        for (const [id, texts] of Object.entries(expected)) {
          const got = new Set(seen.filter((s) => s.id === id).map((s) => s.text));
          assert.deepEqual([...texts].filter((t) => !got.has(t)), [], `${id} never showed these`);
        }
        assert.ok(seen.some((s) => s.id === 'blackcount' && s.text.length === 2));

        // The captions that stand from the start: the headings, the version dialog's lines and
        // its button.
        await menu(page, c.language, 'ヘルプ', 'ﾊﾞｰｼﾞｮﾝ情報');
        const captions = await page.evaluate(() => ['turnheading', 'blackheading', 'whiteheading', 'portraitheading',
          'line0', 'line1', 'line3', 'line4', 'line5', 'line6', 'okbutton'].map((id) => {
          const element = document.getElementById(id);
          return {...window.measure(element), id, text: element.textContent};
        }));
        const tooBig = [...seen, ...captions].filter((s) => !s.inside || s.width > s.room)
          .map((s) => `${s.id} "${s.text}" is ${s.across}×${s.down} (em ${s.em}) in ${s.room}×${s.roomHeight}`);
        assert.deepEqual([...new Set(tooBig)], []);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});
