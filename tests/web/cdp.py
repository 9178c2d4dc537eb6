"""A small client of Chromium's DevTools protocol: starts Debian's headless chromium on a fresh
profile folder and talks to one page over its websocket (python3-websocket)."""

import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    # WebGL2 on the CPU (SwiftShader), as on a machine without a GPU.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
    "--remote-debugging-port=0", "--remote-allow-origins=*",
]


class ProtocolError(RuntimeError):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    """One headless chromium with one page. Use as a context manager."""

    def __init__(self, chromium, log_path=None):
        self.profile = tempfile.mkdtemp(prefix="ab-chromium-")
        args = [chromium] + CHROMIUM_FLAGS + ["--user-data-dir=" + self.profile]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # chromium refuses to run as root with its sandbox
        self.log = open(log_path or os.devnull, "w")
        self.process = subprocess.Popen(args + ["about:blank"], stdout=self.log,
                                        stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise ProtocolError("chromium did not start (see its log)")
            time.sleep(0.1)
        time.sleep(0.1)
        with open(port_file) as f:
            port, path = f.read().split("\n")[:2]
        self.ws = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, path), timeout=60)
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            if getattr(self, "ws", None):
                self.ws.close()
        except Exception:
            pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, session=None, **params):
        """Sends one command (to the page's session when `session` is True) and waits for its
        answer; events that arrive meanwhile are kept in self.events."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        self.ws.send(json.dumps(message))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise ProtocolError("%s: %s" % (method, reply["error"].get("message")))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def page(self, method, **params):
        return self.call(method, session=True, **params)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (promises awaited)."""
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise ProtocolError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return result["result"].get("value")

    def console_lines(self):
        """The page's console messages so far, oldest first."""
        lines = []
        for e in self.events:
            if e.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", "")) for a in e["params"]["args"]))
        return lines

    def touch(self, kind, points):
        """A touch event, `points` each (id, x, y) in CSS pixels: touchStart with every finger
        down after it (the new ones go down), touchMove with the fingers that moved, touchEnd
        with the fingers that lift."""
        self.page("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"id": i, "x": x, "y": y, "radiusX": 8, "radiusY": 8, "force": 1}
                               for i, x, y in points])

    def screenshot(self, path):
        import base64
        data = self.page("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
