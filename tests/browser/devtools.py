"""Headless Chromium driven through the DevTools protocol: one browser, one
page session, every step under a deadline so that a hung browser fails the
check instead of hanging it.

Chromium is started on a fresh profile in a temporary folder with
--remote-debugging-port=0; it writes the port it chose to DevToolsActivePort
there. Leaving the `with` block kills the browser and removes the folder,
whether the checks passed or not.
"""

import base64
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

import websocket

# A guard against a hung browser, not a measure of speed: a page of 2,000
# areas loads in seconds, several times slower on a busy CI machine.
STEP_SECONDS = 120

CHROMIUM_FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--hide-scrollbars",
    # Nothing resolves: a page that reaches out fails at once, offline or not.
    "--host-resolver-rules=MAP * ~NOTFOUND",
    "--remote-debugging-port=0",
]


class BrowserError(Exception):
    """The browser did not start, answer or load in time."""


def _wait_for(what, ready, seconds=STEP_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = ready()
        if value:
            return value
        time.sleep(0.05)
    raise BrowserError(f"timed out after {seconds} s waiting for {what}")


class Chromium:
    """The browser process and its one page session."""

    def __init__(self, executable="chromium"):
        self.executable = executable
        self.profile = None
        self.process = None
        self.socket = None
        self.session = None
        self.events = []
        self.next_id = 0
        self.dialogs = 0

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="tarnwick-browser-")
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.socket is not None:
            self.socket.close()
        if self.process is not None and self.process.poll() is None:
            # Chromium forks helpers into its own process group.
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(timeout=STEP_SECONDS)
        shutil.rmtree(self.profile, ignore_errors=True)
        return False

    def _start(self):
        try:
            self.process = subprocess.Popen(
                [self.executable, *CHROMIUM_FLAGS, f"--user-data-dir={self.profile}", "about:blank"],
                stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
                start_new_session=True,
            )
        except FileNotFoundError as error:
            raise BrowserError(f"cannot run {self.executable}: {error}") from None
        active_port = os.path.join(self.profile, "DevToolsActivePort")
        lines = _wait_for("DevToolsActivePort", lambda: self._read_lines(active_port))
        self.socket = websocket.create_connection(
            f"ws://127.0.0.1:{lines[0]}{lines[1]}", timeout=STEP_SECONDS, suppress_origin=True
        )
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call(
            "Target.attachToTarget", {"targetId": page["targetId"], "flatten": True}, session=False
        )["sessionId"]

    def _read_lines(self, path):
        if self.process.poll() is not None:
            raise BrowserError(f"{self.executable} ended with status {self.process.returncode}")
        try:
            with open(path, encoding="ascii") as file:
                lines = file.read().split("\n")
        except FileNotFoundError:
            return None
        return lines if len(lines) >= 2 and lines[1] else None

    def call(self, method, params=None, session=True):
        """Sends one command and returns its result; events that arrive
        meanwhile are kept in self.events."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        reply = self._receive_until(lambda m: m.get("id") == self.next_id, method)
        if "error" in reply:
            raise BrowserError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def wait_for_event(self, method):
        seen = next((e for e in self.events if e["method"] == method), None)
        return seen or self._receive_until(lambda m: m.get("method") == method, method)

    def _receive_until(self, wanted, what):
        deadline = time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline:
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                break
            if "method" in message:
                self.events.append(message)
            if message.get("method") == "Page.javascriptDialogOpening":
                self._dismiss_dialog()
            if wanted(message):
                return message
        raise BrowserError(f"timed out after {STEP_SECONDS} s waiting for {what}")

    def _dismiss_dialog(self):
        # An open alert() stops the page until it is answered. The answer's
        # reply is not awaited: its id is out of the range call() waits for.
        self.dialogs += 1
        self.socket.send(
            json.dumps(
                {
                    "id": 1_000_000 + self.dialogs,
                    "method": "Page.handleJavaScriptDialog",
                    "params": {"accept": False},
                    "sessionId": self.session,
                }
            )
        )

    def evaluate(self, expression):
        """The value of a JavaScript expression, awaited if it is a promise."""
        result = self.call(
            "Runtime.evaluate",
            {"expression": expression, "returnByValue": True, "awaitPromise": True},
        )
        if "exceptionDetails" in result:
            raise BrowserError(f"probe failed: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def screenshot(self):
        """The viewport as PNG bytes."""
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        return base64.b64decode(data)
