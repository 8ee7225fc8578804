// The game in a real browser: a phone's screen sizes and touch, the profile kept in IndexedDB across
// reloads, and offline play from the service worker's cache.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { join } from "node:path";
import { SHOTS, drag, frames, newPage, start, state, tap, until } from "./browser.mjs";

const PHONE_PORTRAIT = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PHONE_LANDSCAPE = { width: 1170, height: 540, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };
// The developer keys (a won end screen on C) reach the claim without playing a whole match.
const ARGS = "?args=" + encodeURIComponent("--skip-intro --dev --seed 23");

let session;
before(async () => { session = await start(); });
after(async () => { await session?.close(); });

/// A page in a browser context of its own: its own IndexedDB and service worker, a first launch.
async function open(viewport) {
  const page = await newPage(await session.browser.createBrowserContext(), viewport);
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(session.url + ARGS);
  return { page, problems };
}

test("held upright, the phone is asked to be turned", async () => {
  const { page, problems } = await open(PHONE_PORTRAIT);
  const s = await until(page, "the game running", (s) => s.started && s.frames > 0);
  assert.equal(s.turnHint, true);
  await page.screenshot({ path: join(SHOTS, "portrait-turn-hint.png") });
  assert.deepEqual(problems, []);
  await page.browserContext().close();
});

test("landscape with touch: steer, claim, keep the profile over a reload, play PLAY, start offline", async (t) => {
  const { page, problems } = await open(PHONE_LANDSCAPE);

  await t.test("a first launch goes into the first match, and a touch drag turns the fish", async () => {
    const first = await until(page, "the first match", (s) => s.playing && s.player && s.inGameHud);
    assert.equal(first.turnHint, false);
    await frames(page, 10);
    const before = await until(page, "the player's fish", (s) => s.player);
    // The floating joystick: a thumb down in the lower left, pushed up and to the left.
    const [x, y] = [200, 400];
    const finger = await drag(page, [[x, y], [x - 20, y - 30], [x - 40, y - 70], [x - 50, y - 100]]);
    // Up and to the left is about 120 degrees: the fish heads that way while the thumb holds.
    const turned = await until(page, "the fish turning", (s) => s.player && Math.abs(s.player.heading - 120) < 30);
    await finger.lift();
    assert.ok(Math.abs(before.player.heading - turned.player.heading) > 20 || before.player.heading === undefined);
    await page.screenshot({ path: join(SHOTS, "landscape-match.png") });
  });

  let claimed;
  await t.test("a claim is kept by a reload right after it", async () => {
    await page.keyboard.press("KeyC"); // developer key: the end screen of a won match
    const end = await until(page, "the end screen's claim", (s) => s.buttons.claim);
    await tap(page, end.buttons.claim);
    claimed = await until(page, "the claimed gold", (s) => s.gold > end.gold);
    await page.reload(); // at once: no wait for the browser's storage
    const again = await until(page, "the main menu after the reload", (s) => s.mainMenu && s.buttons.play);
    assert.equal(again.gold, claimed.gold);
    assert.equal(again.gamesPlayed, claimed.gamesPlayed);
    await page.screenshot({ path: join(SHOTS, "landscape-menu.png") });
  });

  await t.test("a tap on PLAY starts a match", async () => {
    const menu = await state(page);
    await tap(page, menu.buttons.play);
    const playing = await until(page, "the match", (s) => s.playing && s.inGameHud);
    assert.equal(playing.gamesPlayed, menu.gamesPlayed + 1);
  });

  await t.test("offline after the first load, the game still starts", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    const offline = await until(page, "the game offline", (s) => s.started && s.frames > 10);
    assert.equal(offline.gold, claimed.gold);
    await page.screenshot({ path: join(SHOTS, "landscape-offline.png") });
    await page.setOfflineMode(false);
  });

  assert.deepEqual(problems, []);
  await page.browserContext().close();
});
