// The player's files in the browser (linked with --pre-js, and -lidbfs.js): saved games,
// Kestrel.cfg, Controls.cfg and edited levels live in the page's IndexedDB, mounted at the
// player's folder (kWebPlayerFolder of file_places.h) before the game starts, and written back
// each time the game has replaced one of them (file_sync.cpp calls kestrelFilesChanged), so
// a tab closed right after a save keeps it. The page's bar gets the buttons that export a
// saved game as a file and import one into a slot (saved_game_page.cpp checks the bytes).
(function() {
  var playerFolder = '/kestrel/player';
  var storageNote = '';

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function() {
    ['/kestrel', playerFolder].forEach(function(folder) {
      try {
        FS.mkdir(folder);
      } catch (e) {
        // there already
      }
    });
    FS.mount(IDBFS, {}, playerFolder);
    addRunDependency('kestrel-player-files');
    FS.syncfs(true, function(error) {
      if (error) {
        // No IndexedDB (a private window of some browsers): the files last as long as the page.
        console.log('files: the browser keeps no storage for this page (' + error + ')');
        storageNote = 'This browser keeps no storage for the page: saved games last until it closes.';
        showStatus(storageNote);
      }
      removeRunDependency('kestrel-player-files');
    });
  });

  // ---- writing back ---------------------------------------------------------------------

  var writing = false;
  var writeAgain = false;
  function writeBack() {
    if (writing) {
      writeAgain = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function(error) {
      writing = false;
      if (error) console.log('files: cannot write to the browser storage (' + error + ')');
      Module['kestrelFilesWritten'] = (Module['kestrelFilesWritten'] || 0) + 1;
      if (writeAgain) {
        writeAgain = false;
        writeBack();
      }
    });
  }
  Module['kestrelFilesChanged'] = writeBack;
  // True when every replaced file has reached the browser's storage.
  Module['kestrelFilesSettled'] = function() { return !writing && !writeAgain; };
  if (typeof window !== 'undefined') window.addEventListener('pagehide', function() { writeBack(); });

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
        FS.rename(path + '.import', path);
      } catch (error) {
        return showStatus('Slot ' + slot + ' could not be written (' + error + ').');
      }
      writeBack();
      showStatus(file.name + ' is now slot ' + slot + '.');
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
