// The player's files in the browser (linked with --pre-js): saved games, Kestrel.cfg,
// Controls.cfg and edited levels live in the page's IndexedDB, one entry per file keyed by its
// path in the player's folder (kWebPlayerFolder of file_places.h), and are read into that
// folder before the game starts. Each file the game replaces is written into the storage on
// its own before the game goes on (file_sync.cpp waits for kestrel_page_replace_file): a write
// that fails undoes the replacement, so the game says it could not save and the file keeps what
// it held; a second tab, writing only the files it replaced, never writes over the other's.
// Without IndexedDB the files live in the page's memory, and the bar says so. The bar also gets
// the buttons that export a saved game as a file and import one into a slot
// (saved_game_page.cpp checks the bytes).
(function() {
  var playerFolder = '/kestrel/player';
  // The database as emscripten's IDBFS kept it in earlier builds, so that their saves are read.
  var databaseName = playerFolder, storeName = 'FILE_DATA', databaseVersion = 21;
  var database = null;  // null: the files are in the page's memory only
  var storageNote = '';

  function openDatabase(done) {
    var factory = null;
    try {
      factory = typeof indexedDB !== 'undefined' ? indexedDB : null;
    } catch (e) {
      // a browser that forbids it to this page throws here
    }
    if (!factory) return done('this browser has no IndexedDB');
    var request;
    try {
      request = factory.open(databaseName, databaseVersion);
    } catch (e) {
      return done(String(e));
    }
    request.onupgradeneeded = function() {
      var db = request.result;
      var store = db.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
                                                          : db.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = function() { done(null, request.result); };
    request.onerror = function(event) {
      event.preventDefault();
      done(String(request.error));
    };
  }

  // A stored path is taken only as a plain path inside the player's folder.
  function insidePlayerFolder(path) {
    if (typeof path !== 'string' || path.indexOf(playerFolder + '/') !== 0) return false;
    return path.substring(playerFolder.length + 1).split('/').every(function(part) {
      return part && part !== '.' && part !== '..';
    });
  }

  function readStoredFiles(db, done) {
    var transaction;
    try {
      transaction = db.transaction([storeName], 'readonly');
    } catch (e) {
      return done(String(e));
    }
    var cursor = transaction.objectStore(storeName).openCursor();
    cursor.onsuccess = function() {
      var at = cursor.result;
      if (!at) return;
      var path = at.key, entry = at.value;
      if (insidePlayerFolder(path) && entry && FS.isFile(entry.mode) && ArrayBuffer.isView(entry.contents)) {
        try {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength));
          if (entry.timestamp instanceof Date) FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
        } catch (e) {
          console.log('files: cannot read ' + path + ' from the browser storage (' + e + ')');
        }
      }
      at.continue();
    };
    transaction.oncomplete = function() { done(null); };
    transaction.onabort = function() { done(String(transaction.error)); };
  }

  function inMemoryOnly(why) {
    console.log('files: the browser keeps no storage for this page (' + why + ')');
    database = null;
    storageNote = 'This browser keeps no storage for this page: saved games last only until the page is closed.';
    showStatus(storageNote);
  }

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function() {
    FS.mkdirTree(playerFolder);
    addRunDependency('kestrel-player-files');
    openDatabase(function(error, db) {
      if (error) {
        inMemoryOnly(error);
        return removeRunDependency('kestrel-player-files');
      }
      readStoredFiles(db, function(readError) {
        if (readError) inMemoryOnly(readError);
        else database = db;
        removeRunDependency('kestrel-player-files');
      });
    });
  });
  Module['kestrelStorage'] = function() { return database ? 'indexeddb' : 'memory'; };

  // ---- writing one file -----------------------------------------------------------------

  // Writes the file at `path` (in the player's folder) into the browser's storage: done(null)
  // once it is there, done(why) when it is not. With no storage there is nothing to write.
  function storeFile(path, done) {
    if (!database || !insidePlayerFolder(path)) return done(null);
    var transaction;
    try {
      var stat = FS.stat(path);
      var entry = {timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path)};
      transaction = database.transaction([storeName], 'readwrite');
      transaction.objectStore(storeName).put(entry, path);
    } catch (e) {
      return done(String(e));
    }
    transaction.oncomplete = function() {
      Module['kestrelFilesWritten'] = (Module['kestrelFilesWritten'] || 0) + 1;
      done(null);
    };
    transaction.onabort = function() { done(String(transaction.error || 'the write was aborted')); };
  }

  Module['kestrelStoreFile'] = storeFile;

  // Puts the file `from` in the place of `to` and writes it into the storage; when that fails,
  // `to` gets back what it held (or goes, if it is new). done(true) once the file is stored.
  function replaceFile(from, to, done) {
    var before = null;
    try {
      if (FS.analyzePath(to).exists) before = FS.readFile(to);
      FS.rename(from, to);
    } catch (e) {
      console.log('files: cannot rename ' + from + ' (' + e + ')');
      return done(false);
    }
    storeFile(FS.lookupPath(to).path, function(error) {
      if (!error) return done(true);
      console.log('files: cannot write ' + to + ' to the browser storage (' + error + ')');
      try {
        if (before) FS.writeFile(to, before);
        else FS.unlink(to);
      } catch (e) {
        console.log('files: cannot put ' + to + ' back (' + e + ')');
      }
      done(false);
    });
  }
  Module['kestrelReplaceFile'] = replaceFile;

  // ---- export and import ----------------------------------------------------------------

  function statusLine() {
    var line = document.getElementById('kestrel-save-status');
    return line;
  }
  function showStatus(text) {
    var line = typeof document !== 'undefined' && statusLine();
    if (line) line.textContent = text;
  }
  // The buttons work while the game runs: before, it has not read its files; after its end,
  // nothing of it may be called any more.
  function gameBusy() {
    if (!runtimeInitialized) return 'The game is still loading.';
    if (runtimeExited || ABORT) return 'The game has ended: reload the page to export or import a saved game.';
    return '';
  }

  function exportGame(slot) {
    if (gameBusy()) return showStatus(gameBusy());
    if (!Module['_kestrel_saved_game_export'](slot)) return showStatus('Slot ' + slot + ' is empty.');
    var at = Module['_kestrel_saved_game_buffer']();
    var bytes = HEAPU8.slice(at, at + Module['_kestrel_saved_game_size']());
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = 'Game' + slot + '.sav';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    showStatus('Slot ' + slot + ' exported as ' + link.download + '.');
  }

  // The game checks the bytes; the page writes them (a new file renamed over the slot's, as the
  // game replaces its files) and then into the browser's storage.
  function importGame(slot, file) {
    if (gameBusy()) return showStatus(gameBusy());
    file.arrayBuffer().then(function(buffer) {
      var bytes = new Uint8Array(buffer);
      var size = Module['_kestrel_saved_game_size']();
      HEAPU8.set(bytes.subarray(0, size), Module['_kestrel_saved_game_buffer']());
      if (!Module['_kestrel_saved_game_importable'](bytes.length))
        return showStatus(file.name + ' is not a saved game of this game; slot ' + slot + ' is unchanged.');
      var path = playerFolder + '/' + UTF8ToString(Module['_kestrel_saved_game_file'](slot));
      try {
        FS.writeFile(path + '.import', bytes);
      } catch (error) {
        return showStatus('Slot ' + slot + ' could not be written (' + error + ').');
      }
      replaceFile(path + '.import', path, function(stored) {
        if (stored) return showStatus(file.name + ' is now slot ' + slot + '.');
        try {
          FS.unlink(path + '.import');
        } catch (e) {
          // renamed already
        }
        showStatus('Slot ' + slot + ' could not be written to the browser storage; it keeps the game it held.');
      });
    });
  }

  function button(text, id, onClick) {
    var b = document.createElement('button');
    b.type = 'button';
    b.id = id;
    b.textContent = text;
    // A button keeps no focus, so that Space and Enter stay the game's.
    b.addEventListener('click', function() {
      b.blur();
      onClick();
    });
    return b;
  }

  function addButtons() {
    var bar = document.getElementById('kestrel-bar');
    if (!bar) {
      bar = document.createElement('div');
      bar.id = 'kestrel-bar';
      document.body.appendChild(bar);
    }
    var box = document.createElement('span');
    box.id = 'kestrel-save-files';
    var slot = document.createElement('select');
    slot.id = 'kestrel-save-slot';
    slot.title = 'Saved game slot';
    for (var k = 1; k <= 7; k++) {
      var option = document.createElement('option');
      option.value = String(k);
      option.textContent = 'Slot ' + k;
      slot.appendChild(option);
    }
    slot.addEventListener('change', function() { slot.blur(); });
    var file = document.createElement('input');
    file.type = 'file';
    file.id = 'kestrel-save-file';
    file.accept = '.sav';
    file.hidden = true;
    file.addEventListener('change', function() {
      if (file.files.length) importGame(Number(slot.value), file.files[0]);
      file.value = '';
    });
    var status = document.createElement('span');
    status.id = 'kestrel-save-status';
    status.textContent = storageNote;
    box.appendChild(slot);
    box.appendChild(button('Export saved game', 'kestrel-save-export', function() { exportGame(Number(slot.value)); }));
    box.appendChild(button('Import saved game', 'kestrel-save-import', function() { file.click(); }));
    box.appendChild(file);
    box.appendChild(status);
    bar.appendChild(box);
  }

  if (typeof document !== 'undefined') {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', addButtons);
    else addButtons();
  }
})();
