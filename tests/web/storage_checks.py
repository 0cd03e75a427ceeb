#!/usr/bin/env python3
"""storage_checks.py --page DIST [CHECK...]

The player's files in the browser's storage, tried as web players try them (the server and the
browser of page_checks.py). Checks (all by default):
  two-tabs  two tabs of the page open at once; the first saves slot 1, the second slot 2 after
            it: a third tab opened afterwards finds both slots, and so does the storage
  full      the browser's storage refuses the second write of slot 1 (as a full one does): the
            game shows its own failed-save message (16), and after a reload slot 1 holds the
            game saved the first time
  import-full  the same refusal for a saved game imported through the page's bar into slot 1:
            the bar says the slot could not be written and keeps its game, and so it does,
            in the page and after a reload
  none      a browser without IndexedDB: the game starts and plays, a save into slot 4 is there
            for a load in the same page, and the bar says that saves last only while the page
            is open
Waits are for conditions in the page, each with a deadline.
"""
import argparse
import functools
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_checks import Server, run_check, serve_page  # noqa: E402
from sound_files_checks import EXIT_STATUS, open_at, read_player_file, stored_bytes  # noqa: E402

SAVES = "/kestrel/player/Data/SaveGame"
# The save dialog's slot rows, 24 pixels apart from slot 1's.
SLOT_Y = {1: 132, 2: 156, 4: 204}


def save_script(slot, score, expect="expect dialogs"):
    """A game of this score put together on the planet screen and saved into the slot."""
    return (f"set gameInProgress 1\nset score {score}\nset screenState 7\ntick 2\n"
            f"click 60 380\nexpect dialogs ** SAVE Game **\nclick 230 {SLOT_Y[slot]}\n{expect}\n")


SCRIPTS = {
    # Tab A saves at once and stays open; tab B, opened before A saves, saves ten seconds later.
    "tab_a.kst": "tick 5\n" + save_script(1, 4711) + "wait 30000\n",
    "tab_b.kst": "tick 5\nwait 10000\n" + save_script(2, 815) + "wait 2000\n",
    # The first save of slot 1 is stored, the second is refused by the storage.
    "full.kst": "tick 5\n" + save_script(1, 4711) + "tick 5\n"
    + save_script(1, 999, expect="expect dialogs Message\nexpect messageId 16"),
    # Slot 1 saved, then the game waits while the page's bar imports a game into slot 1.
    "import_full.kst": "tick 5\n" + save_script(1, 4711) + "wait 60000\n",
    # Slot 4 saved with no storage at all, then loaded again: the game it held comes back.
    "none.kst": "tick 5\n" + save_script(4, 4242) + "set score 1\ntick\nclick 60 320\n"
    f"expect dialogs ** LOAD Game **\nclick 230 {SLOT_Y[4]}\ntick\nexpect score 4242\n",
}

# Chromium's storage, made to refuse every write of slot 1 after the first (an abort, as a full
# storage aborts the write's transaction).
FAIL_SECOND_SLOT1_WRITE = """(() => {
  const put = IDBObjectStore.prototype.put;
  let writes = 0;
  IDBObjectStore.prototype.put = function (value, key) {
    const request = put.apply(this, arguments);
    if (String(key).endsWith('/Game1.sav') && ++writes > 1) this.transaction.abort();
    return request;
  };
})();"""

NO_INDEXEDDB = """(() => {
  Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined });
})();"""


def score_of(saved):
    return None if saved is None or len(saved) < 4 else struct.unpack("<I", saved[:4])[0]


def slot1_score_after_reload(browser, server):
    """The page opened again and its game started: the score of the game in slot 1."""
    open_at(browser, server, "index.html")
    browser.wait_for("!!(window.Module && Module.kestrelAudio)", "the game after the reload", 120)
    return score_of(read_player_file(browser, f"{SAVES}/Game1.sav"))


def new_tab(browser):
    browser.open_page(new_window=True)  # a tab behind another would get no frames
    return browser.session


def check_two_tabs(browser, server, work):
    tab_b = new_tab(browser)
    open_at(browser, server, "index.html?script=tab_b.kst")
    tab_a = new_tab(browser)
    open_at(browser, server, "index.html?script=tab_a.kst")
    slot1, slot2 = f"{SAVES}/Game1.sav", f"{SAVES}/Game2.sav"
    browser.wait_for(f"{stored_bytes(slot1)}.then(b => b !== null)", "tab A's save of slot 1 in the storage", 60)
    browser.session = tab_b
    if browser.evaluate(f"!!(window.Module && Module.FS && Module.FS.analyzePath('{slot2}').exists)"):
        return "tab B had saved slot 2 before tab A saved slot 1: the check proves nothing"
    status = browser.wait_for(EXIT_STATUS, "tab B's script to end", 120)
    if status != "0":
        return f"tab B's script ended with {status}"
    new_tab(browser)
    open_at(browser, server, "index.html")
    browser.wait_for("!!(window.Module && Module.kestrelAudio)", "the game in a third tab", 120)
    scores = {slot: score_of(read_player_file(browser, f"{SAVES}/Game{slot}.sav")) for slot in (1, 2)}
    if scores != {1: 4711, 2: 815}:
        return f"the third tab finds the slots' scores {scores} (wanted 4711 in slot 1, 815 in slot 2)"
    for path in (slot1, slot2):
        if not browser.evaluate(f"{stored_bytes(path)}.then(b => b !== null)"):
            return f"the storage lacks {path}"
    print("two-tabs: tab A saved slot 1 while tab B was open, tab B then saved slot 2; a third tab finds both "
          "(scores 4711 and 815), and the storage holds both")
    return None


def check_full(browser, server, work):
    browser.open_page()
    browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": FAIL_SECOND_SLOT1_WRITE})
    open_at(browser, server, "index.html?script=full.kst")
    status = browser.wait_for(EXIT_STATUS, "the saving script to end", 120)
    if status != "0":
        return f"the script that saves twice ended with {status} (the second save gave no failed-save message)"
    if score_of(read_player_file(browser, f"{SAVES}/Game1.sav")) != 4711:
        return "after the refused write slot 1 in the page does not hold the game saved first"
    score = slot1_score_after_reload(browser, server)
    if score != 4711:
        return f"after the reload slot 1 holds a game of score {score}, not the 4711 saved first"
    print("full: the storage refused the second save of slot 1; the game showed message 16, and slot 1 kept the "
          "first game (score 4711) in the page and after a reload")
    return None


def check_import_full(browser, server, work):
    browser.open_page()
    browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": FAIL_SECOND_SLOT1_WRITE})
    open_at(browser, server, "index.html?script=import_full.kst")
    slot1 = f"{SAVES}/Game1.sav"
    browser.wait_for(f"{stored_bytes(slot1)}.then(b => b !== null)", "the first save of slot 1 in the storage", 60)
    saved = read_player_file(browser, slot1)
    # Another game, of score 999, imported into slot 1 through the bar's own file input.
    other = os.path.join(work, "Other.sav")
    os.makedirs(work, exist_ok=True)
    with open(other, "wb") as f:
        f.write(struct.pack("<I", 999) + saved[4:])
    browser.evaluate("document.getElementById('kestrel-save-slot').value = '1'")
    document = browser.call("DOM.getDocument")["root"]["nodeId"]
    node = browser.call("DOM.querySelector", {"nodeId": document, "selector": "#kestrel-save-file"})["nodeId"]
    browser.call("DOM.setFileInputFiles", {"nodeId": node, "files": [other]})
    text = browser.wait_for("(() => { const t = document.getElementById('kestrel-save-status').textContent;"
                            " return /Other\\.sav|could not/.test(t) && t; })()", "the bar's word on the import", 30)
    if "could not be written" not in text or "keeps the game it held" not in text:
        return f"the refused import into slot 1: the bar says {text!r}"
    if browser.evaluate(EXIT_STATUS):
        return "the game had ended before the import: the check proves nothing"
    if read_player_file(browser, slot1) != saved:
        return "after the refused import slot 1 in the page does not hold the game saved"
    score = slot1_score_after_reload(browser, server)
    if score != 4711:
        return f"after the reload slot 1 holds a game of score {score}, not the 4711 saved"
    print(f"import-full: the storage refused an import into slot 1 through the bar; the bar said {text!r}, and "
          "slot 1 kept its game (score 4711) in the page and after a reload")
    return None


def check_none(browser, server, work):
    browser.open_page()
    browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": NO_INDEXEDDB})
    open_at(browser, server, "index.html?script=none.kst")
    status = browser.wait_for(EXIT_STATUS, "the script without IndexedDB to end", 120)
    if status != "0":
        return f"without IndexedDB the saving and loading script ended with {status}"
    bar = browser.evaluate("document.getElementById('kestrel-bar').textContent")
    if "only until the page is closed" not in bar:
        return f"the bar does not say that saves last only while the page is open: {bar!r}"
    print("none: without IndexedDB the game started, saved slot 4 and loaded it again (score 4242); the bar "
          "says the saves last only until the page is closed")
    return None


CHECKS = {"two-tabs": check_two_tabs, "full": check_full, "import-full": check_import_full, "none": check_none}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", required=True, help="the page's folder (dist/web)")
    parser.add_argument("checks", nargs="*", default=list(CHECKS))
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kestrel-storage-")
    served = serve_page(args.page, work)
    for name, text in SCRIPTS.items():
        with open(os.path.join(served, name), "w") as f:
            f.write(text)
    server = Server(served)
    failures = 0
    try:
        for name in args.checks:
            if name not in CHECKS:
                sys.exit(f"unknown check {name}")
            check = functools.partial(CHECKS[name], server=server, work=os.path.join(work, name))
            failures += run_check(name, work, check)
    finally:
        server.close()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
