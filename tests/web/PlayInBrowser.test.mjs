// Plays the browser build in Chromium as a phone player would: a portrait
// touch screen at twice the pixel density, taps only. The page runs in its
// test mode (?test=1), whose hooks tell where things are and what the game
// holds (app/web/TestProbe.h); every tap is a real touch on the canvas.
//
//   TWIRL_WEB_OUT=build/web/out CHROMIUM=/usr/bin/chromium node PlayInBrowser.test.mjs
//
// Screenshots of the menu and the level go to TWIRL_WEB_SHOTS (default: the
// page's folder's parent).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { test } from 'node:test';

import { chromium } from 'playwright-core';

const pageFolder = path.resolve(process.env.TWIRL_WEB_OUT ?? 'build/web/out');
const shotFolder = path.resolve(process.env.TWIRL_WEB_SHOTS ?? path.dirname(pageFolder));
const browserPath = process.env.CHROMIUM ?? 'chromium';

const phone = { width: 390, height: 844 };
const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Serves the page's folder on 127.0.0.1 and nothing outside it.
async function serve(folder) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const file = path.join(folder, path.normalize(name === '/' ? '/index.html' : name));
    try {
      if (!file.startsWith(folder + path.sep)) throw new Error('outside the page');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

// Polls until check() gives a truthy value; a generous bound, not a speed
// requirement (software rendering on a small machine is slow).
async function until(what, check, seconds = 90) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const state = (page) => page.evaluate(() => Module.twirlState());

async function tapElement(page, name) {
  const point = await until(`${name} on screen`, () => page.evaluate((n) => Module.twirlPoint(n), name));
  await page.touchscreen.tap(point.x, point.y);
}

async function tapRotateButton(page, index) {
  const point = await page.evaluate((i) => Module.twirlRotateButton(i), index);
  assert.ok(point, `rotate button ${index} is on screen`);
  await page.touchscreen.tap(point.x, point.y);
}

// From the main menu into the level: the level button opens the level card,
// whose play button starts the level. A tap while the card still fades in
// does nothing, so it is tapped again while it shows, until the level loads.
async function playFromMenu(page) {
  await tapElement(page, 'LevelButton');
  await until('the level', async () => {
    if ((await state(page)).scene === 'Level') return true;
    const play = await page.evaluate(() => Module.twirlPoint('PlayButton'));
    if (play) await page.touchscreen.tap(play.x, play.y);
    await page.waitForTimeout(500);
    return false;
  });
}

// The end-of-level panel's button, once the win or fail panel is up (its
// appearance pays the coins); null before.
async function endPanel(page) {
  for (const name of ['NextButton', 'RestartButton']) {
    if (await page.evaluate((n) => Module.twirlPoint(n), name)) return name;
  }
  return null;
}

// Turns open buttons until the level ends, won or lost.
async function playToTheEnd(page) {
  for (let turn = 0; !(await endPanel(page)); ++turn) {
    if (turn > 300) throw new Error('the level did not end');
    const { openButtons, moves } = await state(page);
    if (openButtons.length === 0) {
      await page.waitForTimeout(200);  // the board is busy or the level is over
      continue;
    }
    await tapRotateButton(page, openButtons[turn % openButtons.length]);
    // A tap while the board refills is no move; the next turn tries again.
    await until('the move', async () => (await state(page)).moves > moves, 5).catch(() => {});
  }
}

test('the browser build plays on a phone and keeps its progress', async (t) => {
  const server = await serve(pageFolder);
  const asRoot = process.getuid?.() === 0;
  const browser = await chromium.launch({
    executablePath: browserPath,
    args: ['--enable-unsafe-swiftshader', ...(asRoot ? ['--no-sandbox'] : [])],
  });
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const context = await browser.newContext({ hasTouch: true, isMobile: true, viewport: phone, deviceScaleFactor: 2 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const url = `http://127.0.0.1:${server.address().port}/index.html?test=1`;

  await t.test('the main menu shows on a canvas of the phone\'s pixels', async () => {
    const menu = page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: scene MainMenu', timeout: 120000 });
    await page.goto(url);
    await menu;
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(canvas, [phone.width * 2, phone.height * 2]);
    const first = await state(page);
    assert.equal(first.audio, 'off', 'no sound before the first touch');
    await page.waitForTimeout(1000);  // the menu's fade-in
    await page.screenshot({ path: path.join(shotFolder, 'web-menu.png') });
  });

  await t.test('a tap on the play buttons opens level 1, and sound starts with it', async () => {
    await playFromMenu(page);
    const level = await until('open rotate buttons', async () => {
      const s = await state(page);
      return s.openButtons.length > 0 && s.movesLeft !== null && s;
    });
    assert.equal(level.moves, 0);
    assert.equal(level.audio, 'running');
  });

  await t.test('one tap on a rotate button is one move', async () => {
    const before = await state(page);
    const moved = page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: move 1', timeout: 30000 });
    await tapRotateButton(page, before.openButtons[0]);
    await moved;
    await page.waitForTimeout(1000);  // a second, echoed press would have landed by now
    const after = await state(page);
    assert.equal(after.moves, 1);
    assert.equal(after.movesLeft, before.movesLeft - 1);
    await page.waitForTimeout(2000);  // the level's goal card makes way for the board
    await page.screenshot({ path: path.join(shotFolder, 'web-level.png') });
  });

  await t.test('the level and coins that a finished level stored survive a reload', async (step) => {
    await playToTheEnd(page);
    const ended = await state(page);
    step.diagnostic(`level ended after ${ended.moves} moves: stored level ${ended.level}, ${ended.coins} coins`);
    assert.ok(ended.coins > 0, 'the end panel paid coins');
    const menu = page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: scene MainMenu', timeout: 120000 });
    await page.reload();
    await menu;
    const reloaded = await state(page);
    assert.equal(reloaded.level, ended.level);
    assert.equal(reloaded.coins, ended.coins);
    assert.equal(await page.evaluate(() => localStorage.getItem('twirl/Currency0')), `i:${ended.coins}`);
  });

  assert.deepEqual(errors, []);
});
