#!/usr/bin/env python3
"""sound_files_checks.py --page DIST [CHECK...]

The page's sound and the player's files in headless Chromium (the server and the browser of
page_checks.py). Checks (all by default):
  sound    before any input the page says that sound starts with the first click or key and
           the title music waits; a click on the canvas starts the audio and the title music
           (from music/EnchGard.opus), and the line goes; the piece played to its end is
           started again by the game (its end reached the game as the music notice)
  volume   MusicVolume 4 in the player's Controls.cfg plays the music at half the gain of the
           usual volume 8 (the recordings are made at the usual volume)
  pause    with the browser's autoplay allowed, the first mission's piece (music/ChaosWar.opus)
           holds where it is while the game is paused (P) and goes on from there after
  effects  with the browser's autoplay allowed: the effects go through an audio worklet fed
           by messages; the title mixes only silence (no effect plays there); ten seconds of the
           first mission flown with the fire key held hand WebAudio blocks of the game's mix
           that are not silent
  effects-fallback  the same in a browser without audio worklets: a script processor plays them
  save     a game saved into slot 3 through the page is in the page's IndexedDB at once, and
           survives reloading the page: a second script after the reload loads slot 3 and
           finds the game as it was saved; the page's buttons export that slot as a file of
           the same bytes and import it into slot 5, and refuse a file that is not a saved game
  level    a level changed in the editor is in the page's IndexedDB at once (the page
           writes the file the editor replaced), and after a
           reload
Waits are for conditions in the page, each with a deadline.
"""
import argparse
import base64
import functools
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_checks import Server, run_check, serve_page  # noqa: E402

SLOT3 = "/kestrel/player/Data/SaveGame/Game3.sav"
SLOT5 = "/kestrel/player/Data/SaveGame/Game5.sav"
SAVED_GAME_BYTES = 487

# A game put together on the planet screen and saved into slot 3 (its button in the save dialog);
# then five seconds of nothing, while the check looks into the browser's storage.
SAVE_SCRIPT = """tick 5
set gameInProgress 1
set score 4711
set money 999
set currentPlanet 3
set missionIndex 4
set screenState 7
tick 2
click 60 380
expect dialogs ** SAVE Game **
click 230 180
expect dialogs
wait 5000
"""

# After the reload: slot 3 loaded from the title menu brings that game back.
LOAD_SCRIPT = """tick 5
expect screenState 2
expect score 0
click 100 380
expect dialogs ** LOAD Game **
click 230 180
tick
expect screenState 7
expect score 4711
expect money 999
expect currentPlanet 3
expect missionIndex 4
"""

# The first mission started from the title menu, paused with P for three seconds and let go on.
PAUSE_SCRIPT = """tick 5
click 100 330
expect dialogs Start New Game
click 370 310
tick 5
expect screenState 7
click 390 400
tick 5
expect screenState 0
wait 2000
press P
expect paused 1
wait 3000
press P
expect paused 0
wait 2000
"""

# The level editor: a tile dropped on level 3 (byte 9 of the file becomes 24), saved with Escape,
# then five seconds of nothing (the editor's save is no durable write of its own).
EDIT_SCRIPT = """tick
press E
expect dialogs Ion Tempest LevelEditor
click 180 228
expect editedLevel 3
click 300 320
expect screenState 6
tick
mouse 580 370
button down
tick
expect currentTile 5
mouse 70 10
tick 3
button up
tick
expect editorCellsWritten 1
press ESCAPE
expect screenState 2
wait 5000
"""
LEVEL3 = "/kestrel/player/Data/Levels/Level03.dat"

AUDIO = "Module.kestrelAudio"
# The game's exit status as the page shows it; the page may still be on its way in.
EXIT_STATUS = "document.body && document.body.dataset.kestrelExit"
NOTE = "document.getElementById('kestrel-sound-note')"


def open_at(browser, server, path):
    """Opens the page at path and waits until the new document has replaced the one before."""
    browser.evaluate("window.kestrelPageBefore = true")
    browser.call("Page.navigate", {"url": server.url(path)})
    browser.wait_for("!window.kestrelPageBefore && document.readyState !== 'loading'", f"the page {path}", 60)


def audio_state(browser):
    """The page's music as it stands; None while the game has no audio (before it opens its
    sound, and after it has ended)."""
    return browser.evaluate(f"""(() => {{ const a = window.Module && {AUDIO}, note = {NOTE};
      if (!a || !a.context) return null;
      return {{ state: a.context.state, url: a.url, sounding: !!a.source, time: a.position(),
               duration: a.buffer ? a.buffer.duration : 0, generation: a.generation,
               decoded: a.buffer ? a.buffer.length * a.buffer.numberOfChannels * 4 : 0,
               note: note && !note.hidden ? note.textContent : '' }}; }})()""")


def click_canvas(browser):
    x, y = browser.evaluate("(() => { const r = document.getElementById('kestrel-canvas').getBoundingClientRect();"
                            " return [r.left + 20, r.top + 20]; })()")
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


def check_sound(browser, server, work):
    browser.open_page()
    open_at(browser, server, "index.html")
    browser.wait_for(f"!!(window.Module && {AUDIO} && {AUDIO}.source)", "the title music to be decoded and started", 120)
    time.sleep(1)  # a span in which a context running by mistake would move the piece on
    before = audio_state(browser)
    if before["state"] == "running" or before["time"] != 0:
        return f"before any click or key the audio is {before['state']} at {before['time']} s of the piece"
    if "first click or key" not in before["note"]:
        return f"the page does not say when sound starts (the line reads {before['note']!r})"
    if before["url"] != "music/EnchGard.opus":
        return f"the title plays {before['url']!r}"

    click_canvas(browser)
    browser.wait_for(f"{AUDIO}.context.state === 'running' && {AUDIO}.position() > 0.5", "the title music after the click",
                     30)
    after = audio_state(browser)
    if after["note"]:
        return f"the line about sound stays after the click: {after['note']!r}"
    print(f"sound: silent with the line until the click; then the audio runs and {after['url']} plays "
          f"({after['time']:.1f} s of {after['duration']:.1f} s, {after['decoded']} bytes decoded)")

    # The piece's end: the page reports it, the game's notice plays it again from the start.
    generation = after["generation"]
    browser.evaluate(f"{AUDIO}.playFrom({AUDIO}.buffer.duration - 0.5)")
    browser.wait_for(f"{AUDIO}.generation !== {generation} && {AUDIO}.generation !== 0 && !!{AUDIO}.source && "
                     f"{AUDIO}.position() > 0.2 && {AUDIO}.position() < 5",
                     "the title music to start again after its end", 30)
    again = audio_state(browser)
    if again["url"] != "music/EnchGard.opus":
        return f"after its end the music is {again['url']!r}"
    print(f"sound: at its end the title music started again from the beginning (play {generation} -> "
          f"{again['generation']}, at {again['time']:.1f} s)")
    return None


def check_volume(browser, server, work):
    browser.open_page()
    open_at(browser, server, "index.html")
    browser.wait_for(f"!!(window.Module && {AUDIO} && {AUDIO}.musicGain)", "the audio", 120)
    usual = browser.evaluate(f"{AUDIO}.musicGain.gain.value")
    if usual != 1:
        return f"at the usual music volume the music's gain is {usual}"
    # The player's own Controls.cfg, written as the page writes a file, then the page again.
    browser.wait_for("!!Module.FS.analyzePath('/kestrel/player/Controls.cfg').exists", "Controls.cfg", 30)
    text = browser.evaluate("Module.FS.readFile('/kestrel/player/Controls.cfg', {encoding: 'utf8'})")
    if "MusicVolume 8" not in text:
        return f"Controls.cfg does not hold the usual music volume: {text!r}"
    changed = text.replace("MusicVolume 8", "MusicVolume 4")
    browser.evaluate(f"Module.FS.writeFile('/kestrel/player/Controls.cfg', {changed!r});"
                     " Module.kestrelStoreFile('/kestrel/player/Controls.cfg', () => {})")
    wait_stored(browser, "/kestrel/player/Controls.cfg", changed.encode(), "Controls.cfg in the browser's storage")
    open_at(browser, server, "index.html")
    browser.wait_for(f"!!(window.Module && {AUDIO} && {AUDIO}.musicGain)", "the audio after the reload", 120)
    half = browser.evaluate(f"{AUDIO}.musicGain.gain.value")
    if half != 0.5:
        return f"with MusicVolume 4 the music's gain is {half}"
    print("volume: the music's gain is 1 at the usual volume 8 and 0.5 with MusicVolume 4 in Controls.cfg")
    return None


def check_pause(browser, server, work):
    browser.open_page()
    open_at(browser, server, "index.html?script=pause_mission.kst")
    samples = []
    deadline = time.monotonic() + 120
    while not browser.evaluate(EXIT_STATUS):
        if time.monotonic() > deadline:
            return "the pausing script did not end"
        sample = audio_state(browser)
        if sample:
            samples.append(sample)
        time.sleep(0.1)
    status = browser.evaluate(EXIT_STATUS)
    if status != "0":
        return f"the pausing script ended with {status}"
    # Past its decoding the piece sounds, holds while paused, and sounds again.
    level = [x for x in samples if x["url"] == "music/ChaosWar.opus"]
    heard = next((i for i, x in enumerate(level) if x["sounding"]), None)
    if heard is None:
        return f"the mission's piece never sounded ({len(level)} looks at it)"
    first = next((i for i in range(heard, len(level)) if not level[i]["sounding"]), None)
    if first is None:
        return "the mission's piece never held"
    last = next((i for i in range(first, len(level)) if level[i]["sounding"]), len(level)) - 1
    if last + 1 >= len(level):
        return "the piece did not go on after the pause"
    where = {round(level[i]["time"], 3) for i in range(first, last + 1)}
    if len(where) != 1:
        return f"the held piece moved: {sorted(where)}"
    at = where.pop()
    after = level[last + 1]
    if not at - 0.05 <= after["time"] <= at + 1:
        return f"after the pause the piece is at {after['time']:.2f} s, held at {at:.2f} s"
    held = range(first, last + 1)
    print(f"pause: the mission's piece held at {at:.2f} s for {len(held)} looks (0.1 s apart) and went on from "
          f"there ({after['time']:.2f} s)")
    return None


def check_effects(browser, server, work, path="audio-worklet"):
    browser.open_page()
    if path == "script-processor":
        # A browser without audio worklets.
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.AudioWorkletNode;"})
    # The title alone plays no effect: the mix is silence.
    open_at(browser, server, "index.html")
    browser.wait_for(f"window.Module && {AUDIO} && {AUDIO}.context.state === 'running' && {AUDIO}.blocks > 20",
                     "the audio to run (autoplay allowed)", 120)
    blocks, sounding, effects = browser.evaluate(f"[{AUDIO}.blocks, {AUDIO}.soundingBlocks, {AUDIO}.effects]")
    if effects != path:
        return f"the effects go through {effects!r}, not {path!r}"
    if sounding != 0:
        return f"the title, where no effect plays, mixed {sounding} of {blocks} blocks that were not silent"
    open_at(browser, server, "index.html?script=fly_first_mission.kst")
    status = browser.wait_for(EXIT_STATUS, "the flight script to end", 180)
    if status != "0":
        return f"the flight script ended with {status}"
    flight, effects = browser.evaluate(f"[{AUDIO}.blocks, {AUDIO}.soundingBlocks]")
    if effects == 0:
        return f"ten seconds of firing mixed {flight} blocks, every one silent"
    print(f"effects ({path}): the title mixed {blocks} blocks, all silent; the flight {flight}, {effects} of "
          f"them with the effects in them")
    return None


def read_player_file(browser, path):
    encoded = browser.evaluate(f"""(() => {{ try {{ const b = Module.FS.readFile('{path}'); let t = '';
      for (const c of b) t += String.fromCharCode(c); return btoa(t); }} catch (e) {{ return null; }} }})()""")
    return None if encoded is None else base64.b64decode(encoded)


def stored_bytes(path):
    """A promise of the file's entry in the page's IndexedDB as base64, null when it has none."""
    return f"""new Promise(resolve => {{
      const open = indexedDB.open('/kestrel/player');
      open.onerror = () => resolve(null);
      open.onsuccess = () => {{
        const db = open.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) {{ db.close(); return resolve(null); }}
        const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('{path}');
        get.onerror = () => {{ db.close(); resolve(null); }};
        get.onsuccess = () => {{
          db.close();
          const entry = get.result;
          if (!entry || !entry.contents) return resolve(null);
          // IDBFS keeps the bytes as signed ones.
          const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.length);
          let text = '';
          for (const c of bytes) text += String.fromCharCode(c);
          resolve(btoa(text));
        }};
      }};
    }})"""


def wait_stored(browser, path, wanted, what):
    """Waits until the page's IndexedDB holds exactly `wanted` for the file at path."""
    encoded = base64.b64encode(wanted).decode()
    browser.wait_for(f"{stored_bytes(path)}.then(b => b === '{encoded}')", what, 30)


def run_script(browser, server, name, timeout):
    open_at(browser, server, f"index.html?script={name}")
    return browser.wait_for(EXIT_STATUS, f"the script {name} to end", timeout)


def check_save(browser, server, work):
    browser.open_page()
    open_at(browser, server, "index.html?script=save_slot3.kst")
    browser.wait_for(f"!!(window.Module && Module.FS && Module.FS.analyzePath('{SLOT3}').exists)",
                     "the save into slot 3", 60)
    saved = read_player_file(browser, SLOT3)
    if saved is None or len(saved) != SAVED_GAME_BYTES:
        return f"slot 3 holds {None if saved is None else len(saved)} bytes after the save"
    # In the browser's storage itself right after the save, while the game still runs.
    wait_stored(browser, SLOT3, saved, "slot 3 in the browser's storage after the save")
    if browser.evaluate(EXIT_STATUS):
        return "the saving script had ended before slot 3 was seen in the browser's storage"
    status = browser.wait_for(EXIT_STATUS, "the saving script to end", 120)
    if status != "0":
        return f"the saving script ended with {status}"

    # The page again, with the game running: slot 3 is back from the browser's storage, and the
    # page's buttons export it, import it into slot 5, and refuse a file one byte short.
    open_at(browser, server, "index.html")
    browser.wait_for("!!(window.Module && Module.kestrelAudio && document.getElementById('kestrel-save-export'))",
                     "the game to start again", 120)
    if read_player_file(browser, SLOT3) != saved:
        return "after the reload slot 3 does not hold the bytes saved"
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    browser.call("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads}, session=False)
    browser.evaluate("(() => { document.getElementById('kestrel-save-slot').value = '3';"
                     " document.getElementById('kestrel-save-export').click(); return true; })()")
    exported = os.path.join(downloads, "Game3.sav")
    deadline = time.monotonic() + 30
    while not (os.path.exists(exported) and os.path.getsize(exported) == SAVED_GAME_BYTES):
        if time.monotonic() > deadline:
            return f"no export in {downloads}: {os.listdir(downloads)}"
        time.sleep(0.1)
    if open(exported, "rb").read() != saved:
        return "the exported file differs from slot 3"
    short = os.path.join(work, "short.sav")
    with open(short, "wb") as f:
        f.write(saved[:-1])
    for path, slot in ((short, "5"), (exported, "5")):
        browser.evaluate(f"document.getElementById('kestrel-save-slot').value = '{slot}'")
        document = browser.call("DOM.getDocument")["root"]["nodeId"]
        node = browser.call("DOM.querySelector", {"nodeId": document, "selector": "#kestrel-save-file"})["nodeId"]
        browser.call("DOM.setFileInputFiles", {"nodeId": node, "files": [path]})
        browser.wait_for(f"document.getElementById('kestrel-save-status').textContent.includes('{os.path.basename(path)}')",
                         f"the page to take {os.path.basename(path)}", 30)
        if path == short:
            text = browser.evaluate("document.getElementById('kestrel-save-status').textContent")
            if "not a saved game" not in text or read_player_file(browser, SLOT5) is not None:
                return f"a file one byte short was taken into slot 5 ({text!r})"
    if read_player_file(browser, SLOT5) != saved:
        text = browser.evaluate("document.getElementById('kestrel-save-status').textContent")
        return f"the imported slot 5 differs from the exported file ({text!r})"
    wait_stored(browser, SLOT5, saved, "slot 5 in the browser's storage after the import")

    # Another reload: a script that loads the slot finds the game that was saved.
    status = run_script(browser, server, "load_slot3.kst", 120)
    if status != "0":
        return f"after the reload, loading slot 3 ended with {status}"
    if read_player_file(browser, SLOT5) != saved:
        return "after the reload slot 5 does not hold the imported bytes"
    print(f"save: slot 3 ({SAVED_GAME_BYTES} bytes) survived two reloads and loaded the game saved; exported as "
          f"a file of the same bytes, imported into slot 5 (which survived a reload too), a file one byte short "
          f"refused")
    return None


def check_level(browser, server, work):
    browser.open_page()
    open_at(browser, server, "index.html?script=edit_level3.kst")
    browser.wait_for(f"!!(window.Module && Module.FS && Module.FS.analyzePath('{LEVEL3}').exists)",
                     "the edited level 3 in the player's folder", 60)
    edited = read_player_file(browser, LEVEL3)
    if edited is None or len(edited) < 10 or edited[9] != 24:
        return f"the edited level holds {None if edited is None else len(edited)} bytes, not the tile dropped"
    wait_stored(browser, LEVEL3, edited, "the edited level in the browser's storage")
    if browser.evaluate(EXIT_STATUS):
        return "the editing script had ended before the level was seen in the browser's storage"
    status = browser.wait_for(EXIT_STATUS, "the editing script to end", 120)
    if status != "0":
        return f"the editing script ended with {status}"
    open_at(browser, server, "index.html")
    browser.wait_for("!!(window.Module && Module.kestrelAudio)", "the game to start again", 120)
    if read_player_file(browser, LEVEL3) != edited:
        return "after the reload the edited level is not there"
    print(f"level: the edited level 3 ({len(edited)} bytes) was in the browser's storage while the game ran "
          f"on, and after a reload")
    return None


CHECKS = {"sound": (check_sound, ()), "volume": (check_volume, ()), "pause": (check_pause, ("--autoplay-policy=no-user-gesture-required",)),
          "effects": (check_effects, ("--autoplay-policy=no-user-gesture-required",)),
          "effects-fallback": (functools.partial(check_effects, path="script-processor"),
                               ("--autoplay-policy=no-user-gesture-required",)),
          "save": (check_save, ()), "level": (check_level, ())}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", required=True, help="the page's folder (dist/web)")
    parser.add_argument("checks", nargs="*", default=list(CHECKS))
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kestrel-sound-files-")
    served = serve_page(args.page, work)
    for name, text in (("save_slot3.kst", SAVE_SCRIPT), ("load_slot3.kst", LOAD_SCRIPT),
                       ("pause_mission.kst", PAUSE_SCRIPT), ("edit_level3.kst", EDIT_SCRIPT)):
        with open(os.path.join(served, name), "w") as f:
            f.write(text)
    shutil.copy(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "window",
                             "fly_first_mission.kst"), served)
    server = Server(served)
    failures = 0
    try:
        for name in args.checks:
            if name not in CHECKS:
                sys.exit(f"unknown check {name}")
            check, flags = CHECKS[name]
            check = functools.partial(check, server=server, work=os.path.join(work, name))
            failures += run_check(name, work, check, flags)
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
