// Shared by the browser tests: the built site served on 127.0.0.1 and Debian's Chromium driven headless.
import { existsSync, mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";

export const SITE = process.env.FINBLADE_SITE || new URL("../../build/web/site", import.meta.url).pathname;
export const SHOTS = process.env.FINBLADE_SHOTS || join(SITE, "..", "screenshots");
// Failure guards only: every wait below ends on the event it waits for; these bound a broken build.
const GUARD_MS = 120_000;

/// Chromium from the setting CHROMIUM, else the first on PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":"))
    for (const name of ["chromium", "chromium-browser"]) if (existsSync(join(dir, name))) return join(dir, name);
  throw new Error("no Chromium found on PATH (install Debian's chromium, or set CHROMIUM)");
}

/// A served site and a fresh headless Chromium with an empty profile.
export async function start() {
  const { server, url } = await serve(SITE);
  const profile = mkdtempSync(join(tmpdir(), "finblade-chromium-"));
  const args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid?.() === 0) args.push("--no-sandbox"); // Chromium refuses to start as root otherwise
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile,
    timeout: GUARD_MS, protocolTimeout: GUARD_MS });

  mkdirSync(SHOTS, { recursive: true });
  return {
    url, browser,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/// A page of `context` at `viewport`; a loaded machine may take long to load it, so the guard bounds its
/// waits, not puppeteer's 30 s.
export async function newPage(context, viewport) {
  const page = await context.newPage();
  page.setDefaultTimeout(GUARD_MS);
  page.setDefaultNavigationTimeout(GUARD_MS);
  await page.setViewport(viewport);
  return page;
}

/// The game's state, as its exported query gives it.
export const state = (page) => page.evaluate(() => window.finbladeState());

/// Waits until `test(state)` holds, checking once per animation frame in the page; returns that state.
export async function until(page, what, test) {
  const deadline = Date.now() + GUARD_MS;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}; last state: ${JSON.stringify(s)}`);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
}

/// Waits for `count` more game frames.
export async function frames(page, count) {
  const from = (await state(page)).frames || 0;
  return until(page, `${count} frames`, (s) => s.frames >= from + count);
}

/// One finger (id) pressed, moved along `points` (a game frame between moves) and lifted.
export async function drag(page, points, id = 1) {
  const cdp = await page.createCDPSession();
  const touch = (type, [x, y]) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id }] });
  await touch("touchStart", points[0]);
  for (const p of points.slice(1)) {
    await frames(page, 2);
    await touch("touchMove", p);
  }
  return {
    async lift() {
      await touch("touchEnd", points[points.length - 1]);
      await cdp.detach();
    },
  };
}

export async function tap(page, [x, y]) {
  await page.touchscreen.tap(x, y);
}
