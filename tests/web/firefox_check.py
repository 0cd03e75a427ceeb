#!/usr/bin/env python3
"""firefox_check.py --page DIST --linux KESTREL --data DATA

The page's title check in a second browser, Debian's firefox-esr (headless): the title script
through the page, then the canvas's pixels, posted back by the page to the test's server, equal
the Linux program's headless frame at the same tick in every pixel. Skipped, with a notice, where
firefox-esr is not installed. Firefox has no DevTools pipe to drive it by, so the served copy of
the page carries a few lines that post the canvas once the game has ended.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_checks import (SHOWN_PIXELS, TITLE_TICKS, QuietHandler, Server, first_difference,  # noqa: E402
                         linux_title_frame, write_rgba_png)

# Posts the canvas's RGBA pixels to /canvas once the game has ended (or its status, if it failed).
POST_CANVAS = """<script>
  (function () {
    var timer = setInterval(function () {
      var status = document.body && document.body.dataset.kestrelExit;
      if (!status) return;
      clearInterval(timer);
      var canvas = document.getElementById('kestrel-canvas');
      var pixels = (SHOWN_PIXELS)(0, 0, canvas.width, canvas.height);
      fetch('canvas?status=' + encodeURIComponent(status) + '&width=' + canvas.width + '&height=' + canvas.height,
            { method: 'POST', body: pixels });
    }, 100);
  })();
</script>
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--linux", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", help="where the canvas picture goes (default: a temporary folder)")
    args = parser.parse_args()
    firefox = shutil.which(os.environ.get("KESTREL_FIREFOX", "firefox-esr"))
    if not firefox:
        print("firefox: skipped: firefox-esr is not installed (apt-get install firefox-esr runs this check)")
        return 0
    work = tempfile.mkdtemp(prefix="kestrel-firefox-")
    out = args.out or work
    os.makedirs(out, exist_ok=True)
    served = os.path.join(work, "served")
    os.makedirs(served)
    for name in os.listdir(args.page):
        if name not in ("index.html", "kestrel-sw.js"):
            os.symlink(os.path.abspath(os.path.join(args.page, name)), os.path.join(served, name))
    page = open(os.path.join(args.page, "index.html")).read()
    with open(os.path.join(served, "index.html"), "w") as f:
        f.write(page.replace("</body>", POST_CANVAS.replace("SHOWN_PIXELS", SHOWN_PIXELS) + "</body>"))
    with open(os.path.join(served, "title.kst"), "w") as f:
        f.write(f"tick {TITLE_TICKS}\nexpect screenState 2\n")

    posted = {}
    arrived = threading.Event()

    class Handler(QuietHandler):
        def do_POST(self):
            from urllib.parse import parse_qs, urlparse
            query = parse_qs(urlparse(self.path).query)
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            posted.update(status=query["status"][0], width=int(query["width"][0]),
                          height=int(query["height"][0]), pixels=body)
            self.send_response(204)
            self.end_headers()
            arrived.set()

    server = Server(served)
    server.httpd.RequestHandlerClass = lambda *a, **k: Handler(*a, directory=served, **k)
    profile = os.path.join(work, "profile")
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w") as f:
        for pref in ('"browser.shell.checkDefaultBrowser", false', '"datareporting.policy.dataSubmissionEnabled", false',
                     '"toolkit.telemetry.reportingpolicy.firstRun", false', '"browser.aboutwelcome.enabled", false',
                     '"media.autoplay.default", 0'):
            f.write(f"user_pref({pref});\n")
    log = open(os.path.join(work, "firefox.log"), "wb")
    browser = subprocess.Popen([firefox, "--headless", "--no-remote", "--profile", profile, "--window-size=1400,1100",
                                server.url("index.html?script=title.kst")], stdout=log, stderr=log,
                               stdin=subprocess.DEVNULL)
    problem = None
    try:
        if not arrived.wait(180):
            problem = "the page posted no canvas within 180 s"
        elif posted["status"] != "0":
            problem = f"the title script ended with {posted['status']}"
        else:
            width, height, canvas = posted["width"], posted["height"], posted["pixels"]
            write_rgba_png(os.path.join(out, "firefox-title-canvas.png"), width, height, canvas)
            lw, lh, linux = linux_title_frame(args.linux, args.data, work)
            if (width, height) != (lw, lh):
                problem = f"canvas {width} x {height}, Linux frame {lw} x {lh}"
            elif canvas != linux:
                problem = "the canvas differs from the Linux frame: " + first_difference(canvas, linux, width)
    finally:
        browser.terminate()
        try:
            browser.wait(timeout=20)
        except subprocess.TimeoutExpired:
            browser.kill()
            browser.wait()
        log.close()
        server.close()
    version = subprocess.run([firefox, "--version"], capture_output=True, text=True).stdout.strip()
    if problem:
        print(f"firefox: FAILED ({version}): {problem}")
        print(open(os.path.join(work, "firefox.log"), errors="replace").read()[-2000:])
        return 1
    print(f"firefox: {version} headless: the canvas after {TITLE_TICKS} ticks equals the Linux headless frame in "
          f"all {width * height} pixels")
    if not args.out:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
