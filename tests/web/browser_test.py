#!/usr/bin/python3
"""The browser game played in Debian's headless chromium, as a phone's player would: touch only.

    tests/web/browser_test.py [--build build-web] [--screens DIR] [--only NAME]

For each screen (a 2400 x 1080 phone at a device pixel ratio of 2.5, and 1280 x 720 at 1): a
fresh browser profile loads the page from a local server, taps through the consent panel and
the menu to a Death match, steers with the joystick and attacks with a second finger at the
same time for 30 s of game time, checks that frames advance and the user's combatant moved and
hit someone, walks into the bots until the battle ends on its result screen, reloads the page
and checks that the paid battle is still in the profile. What the game shows is read from its
status (window.arenaBrawl, the game's PageStatus), never from pixels. Prints one line per
check and the measurements (first menu frame, frame times, page memory); exits 1 on a failure,
77 when no chromium is installed (skipped).
"""

import argparse
import functools
import http.server
import math
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

SCREENS = [
    # name, CSS width, CSS height, device pixel ratio
    ("phone-2400x1080", 960, 432, 2.5),
    ("1280x720", 1280, 720, 1.0),
]
FIGHT_SECONDS = 30.0  # of game time, moving and attacking together
MM_PER_CSS_PIXEL = 25.4 / 160  # a phone's CSS pixel is one density-independent pixel


class Failure(Exception):
    pass


class CheckFailed(Failure):
    """A failed check, already printed."""


def check(condition, what):
    print(("  ok    " if condition else "  FAIL  ") + what, flush=True)
    if not condition:
        raise CheckFailed(what)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, browser):
        self.b = browser

    def status(self):
        try:
            return self.b.evaluate("window.arenaBrawl ? window.arenaBrawl.status() : null")
        except cdp.ProtocolError:
            return None  # the page is being (re)loaded

    def wait(self, what, predicate, timeout):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.status()
            if last is not None and predicate(last):
                return last
            time.sleep(0.1)
        problem = self.b.evaluate("document.getElementById('problem') && "
                                  "!document.getElementById('problem').hidden && "
                                  "document.getElementById('problem').innerText")
        raise Failure("waited %.0f s for %s; the page says %r; last status %s" %
                      (timeout, what, problem, str(last)[:600]))

    @staticmethod
    def button(status, name):
        for b in status["buttons"]:
            if b["path"].endswith(name) or ("/" + name + "/") in b["path"]:
                return b
        return None

    def tap(self, what, name, timeout=30):
        s = self.wait("the button " + name + " (" + what + ")",
                      lambda s: self.button(s, name) is not None, timeout)
        b = self.button(s, name)
        self.b.touch("touchStart", [(0, b["x"], b["y"])])
        self.b.touch("touchEnd", [(0, b["x"], b["y"])])
        return b


def steer(thumb, radius, status, step, mode):
    """Where the steering thumb goes: "chase" towards the nearest bot, "flee" away from it,
    "stand" at the stick's middle, "circle" round and round (also when no bot is left)."""
    u = status["user"] if status else None
    if mode == "stand":
        return thumb
    if mode != "circle" and u and u.get("nearest"):
        dx, dz = u["nearest"]["x"] - u["x"], u["nearest"]["z"] - u["z"]
        n = (math.hypot(dx, dz) or 1.0) * (-1 if mode == "flee" else 1)
        # The stick's right is the world's +x and its up the world's +z.
        return (thumb[0] + radius * dx / n, thumb[1] - radius * dz / n)
    angle = step * 0.35
    return (thumb[0] + radius * math.cos(angle), thumb[1] + radius * math.sin(angle))


def pick_level_up(page, status, steering=None):
    """Taps the first card when a level-up offer covers the controls (the steering finger,
    (id, x, y), still down); True if it did."""
    for b in status["buttons"]:
        if "/LevelUp/" in b["path"] and b["path"].endswith("Card1"):
            held = [steering] if steering else []
            page.b.touch("touchStart", held + [(3, b["x"], b["y"])])
            page.b.touch("touchEnd", [(3, b["x"], b["y"])])
            return True
    return False


def play(browser, base_url, screen, shots):
    name, width, height, ratio = screen
    page = Page(browser)
    b = browser
    b.page("Runtime.enable")
    b.page("Page.enable")
    b.page("Emulation.setDeviceMetricsOverride", width=width, height=height,
           deviceScaleFactor=ratio, mobile=True,
           screenOrientation={"type": "landscapePrimary", "angle": 90})
    b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    started = time.monotonic()
    # The page's ads end at once with their reward, so a revive costs the test no waiting.
    b.page("Page.navigate", url=base_url + "?ads=instant")
    s = page.wait("the first frame of the menu", lambda s: s["frames"] > 0 and
                  s["scene"] == "MenuScreen", 120)
    check(True, "the menu is drawn %.1f s after the page was asked for" %
          (time.monotonic() - started))
    drawable = b.evaluate("[document.getElementById('canvas').width, "
                          "document.getElementById('canvas').height]")
    check(abs(drawable[0] - width * ratio) <= 2 and abs(drawable[1] - height * ratio) <= 2,
          "the canvas draws at the device pixel ratio: %dx%d pixels for %dx%d CSS pixels" %
          (drawable[0], drawable[1], width, height))
    check(abs(s["screen"][0] - width) <= 1 and abs(s["screen"][1] - height) <= 1,
          "the interface is laid out in CSS pixels (%gx%g)" % tuple(s["screen"]))

    page.tap("the consent panel", "Accept", timeout=60)
    time.sleep(0.5)
    if shots:
        b.screenshot(os.path.join(shots, name + "-menu.png"))
    page.tap("the menu", "Play")
    page.tap("the mode panel", "DeathMatch")
    s = page.wait("the Death match", lambda s: s["scene"].startswith("Arena_") and
                  s["user"] is not None and s["user"]["alive"], 120)
    check(s["battles"] == 1, "the battle is counted in the profile (death_match_count 1)")
    attack = page.button(s, "Attack")
    check(attack is not None, "the attack button is under the right thumb")
    size_mm = min(attack["w"], attack["h"]) * MM_PER_CSS_PIXEL
    print("        attack button %.0fx%.0f CSS px, %.1f mm on a phone" %
          (attack["w"], attack["h"], size_mm))
    if ratio > 1:
        check(size_mm >= 9.0, "the attack button is at least 9 mm across")

    # The left thumb lands on the left of the screen, away from the stick's corner, and
    # steers towards the nearest bot (round a circle when none is near) while the right thumb
    # taps attack.
    start = s
    thumb = (width * 0.22, height * 0.55)
    radius = min(width, height) * 0.08
    at = thumb
    b.touch("touchStart", [(1, at[0], at[1])])
    frames0, time0 = s["frames"], s["time"]
    wall0 = time.monotonic()
    step = 0
    hits = False
    shot = False
    far = 0.0
    held = True  # the steering finger is down
    top_health = 1.0
    last_damage, last_hit = 0, time0
    revived = False
    fell_again = False  # fallen a second time: the battle is over before the time is up
    while True:
        step += 1
        u = s["user"]
        top_health = max(top_health, u["health"])
        if u["damage"] > last_damage:
            last_damage, last_hit = u["damage"], s["time"]
        near = u.get("nearest")
        reach = math.hypot(near["x"] - u["x"], near["z"] - u["z"]) if near else 99.0
        # After the nearest bot until a first blow lands (standing to strike once within
        # reach); then away from the bots when hurt and round and round while they come, the
        # nearest one sought again after a while without a blow.
        strike = "stand" if reach < 2.0 else "chase"
        if not hits:
            mode = "flee" if u["health"] < 0.3 * top_health else strike
        elif u["health"] < 0.5 * top_health:
            mode = "flee"
        elif s["time"] - last_hit > 8.0 and u["health"] >= 0.7 * top_health:
            mode = strike
        else:
            mode = "circle"
        at = steer(thumb, radius, s, step, mode)
        b.touch("touchMove", [(1, at[0], at[1])])
        # The right thumb taps attack while the left one holds the stick.
        b.touch("touchStart", [(1, at[0], at[1]), (2, attack["x"], attack["y"])])
        b.touch("touchEnd", [(2, attack["x"], attack["y"])])
        time.sleep(0.05)
        s = page.status()
        pick_level_up(page, s, (1, at[0], at[1]))
        u = s["user"]
        if u is None:
            break
        if not u["alive"]:
            # Fallen before the time is up: the revive offer's video (the page's ads end at
            # once) brings the user back, once per battle.
            b.touch("touchEnd", [(1, at[0], at[1])])
            held = False
            offer = page.wait("the revive offer or the result screen",
                              lambda s: page.button(s, "Revive") or s["result"], 30)
            if revived or offer["result"]:
                fell_again = True
                break
            page.tap("the revive offer", "Revive")
            s = page.wait("the user revived", lambda s: s["user"] and s["user"]["alive"], 30)
            revived = True
            print("        the user fell after %.1f s and was revived" % (s["time"] - time0))
            at = thumb
            b.touch("touchStart", [(1, at[0], at[1])])
            held = True
            continue
        far = max(far, math.hypot(u["x"] - start["user"]["x"], u["z"] - start["user"]["z"]))
        hits = hits or u["damage"] > 0
        if shots and not shot and s["time"] - time0 >= FIGHT_SECONDS / 2:
            b.screenshot(os.path.join(shots, name + "-battle.png"))
            shot = True
        if os.environ.get("AB_BROWSER_TEST_TRACE") and step % 10 == 0:
            n = u.get("nearest") or u
            print("        trace: t %.1f frames %d %s, state %s health %.0f damage %d, nearest "
                  "%.1f m" % (s["time"], s["frames"], mode, u.get("state"), u["health"],
                              u["damage"], math.hypot(n["x"] - u["x"], n["z"] - u["z"])))
        # 30 s of game time, longer (up to three times that) until a blow has landed: a slow
        # machine gives the fight fewer frames.
        if s["time"] - time0 >= FIGHT_SECONDS and (hits or s["time"] - time0 >= 3 * FIGHT_SECONDS):
            break
        if time.monotonic() - wall0 > 600:
            raise Failure("30 s of game time took more than 600 s of wall time")
    if held:
        b.touch("touchEnd", [(1, at[0], at[1])])
    wall = time.monotonic() - wall0
    frames = s["frames"] - frames0
    game = s["time"] - time0
    if fell_again:
        # The bots won the fight (the user fell again after the revive): a real outcome of a
        # battle, not a fault of the page. The touch play still has to have lasted a while.
        check(game >= FIGHT_SECONDS / 3, "moved and attacked for %.1f s of game time, until "
              "the user fell a second time" % game)
    else:
        check(game >= FIGHT_SECONDS - 0.5, "moved and attacked for %.1f s of game time" % game)
    check(frames > 30, "frames advance: %d frames in %.1f s of game time (%.1f s of wall "
          "time, %.1f ms per frame)" % (frames, game, wall, 1000 * wall / max(frames, 1)))
    check(far > 1.0, "the user's combatant moved %.1f m from where it started" % far)
    check(hits, "the user's combatant hit someone (%d damage dealt, %d kills)" %
          ((s["user"] or {}).get("damage", 0), (s["user"] or {}).get("kills", 0)))
    wasm = b.evaluate("Module.HEAPU8 ? Module.HEAPU8.length : 0")
    js = b.evaluate("performance.memory ? performance.memory.totalJSHeapSize : 0")
    print("        page memory: %.0f MB of WebAssembly memory, %.0f MB of JavaScript heap" %
          (wasm / 2**20, js / 2**20))

    # The battle ends on its result screen: the thumb walks the user into the nearest bots and
    # no longer defends it.
    deadline = time.monotonic() + 300
    step = 0
    at = thumb
    b.touch("touchStart", [(1, at[0], at[1])])
    while True:
        s = page.status()
        if s["result"]:
            break
        if page.button(s, "NoThanks"):
            page.tap("the revive offer", "NoThanks")
        pick_level_up(page, s, (1, at[0], at[1]))
        step += 1
        at = steer(thumb, radius, s, step, "chase")
        b.touch("touchMove", [(1, at[0], at[1])])
        time.sleep(0.2)
        if time.monotonic() > deadline:
            raise Failure("the battle did not end within 300 s; last status %s" % str(s)[:400])
    b.touch("touchEnd", [(1, at[0], at[1])])
    paid = page.wait("the result screen to pay", lambda s: s["result"], 30)
    time.sleep(2.0)  # the rank bar's animation; the payment is already stored
    paid = page.status()
    if shots:
        b.screenshot(os.path.join(shots, name + "-result.png"))
    check(paid["questDeathMatches"] == 1 and paid["questDamage"] > 0,
          "the result screen paid the battle into the profile (coins %d, rank %d, rank "
          "experience %d, the quests count the battle and %d damage)" %
          (paid["coins"], paid["rank"], paid["rankProgress"], paid["questDamage"]))
    deadline = time.monotonic() + 30
    while b.evaluate("window.arenaBrawl.storage().pending") and time.monotonic() < deadline:
        time.sleep(0.1)
    storage = b.evaluate("window.arenaBrawl.storage()")
    check(storage["state"] == "ok" and storage["syncs"] > 0,
          "the profile went to the browser's storage (%d saves)" % storage["syncs"])

    b.page("Page.reload")
    again = page.wait("the menu after reloading", lambda s: s["frames"] > 0 and
                      s["scene"] == "MenuScreen", 120)
    same = all(again[k] == paid[k] for k in ("battles", "coins", "rank", "rankProgress",
                                              "questDeathMatches", "questDamage"))
    check(same, "after a reload the profile still holds the paid battle (battles %d, coins %d, "
          "rank %d, experience %d)" % (again["battles"], again["coins"], again["rank"],
                                       again["rankProgress"]))
    import base64
    log = b.evaluate(STORED_FILE_SCRIPT % "/profile/arena-brawl/analytics.jsonl")
    log = base64.b64decode(log).decode("utf-8", "replace") if log else ""
    check('"player_battle_finish"' in log, "the analytics log in the browser's storage has the "
          "battle's finish (%d events)" % log.count("\n"))
    first = [l for l in b.console_lines() if "first menu frame" in l]
    if first:
        print("        " + first[-1])


# ---- what the page does with a browser or a profile it cannot use ----------------------------

def open_page(browser, url, before=None):
    """Loads the page at 1280 x 720 with touch, running `before` (JavaScript) in every new
    document first."""
    b = browser
    b.page("Runtime.enable")
    b.page("Page.enable")
    b.page("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1,
           mobile=True)
    b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    if before:
        b.page("Page.addScriptToEvaluateOnNewDocument", source=before)
    b.page("Page.navigate", url=url)


def page_text(browser, element, timeout=60):
    """The text of a page element once it is shown (None when it never is)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        text = browser.evaluate("(() => { const e = document.getElementById('%s'); "
                                "return e && !e.hidden ? e.innerText : null; })()" % element)
        if text:
            return text
        time.sleep(0.2)
    return None


def without_webgl2(browser, url):
    open_page(browser, url, "HTMLCanvasElement.prototype.getContext = "
                            "function () { return null; };")
    text = page_text(browser, "problem", 20) or ""
    check("WebGL2" in text, "a browser without WebGL2 gets a page that says so: %r" % text[:80])
    time.sleep(1)
    check(browser.evaluate("!window.Module && "
                           "!document.querySelector('body > script[src=\"index.js\"]')"),
          "and the game's script is never started")


def without_storage(browser, url):
    # A private window that refuses IndexedDB.
    open_page(browser, url + "?language=DE", "Object.defineProperty(window, 'indexedDB', "
                                             "{ get() { return undefined; } });")
    text = page_text(browser, "notice") or ""
    check("will not be kept" in text or "nicht behalten" in text,
          "storage that is refused gets a notice: %r" % text[:90])
    page = Page(browser)
    page.wait("the game", lambda s: s["frames"] > 0, 120)
    text = page_text(browser, "notice") or ""
    check("nicht behalten" in text, "in the player's language once the game runs: %r" %
          text[:90])
    page.tap("the consent panel", "Accept", timeout=60)
    page.tap("the menu", "Play")
    s = page.wait("the menu to play on", lambda s: page.button(s, "DeathMatch"), 30)
    check(s["scene"] == "MenuScreen", "and the game plays on")


# An Arena Brawl profile (SQLite, our application id) of a schema newer than this game knows,
# put where the page keeps the profile (emscripten's IDBFS: the database "/profile", its object
# store "FILE_DATA", one record per path).
NEWER_PROFILE_SCRIPT = """
(async () => {
  const bytes = Uint8Array.from(atob('%s'), (c) => c.charCodeAt(0));
  const db = await new Promise((ok, fail) => {
    const r = indexedDB.open('/profile', 21);
    r.onupgradeneeded = () => {
      const s = r.result.createObjectStore('FILE_DATA');
      s.createIndex('timestamp', 'timestamp', { unique: false });
    };
    r.onsuccess = () => ok(r.result);
    r.onerror = () => fail(r.error);
  });
  const tx = db.transaction('FILE_DATA', 'readwrite');
  const store = tx.objectStore('FILE_DATA');
  const now = new Date();
  store.put({ timestamp: now, mode: 16877 }, '/profile/arena-brawl');
  store.put({ timestamp: now, mode: 33188, contents: bytes },
            '/profile/arena-brawl/profile.sqlite');
  await new Promise((ok) => { tx.oncomplete = ok; });
  db.close();
  return bytes.length;
})()
"""

STORED_FILE_SCRIPT = """
(async () => {
  const db = await new Promise((ok, fail) => {
    const r = indexedDB.open('/profile');
    r.onsuccess = () => ok(r.result);
    r.onerror = () => fail(r.error);
  });
  const entry = await new Promise((ok) => {
    const g = db.transaction('FILE_DATA').objectStore('FILE_DATA')
      .get('%s');
    g.onsuccess = () => ok(g.result);
  });
  db.close();
  if (!entry) return null;
  let text = '';
  for (let i = 0; i < entry.contents.length; i += 8192)
    text += String.fromCharCode.apply(null, entry.contents.subarray(i, i + 8192));
  return btoa(text);
})()
"""


def newer_profile_bytes():
    import sqlite3
    import tempfile
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "profile.sqlite")
        con = sqlite3.connect(path)
        con.executescript("PRAGMA application_id = %d; PRAGMA user_version = 99;"
                          "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                          " int_value INTEGER, text_value TEXT) WITHOUT ROWID;"
                          "INSERT INTO kv VALUES ('coins', 1, 777, NULL);" % 0x41425257)
        con.close()
        with open(path, "rb") as f:
            return f.read()


def newer_profile(browser, url):
    import base64
    stored = base64.b64encode(newer_profile_bytes()).decode()
    open_page(browser, url + "page.css")  # same origin, no game running
    time.sleep(0.5)
    browser.evaluate(NEWER_PROFILE_SCRIPT % stored)
    browser.page("Page.navigate", url=url)
    text = page_text(browser, "problem") or ""
    check("newer version" in text, "a profile from a newer game version is refused: %r" %
          text[:120])
    time.sleep(1)
    check(browser.evaluate(STORED_FILE_SCRIPT % "/profile/arena-brawl/profile.sqlite") == stored,
          "and it is left as it was")


def offline_once_loaded(browser, url):
    page = Page(browser)
    open_page(browser, url)
    page.wait("the menu", lambda s: s["frames"] > 0, 120)
    kept = browser.evaluate("navigator.serviceWorker.ready.then(() => caches.keys()).then("
                            "(names) => Promise.all(names.map((n) => caches.open(n).then("
                            "(c) => c.keys())))).then((lists) => lists.flat().length)")
    check(kept >= 6, "the service worker keeps the build (%d files)" % kept)
    browser.page("Network.enable")
    browser.page("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    browser.page("Page.reload")
    s = page.wait("the menu without a network", lambda s: s["frames"] > 0, 120)
    check(s["scene"] == "MenuScreen", "the page plays without a network once loaded")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build-web"))
    parser.add_argument("--screens", help="write screenshots of each screen into DIR")
    parser.add_argument("--only", help="play only the screen of this name")
    args = parser.parse_args()
    chromium = cdp.find_chromium()
    if not chromium:
        print("browser test skipped: no chromium installed (apt-get install chromium)")
        return 77
    if not os.path.exists(os.path.join(args.build, "index.html")):
        print("browser test: no %s/index.html: build it with scripts/web.sh build" % args.build)
        return 1
    if args.screens:
        os.makedirs(args.screens, exist_ok=True)
    server = serve(args.build)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    failed = 0
    for screen in SCREENS:
        if args.only and screen[0] != args.only:
            continue
        print("browser test, %s (%dx%d CSS pixels at %g):" % screen, flush=True)
        log = os.path.join(args.screens or "/tmp", "chromium-%s.log" % screen[0]) \
            if args.screens else None
        try:
            with cdp.Browser(chromium, log) as browser:
                play(browser, url, screen, args.screens)
        except CheckFailed:
            failed += 1
        except (Failure, cdp.ProtocolError) as e:
            print("  FAIL  %s" % e, flush=True)
            failed += 1
    ran = sum(1 for sc in SCREENS if not args.only or sc[0] == args.only)
    cases = [("a browser without WebGL2", without_webgl2),
             ("storage refused (private browsing)", without_storage),
             ("a profile of a newer game version", newer_profile),
             ("offline once loaded", offline_once_loaded)]
    for title, case in cases:
        if args.only and args.only != case.__name__:
            continue
        ran += 1
        print("browser test, %s:" % title, flush=True)
        try:
            with cdp.Browser(chromium) as browser:
                case(browser, url)
        except CheckFailed:
            failed += 1
        except (Failure, cdp.ProtocolError) as e:
            print("  FAIL  %s" % e, flush=True)
            failed += 1
    server.shutdown()
    print("browser test: %d passed, %d failed" % (ran - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
