// Makes docs/screenshot-phone.png and docs/screenshot-browser.png: the page in Japanese on a
// phone held upright (390 by 844 at three device pixels to one), four moves into a match against
// the owner played by taps, and in a desktop's browser of 1280 by 800 as it opens; each cut to the
// window. Not a test, and not among scripts/webtest's: scripts/screenshot --web runs it.
// Usage: RUMONA_SITE=<build>/site CHROMIUM=<chromium> node --test tests/web/screenshots.mjs
import {test} from 'node:test';

import {blackMoves, holdClock, servedSite, squareNames} from './site.mjs';

const site = servedSite();
const docs = new URL('../../docs/', import.meta.url);

async function shoot({viewport, device, file, moves = 0}) {
  const {page, close} = await site.blank({viewport, device, timezoneId: 'UTC'});
  try {
    // On the virtual clock, stood still at a time whose seconds digit the owner plays by.
    const time = Date.UTC(2027, 0, 4, 0, 0, 17, 345);
    await holdClock(page, time);
    await page.goto(site.base + '?lang=ja');
    await page.waitForSelector('#square19[aria-label]', {state: 'attached'});
    await page.clock.runFor(2000);
    const tap = (selector) => (device.hasTouch ? page.tap(selector) : page.click(selector));
    const caption = (text) => `[role=menuitem]:has(> span:text-is("${text}"))`;
    if (moves) {
      for (const text of ['試合', 'ムクルの飼い主（初心者向け）', '初めに打つ（黒）']) await tap(caption(text));
      await page.clock.runFor(60000);
      for (let k = 0; k < moves; ++k) {
        await tap(`#square${blackMoves(await squareNames(page))[0]}`);
        await page.clock.runFor(60000);
      }
    }
    const box = await page.$eval('#window', (w) => w.getBoundingClientRect().toJSON());
    await page.screenshot({path: new URL(file, docs).pathname,
                           clip: {x: box.x, y: box.y, width: box.width, height: box.height}});
  } finally {
    await close();
  }
}

test('the screenshots', async () => {
  // Black's first four moves, each the first square it may play, and the owner's answers.
  await shoot({viewport: {width: 390, height: 844}, file: 'screenshot-phone.png',
               device: {deviceScaleFactor: 3, isMobile: true, hasTouch: true}, moves: 4});
  await shoot({viewport: {width: 1280, height: 800}, device: {}, file: 'screenshot-browser.png'});
});
