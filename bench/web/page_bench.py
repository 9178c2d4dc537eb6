#!/usr/bin/python3
"""The browser page's speed and memory in Debian's headless chromium on its software renderer
(SwiftShader), as a benchmark: not a test, it fails nothing.

    bench/web/page_bench.py [--build build-web] [--size 1280x720] [--ratio 1] [--seconds 10]

Prints, with the machine's load average:
  first_menu_frame_s  from asking for the page to its first drawn menu frame (target 3 s)
  battle_frame_ms     mean wall time of a frame of a 16-combatant Death match, measured over
                      --seconds after a few seconds of warming up (target 16.7 ms)
  page_memory_mb      the page's WebAssembly memory and JavaScript heap in the battle
                      (target under 256 MB)
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
import browser_test  # noqa: E402
import cdp  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "..", "build-web"))
    parser.add_argument("--size", default="1280x720", help="CSS pixels, WxH")
    parser.add_argument("--ratio", type=float, default=1.0, help="device pixel ratio")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--render-scale", help="the 3D scene's fixed scale (default: the "
                        "game's own dynamic scale)")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    chromium = cdp.find_chromium()
    if not chromium:
        print("no chromium installed (apt-get install chromium)")
        return 1
    server = browser_test.serve(args.build)
    url = "http://127.0.0.1:%d/?ads=instant&seed=1" % server.server_address[1]
    if args.render_scale:
        url += "&render-scale=" + args.render_scale
    with cdp.Browser(chromium) as b:
        page = browser_test.Page(b)
        b.page("Runtime.enable")
        b.page("Page.enable")
        b.page("Emulation.setDeviceMetricsOverride", width=width, height=height,
               deviceScaleFactor=args.ratio, mobile=True)
        b.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        asked = time.monotonic()
        b.page("Page.navigate", url=url)
        while True:
            s = page.status()
            if s and s["frames"] > 0:
                break
            if time.monotonic() - asked > 120:
                print("the menu never showed")
                return 1
            time.sleep(0.02)
        first = time.monotonic() - asked
        page.tap("the consent panel", "Accept", timeout=60)
        page.tap("the menu", "Play")
        page.tap("the mode panel", "DeathMatch")
        page.wait("the Death match", lambda s: s["user"] is not None, 120)
        time.sleep(3.0)  # shaders compiled, every combatant in
        s0, t0 = page.status(), time.monotonic()
        time.sleep(args.seconds)
        s1, t1 = page.status(), time.monotonic()
        frames = max(s1["frames"] - s0["frames"], 1)
        wasm = b.evaluate("Module.HEAPU8 ? Module.HEAPU8.length : 0")
        js = b.evaluate("performance.memory ? performance.memory.totalJSHeapSize : 0")
        renderer = [l for l in b.console_lines() if "render:" in l]
    server.shutdown()
    with open("/proc/loadavg") as f:
        load = f.read().split()[:3]
    print("page %dx%d CSS px at %g, machine load %s (%d cores)" %
          (width, height, args.ratio, " ".join(load), os.cpu_count()))
    if renderer:
        print(renderer[-1].split("] ", 2)[-1])
    print("first_menu_frame_s %.2f" % first)
    print("battle_frame_ms %.1f (%d frames in %.1f s, the scene at %.2f of the canvas)" %
          (1000 * (t1 - t0) / frames, frames, t1 - t0, s1.get("renderScale", 1.0)))
    print("page_memory_mb %.0f (WebAssembly %.0f, JavaScript %.0f)" %
          ((wasm + js) / 2**20, wasm / 2**20, js / 2**20))
    return 0


if __name__ == "__main__":
    sys.exit(main())
