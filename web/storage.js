// The player's profile folder (/profile) lives in the browser's IndexedDB, one record per file: read in
// before the game starts, and every file a frame changed (SQLite's store, the notification schedule, the
// analytics log) is handed to IndexedDB in one transaction right after that frame. The transaction's writes
// are queued before the frame's results can be seen, so a reload or a closed tab right after a claim keeps
// it: IndexedDB commits them as soon as the browser allows, even while the page goes away.
var Module = typeof Module !== "undefined" ? Module : {};
Module.preRun = Module.preRun || [];
Module.finbladeStorage = { changes: 0, transactions: 0, committed: 0, failures: 0, lastCommitMs: 0 };
Module.preRun.push(function () {
  var ROOT = "/profile", DATABASE = "finblade-profile", FILES = "files";
  var storage = Module.finbladeStorage;
  var changed = new Set(); // profile paths written, made or removed since the last hand-over
  var db = null;

  function inProfile(path) { return typeof path === "string" && (path === ROOT || path.indexOf(ROOT + "/") === 0); }
  function note(path) {
    if (!inProfile(path)) return;
    changed.add(path);
    storage.changes++;
  }
  function fail(what, error) {
    storage.failures++;
    if (storage.failures === 1) console.error("Profile " + what + " the browser's storage: " + (error && error.message || error));
  }
  function wrap(name, pathsOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(this, arguments);
      pathsOf(arguments).forEach(note);
      return result;
    };
  }
  // Every change to a file goes through one of these.
  wrap("write", function (a) { return [a[0].path]; });
  wrap("truncate", function (a) { return [typeof a[0] === "string" ? a[0] : null]; });
  wrap("ftruncate", function (a) { var s = FS.getStream(a[0]); return [s && s.path]; });
  wrap("unlink", function (a) { return [a[0]]; });
  wrap("rename", function (a) { return [a[0], a[1]]; });
  wrap("mkdir", function (a) { return [a[0]]; });
  wrap("rmdir", function (a) { return [a[0]]; });

  // Hands every changed file to IndexedDB in one transaction, made and filled now.
  Module.finbladePersist = function () {
    if (!db || changed.size === 0) return;
    var started = performance.now();
    var transaction;
    try {
      transaction = db.transaction(FILES, "readwrite");
    } catch (error) {
      return fail("not kept in", error); // tried again after the next frame: the changes stay noted
    }
    var files = transaction.objectStore(FILES);
    changed.forEach(function (path) {
      var info = FS.analyzePath(path);
      if (!info.exists) return files.delete(path);
      var mode = info.object.mode;
      files.put(FS.isDir(mode) ? { mode: mode } : { mode: mode, contents: FS.readFile(path) }, path);
    });
    changed.clear();
    storage.transactions++;
    transaction.oncomplete = function () { storage.committed++; storage.lastCommitMs = performance.now() - started; };
    transaction.onerror = function () { fail("not kept in", transaction.error); };
  };
  Module.finbladeAfterFrame = Module.finbladePersist;

  FS.mkdir(ROOT);
  addRunDependency("profile");
  var open = indexedDB.open(DATABASE, 1);
  open.onupgradeneeded = function () { open.result.createObjectStore(FILES); };
  open.onerror = function () {
    fail("not read from", open.error); // the game still runs; its profile lasts this visit only
    removeRunDependency("profile");
  };
  open.onsuccess = function () {
    db = open.result;
    var read = db.transaction(FILES, "readonly").objectStore(FILES).openCursor();
    var entries = [];
    read.onsuccess = function () {
      var cursor = read.result;
      if (cursor) {
        entries.push([cursor.key, cursor.value]);
        return cursor.continue();
      }
      // Folders before the files in them.
      entries.sort(function (a, b) { return a[0] < b[0] ? -1 : 1; });
      entries.forEach(function (entry) {
        var path = entry[0], value = entry[1];
        if (path === ROOT) return;
        if (FS.isDir(value.mode)) FS.mkdirTree(path);
        else FS.writeFile(path, value.contents);
      });
      changed.clear(); // what was just read in is already there
      removeRunDependency("profile");
    };
    read.onerror = function () {
      fail("not read from", read.error);
      removeRunDependency("profile");
    };
  };
});
