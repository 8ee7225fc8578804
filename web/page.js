// The page around the game: what a phone expects of it. The canvas fills the screen without scrolling,
// zooming or selecting; the first tap asks for fullscreen, lets sound play and asks to show notifications;
// a hidden tab is the game going to the background; the service worker keeps the game for offline play.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");
  var query = new URLSearchParams(location.search);
  var width = Math.max(320, Math.round(window.innerWidth));
  var height = Math.max(320, Math.round(window.innerHeight));
  var args = ["--data-dir", "/game", "--profile-dir", "/profile", "--window-size", width + "x" + height];
  if (query.get("args")) args = args.concat(query.get("args").split(" ").filter(Boolean));

  window.Module = Object.assign(window.Module || {}, {
    canvas: canvas,
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { status.textContent = text; status.hidden = !text; },
    onRuntimeInitialized: function () { document.body.classList.add("running"); },
    finbladeExited: function (code) {
      if (Module.finbladePersist) Module.finbladePersist();
      document.body.classList.remove("running");
      Module.setStatus(code === 0 ? "The game has ended." : "The game stopped (" + code + "). Reload to play again.");
    },
  });

  // The game's state for tests and tools: a JSON snapshot read from the game itself.
  window.finbladeState = function () {
    if (!Module.calledRun) return { started: false };
    var state = JSON.parse(Module.UTF8ToString(Module._finblade_state()));
    state.storage = Module.finbladeStorage;
    state.turnHint = getComputedStyle(document.getElementById("turn")).display !== "none";
    return state;
  };

  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  var asked = false;
  function firstTap() {
    resumeAudio(); // browsers keep sound off until a touch, at every touch until it is on
    if (asked) return;
    asked = true;
    var root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) root.requestFullscreen().catch(function () {});
    if (window.Notification && Notification.permission === "default") Notification.requestPermission().catch(function () {});
  }
  ["touchend", "mouseup", "keydown"].forEach(function (type) { window.addEventListener(type, firstTap, true); });

  // No page gestures: every touch is the game's.
  ["touchstart", "touchmove", "gesturestart", "contextmenu", "dblclick"].forEach(function (type) {
    document.addEventListener(type, function (event) { if (event.cancelable) event.preventDefault(); }, { passive: false });
  });

  document.addEventListener("visibilitychange", function () {
    // The browser stops animation frames in a hidden tab: one frame now takes the game to the background
    // (pause, store checkpoint), and its profile is written back before the tab may be frozen.
    if (document.hidden && Module._finblade_frame_now) Module._finblade_frame_now();
    if (Module.finbladePersist) Module.finbladePersist();
  });
  window.addEventListener("pagehide", function () { if (Module.finbladePersist) Module.finbladePersist(); });

  if ("serviceWorker" in navigator && query.get("offline") !== "no") {
    navigator.serviceWorker.register("sw.js").catch(function (error) { console.warn("No offline play: " + error); });
  }
})();
