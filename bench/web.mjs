// The browser page measured in Debian's chromium through playwright-core (the page tests' own
// copy): its load to the splash and to the main window, everything a first visit downloads, the
// computer players' choice in WebAssembly (in the browser and under node), and a whole spectator
// match under playwright's virtual clock. Prints Markdown tables in bench/RESULTS.md's style.
// Usage: RUMONA_SITE=<build>/site RUMONA_CHOICES=<folder of rumonachoices.js> CHROMIUM=<chromium>
//        node bench/web.mjs      (scripts/bench --web builds all of it and runs this)
import {execFile} from 'node:child_process';
import {readdir, readFile, stat} from 'node:fs/promises';
import http from 'node:http';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';
import zlib from 'node:zlib';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const {chromium} = require('playwright-core');

const site = process.env.RUMONA_SITE;
const choices = process.env.RUMONA_CHOICES;
const executablePath = process.env.CHROMIUM;
if (!site || !choices || !executablePath) {
  throw new Error('RUMONA_SITE, RUMONA_CHOICES and CHROMIUM must name the site, the choices program and chromium');
}
const runs = 5;
const splashTime = 2000;  // the splash's time on screen, which the main window waits out

// ---- the server ------------------------------------------------------------------------------
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.woff': 'font/woff',
               '.ttf': 'font/ttf', '.otf': 'font/otf'};
// The choices program's page: its output lines, kept for the tool to read.
const choicesPage = '<!DOCTYPE html><meta charset="utf-8"><title>choices</title>' +
  '<script>var Module = {print: function (line) { (window.printed = window.printed || []).push(line); }};</script>' +
  '<script src="rumonachoices.js"></script>';

// The site at /, the choices program at /choices/. An isolated server sends the headers that
// make the page cross-origin isolated, under which chromium's timer steps 5 µs, not 100 µs.
async function serve(isolated) {
  const server = http.createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const headers = isolated ? {'Cross-Origin-Opener-Policy': 'same-origin',
                                'Cross-Origin-Embedder-Policy': 'require-corp'} : {};
    if (name === '/choices/') {
      response.writeHead(200, {...headers, 'Content-Type': 'text/html'});
      response.end(choicesPage);
      return;
    }
    const file = name.startsWith('/choices/') ? path.join(choices, name.slice('/choices/'.length))
                                              : path.join(site, name.endsWith('/') ? name + 'index.html' : name);
    try {
      const body = await readFile(file);
      response.writeHead(200, {...headers, 'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {server, base: `http://127.0.0.1:${server.address().port}/`};
}

// ---- figures -----------------------------------------------------------------------------------
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const max = (values) => Math.max(...values);
const ms = (value) => `${value.toFixed(1)} ms`;
const us = (value) => `${value.toFixed(2)} µs`;
const wholeUs = (value) => `${Math.round(value)} µs`;
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

// ---- the load: marks taken in the page, on performance.now(), which counts from navigation -----
// The splash counts once it is shown under its name; the main window once the splash has gone and
// the window behind it, board included, is no longer hidden. A MutationObserver sees each in the
// task that makes it; the next animation frame's callback comes just before it is painted.
function markLoad() {
  const marks = {};
  window.loadMarks = marks;
  const nextFrame = (name) => requestAnimationFrame(() => { marks[name + 'Frame'] = performance.now(); });
  new MutationObserver(() => {
    const now = performance.now();
    const splash = document.getElementById('splash');
    const windowElement = document.getElementById('window');
    const square = document.getElementById('square19');
    if (marks.splash === undefined && splash && !splash.hidden &&
        (splash.getAttribute('aria-label') || '').includes('ルモナ')) {
      marks.splash = now;
      nextFrame('splash');
    }
    if (marks.splash !== undefined && marks.main === undefined && splash.hidden && windowElement &&
        !windowElement.classList.contains('starting') && square && square.hasAttribute('aria-label')) {
      marks.main = now;
      nextFrame('main');
    }
  }).observe(document, {subtree: true, childList: true, attributes: true});
}

async function load(browser, base) {
  const context = await browser.newContext({locale: 'ja-JP', viewport: {width: 700, height: 720}});
  try {
    const page = await context.newPage();
    await page.addInitScript(markLoad);
    const bodies = [];
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));
    page.on('requestfinished', (request) => bodies.push((async () => {
      const response = await request.response();
      return {url: request.url(), status: response.status(), body: await response.body()};
    })()));
    await page.goto(base + '?lang=ja');
    await page.waitForFunction(() => window.loadMarks.mainFrame !== undefined, null, {timeout: 30000});
    // The board as assistive technology meets it, visible, once the marks are in: its 64
    // squares, d3 by its name.
    const cells = await page.getByRole('gridcell').count();
    if (cells !== 64 || !(await page.getByRole('button', {name: 'd3 空き', exact: true}).isVisible())) {
      throw new Error(`the board is not in the accessibility tree after the splash (${cells} squares)`);
    }
    await page.waitForLoadState('networkidle');
    const marks = await page.evaluate(() => window.loadMarks);
    if (failed.length) throw new Error(`requests failed: ${failed.join(' ')}`);
    return {marks, responses: await Promise.all(bodies)};
  } finally {
    await context.close();
  }
}

// ---- the computer players' choice ----------------------------------------------------------------
function choiceFigures(lines) {
  const parsed = lines.map((line) => JSON.parse(line));
  const summary = parsed.find((p) => p.positions !== undefined);
  const players = parsed.filter((p) => p.player !== undefined).map((p) => {
    const alone = p.times.map((t) => t[0]);
    const mean = p.times.map((t) => t[1]);
    return {player: p.player, count: p.times.length, repetitions: p.repetitions,
            aloneMedian: median(alone), aloneMax: max(alone), aloneMaxAt: alone.indexOf(max(alone)),
            meanMedian: median(mean), meanMax: max(mean)};
  });
  return {players, resolution: summary.resolution};
}

async function choicesInBrowser(browser, base) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(base + 'choices/');
    await page.waitForFunction(() => (window.printed || []).length >= 3, null, {timeout: 300000});
    const isolated = await page.evaluate(() => window.crossOriginIsolated);
    return {...choiceFigures(await page.evaluate(() => window.printed)), isolated};
  } finally {
    await context.close();
  }
}

// Node's fetch takes no file name, which emscripten 3.1.6 hands it: without fetch, the program
// reads its .wasm from the disk.
async function choicesInNode() {
  const {stdout} = await promisify(execFile)(process.execPath,
    ['--no-experimental-fetch', path.join(choices, 'rumonachoices.js')], {maxBuffer: 1 << 26});
  return choiceFigures(stdout.trim().split('\n'));
}

// ---- a spectator match under the virtual clock ------------------------------------------------------
// Keeps the browser's own timer before the clock is installed, so that a step of the page can be
// timed while the page's time is virtual.
function keepRealTimer() {
  window.realNow = performance.now.bind(performance);
}

// Each step the page runs, with the delay it was scheduled with: the computer's moves are the
// steps scheduled 300 ms ahead (a spectator match's pause before each move).
function timeSteps() {
  const steps = [];
  window.steps = steps;
  let delay = 0;
  const schedule = Page.schedule;
  Page.schedule = (milliseconds) => { delay = milliseconds; schedule(milliseconds); };
  // The runtime's export replaces itself with the module's own function at its first call: the
  // wrapper stays in its place and calls whichever is current.
  let proceed = Module._pageProceed;
  const timed = () => {
    const scheduled = delay;
    const start = window.realNow();
    proceed();
    steps.push([scheduled, window.realNow() - start]);
  };
  Object.defineProperty(Module, '_pageProceed', {configurable: true, get: () => timed,
                                                 set: (f) => { proceed = f; }});
}

async function choose(page, ...captions) {
  let scope = page.locator('#menubar');
  for (const caption of captions) {
    const item = scope.locator(':scope > [role=menuitem]', {has: page.locator(':scope > span', {hasText: caption})}).first();
    await item.click();
    scope = item.locator(':scope > [role=menu]');
  }
}

const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);

async function spectatorMatch(browser, base, withSteps) {
  const context = await browser.newContext({locale: 'ja-JP', viewport: {width: 700, height: 720}});
  try {
    const page = await context.newPage();
    if (withSteps) await page.addInitScript(keepRealTimer);
    await page.clock.install({time: new Date('2027-01-04T12:00:00')});
    await page.goto(base + '?lang=ja');
    await page.waitForSelector('#splash', {state: 'hidden', timeout: 30000});
    // The same moment for every run, whenever the load ends: the seconds digit the players read
    // is then the same, and so is the match.
    await page.clock.pauseAt(new Date('2027-01-04T12:00:27'));
    if (withSteps) await page.evaluate(timeSteps);
    await choose(page, '試合', '犬 VS その飼い主');
    const item = page.locator('[role=menuitem]', {has: page.locator(':scope > span', {hasText: 'ムクル（黒） ＶＳ 飼い主（白）（観戦）'})}).first();
    const start = performance.now();
    await item.click();
    let virtual = 0;
    while ((await text(page, 'turn')) !== 'EDIT') {
      if (virtual >= 3600000) throw new Error('the spectator match did not end within an hour of virtual time');
      await page.clock.runFor(10000);
      virtual += 10000;
    }
    const wall = performance.now() - start;
    const counts = [Number(await text(page, 'blackcount')), Number(await text(page, 'whitecount'))];
    if (counts[0] + counts[1] <= 4) throw new Error('the spectator match made no move');
    let steps = [];
    if (withSteps) {
      // The kept timer is the browser's own if it moves while the virtual clock stands.
      const before = await page.evaluate(() => [window.realNow(), performance.now()]);
      await new Promise((resolve) => setTimeout(resolve, 50));
      const after = await page.evaluate(() => [window.realNow(), performance.now()]);
      if (after[0] - before[0] < 40 || after[1] !== before[1]) throw new Error('the kept timer is not the real one');
      steps = await page.evaluate(() => window.steps);
    }
    return {wall, virtual, counts, message: await text(page, 'message'), steps};
  } finally {
    await context.close();
  }
}

// ---- the report ----------------------------------------------------------------------------------------
async function siteFiles(folder, prefix = '') {
  const files = [];
  for (const entry of await readdir(folder, {withFileTypes: true})) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) files.push(...await siteFiles(path.join(folder, entry.name), name + '/'));
    else files.push({name, bytes: (await stat(path.join(folder, entry.name))).size});
  }
  return files;
}

function choiceTable(title, figures) {
  // A call alone shorter than the timer's step reads as 0; a mean of many is finer than the step.
  const shown = (value) => (value < figures.resolution ? `< ${us(figures.resolution)}` : us(value));
  console.log(`\n${title}: ${figures.players[0].count} positions, timer step ${us(figures.resolution)}` +
              (figures.isolated === undefined ? '' : `, cross-origin isolated: ${figures.isolated}`));
  console.log('\n| Player | Alone: median | Alone: max (at position) | Warm mean: median | Warm mean: max |');
  console.log('|---|---:|---:|---:|---:|');
  for (const p of figures.players) {
    console.log(`| ${p.player} | ${shown(p.aloneMedian)} | ${shown(p.aloneMax)} (${p.aloneMaxAt}) | ` +
                `${us(p.meanMedian)} | ${us(p.meanMax)} |`);
  }
}

const root = typeof process.getuid === 'function' && process.getuid() === 0;
// As root, chromium's sandbox cannot start, and its WebAssembly trap handler fails to.
const args = [...(root ? ['--no-sandbox', '--disable-features=WebAssemblyTrapHandler'] : []), '--disable-gpu'];
const browser = await chromium.launch({executablePath, headless: true, args});
const plain = await serve(false);
const isolated = await serve(true);
try {
  console.log(`Machine: ${os.cpus().length} CPUs, ${os.cpus()[0].model}; load average ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
  console.log(`Chromium ${browser.version()}, flags ${args.join(' ')}; node ${process.version}`);

  const loads = [];
  for (let i = 0; i < runs; ++i) loads.push(await load(browser, plain.base));
  console.log(`\n### Load (${runs} fresh browser contexts; performance.now() in the page, from navigation)\n`);
  console.log('| Run | Splash shown | Its next frame | Main window − 2 s | Its next frame − 2 s |');
  console.log('|---|---:|---:|---:|---:|');
  const column = (key, less = 0) => loads.map((l) => l.marks[key] - less);
  loads.forEach((l, i) => console.log(`| ${i + 1} | ${ms(l.marks.splash)} | ${ms(l.marks.splashFrame)} | ` +
                                      `${ms(l.marks.main - splashTime)} | ${ms(l.marks.mainFrame - splashTime)} |`));
  console.log(`| **median** | **${ms(median(column('splash')))}** | ${ms(median(column('splashFrame')))} | ` +
              `**${ms(median(column('main', splashTime)))}** | ${ms(median(column('mainFrame', splashTime)))} |`);
  console.log('\nTarget: at most 150 ms.');

  const first = loads[0].responses;
  const requested = new Set(first.map((r) => new URL(r.url).pathname));
  for (const l of loads.slice(1)) {
    const again = l.responses.map((r) => new URL(r.url).pathname).sort().join(' ');
    if (again !== [...requested].sort().join(' ')) console.log(`\nNote: a later run requested ${again}`);
  }
  console.log('\n### First download (every response of a first visit; gzip: zlib level 9)\n');
  console.log('| File | Status | Bytes | Gzipped |');
  console.log('|---|---:|---:|---:|');
  let bytes = 0;
  let gzipped = 0;
  for (const r of [...first].sort((a, b) => b.body.length - a.body.length)) {
    const packed = zlib.gzipSync(r.body, {level: 9}).length;
    bytes += r.body.length;
    gzipped += packed;
    console.log(`| \`${new URL(r.url).pathname}\` | ${r.status} | ${r.body.length} | ${packed} |`);
  }
  console.log(`| **all ${first.length}** | | **${bytes}** (${kb(bytes)}) | **${gzipped}** (${kb(gzipped)}) |`);
  const unrequested = (await siteFiles(site)).filter((f) => !requested.has('/' + f.name) &&
                                                           !(f.name === 'index.html' && requested.has('/')));
  if (unrequested.length) {
    console.log(`\nIn the site but not requested: ${unrequested.map((f) => `\`${f.name}\` (${f.bytes} bytes)`).join(', ')}.`);
  }
  console.log('\nTarget: at most 300 KB (300 000 bytes) gzipped.');

  console.log('\n### A computer\'s choice in WebAssembly');
  choiceTable('\nIn chromium', await choicesInBrowser(browser, isolated.base));
  choiceTable('\nUnder node', await choicesInNode());
  console.log('\nTarget: at most 1 ms.');

  const matches = [];
  for (let i = 0; i < runs; ++i) matches.push(await spectatorMatch(browser, plain.base, false));
  console.log(`\n### A spectator match under the virtual clock (${runs} runs, wall time from the click on the menu item)\n`);
  console.log('| Run | Wall time | Virtual time run | Counts | Message |');
  console.log('|---|---:|---:|---|---|');
  matches.forEach((m, i) => console.log(`| ${i + 1} | ${ms(m.wall)} | ${m.virtual / 1000} s | ${m.counts.join('–')} | ${m.message} |`));
  console.log(`| **median** | **${ms(median(matches.map((m) => m.wall)))}** | | | |`);
  console.log('\nTarget: under 1 s.');

  const timed = [];
  for (let i = 0; i < runs; ++i) timed.push((await spectatorMatch(browser, isolated.base, true)).steps);
  const kinds = [['the computer\'s moves', (s) => s[0] === 300], ['every other step', (s) => s[0] !== 300]];
  console.log(`\nThe page's own steps in ${runs} more such matches, ${timed[0].length} steps each (isolated; the ` +
              'browser\'s timer, kept before the clock was installed); the first of each kind in a fresh page apart:');
  console.log('\n| Steps | Count | The first: median | The first: max | The rest: median | The rest: max |');
  console.log('|---|---:|---:|---:|---:|---:|');
  for (const [name, kind] of kinds) {
    const times = timed.map((steps) => steps.filter(kind).map((s) => s[1] * 1000));
    if (times.some((t) => t.length < 2)) throw new Error(`too few of ${name} were timed`);
    const firsts = times.map((t) => t[0]);
    const rest = times.flatMap((t) => t.slice(1));
    console.log(`| ${name} | ${times[0].length} | ${wholeUs(median(firsts))} | ${wholeUs(max(firsts))} | ` +
                `${wholeUs(median(rest))} | ${wholeUs(max(rest))} |`);
  }
} finally {
  await browser.close();
  plain.server.close();
  isolated.server.close();
}
