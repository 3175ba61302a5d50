// The web build played in a real browser: Debian's headless Chromium on a phone-sized touch
// screen. One visit boots the game, moves the character by a touch drag, pauses the race while
// the page is hidden, lets the bot play the stage to its end and shows the race on screen; a
// second browser process on the same profile, with the server gone, starts from the stored copy
// of the game, finds that progress and plays the next stage, and is killed at its end; a third
// finds the progress of at least the stage before in a database that opens.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { serve, openBrowser, openPhonePage, readPng } = require('./support');

const site = path.resolve(process.env.PLIMBO_WEB_SITE || 'build-web');
const output = path.join(site, 'test-output');
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plimbo-web-profile-'));
const isScene = (name) => (event) => event.event === 'scene_loaded' && event.scene === name;
const isDump = (event) => event.event === 'state';
const storedProgress = (page) => page.nextEvent((event) => event.event === 'boot_step' && event.step === 'LoadMasterData',
                                                60, 'the boot reading the stored progress');

function distinctColours(png) {
  const colours = new Set();
  for (let i = 0; i < png.pixels.length; i += 4 * 7) colours.add(png.pixels.readUInt32BE(i) >>> 8);
  return colours.size;
}

// Hides the page as a phone's home button does (the browser window minimised), then shows it.
async function hideThenShow(page, hiddenMs) {
  const session = await page.createCDPSession();
  const { windowId } = await session.send('Browser.getWindowForTarget');
  await session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'minimized' } });
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  await new Promise((resolve) => setTimeout(resolve, hiddenMs));
  await session.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
  await session.detach();
}

async function drag(page, from, to, holdMs) {
  await page.touchscreen.touchStart(from.x, from.y);
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  await new Promise((resolve) => setTimeout(resolve, holdMs));
  await page.touchscreen.touchEnd();
}

test('the web build plays on a phone-sized touch screen and keeps its progress', { timeout: 600_000 }, async (t) => {
  fs.mkdirSync(output, { recursive: true });
  const server = await serve(site, __dirname);
  const address = `http://127.0.0.1:${server.address().port}/index.html`;
  let firstVisit = null;
  try {
    const browser = await openBrowser(profile);
    try {
      const page = await openPhonePage(browser);
      await page.goto(`${address}?seed=5&script=touch-then-bot.txt`);

      await t.test('it boots to InGame', async () => {
        firstVisit = await page.nextEvent(isScene('InGame'), 60, 'InGame scene');
      });

      await t.test('a touch drag moves the character sideways', async () => {
        const before = await page.nextEvent(isDump, 60, 'state line before the drag');
        assert.equal(before.game_state, 'Play');
        // The scene is drawn, at the resolution the frame budget picked.
        assert.ok(before.scene_scale > 0 && before.scene_scale <= 1, `scene_scale ${before.scene_scale}`);
        await drag(page, { x: 270, y: 720 }, { x: 420, y: 720 }, 1200);
        const shot = await page.screenshot({ type: 'png' });
        fs.writeFileSync(path.join(output, 'race.png'), shot);
        const after = await page.nextEvent(isDump, 60, 'state line after the drag');
        assert.ok(after.user.x - before.user.x > 0.3,
                  `the character went from x ${before.user.x} to ${after.user.x}: a drag to the right should move it right`);
      });

      await t.test('a hidden page pauses the race, which goes on from the resume button', async () => {
        await hideThenShow(page, 1000);
        const back = await page.nextEvent(isDump, 60, 'state line after the page came back');
        const secondLater = await page.nextEvent(isDump, 60, 'state line after a second of the stick held forward');
        const resumed = await page.nextEvent(isDump, 60, 'state line a second after the resume button');
        assert.deepEqual(back.standstill, ['FocusLost']);
        assert.equal(secondLater.user.z, back.user.z, 'the character ran on while the race was paused');
        assert.deepEqual(resumed.standstill, []);
        assert.equal(resumed.game_state, 'Play');
        assert.ok(resumed.user.z > back.user.z + 0.5, `the race did not go on: z ${back.user.z} then ${resumed.user.z}`);
      });

      await t.test('a screenshot of the race shows the drawn scene', () => {
        const png = readPng(fs.readFileSync(path.join(output, 'race.png')));
        assert.equal(png.width, 540);
        assert.equal(png.height, 960);
        assert.ok(distinctColours(png) > 200, `only ${distinctColours(png)} colours: nothing was drawn`);
      });

      await t.test('the bot plays the stage to its end', async () => {
        const end = await page.nextEvent((event) => event.event === 'stage_end', 300, 'stage_end');
        assert.equal(end.stage_num, 1);
        assert.equal(end.result, 'clear');
        await page.nextEvent((event) => event.event === 'page_end', 60, 'the end of the run');
        // The game saved on quitting; the folder is written back to IndexedDB, and the page is
        // kept for offline starts.
        await page.evaluate(() => Module.plimboSaveFolder.settled());
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      });
    } finally {
      await browser.close();
    }
  } finally {
    await new Promise((resolve) => server.close(resolve));
  }

  await t.test('a second browser on the same profile, offline, finds the progress', async (visit) => {
    const browser = await openBrowser(profile);
    let killed = false;
    try {
      const page = await openPhonePage(browser);
      // Nothing serves the page now: it comes from the service worker's copy.
      await page.goto(`${address}?autoplay&stages=1&seed=5`);
      assert.equal((await storedProgress(page)).currentStageNum, 2, 'the cleared stage 1 was not kept');
      await page.nextEvent(isScene('InGame'), 60, 'InGame scene on the second visit');

      await visit.test('a browser killed right after a stage ends keeps a database that opens', async () => {
        const end = await page.nextEvent((event) => event.event === 'stage_end', 300, 'stage_end of stage 2');
        assert.equal(end.stage_num, 2);
        // The stage is booked; its write-back to the browser's storage may be under way.
        browser.process().kill('SIGKILL');
        killed = true;
        await new Promise((resolve) => browser.process().once('exit', resolve));
        const next = await openBrowser(profile);
        try {
          const again = await openPhonePage(next);
          await again.goto(`${address}?autoplay&stages=1&seed=5`);
          const stored = await storedProgress(again);
          assert.ok([2, 3].includes(stored.currentStageNum),
                    `stage ${stored.currentStageNum} after the kill: at most the last stage's save may be lost`);
          await again.nextEvent(isScene('InGame'), 60, 'InGame scene after the kill');
        } finally {
          await next.close();
        }
      });
    } finally {
      if (!killed) await browser.close();
    }
  });
  assert.ok(firstVisit);
  fs.rmSync(profile, { recursive: true, force: true });
});
