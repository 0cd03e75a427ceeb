#!/usr/bin/env python3
"""page_checks.py --page DIST --linux KESTREL --data DATA [--out DIR] [CHECK...]

The browser page in headless Chromium, loaded from a server on 127.0.0.1 and driven through
Chromium's DevTools protocol over a pipe (--remote-debugging-pipe: nothing to install beyond
Debian's chromium). Checks (all by default):
  title    a script through the page shows the title; the frame read back from the canvas
           equals the Linux program's headless frame at the same tick in every pixel; the
           page draws through an OffscreenCanvas
  title-canvas  the same in a browser without OffscreenCanvas: drawn on the canvas itself
  flight   tests/window/fly_first_mission.kst through the page: a new game, ten seconds of
           the first mission; the canvas shows the flight (saved as flight-canvas.png)
  input    the page's own events, with no script: the canvas's place and size, a real click
           on the title's New Game button, the game's keys kept from the browser, F12 ends it
  message  a damaged data file: the game's box is an overlay of the page, and the game waits
           for its OK before the title
  layout   the page opened at 800 x 600, 390 x 844 and 844 x 390; the bar's lines change (the
           sound line goes with the first click, a refused import adds one), the page is
           resized with the game running: each time the whole picture on the page, not under the bar, centred, 4:3, the largest
           whole factor that fits, or the largest size where even 1x does not
  refused  ?script= with path tricks: refused, and the refusal stays in the bar and on the stage
  touch    Chromium's touch emulation on a phone's page (844 x 390): a new game and the first
           mission by touch alone; the flight controls only in the flight, off the picture; the
           stick moves the ship and Fire fires; a cancelled touch lets the button go
  touch-drag  the same emulation: in the level editor a finger drags a tile onto the map
  touch-shop  the same: in the shop a finger drags an item onto the ship, which buys it
  gamepad  a scripted navigator.getGamepads: read once a frame; in the first mission the pad's
           stick steers the ship and A fires; unplugged, it holds no key
  touch-and-pad  a phone with that pad: Fire on the screen and the pad's A hold the fire key
           while either holds it
  loading  on a slow line the canvas shows the loading picture: the icon, a bar that fills
  offline  the manifest, icons and favicon; the service worker's cache plays the page with its
           server gone; a new build at the same address replaces the cached one
  idle     the untouched title draws the turning pointer at the game's pace (about 24 frames
           a second, not the display's 60), a moving mouse and a held button get every
           display frame, the still pointer draws nothing
  measure  not a check: the time from opening the page to the title frame, and the CPU the
           page takes at the title over ten seconds once it has settled (the service
           worker's files kept, three seconds more); --pointer-style picks the pointer
Waits are for conditions in the page, each with a deadline.
"""
import argparse
import base64
import fcntl
import functools
import http.server
import json
import os
import select
import shutil
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
TITLE_TICKS = 200


# ---- pictures --------------------------------------------------------------------------

def read_palette_png(path):
    """An 8-bit palette PNG (the game's screenshots) as (width, height, RGBA bytes)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    at, chunks, idat = 8, {}, b""
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour != 3:
        raise ValueError(f"{path}: not an 8-bit palette picture")
    palette = chunks[b"PLTE"]
    colours = [bytes(palette[3 * i:3 * i + 3]) + b"\xff" for i in range(len(palette) // 3)]
    raw = zlib.decompress(idat)
    out = bytearray()
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        if line[0] != 0:
            raise ValueError(f"{path}: row filter {line[0]} (the game writes none)")
        out += b"".join(colours[index] for index in line[1:])
    return width, height, bytes(out)


def write_rgba_png(path, width, height, rgba):
    rows = b"".join(b"\x00" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def first_difference(a, b, width):
    for i in range(0, min(len(a), len(b)), 4):
        if a[i:i + 4] != b[i:i + 4]:
            return f"pixel ({(i // 4) % width}, {(i // 4) // width}): canvas {tuple(a[i:i + 3])}, Linux {tuple(b[i:i + 3])}"
    return f"sizes {len(a)} and {len(b)} bytes"


def fnv1a(rgba):
    """The checksum page_probe.js computes over the canvas's pixels, four bytes at a time."""
    value = 0x811C9DC5
    for (word,) in struct.iter_unpack("<I", rgba):
        value = ((value ^ word) * 0x01000193) & 0xFFFFFFFF
    return value


# ---- the server and the browser --------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """What `python3 -m http.server` serves (the README's way to play), without its log."""

    def log_message(self, *args):
        pass


class Server:
    """The page's folder served on 127.0.0.1 at a free port, on a thread of its own."""

    def __init__(self, folder, port=0):
        handler = functools.partial(QuietHandler, directory=folder)
        socketserver.ThreadingTCPServer.allow_reuse_address = True  # the same port again after a close
        self.httpd = socketserver.ThreadingTCPServer(("127.0.0.1", port), handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.folder = folder
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, path):
        return f"http://127.0.0.1:{self.port}/{path}"

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Headless Chromium with the DevTools protocol on fds 3 (commands in) and 4 (replies out)."""

    def __init__(self, profile, extra_flags=()):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        # The child's ends above 9, so that putting them onto 3 and 4 overwrites neither.
        to_browser_r, from_browser_w = (self._high(to_browser_r), self._high(from_browser_w))

        flags = ["--headless", "--remote-debugging-pipe", f"--user-data-dir={profile}", "--no-first-run",
                 "--no-default-browser-check", "--disable-extensions", "--mute-audio", "--hide-scrollbars",
                 "--window-size=1400,1100", "--disable-background-timer-throttling",
                 "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows", *extra_flags]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.log = open(os.path.join(profile, "chromium.log"), "wb")
        # The protocol's pipe ends go onto fds 3 and 4, whatever numbers they have here.
        wiring = f'exec "$0" "$@" 3<&{to_browser_r} 4>&{from_browser_w} {to_browser_r}<&- {from_browser_w}>&-'
        self.process = subprocess.Popen(["bash", "-c", wiring, os.environ.get("KESTREL_CHROMIUM", "chromium"), *flags,
                                         "about:blank"], stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                                        pass_fds=(to_browser_r, from_browser_w))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    @staticmethod
    def _high(fd):
        moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
        os.close(fd)
        return moved

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("Chromium did not answer")
            ready, _, _ = select.select([self.from_browser], [], [], 0.5)
            if ready:
                chunk = os.read(self.from_browser, 1 << 20)
                if not chunk:
                    raise RuntimeError("Chromium closed its pipe")
                self.buffer += chunk
            elif self.process.poll() is not None:
                raise RuntimeError(f"Chromium ended with status {self.process.returncode}")
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=True, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def open_page(self, new_window=False):
        """A new tab (or window: a page beside it that keeps running) for the calls that follow."""
        target = self.call("Target.createTarget", {"url": "about:blank", "newWindow": new_window},
                           session=False)["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")

    def evaluate(self, expression, timeout=60):
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True}, timeout=timeout)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression[:60]}...: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, what, timeout):
        deadline = time.monotonic() + timeout
        problem = ""
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError as error:  # the page between two documents while it loads
                problem, value = f" (last: {error})", None
            if value:
                return value
            time.sleep(0.1)
        raise TimeoutError(f"waited {timeout} s for {what}{problem}")

    def console(self):
        lines = []
        for event in self.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(arg.get("value", arg.get("description", ""))) for arg in event["params"]["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                lines.append("exception: " + json.dumps(event["params"]["exceptionDetails"])[:400])
        return lines

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=10)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)
        self.log.close()


# ---- the checks ------------------------------------------------------------------------

# A JavaScript function: the RGBA pixels the canvas shows in (x, y, width, height). The
# game draws through an OffscreenCanvas where the browser has one, so the canvas on the page
# is its placeholder and has no context of its own: its picture is copied out.
SHOWN_PIXELS = """function (x, y, width, height) {
  const canvas = document.getElementById('kestrel-canvas');
  const copy = document.createElement('canvas');
  copy.width = canvas.width;
  copy.height = canvas.height;
  const context = copy.getContext('2d');
  context.drawImage(canvas, 0, 0);
  return context.getImageData(x, y, width, height).data;
}"""

CANVAS_PIXELS = """(() => {
  const canvas = document.getElementById('kestrel-canvas');
  const data = (%s)(0, 0, canvas.width, canvas.height);
  let text = '';
  for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
  return [canvas.width, canvas.height, btoa(text)];
})()""" % SHOWN_PIXELS

EXIT_STATUS = "document.body && document.body.dataset.kestrelExit"


def canvas_pixels(browser):
    width, height, encoded = browser.evaluate(CANVAS_PIXELS)
    return width, height, base64.b64decode(encoded)


def run_page_script(browser, server, script_name, timeout, before=None):
    """Opens the page with ?script=NAME and waits until the game has ended; its exit status.

    before: a script run in the page before its own ones."""
    browser.open_page()
    if before:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
    browser.call("Page.navigate", {"url": server.url(f"index.html?script={script_name}")})
    status = browser.wait_for(EXIT_STATUS, f"the script {script_name} to end", timeout)
    return status


def linux_frame(linux, data, work, script_text):
    """The Linux program's headless frame at the end of a script."""
    folder = os.path.join(work, "linux")
    shutil.copytree(data, os.path.join(folder, "Data"))
    script = os.path.join(work, "linux.kst")
    with open(script, "w") as f:
        f.write(script_text + "screenshot frame.png\n")
    subprocess.run([linux, "--headless", "--root", folder, "--script", script], check=True,
                   stderr=subprocess.DEVNULL)
    return read_palette_png(os.path.join(folder, "frame.png"))


def linux_title_frame(linux, data, work):
    return linux_frame(linux, data, work, f"tick {TITLE_TICKS}\n")


# The page draws through an OffscreenCanvas where the browser has one, on the canvas itself
# where it has not (the second is a browser made to lack it).
DRAWING_ROADS = {
    "offscreen": (None, "OffscreenCanvasRenderingContext2D"),
    "canvas": ("delete HTMLCanvasElement.prototype.transferControlToOffscreen;", "CanvasRenderingContext2D"),
}


def check_title(browser, server, args, work, road="offscreen"):
    before, context = DRAWING_ROADS[road]
    status = run_page_script(browser, server, "title.kst", 120, before)
    if status != "0":
        return f"the title script ended with {status}"
    drawn_by = browser.evaluate("document.getElementById('kestrel-canvas').kestrelContext.constructor.name")
    if drawn_by != context:
        return f"the page drew through {drawn_by}, not {context}"
    width, height, canvas = canvas_pixels(browser)
    write_rgba_png(os.path.join(args.out, f"title-{road}-canvas.png"), width, height, canvas)
    lw, lh, linux = linux_title_frame(args.linux, args.data, work)
    if (width, height) != (lw, lh):
        return f"canvas {width} x {height}, Linux frame {lw} x {lh}"
    if canvas != linux:
        return "the canvas differs from the Linux frame: " + first_difference(canvas, linux, width)
    print(f"title ({road}): drawn through {context}, the canvas after {TITLE_TICKS} ticks equals the Linux "
          f"headless frame in all {width * height} pixels")
    return None


def check_flight(browser, server, args, work):
    status = run_page_script(browser, server, "fly_first_mission.kst", 180)
    if status != "0":
        return f"the flight script ended with {status}"
    width, height, canvas = canvas_pixels(browser)
    write_rgba_png(os.path.join(args.out, "flight-canvas.png"), width, height, canvas)
    shot = browser.call("Page.captureScreenshot", {"format": "png"})
    with open(os.path.join(args.out, "flight-page.png"), "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    # The game's own last frame, saved by the script inside the page, and the flight's
    # colours where the script looked for them (the side bar's frame, the bottom bar).
    saved = browser.evaluate("(() => { const b = Module.FS.readFile('/kestrel/player/flight.png');"
                             " let t = ''; for (const c of b) t += String.fromCharCode(c); return btoa(t); })()")
    saved_path = os.path.join(work, "flight.png")
    with open(saved_path, "wb") as f:
        f.write(base64.b64decode(saved))
    sw, sh, frame = read_palette_png(saved_path)
    for x, y in ((514, 2), (300, 460)):
        at = (y * width + x) * 4
        if canvas[at:at + 4] != frame[at:at + 4]:
            return f"canvas pixel ({x}, {y}) is {tuple(canvas[at:at + 3])}, the flight frame has {tuple(frame[at:at + 3])}"
    _, _, title = linux_title_frame(args.linux, args.data, os.path.join(work, "t"))
    changed = sum(1 for i in range(0, len(canvas), 4) if canvas[i:i + 4] != title[i:i + 4])
    if changed < width * height // 4:
        return f"the canvas is too like the title: only {changed} pixels differ"
    print(f"flight: the script flew and ended with 0; the canvas shows the flight ({changed} pixels unlike the title)")
    return None


def player_files_probe(files):
    """A script for the page: before the game starts, these files (path: text) in the player's folder."""
    return """(() => {
  const files = FILES;
  let module;
  Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set: value => {
    module = value;
    const started = value.onRuntimeInitialized;
    value.onRuntimeInitialized = function () {
      for (const [path, text] of Object.entries(files)) {
        value.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        value.FS.writeFile(path, text);
      }
      if (started) started.apply(this, arguments);
    };
  }});
})();""".replace("FILES", json.dumps({f"/kestrel/player/{name}": text for name, text in files.items()}))


def open_with_probe(browser, server, args, work, pointer_style=None, files=None, same_tab=False, path="index.html"):
    """Opens the page with no script, the title probe in it (and the player's files)."""
    setup = f"tick {TITLE_TICKS}\n" if pointer_style is None else f"set pointerStyle {pointer_style}\ntick {TITLE_TICKS}\n"
    _, _, title = linux_frame(args.linux, args.data, work, setup)
    probe = open(os.path.join(HERE, "page_probe.js")).read().replace("TITLE_CHECKSUM", str(fnv1a(title)))
    if not same_tab:
        browser.open_page()
    browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": probe})
    files = dict(files or {})
    if pointer_style is not None:
        files["Kestrel.cfg"] = f"Sound 1\nMusic 1\nRotateMouse {int(pointer_style)}\nWindowColor 1\nTranspWin 0\n"
    if files:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": player_files_probe(files)})
    browser.call("Page.navigate", {"url": server.url(path)})


def open_at_title(browser, server, args, work, pointer_style=None, same_tab=False):
    """Opens the page with no script and waits until the canvas shows the title frame."""
    open_with_probe(browser, server, args, work, pointer_style, same_tab=same_tab)
    return browser.wait_for("window.kestrelProbe && window.kestrelProbe.titleAt", "the title frame", 120)


def press(browser, key, code, virtual_key):
    for kind in ("keyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                "windowsVirtualKeyCode": virtual_key})


def check_message(browser, server, args, work):
    # A damaged data file in the player's folder (read before the packed one): the game's
    # start-up box names it, over the page; the game waits for OK, then shows the title.
    open_with_probe(browser, server, args, work, files={"Data/ABD/05.abd": "damaged"})
    text = browser.wait_for("(() => { const box = document.querySelector('.kestrel-message');"
                            " return box && box.textContent; })()", "the message box", 60)
    if "Kestrel" not in text or "Data/ABD/05.abd" not in text:
        return f"the message box says: {text}"
    if browser.evaluate("window.kestrelProbe.titleAt"):
        return "the title came up while the message box was open"
    shot = browser.call("Page.captureScreenshot", {"format": "png"})
    with open(os.path.join(args.out, "message-page.png"), "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    box = browser.evaluate("""(() => { const ok = document.querySelector('.kestrel-message button');
      ok.addEventListener('click', () => { window.kestrelProbe.okAt = performance.now(); });
      const r = ok.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        event = {"type": kind, "x": box[0], "y": box[1]}
        if kind != "mouseMoved":
            event.update(button="left", buttons=1 if kind == "mousePressed" else 0, clickCount=1)
        browser.call("Input.dispatchMouseEvent", event)
    shown = browser.wait_for("window.kestrelProbe.titleAt", "the title after OK", 60)
    ok_at = browser.evaluate("window.kestrelProbe.okAt")
    if not ok_at or shown < ok_at:
        return f"the title was drawn at {shown} ms, OK clicked at {ok_at}"
    if browser.evaluate("document.querySelector('.kestrel-message')"):
        return "the box stayed after OK"
    print("message: the start-up box over the page names the damaged file; the game waited for OK, then showed the title")
    return None


def check_input(browser, server, args, work):
    open_at_title(browser, server, args, os.path.join(work, "title"))
    # The canvas: a whole factor of the picture, centred on the stage, no system pointer.
    layout = browser.evaluate("""(() => {
      const canvas = document.getElementById('kestrel-canvas'), stage = document.getElementById('kestrel-stage');
      const c = canvas.getBoundingClientRect(), s = stage.getBoundingClientRect(), style = getComputedStyle(canvas);
      return {x: c.left, y: c.top, width: c.width, height: c.height, stageX: s.left, stageY: s.top,
              stageWidth: s.width, stageHeight: s.height, cursor: style.cursor, rendering: style.imageRendering};
    })()""")
    scale = layout["width"] / 640
    if scale != int(scale) or layout["height"] != 480 * scale:
        return f"the canvas is {layout['width']} x {layout['height']} on the page: not a whole factor of 640 x 480"
    for axis, size in (("x", "width"), ("y", "height")):
        offset = layout[axis] - layout["stage" + axis.upper()]
        if abs(2 * offset - (layout["stage" + size.capitalize()] - layout[size])) > 1:
            return f"the canvas is not centred on the stage ({layout})"
    if layout["cursor"] != "none" or layout["rendering"] != "pixelated":
        return f"the canvas has cursor {layout['cursor']} and image-rendering {layout['rendering']}"
    # A real click on the page where the picture's New Game button is opens the game's dialog:
    # the canvas then equals the Linux frame after the same click, but where the (rotating)
    # pointer is drawn.
    gx, gy = 100, 330
    px, py = layout["x"] + (gx + 0.5) * scale, layout["y"] + (gy + 0.5) * scale
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        event = {"type": kind, "x": px, "y": py}
        if kind != "mouseMoved":
            event.update(button="left", buttons=1 if kind == "mousePressed" else 0, clickCount=1)
        browser.call("Input.dispatchMouseEvent", event)
    _, _, dialog = linux_frame(args.linux, args.data, os.path.join(work, "dialog"),
                               f"tick {TITLE_TICKS}\nclick {gx} {gy}\ntick 5\n")

    def outside_pointer(rgba):
        rows = []
        for y in range(480):
            row = rgba[y * 2560:(y + 1) * 2560]
            if gy - 40 <= y < gy + 40:
                row = row[:(gx - 40) * 4] + row[(gx + 40) * 4:]
            rows.append(row)
        return b"".join(rows)

    wanted = outside_pointer(dialog)
    deadline = time.monotonic() + 30
    while True:
        _, _, canvas = canvas_pixels(browser)
        if outside_pointer(canvas) == wanted:
            break
        if time.monotonic() > deadline:
            write_rgba_png(os.path.join(args.out, "input-canvas.png"), 640, 480, canvas)
            return "after a click on New Game the canvas does not show the Linux frame of the new-game dialog"
        time.sleep(0.2)
    # The page keeps the browser from acting on the game's keys (no scrolling on arrows, Space).
    browser.evaluate("""(() => { window.kestrelProbe.prevented = {};
      window.addEventListener('keydown', e => { window.kestrelProbe.prevented[e.code] = e.defaultPrevented; });
    })()""")
    press(browser, "ArrowDown", "ArrowDown", 40)
    press(browser, " ", "Space", 32)
    prevented = browser.evaluate("window.kestrelProbe.prevented")
    if prevented != {"ArrowDown": True, "Space": True}:
        return f"the page let the browser act on the game's keys: {prevented}"
    # Alt+Enter switches the page to full screen and back; the picture keeps a whole factor.
    for want in (True, False):
        for kind in ("keyDown", "keyUp"):
            browser.call("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                    "windowsVirtualKeyCode": 13, "modifiers": 1})
        browser.wait_for(f"!!document.fullscreenElement === {'true' if want else 'false'}",
                         "full screen " + ("on" if want else "off"), 30)
        if want:
            size = browser.wait_for("(() => { const c = document.getElementById('kestrel-canvas').getBoundingClientRect();"
                                    " return c.width % 640 === 0 && c.height === c.width * 3 / 4 && [c.width, c.height]; })()",
                                    "the picture at a whole factor in full screen", 30)
    # A real F12 reaches the game, which ends.
    press(browser, "F12", "F12", 123)
    status = browser.wait_for(EXIT_STATUS, "the game to end after F12", 30)
    if status != "0":
        return f"after F12 the game ended with {status}"
    print(f"input: the canvas at {scale:.0f}x, centred, no system pointer; a real click opened the new-game dialog "
          f"(the Linux frame but for the pointer); arrows and Space kept from the browser; Alt+Enter to full screen "
          f"({size[0]:.0f} x {size[1]:.0f}) and back; F12 ended the game")
    return None


PAGE_LAYOUT = """(() => {
  const box = id => { const r = document.getElementById(id).getBoundingClientRect();
                      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height}; };
  return {canvas: box('kestrel-canvas'), stage: box('kestrel-stage'), bar: box('kestrel-bar'),
          view: {width: innerWidth, height: innerHeight}};
})()"""


def layout_problem(layout):
    """What is wrong with the picture's place on the page, or None."""
    canvas, stage, bar, view = layout["canvas"], layout["stage"], layout["bar"], layout["view"]
    if canvas["left"] < -0.5 or canvas["top"] < -0.5 or canvas["right"] > view["width"] + 0.5 \
            or canvas["bottom"] > view["height"] + 0.5:
        return f"part of the picture is outside the page: {canvas} in {view}"
    if canvas["bottom"] > bar["top"] + 0.5 and canvas["top"] < bar["bottom"] - 0.5:
        return f"the bar {bar} covers the picture {canvas}"
    if canvas["left"] < stage["left"] - 0.5 or canvas["right"] > stage["right"] + 0.5 \
            or canvas["top"] < stage["top"] - 0.5 or canvas["bottom"] > stage["bottom"] + 0.5:
        return f"the picture {canvas} is larger than its stage {stage}"
    if abs(canvas["height"] - canvas["width"] * 3 / 4) > 1:
        return f"the picture is {canvas['width']} x {canvas['height']}: not 4:3"
    fits = min(stage["width"] / 640, stage["height"] / 480)
    if fits >= 1 and canvas["width"] != 640 * int(fits):
        return f"the picture is {canvas['width']} wide on a stage of {stage['width']} x {stage['height']}: " \
               f"not the largest whole factor ({int(fits)})"
    if fits < 1 and canvas["width"] < 640 * fits - 1.5:
        return f"the picture is {canvas['width']} wide on a stage of {stage['width']} x {stage['height']}: " \
               f"smaller than fits ({640 * fits:.0f})"
    for low, high, size in (("left", "right", "width"), ("top", "bottom", "height")):
        if abs((canvas[low] - stage[low]) - (stage[high] - canvas[high])) > 1:
            return f"the picture {canvas} is not centred on its stage {stage}"
    return None


def check_layout(browser, server, args, work):
    # The page opened at each size, as a player opens it in such a window (the bar takes its
    # lines while the game starts), then made larger and smaller with the game running.
    seen = []
    not_a_save = os.path.join(work, "a-picture-not-a-saved-game.sav")
    with open(not_a_save, "wb") as f:
        f.write(b"not a saved game")
    browser.open_page()
    for width, height in ((800, 600), (390, 844), (844, 390)):
        browser.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                            "deviceScaleFactor": 1, "mobile": False})
        open_at_title(browser, server, args, os.path.join(work, f"{width}x{height}"), same_tab=True)
        browser.wait_for("document.getElementById('kestrel-sound-note') !== null", "the bar's sound line", 30)
        for step, (new_width, new_height) in enumerate(((width, height), (width, height), (width, height),
                                                         (1300, 1000), (width, height))):
            if step == 1:
                # The first click starts the sound, and the bar's line about it goes.
                x, y = browser.evaluate("(() => { const r = document.getElementById('kestrel-canvas')"
                                        ".getBoundingClientRect(); return [r.left + 5, r.top + 5]; })()")
                for kind in ("mousePressed", "mouseReleased"):
                    browser.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                              "clickCount": 1})
                browser.wait_for("(() => { const n = document.getElementById('kestrel-sound-note');"
                                 " return !n || n.hidden || !n.textContent; })()", "the sound line to go", 30)
            if step == 2:
                # A file that is not a saved game, imported: the bar's line about it takes room.
                document = browser.call("DOM.getDocument")["root"]["nodeId"]
                node = browser.call("DOM.querySelector", {"nodeId": document,
                                                          "selector": "#kestrel-save-file"})["nodeId"]
                browser.call("DOM.setFileInputFiles", {"nodeId": node, "files": [not_a_save]})
                browser.wait_for("document.getElementById('kestrel-save-status').textContent.includes('not a saved')",
                                 "the bar to refuse the file", 30)
            if step >= 3:
                browser.call("Emulation.setDeviceMetricsOverride", {"width": new_width, "height": new_height,
                                                                    "deviceScaleFactor": 1, "mobile": False})
            deadline, problem = time.monotonic() + 10, "no look yet"
            while time.monotonic() < deadline:
                layout = browser.evaluate(PAGE_LAYOUT)
                problem = layout_problem(layout)
                if problem is None:
                    break
                time.sleep(0.1)
            if problem:
                shot = browser.call("Page.captureScreenshot", {"format": "png"})
                with open(os.path.join(args.out, f"layout-{new_width}x{new_height}.png"), "wb") as f:
                    f.write(base64.b64decode(shot["data"]))
                return f"at {new_width} x {new_height}: {problem}"
            seen.append(f"{new_width}x{new_height} {layout['canvas']['width']:.0f}x{layout['canvas']['height']:.0f}")
    browser.call("Emulation.clearDeviceMetricsOverride")
    print("layout: the whole picture on the page, beside the bar, centred, the largest size that fits: "
          + ", ".join(dict.fromkeys(seen)))
    return None


REFUSED_SCRIPTS = ("../title.kst", "..%2Ftitle.kst", "/etc/passwd", ".title.kst", "title.kst%00", "sub/title.kst",
                   "%2e%2e/title.kst", "C:%5Ctitle.kst")


def check_refused(browser, server, args, work):
    browser.open_page()
    for name in REFUSED_SCRIPTS:
        browser.evaluate("window.kestrelPageBefore = true")
        browser.call("Page.navigate", {"url": server.url(f"index.html?script={name}")})
        browser.wait_for("!window.kestrelPageBefore && window.Module && Module.calledRun",
                         f"the runtime of the page with ?script={name}", 60)
        time.sleep(0.5)  # a span in which a later line would replace the refusal
        bar, stage, exited = browser.evaluate("[document.getElementById('kestrel-status').textContent,"
                                              " document.getElementById('kestrel-stage').textContent,"
                                              " document.body.dataset.kestrelExit || '']")
        if "No such script" not in bar or "No such script" not in stage:
            return f"?script={name}: the bar says {bar!r}, the picture's place {stage!r}"
        if exited:
            return f"?script={name}: the game ran (exit {exited})"
    print(f"refused: {len(REFUSED_SCRIPTS)} scripts by path tricks refused, the refusal kept in the bar and over "
          f"the picture's place after the runtime had started")
    return None


def state_expression(name):
    """The page's expression for a value of the game's state, as a script's "state" prints it
    (app/page_state.cpp: it only looks)."""
    return f"""(() => {{ const name = '{name}', heap = Module.HEAPU8, at = Module._kestrel_page_state_name();
      for (let i = 0; i < name.length; ++i) heap[at + i] = name.charCodeAt(i);
      heap[at + name.length] = 0;
      let p = Module._kestrel_page_state(), text = '';
      if (!p) return null;
      while (heap[p]) text += String.fromCharCode(heap[p++]);
      return text; }})()"""


def game_state(browser, name):
    return browser.evaluate(state_expression(name))


def wait_state(browser, name, wanted, timeout=30):
    browser.wait_for(f"{state_expression(name)} === '{wanted}'", f"{name} {wanted}", timeout)


def canvas_point(browser, gx, gy):
    """Where the game pixel (gx, gy) is on the page."""
    return browser.evaluate(f"""(() => {{ const r = document.getElementById('kestrel-canvas').getBoundingClientRect();
      return [r.left + ({gx} + 0.5) * r.width / 640, r.top + ({gy} + 0.5) * r.height / 480]; }})()""")


def touch(browser, kind, points):
    browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
        {"x": x, "y": y, "id": ident, "radiusX": 4, "radiusY": 4, "force": 1} for ident, (x, y) in points.items()]})


def tap(browser, gx, gy):
    point = canvas_point(browser, gx, gy)
    touch(browser, "touchStart", {1: point})
    time.sleep(0.1)  # a finger rests a moment
    touch(browser, "touchEnd", {})


def overlap(a, b):
    return a["left"] < b["right"] and b["left"] < a["right"] and a["top"] < b["bottom"] and b["top"] < a["bottom"]


TOUCH_CONTROLS = """(() => { const box = document.getElementById('kestrel-touch');
  if (!box || box.hidden) return null;
  const rect = e => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right, bottom: r.bottom}; };
  const controls = {};
  for (const e of box.querySelectorAll('.kestrel-touch-stick, .kestrel-touch-button')) controls[e.textContent || 'stick'] = rect(e);
  return controls; })()"""


def open_phone_at_title(browser, server, args, work, before=None):
    """A phone held sideways (844 x 390, touch): the page opened at the title.

    before: a script run in the page before its own ones."""
    browser.open_page()
    browser.call("Emulation.setDeviceMetricsOverride", {"width": 844, "height": 390, "deviceScaleFactor": 2,
                                                        "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    if before:
        browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
    open_at_title(browser, server, args, work, same_tab=True)


def tap_new_easy_game(browser):
    """From the title, by taps: New Game, the dialog's default ("Easy", arcade) taken: the planet screen."""
    tap(browser, 100, 330)
    wait_state(browser, "dialogs", "Start New Game")
    tap(browser, 370, 310)
    wait_state(browser, "screenState", "7")


def check_touch(browser, server, args, work):
    # A phone held sideways, by touch alone: a new game from the title menu, the first mission
    # flown with the on-screen stick and fire button, and a touch the browser takes back.
    open_phone_at_title(browser, server, args, work)
    if browser.evaluate(TOUCH_CONTROLS) is not None:
        return "the flight controls are shown at the title"
    tap_new_easy_game(browser)
    if browser.evaluate(TOUCH_CONTROLS) is not None:
        return "the flight controls are shown on the planet screen"
    tap(browser, 390, 400)
    wait_state(browser, "flightStarted", "1")
    controls = browser.wait_for(TOUCH_CONTROLS, "the flight controls", 30)
    wanted = {"stick", "Fire", "F1", "F2", "F3", "Dock", "Pause", "Esc"}
    if set(controls) != wanted:
        return f"the flight controls are {sorted(controls)}, not {sorted(wanted)}"
    shot = browser.call("Page.captureScreenshot", {"format": "png"})
    with open(os.path.join(args.out, "touch-page.png"), "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    layout = browser.evaluate(PAGE_LAYOUT)
    for name, rect in controls.items():
        if overlap(rect, layout["canvas"]):
            return f"the control {name} {rect} covers the picture {layout['canvas']}"
        if rect["left"] < 0 or rect["top"] < 0 or rect["right"] > 844 or rect["bottom"] > 390:
            return f"the control {name} {rect} is off the page"
    stick = controls["stick"]
    centre = ((stick["left"] + stick["right"]) / 2, (stick["top"] + stick["bottom"]) / 2)
    fire = ((controls["Fire"]["left"] + controls["Fire"]["right"]) / 2,
            (controls["Fire"]["top"] + controls["Fire"]["bottom"]) / 2)
    start_x, most_players = int(game_state(browser, "playerX")), 0
    touch(browser, "touchStart", {1: centre})
    touch(browser, "touchMove", {1: (centre[0] - 60, centre[1])})
    touch(browser, "touchStart", {1: (centre[0] - 60, centre[1]), 2: fire})
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        x, players = int(game_state(browser, "playerX")), int(game_state(browser, "players"))
        most_players = max(most_players, players)
        if x < start_x - 40 and most_players > 2:
            break
        time.sleep(0.1)
    keys = game_state(browser, "keysDown")
    touch(browser, "touchEnd", {})
    if not (x < start_x - 40 and most_players > 2):
        return f"with the stick held left and Fire held the ship went from x {start_x} to {x}, " \
               f"with at most {most_players} objects of the player's (keys down: {keys})"
    wait_state(browser, "keysDown", "", 10)
    # A touch on the canvas the browser takes back (a gesture of its own) lets the button go.
    touch(browser, "touchStart", {1: canvas_point(browser, 320, 200)})
    wait_state(browser, "buttons", "1 0 0")
    touch(browser, "touchCancel", {})
    wait_state(browser, "buttons", "0 0 0", 10)
    style = browser.evaluate("getComputedStyle(document.getElementById('kestrel-canvas')).touchAction")
    if style != "none":
        return f"the canvas has touch-action {style}"
    print(f"touch: by touch alone a new game and the first mission; the flight controls ({len(controls)}) beside "
          f"the picture only in the flight; the stick and Fire moved the ship from x {start_x} to {x} with up to "
          f"{most_players} objects of the player's (its shots); fingers off, no key held; a cancelled touch let "
          f"the button go")
    return None


def check_touch_drag(browser, server, args, work):
    # In the level editor a finger drags a tile from the palette onto the map, as the mouse does.
    open_phone_at_title(browser, server, args, work)
    press(browser, "e", "KeyE", 69)
    wait_state(browser, "dialogs", "Ion Tempest LevelEditor")
    tap(browser, 180, 228)
    wait_state(browser, "editedLevel", "3")
    tap(browser, 300, 320)
    wait_state(browser, "screenState", "6")
    if browser.evaluate(TOUCH_CONTROLS) is not None:
        return "the flight controls are shown in the editor"
    touch(browser, "touchStart", {1: canvas_point(browser, 580, 370)})
    wait_state(browser, "currentTile", "5")
    for step in range(1, 11):
        touch(browser, "touchMove", {1: canvas_point(browser, 580 - 51 * step, 370 - 36 * step)})
        time.sleep(0.03)
    time.sleep(0.2)  # the finger rests on the map a moment
    touch(browser, "touchEnd", {})
    wait_state(browser, "editorCellsWritten", "1")
    wait_state(browser, "buttons", "0 0 0", 10)
    print("touch-drag: in the level editor a finger took tile 5 from the palette and dropped it on the map "
          "(one cell written), the button up again")
    return None


def check_touch_shop(browser, server, args, work):
    # In the shop a finger drags an item from the offer onto the ship's first slot: bought,
    # as with the mouse. A new "Easy" game has 2000; the armour (1000) is the sixth offer.
    open_phone_at_title(browser, server, args, work)
    tap_new_easy_game(browser)
    tap(browser, 550, 380)
    wait_state(browser, "screenState", "9")
    wait_state(browser, "shopOffer", "4 5 6 7 8 1 2 9")
    wait_state(browser, "money", "2000")
    start, end = (318, 275), (175, 181)
    touch(browser, "touchStart", {1: canvas_point(browser, *start)})
    time.sleep(0.1)  # the finger rests on the item a moment
    for step in range(1, 11):
        touch(browser, "touchMove", {1: canvas_point(browser, start[0] + (end[0] - start[0]) * step // 10,
                                                     start[1] + (end[1] - start[1]) * step // 10)})
        time.sleep(0.03)
    time.sleep(0.2)  # and on the slot
    touch(browser, "touchEnd", {})
    wait_state(browser, "equipment", "1 0 0 0 0 0 0 0")
    wait_state(browser, "money", "1000")
    wait_state(browser, "shopOffer", "4 5 6 7 8 0 2 9")
    wait_state(browser, "buttons", "0 0 0", 10)
    print("touch-shop: in the shop a finger dragged the armour from the offer onto the ship's first slot: "
          "bought for 1000, the button up again")
    return None


SCRIPTED_PAD = """(() => {
  const pad = { index: 0, id: 'scripted pad', connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.kestrelTestPad = pad;
  window.kestrelPadReads = 0;
  Object.defineProperty(Navigator.prototype, 'getGamepads', { configurable: true, value: function () {
    window.kestrelPadReads += 1;
    return [pad.connected ? pad : null, null, null, null];
  }});
})();"""


def mouse_click(browser, gx, gy):
    x, y = canvas_point(browser, gx, gy)
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        event = {"type": kind, "x": x, "y": y}
        if kind != "mouseMoved":
            event.update(button="left", buttons=1 if kind == "mousePressed" else 0, clickCount=1)
        browser.call("Input.dispatchMouseEvent", event)


def check_gamepad(browser, server, args, work):
    # A game pad as the Gamepad API gives it (navigator.getGamepads, scripted): in the first
    # mission its stick steers the ship and A fires, as a controller does on the desktop.
    browser.open_page()
    browser.call("Page.addScriptToEvaluateOnNewDocument", {"source": SCRIPTED_PAD})
    open_at_title(browser, server, args, work, same_tab=True)
    mouse_click(browser, 100, 330)
    wait_state(browser, "dialogs", "Start New Game")
    mouse_click(browser, 370, 310)
    wait_state(browser, "screenState", "7")
    mouse_click(browser, 390, 400)
    wait_state(browser, "flightStarted", "1")
    # Read once a frame: over two seconds, at the pace of the frames (60 a second here), not
    # in a loop of its own.
    reads, frames = browser.evaluate("new Promise(done => { const r = kestrelPadReads; let f = 0;"
                                     " const step = () => { if (++f === 120) done([kestrelPadReads - r, f]);"
                                     " else requestAnimationFrame(step); }; requestAnimationFrame(step); })")
    if not frames * 0.9 <= reads <= frames * 1.1:
        return f"the page read the pads {reads} times in {frames} frames"
    start_x, most_players = int(game_state(browser, "playerX")), 0
    browser.evaluate("kestrelTestPad.axes[0] = -1; kestrelTestPad.buttons[0].pressed = true;"
                     " kestrelTestPad.buttons[0].value = 1; true")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        x, players = int(game_state(browser, "playerX")), int(game_state(browser, "players"))
        most_players = max(most_players, players)
        if x < start_x - 40 and most_players > 2:
            break
        time.sleep(0.1)
    keys = game_state(browser, "keysDown")
    if not (x < start_x - 40 and most_players > 2):
        return f"with the stick left and A held the ship went from x {start_x} to {x}, with at most " \
               f"{most_players} objects of the player's (keys down: {keys})"
    # The pad unplugged while held: whatever it held goes up.
    browser.evaluate("kestrelTestPad.connected = false; true")
    wait_state(browser, "keysDown", "", 10)
    print(f"gamepad: read once a frame ({reads} reads in {frames} frames); its stick and A moved the ship from "
          f"x {start_x} to {x} with up to {most_players} objects of the player's (keys {keys}: left and D); "
          f"unplugged, no key held")
    return None


def check_touch_and_pad(browser, server, args, work):
    # A phone with a game pad: the on-screen Fire and the pad's A are the same button, held
    # while either holds it; a finger letting go does not end the pad's fire, nor the other way.
    open_phone_at_title(browser, server, args, work, before=SCRIPTED_PAD)
    tap_new_easy_game(browser)
    tap(browser, 390, 400)
    wait_state(browser, "flightStarted", "1")
    controls = browser.wait_for(TOUCH_CONTROLS, "the flight controls", 30)
    fire = ((controls["Fire"]["left"] + controls["Fire"]["right"]) / 2,
            (controls["Fire"]["top"] + controls["Fire"]["bottom"]) / 2)
    pad_a = "kestrelTestPad.buttons[0].pressed = %s; kestrelTestPad.buttons[0].value = %d; true"
    steps = [("the pad holds A", lambda: browser.evaluate(pad_a % ("true", 1)), "68"),
             ("a finger presses Fire", lambda: touch(browser, "touchStart", {1: fire}), "68"),
             ("the finger lets go", lambda: touch(browser, "touchEnd", {}), "68"),
             ("the pad lets go of A", lambda: browser.evaluate(pad_a % ("false", 0)), ""),
             ("a finger holds Fire", lambda: touch(browser, "touchStart", {1: fire}), "68"),
             ("the pad presses A", lambda: browser.evaluate(pad_a % ("true", 1)), "68"),
             ("the pad lets go of A", lambda: browser.evaluate(pad_a % ("false", 0)), "68"),
             ("the finger lets go", lambda: touch(browser, "touchEnd", {}), "")]
    for what, act, wanted in steps:
        act()
        time.sleep(0.3)  # some frames for it to reach the game
        keys = game_state(browser, "keysDown")
        if keys != wanted:
            return f"after {what} the keys down are {keys!r}, not {wanted!r}"
    print(f"touch-and-pad: Fire held by the pad, by a finger or both, the fire key (68) down until both had "
          f"let go ({len(steps)} steps)")
    return None


def check_loading(browser, server, args, work):
    # On a slow line (2 MB/s) the canvas shows the loading picture: the icon and a bar that fills.
    browser.open_page()
    browser.call("Network.enable")
    browser.call("Network.emulateNetworkConditions", {"offline": False, "latency": 20,
                                                      "downloadThroughput": 2_000_000, "uploadThroughput": -1})
    open_with_probe(browser, server, args, work, same_tab=True)
    seen, lit = set(), 0
    deadline = time.monotonic() + 120
    while not browser.evaluate("window.kestrelProbe && window.kestrelProbe.titleAt"):
        if time.monotonic() > deadline:
            return "the title never came"
        loaded, icon = browser.evaluate("""(() => { const c = document.getElementById('kestrel-canvas');
          if (!c) return [null, 0];
          const d = (%s)(256, 120, 128, 128); let lit = 0;
          for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 60) ++lit;
          return [c.dataset.kestrelLoaded || null, lit]; })()""" % SHOWN_PIXELS)
        if loaded is not None:
            seen.add(float(loaded))
            lit = max(lit, icon)
        time.sleep(0.05)
    browser.call("Network.emulateNetworkConditions", {"offline": False, "latency": 0, "downloadThroughput": -1,
                                                      "uploadThroughput": -1})
    between = sorted(x for x in seen if 0 < x < 1)
    if len(between) < 2 or lit < 500:
        return f"while loading the bar stood at {sorted(seen)} and the icon lit {lit} pixels"
    print(f"loading: on a 2 MB/s line the canvas showed the icon ({lit} pixels lit) and a bar at "
          f"{len(between)} steps between 0 and 1 ({between[0]:.2f} to {between[-1]:.2f}) before the title")
    return None


def check_offline(browser, server, args, work):
    # The page once with the network, then with its server gone (a train): the service worker's
    # cache plays it; then a new build on the same address replaces the cached files.
    served = os.path.join(work, "served")
    shutil.copytree(server.folder, served, symlinks=True)
    own = Server(served)
    try:
        browser.open_page()
        open_with_probe(browser, own, args, os.path.join(work, "first"), same_tab=True)
        browser.wait_for("window.kestrelProbe && window.kestrelProbe.titleAt", "the title", 120)
        manifest = browser.evaluate("fetch(document.querySelector('link[rel=manifest]').href).then(r => r.json())")
        if manifest.get("display") != "fullscreen" or "landscape" not in manifest.get("orientation", ""):
            return f"the manifest says display {manifest.get('display')}, orientation {manifest.get('orientation')}"
        for icon in manifest["icons"] + [{"src": "favicon.ico"}]:
            if not browser.evaluate(f"fetch('{icon['src']}').then(r => r.ok && r.headers.get('content-length') > 100)"):
                return f"the icon {icon['src']} is not there"
        files = browser.wait_for("""navigator.serviceWorker.ready.then(r => r.active && caches.keys()).then(names =>
          names && names.length === 1 ? caches.open(names[0]).then(c => c.keys()).then(k => [names[0], k.length]) : null)
          .then(x => x && x[1] >= 10 && x)""", "the service worker's cache", 120)
        music = browser.evaluate("caches.match('music/EnchGard.opus').then(r => !!r)")
        if not music:
            return "the title music is not in the cache"
    finally:
        own.close()
    # No network: the page again.
    open_with_probe(browser, own, args, os.path.join(work, "offline"), same_tab=True)
    shown = browser.wait_for("window.kestrelProbe && window.kestrelProbe.titleAt", "the title with no network", 120)
    # A new build at the same address: its files come in, the old build's cache goes.
    newer = os.path.join(work, "newer")
    shutil.copytree(served, newer, symlinks=True)
    for name in ("index.html", "kestrel-sw.js"):
        text = open(os.path.join(served, name)).read()
        os.remove(os.path.join(newer, name))
        text = text.replace("<title>Kestrel</title>", "<title>Kestrel</title><!-- the newer build -->") \
            .replace("const BUILD = '", "const BUILD = 'newer-")
        with open(os.path.join(newer, name), "w") as f:
            f.write(text)
    second = Server(newer, own.port)
    try:
        # The first visit finds the new worker; it fetches the new files and takes over.
        open_with_probe(browser, second, args, os.path.join(work, "newer-1"), same_tab=True)
        browser.wait_for("window.kestrelProbe && window.kestrelProbe.titleAt", "the title", 120)
        caches = browser.wait_for("caches.keys().then(k => k.length === 1 && k[0].startsWith('kestrel-newer-') && k)",
                                  "only the newer build's cache", 120)
        open_with_probe(browser, second, args, os.path.join(work, "newer-2"), same_tab=True)
        browser.wait_for("window.kestrelProbe && window.kestrelProbe.titleAt", "the title", 120)
        if not browser.evaluate("document.documentElement.outerHTML.includes('the newer build')"):
            return "after the newer build's worker took over, the page is still the old one"
    finally:
        second.close()
    print(f"offline: manifest (fullscreen, {manifest['orientation']}, {len(manifest['icons'])} icons) and favicon; "
          f"the service worker kept {files[1]} files ({files[0]}); with the server gone the title came "
          f"{shown:.0f} ms after opening; a new build on the same address took over ({caches[0]})")
    return None


def presents_per_second(browser, span):
    before, start = browser.evaluate("window.kestrelProbe.presents"), time.monotonic()
    time.sleep(span)  # frames counted over a stated span
    return (browser.evaluate("window.kestrelProbe.presents") - before) / (time.monotonic() - start)


def check_idle(browser, server, args, work):
    # Left alone at the title, the turning pointer is drawn at the game's pace (a tick a
    # little over its 40 ms step), not at the display's 60 frames a second.
    open_at_title(browser, server, args, os.path.join(work, "turning"))
    time.sleep(1.5)  # longer than the half second after which the game counts as left alone
    idle = presents_per_second(browser, 2.0)
    if not 10 <= idle <= 30:
        return f"the untouched title drew {idle:.1f} frames a second, not the game's pace (about 24)"
    # The real mouse moving over the picture: every display frame again.
    x, y = browser.evaluate("(() => { const r = document.getElementById('kestrel-canvas').getBoundingClientRect();"
                            " return [r.left, r.top]; })()")
    before, start = browser.evaluate("window.kestrelProbe.presents"), time.monotonic()
    for step in range(50):
        browser.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x + 200 + 4 * step, "y": y + 300})
        time.sleep(0.02)
    moving = (browser.evaluate("window.kestrelProbe.presents") - before) / (time.monotonic() - start)
    if moving < 1.5 * idle:
        return f"with the mouse moving the page drew {moving:.1f} frames a second, left alone {idle:.1f}"
    # A button held still (on the picture's empty top left) keeps the display's frames too.
    corner = {"x": x + 20, "y": y + 20, "button": "left", "clickCount": 1}
    browser.call("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": corner["x"], "y": corner["y"]})
    browser.call("Input.dispatchMouseEvent", {"type": "mousePressed", "buttons": 1, **corner})
    time.sleep(1.0)
    held = presents_per_second(browser, 1.5)
    browser.call("Input.dispatchMouseEvent", {"type": "mouseReleased", "buttons": 0, **corner})
    if held < 1.5 * idle:
        return f"with a mouse button held the page drew {held:.1f} frames a second, left alone {idle:.1f}"
    # The still pointer: an untouched title draws nothing at all.
    open_at_title(browser, server, args, os.path.join(work, "still"), pointer_style=1)
    time.sleep(1.5)
    still = presents_per_second(browser, 2.0)
    if still > 0.5:
        return f"the untouched title with the still pointer drew {still:.1f} frames a second"
    print(f"idle: the untouched title drew {idle:.1f} frames a second with the turning pointer, {moving:.1f} "
          f"with the mouse moving, {held:.1f} with a button held still, {still:.1f} with the still pointer")
    return None


def measure(browser, server, args, work):
    shown = open_at_title(browser, server, args, work, args.pointer_style)
    style = "the game's default (0)" if args.pointer_style is None else str(args.pointer_style)
    print(f"measure: pointer style (RotateMouse) {style}")
    print(f"measure: the title frame is on the canvas {shown:.0f} ms after the page was opened")
    # The page settles first: the service worker has kept the build's files, and the title
    # music is fetched and decoded meanwhile (its context waits for a click).
    browser.wait_for("document.readyState === 'complete' && (!navigator.serviceWorker ||"
                     " navigator.serviceWorker.getRegistration().then(r => !r || !!r.active))", "the service worker", 120)
    time.sleep(3)  # a span for the last of it to end
    browser.call("Performance.enable")
    pids = chromium_processes(browser.process.pid)
    before_cpu, before = process_cpu(pids), time.monotonic()
    before_task = metric(browser, "TaskDuration")
    time.sleep(10)  # a measurement over a stated span, not a wait for something
    elapsed = time.monotonic() - before
    cpu = process_cpu(pids) - before_cpu
    task = metric(browser, "TaskDuration") - before_task
    frames = browser.evaluate("window.kestrelProbe.presents")
    print(f"measure: at the title for {elapsed:.1f} s: all Chromium processes {100 * cpu / elapsed:.1f}% of one core, "
          f"the page's main thread busy {100 * task / elapsed:.1f}%; {frames} frames drawn since opening")
    return None


def metric(browser, name):
    for entry in browser.call("Performance.getMetrics")["metrics"]:
        if entry["name"] == name:
            return entry["value"]
    return 0.0


def chromium_processes(root):
    pids, frontier = {root}, [root]
    while frontier:
        parent = frontier.pop()
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    fields = open(f"/proc/{entry}/stat").read().rsplit(")", 1)[1].split()
                except OSError:
                    continue
                if int(fields[1]) == parent and int(entry) not in pids:
                    pids.add(int(entry))
                    frontier.append(int(entry))
    return pids


def process_cpu(pids):
    ticks = 0
    for pid in pids:
        try:
            fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
            ticks += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return ticks / os.sysconf("SC_CLK_TCK")


CHECKS = {"title": check_title, "title-canvas": functools.partial(check_title, road="canvas"), "flight": check_flight,
          "input": check_input, "message": check_message,
          "layout": check_layout, "refused": check_refused, "touch": check_touch,
          "touch-drag": check_touch_drag, "touch-shop": check_touch_shop, "gamepad": check_gamepad,
          "touch-and-pad": check_touch_and_pad,
          "loading": check_loading, "offline": check_offline, "idle": check_idle, "measure": measure}


def serve_page(page, work):
    """The folder the checks serve, below work: the page's files linked in, room for scripts."""
    served = os.path.join(work, "served")
    os.makedirs(served)
    for name in os.listdir(page):
        os.symlink(os.path.abspath(os.path.join(page, name)), os.path.join(served, name))
    return served


def run_check(name, work, check, flags=()):
    """Runs check(browser) in a browser with a fresh profile of its own; says what went wrong.

    Returns True when the check failed: its problem and the console's last lines are printed."""
    profile = os.path.join(work, f"profile-{name}")
    os.makedirs(profile)
    browser = Browser(profile, flags)
    try:
        problem = check(browser)
    except Exception as error:  # a timeout or a broken page: the check fails, saying why
        problem = f"{type(error).__name__}: {error}"
        if os.environ.get("KESTREL_CHECK_TRACE"):
            import traceback
            traceback.print_exc()
    if problem:
        print(f"{name}: FAILED: {problem}")
        for line in browser.console()[-30:]:
            print(f"  console: {line}")
    browser.close()
    return bool(problem)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", required=True, help="the page's folder (dist/web)")
    parser.add_argument("--linux", required=True, help="the Linux program, for the headless reference frame")
    parser.add_argument("--data", required=True, help="the Linux build's Data folder")
    parser.add_argument("--out", help="where the canvas pictures go (default: a temporary folder)")
    parser.add_argument("--pointer-style", type=int, help="measure: RotateMouse in Kestrel.cfg (0 rotating, 1 red, 2 black)")
    parser.add_argument("checks", nargs="*", default=["title", "title-canvas", "flight", "input", "message", "layout",
                                                           "refused", "touch", "touch-drag", "touch-shop", "gamepad",
                                                           "touch-and-pad", "loading",
                                                           "offline", "idle"])
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kestrel-page-")
    args.out = args.out or work
    os.makedirs(args.out, exist_ok=True)
    # The served folder: the page's files and the scripts, side by side.
    served = serve_page(args.page, work)
    with open(os.path.join(served, "title.kst"), "w") as f:
        f.write(f"tick {TITLE_TICKS}\nexpect screenState 2\nscreenshot title.png\n")
    shutil.copy(os.path.join(TESTS, "window", "fly_first_mission.kst"), served)
    server = Server(served)
    failures = 0
    try:
        for name in args.checks:
            if name not in CHECKS:
                sys.exit(f"unknown check {name}")
            os.makedirs(os.path.join(work, name))
            check = functools.partial(CHECKS[name], server=server, args=args, work=os.path.join(work, name))
            failures += run_check(name, work, check)
    finally:
        server.close()
        if not args.out.startswith(work):
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
