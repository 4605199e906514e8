// Plays the browser build in Chromium as a phone player would: a portrait
// touch screen at three times the pixel density, taps only. The page runs in
// its test mode (?test=1), whose hooks tell where things are and what the
// game holds (app/web/TestProbe.h); every tap is a real touch on the canvas.
// Then what makes it a phone app: the manifest and icons, the service worker
// and play with no network, vibration, a hidden page pausing the game, and
// a browser without WebGL 2.
//
//   TWIRL_WEB_OUT=build/web/out CHROMIUM=/usr/bin/chromium node PlayInBrowser.test.mjs
//
// Screenshots of the menu, the level, the installed-app view and the page
// without WebGL 2 go to TWIRL_WEB_SHOTS (default: the page's folder's parent).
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
const pixelRatio = 3;
const phoneContext = { hasTouch: true, isMobile: true, viewport: phone, deviceScaleFactor: pixelRatio };
const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Serves the page's folder on 127.0.0.1 and nothing outside it. While
// server.offline is set it answers nothing (the connection drops) and counts
// what was asked for in server.askedOffline; server.replaced maps a path
// ("/sw.js") to other contents, as a new build would bring.
async function serve(folder) {
  const server = createServer(async (request, response) => {
    if (server.offline) {
      server.askedOffline.push(request.url);
      request.socket.destroy();
      return;
    }
    const name = decodeURIComponent(new URL(request.url, 'http://page').pathname);
    const file = path.join(folder, path.normalize(name === '/' ? '/index.html' : name));
    try {
      if (!file.startsWith(folder + path.sep)) throw new Error('outside the page');
      const body = server.replaced.get(name) ?? (await readFile(file));
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.offline = false;
  server.askedOffline = [];
  server.replaced = new Map();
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

// Records navigator.vibrate's patterns in window.twirlVibrations instead of
// buzzing (headless Chromium has no motor).
function recordVibrations() {
  window.twirlVibrations = [];
  Object.defineProperty(Navigator.prototype, 'vibrate', {
    configurable: true,
    value: (pattern) => window.twirlVibrations.push(pattern) > 0,
  });
}
const takeVibrations = (page) => page.evaluate(() => window.twirlVibrations.splice(0));

// One turn that counts as a move: taps open buttons until the move counter
// goes up (a tap while the board refills is no move).
async function makeMove(page) {
  const { moves } = await state(page);
  await until('a move', async () => {
    const { openButtons, moves: now } = await state(page);
    if (now > moves) return true;
    if (openButtons.length > 0) await tapRotateButton(page, openButtons[0]);
    await page.waitForTimeout(400);
    return false;
  }, 30);
}

// The settings overlay's vibration switch, flipped and stored, overlay
// closed again and the game's clock running.
async function flipVibration(page, on) {
  await tapElement(page, 'SettingsButton');
  await until('the vibration switch stored', async () => {
    const stored = await page.evaluate(() => localStorage.getItem('twirl/VibrationState'));
    if (stored === `i:${on ? 1 : 0}`) return true;
    const toggle = await page.evaluate(() => Module.twirlPoint('VibrationToggle'));
    if (toggle) await page.touchscreen.tap(toggle.x, toggle.y);
    await page.waitForTimeout(500);
    return false;
  });
  const { time } = await state(page);
  await until('the overlay closed', async () => {
    if ((await state(page)).time > time + 0.5) return true;
    const close = await page.evaluate(() => Module.twirlPoint('CloseButton'));
    if (close) await page.touchscreen.tap(close.x, close.y);
    await page.waitForTimeout(500);
    return false;
  });
}

// What a tab switch or a screen turned off does to the page's visibility.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

const launchBrowser = () => chromium.launch({
  executablePath: browserPath,
  args: ['--enable-unsafe-swiftshader', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});

const waitForMenu = (page) =>
  page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: scene MainMenu', timeout: 120000 });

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
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const context = await browser.newContext(phoneContext);
  await context.addInitScript(recordVibrations);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const url = `http://127.0.0.1:${server.address().port}/index.html?test=1`;

  await t.test('the main menu shows on a canvas of the phone\'s pixels', async () => {
    const menu = waitForMenu(page);
    await page.goto(url);
    await menu;
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(canvas, [phone.width * pixelRatio, phone.height * pixelRatio]);
    const first = await state(page);
    assert.equal(first.audio, 'off', 'no sound before the first touch');
    await page.waitForTimeout(1000);  // the menu's fade-in
    await page.screenshot({ path: path.join(shotFolder, 'web-menu.png') });
  });

  await t.test('the manifest parses and names icons that are there, of their sizes', async () => {
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const parsed = await (await fetch(link.href)).json();
      for (const icon of parsed.icons) {
        const response = await fetch(new URL(icon.src, link.href));
        const picture = await createImageBitmap(await response.blob());
        icon.found = `${response.status} ${response.headers.get('Content-Type')} ${picture.width}x${picture.height}`;
      }
      return parsed;
    });
    assert.equal(manifest.name, 'Twirl');
    // Its description comes from the message tables: English, and each other language by its code.
    assert.equal(manifest.lang, 'en');
    assert.match(manifest.description, /candies/);
    assert.deepEqual(Object.keys(manifest.description_localized).sort(), ['de', 'ru', 'tr']);
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    const kinds = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
    assert.deepEqual(kinds, ['192x192 any', '192x192 maskable', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) assert.equal(icon.found, `200 image/png ${icon.sizes}`, icon.src);
    const favicon = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=icon]').href)).status);
    assert.equal(favicon, 200);
  });

  await t.test('the service worker controls the page', async () => {
    const scope = await until('a controlling service worker', () =>
      page.evaluate(() => navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL));
    assert.ok(scope.endsWith('/sw.js'));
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

  await t.test('one tap on a rotate button is one move, and it vibrates', async () => {
    await takeVibrations(page);
    const before = await state(page);
    const moved = page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: move 1', timeout: 30000 });
    await tapRotateButton(page, before.openButtons[0]);
    await moved;
    await page.waitForTimeout(1000);  // a second, echoed press would have landed by now
    const after = await state(page);
    assert.equal(after.moves, 1);
    assert.equal(after.movesLeft, before.movesLeft - 1);
    const felt = await takeVibrations(page);
    assert.ok(felt.length > 0, 'the turn vibrated');
    for (const pattern of felt) assert.ok(Array.isArray(pattern) && pattern.every((ms) => ms > 0), `${pattern}`);
    await page.waitForTimeout(2000);  // the level's goal card makes way for the board
    await page.screenshot({ path: path.join(shotFolder, 'web-level.png') });
  });

  await t.test('with the vibration switch off a turn does not vibrate, and on again it does', async () => {
    await flipVibration(page, false);
    await takeVibrations(page);
    await makeMove(page);
    await page.waitForTimeout(1500);  // the turn's matches and refills, which may vibrate too
    assert.deepEqual(await takeVibrations(page), []);
    await flipVibration(page, true);
    await takeVibrations(page);
    await makeMove(page);
    assert.ok((await takeVibrations(page)).length > 0);
  });

  await t.test('Escape opens the settings and closes them; the back gesture opens them and stays on the page', async () => {
    const settingsShown = () => page.evaluate(() => Module.twirlPoint('VibrationToggle'));
    const closesOn = async (key) => {
      await page.waitForTimeout(1000);  // the card has come in
      await page.keyboard.press(key);
      await until('the settings closed', async () => !(await settingsShown()), 15);
    };
    await page.keyboard.press('Escape');
    await until('the settings open', settingsShown, 15);
    await closesOn('Escape');
    const url = page.url();
    await page.evaluate(() => history.back());
    await until('the settings open', settingsShown, 15);
    assert.equal(page.url(), url);
    assert.equal((await state(page)).scene, 'Level');
    await closesOn('Escape');
  });

  await t.test('a hidden page stands still and is silent; shown, it goes on', async () => {
    await setHidden(page, true);
    const hidden = await state(page);
    assert.equal(hidden.paused, true);
    await until('the sound suspended', async () => (await state(page)).audio === 'suspended', 10);
    await page.waitForTimeout(1000);
    const later = await state(page);
    assert.equal(later.time, hidden.time, 'game time stood still');
    assert.equal(later.frame, hidden.frame, 'no frame ran');
    await setHidden(page, false);
    await until('the game going on', async () => (await state(page)).time > hidden.time, 10);
    const shown = await state(page);
    assert.equal(shown.paused, false);
    assert.ok(shown.time - hidden.time < 0.5, 'the hidden second did not pass in the game');
    await until('the sound back', async () => (await state(page)).audio === 'running', 10);
  });

  await t.test('a change the browser refused is written when the page goes', async () => {
    await tapElement(page, 'SettingsButton');
    const toggle = await until('the vibration switch', () => page.evaluate(() => Module.twirlPoint('VibrationToggle')));
    await page.waitForTimeout(500);  // the overlay's fade-in
    await page.evaluate(() => {
      window.twirlSetItem = Storage.prototype.setItem;
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await page.touchscreen.tap(toggle.x, toggle.y);
    await page.waitForTimeout(500);
    // Hidden, no frame runs, so no retry writes it; the hiding's own try is refused too.
    await setHidden(page, true);
    await page.evaluate(() => { Storage.prototype.setItem = window.twirlSetItem; });
    assert.equal(await page.evaluate(() => localStorage.getItem('twirl/VibrationState')), 'i:1', 'refused');
    await page.evaluate(() => dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })));
    assert.equal(await page.evaluate(() => localStorage.getItem('twirl/VibrationState')), 'i:0', 'written at pagehide');
    await page.evaluate(() => dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })));
    await setHidden(page, false);
    await flipVibration(page, true);
  });

  await t.test('the level and coins that a finished level stored survive a reload', async (step) => {
    await playToTheEnd(page);
    const ended = await state(page);
    step.diagnostic(`level ended after ${ended.moves} moves: stored level ${ended.level}, ${ended.coins} coins`);
    assert.ok(ended.coins > 0, 'the end panel paid coins');
    const menu = waitForMenu(page);
    await page.reload();
    await menu;
    const reloaded = await state(page);
    assert.equal(reloaded.level, ended.level);
    assert.equal(reloaded.coins, ended.coins);
    assert.equal(await page.evaluate(() => localStorage.getItem('twirl/Currency0')), `i:${ended.coins}`);
  });

  await t.test('a stored entry that is not valid text is dropped and the progress kept', async () => {
    const before = await state(page);
    await page.evaluate(() => {
      localStorage.setItem('twirl/Broken', 'i:\uD800');
      localStorage.setItem('twirl/\uDC00', 'i:1');
    });
    const dropped = page.waitForEvent('console', {
      predicate: (m) => m.text().startsWith('twirl: dropped a stored entry'), timeout: 120000 });
    const menu = waitForMenu(page);
    await page.reload();
    await dropped;
    await menu;
    const after = await state(page);
    assert.equal(after.level, before.level);
    assert.equal(after.coins, before.coins);
    await page.evaluate(() => {
      localStorage.removeItem('twirl/Broken');
      localStorage.removeItem('twirl/\uDC00');
    });
  });

  await t.test('with no network a reload starts the game and a move counts', async () => {
    server.offline = true;
    await context.setOffline(true);
    const menu = waitForMenu(page);
    await page.reload();
    await menu;
    await playFromMenu(page);
    await makeMove(page);
    // Only the check for a new build went out (and failed).
    const fetched = server.askedOffline.filter((url) => url !== '/sw.js');
    assert.deepEqual(fetched, [], 'everything came from the offline copy');
    await context.setOffline(false);
    server.offline = false;
  });

  await t.test('a new build is picked up on the next visit and the old copy goes', async () => {
    const cacheNames = () => page.evaluate(() => caches.keys());
    const [old] = await cacheNames();
    const worker = await readFile(path.join(pageFolder, 'sw.js'), 'utf8');
    const version = old.replace('twirl-', '');
    assert.ok(worker.includes(`'${version}'`), `the cache ${old} is named by the build`);
    server.replaced.set('/sw.js', worker.replace(`'${version}'`, "'next-build'"));
    const menu = waitForMenu(page);
    await page.reload();
    await menu;
    await until('the new build\'s copy alone', async () => (await cacheNames()).join() === 'twirl-next-build');
    // The visit after runs from it.
    const again = waitForMenu(page);
    await page.reload();
    await again;
    server.replaced.clear();
  });

  await t.test('the installed-app view: the whole screen, clear of the notch and the home bar', async () => {
    // Standalone, the page has the phone's whole screen (a headless page's
    // viewport is just that: no browser bar); a notched phone reports the
    // insets it must keep clear.
    const cdp = await context.newCDPSession(page);
    const insets = { top: 47, bottom: 34, left: 0, right: 0 };
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    await page.waitForTimeout(1000);  // the canvas follows its new size on the next frame
    const view = await page.evaluate(() => ({
      box: document.getElementById('canvas').getBoundingClientRect().toJSON(),
      pixels: [document.getElementById('canvas').width, document.getElementById('canvas').height],
    }));
    assert.equal(view.box.top, insets.top);
    assert.equal(view.box.bottom, phone.height - insets.bottom);
    assert.deepEqual(view.pixels, [phone.width * pixelRatio, (phone.height - insets.top - insets.bottom) * pixelRatio]);
    await page.screenshot({ path: path.join(shotFolder, 'web-standalone.png') });
  });

  assert.deepEqual(errors, []);
});

// Two ways a browser can lack it: the page finds none before it fetches
// the game, or the game's own canvas gets none.
const withoutWebGL2 = [
  { what: 'the browser has none', canvas: null, shot: 'web-no-webgl.png' },
  { what: 'the game\'s canvas gets none', canvas: 'canvas', shot: null },
];

for (const { what, canvas, shot } of withoutWebGL2) {
  test(`without WebGL 2 the page says so and the message stays (${what})`, async (t) => {
    const server = await serve(pageFolder);
    const browser = await launchBrowser();
    t.after(async () => {
      await browser.close();
      server.close();
    });
    const context = await browser.newContext(phoneContext);
    await context.addInitScript((id) => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return type === 'webgl2' && (id === null || this.id === id) ? null : getContext.call(this, type, ...rest);
      };
    }, canvas);
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (request) => fetched.push(path.basename(new URL(request.url()).pathname)));
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    const message = () => page.evaluate(() => {
      const status = document.getElementById('status');
      return getComputedStyle(status).display === 'none' ? '' : status.innerText;
    });
    const first = await until('the message', async () => ((await message()).includes('WebGL 2') ? message() : null), 60);
    assert.match(first, /no WebGL 2/);
    assert.match(first, /Try an up-to-date/);
    await page.waitForTimeout(2000);  // many timer ticks and frames later
    assert.equal(await message(), first);
    if (canvas === null) assert.ok(!fetched.includes('twirl.wasm'), 'the game is not fetched for nothing');
    if (shot) await page.screenshot({ path: path.join(shotFolder, shot) });
  });
}

// The page's own texts as it shows them (the turn note's is there, hidden,
// on any screen) and the language it declares.
const pageWords = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  status: document.getElementById('status').textContent,
  turn: document.getElementById('turn').textContent,
}));

// Loads the page with the game's script held back, so what the page shows
// before any of the game has run can be read; then lets it go on to the menu.
// (load waits for the page's parsed document only: its "load" would wait for
// the held script.)
async function loadHeldBack(page, url, load) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/twirl.js', async (route) => {
    await held;
    await route.continue();
  });
  const menu = waitForMenu(page);
  await load(url);
  const before = await pageWords(page);
  release();
  await menu;
  await page.unroute('**/twirl.js');
  return before;
}

test('the page and the game speak the browser\'s language, and the language chosen in the game is kept', async (t) => {
  const server = await serve(pageFolder);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    server.close();
  });
  // No service worker, so every load fetches the game's script where the
  // test can hold it back.
  const context = await browser.newContext({ ...phoneContext, locale: 'de-DE', serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const url = `http://127.0.0.1:${server.address().port}/index.html?test=1`;
  const text = (name) => page.evaluate((n) => Module.twirlText(n), name);

  await t.test('a German browser gets the page and the menu in German', async () => {
    assert.deepEqual(await page.evaluate(() => navigator.languages), ['de-DE']);
    const loading = await loadHeldBack(page, url, (u) => page.goto(u, { waitUntil: 'domcontentloaded' }));
    assert.deepEqual(loading, {
      lang: 'de', status: 'Wird geladen …', turn: 'Drehe dein Handy ins Hochformat, um zu spielen.' });
    assert.equal((await state(page)).language, 'de');
    assert.equal(await text('LevelButton'), '1. LEVEL');
    await page.waitForTimeout(1000);  // the menu's fade-in
    await page.screenshot({ path: path.join(shotFolder, 'web-menu-de.png') });
    await tapElement(page, 'LevelButton');
    assert.equal(await until('the level card', () => text('PlayButton')), 'SPIELEN');
  });

  await t.test('Russian chosen in the settings is stored and kept on reload, page texts with it', async () => {
    await playFromMenu(page);
    await page.waitForTimeout(3500);  // past the goal card
    await tapElement(page, 'SettingsButton');
    // German is followed by Turkish, then Russian.
    await until('Russian stored', async () => {
      if ((await page.evaluate(() => localStorage.getItem('twirl/Language'))) === 's:ru') return true;
      const button = await page.evaluate(() => Module.twirlPoint('LanguageButton'));
      if (button) await page.touchscreen.tap(button.x, button.y);
      await page.waitForTimeout(700);
      return false;
    });
    assert.equal(await text('LanguageButton'), 'Русский');
    assert.equal(await text('Ribbon'), 'НАСТРОЙКИ');
    const loading = await loadHeldBack(page, url, () => page.reload({ waitUntil: 'domcontentloaded' }));
    assert.deepEqual(loading, {
      lang: 'ru', status: 'Загрузка…', turn: 'Поверните телефон вертикально, чтобы играть.' });
    assert.equal((await state(page)).language, 'ru');
    assert.equal(await text('LevelButton'), 'УРОВЕНЬ 1');
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(shotFolder, 'web-menu-ru.png') });
  });

  assert.deepEqual(errors, []);
});

// The level editor in the page (?edit=Level3), as a level designer uses it
// on a phone: paint a node, save (kept in the browser and downloaded),
// simulate in the background, play the level and come back, and find the
// saved level again on the next visit.
test('the level editor in the page paints, saves, simulates, plays and keeps the level', async (t) => {
  const server = await serve(pageFolder);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    server.close();
  });
  const context = await browser.newContext({ ...phoneContext, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const url = `http://127.0.0.1:${server.address().port}/index.html?test=1&edit=Level3`;
  const editorShown = () =>
    page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: scene Editor', timeout: 120000 });
  const editor = () => page.evaluate(() => Module.twirlEditor());
  const kKept = 'twirl-editor/levels/Level3.json';

  await t.test('the page opens the editor on the level\'s own board', async () => {
    const shown = editorShown();
    await page.goto(url);
    await shown;
    const { board } = await editor();
    assert.deepEqual(board, ['......', '.Q..Q.', '......', '......', '.Q..Q.', '......']);
  });

  await t.test('a tap with red chosen paints the node, and one with the hole takes a node away', async () => {
    await tapElement(page, 'PaletteRedCandy');
    const node = await until('node 0,0 on screen', () => page.evaluate(() => Module.twirlNodePoint(0, 0)));
    await page.touchscreen.tap(node.x, node.y);
    await until('the node painted', async () => (await editor()).board[0] === 'R.....', 10);
    await tapElement(page, 'PaletteNoNode');
    const hole = await page.evaluate(() => Module.twirlNodePoint(3, 2));
    await page.touchscreen.tap(hole.x, hole.y);
    await until('the hole painted', async () => (await editor()).board[3] === '..-...', 10);
    await page.screenshot({ path: path.join(shotFolder, 'web-editor.png') });
  });

  await t.test('Save keeps the level in the browser and downloads its file', async () => {
    const downloaded = page.waitForEvent('download', { timeout: 30000 });
    await tapElement(page, 'Save');
    const download = await downloaded;
    assert.equal(download.suggestedFilename(), 'Level3.json');
    const text = await readFile(await download.path(), 'utf8');
    const level = JSON.parse(text);
    assert.equal(level.BoardStartInfo[0], 'R.....');
    assert.equal(level.BoardStartInfo[1], '.Q..Q.');
    assert.equal(level.BoardStartInfo[3], '..-...', 'the hole is no node');
    assert.equal(level.MoveCount, 22);
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), kKept), text);
    const { status } = await editor();
    assert.match(status, /Level3\.json/);
    // The game's progress is not touched by the editor.
    assert.equal(await page.evaluate(() => localStorage.getItem('twirl/Level')), null);
  });

  await t.test('Simulate plays in a worker while the editor\'s frames go on', async (step) => {
    await tapElement(page, 'Simulate');
    const first = await until('the simulation under way', async () => (await editor()).simulation, 10);
    assert.equal(first.done, false);
    const startFrame = (await state(page)).frame;
    const later = await until('three runs finished', async () => {
      const { simulation } = await editor();
      return simulation.runs[0] >= 3 && simulation;
    }, 240);
    assert.equal(later.error, '');
    const frames = (await state(page)).frame - startFrame;
    step.diagnostic(`${later.runs[0]} greedy runs in ${frames} editor frames`);
    assert.ok(frames > later.runs[0], 'the editor ran frames between the runs');
    await page.waitForTimeout(500);  // the figures' text follows on the next frame
    await page.screenshot({ path: path.join(shotFolder, 'web-editor-simulating.png') });
  });

  await t.test('Play tries the level and Escape comes back to the edit', async () => {
    const played = page.waitForEvent('console', { predicate: (m) => m.text() === 'twirl: scene Level', timeout: 120000 });
    await tapElement(page, 'Play');
    await played;
    await until('open rotate buttons', async () => (await state(page)).openButtons.length > 0);
    const back = editorShown();
    await page.keyboard.press('Escape');
    await back;
    const { board, simulation } = await editor();
    assert.equal(board[0], 'R.....');
    assert.equal(simulation, null, 'a new editor scene has no simulation running');
  });

  await t.test('the next visit opens the saved level', async () => {
    const shown = editorShown();
    await page.reload();
    await shown;
    assert.equal((await editor()).board[0], 'R.....');
  });

  await t.test('a kept level the loader refuses is left out and the level\'s own file opens', async () => {
    await page.evaluate((key) => localStorage.setItem(key, '{"LineMaxCount": 6}'), kKept);
    const refused = page.waitForEvent('console', {
      predicate: (m) => m.text().startsWith('twirl: the edit kept in this browser is not used'), timeout: 120000 });
    const shown = editorShown();
    await page.reload();
    await refused;
    await shown;
    assert.equal((await editor()).board[0], '......');
  });

  assert.deepEqual(errors, []);
});
