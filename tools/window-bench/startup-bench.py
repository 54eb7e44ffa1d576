#!/usr/bin/env python3
"""Start-up time and idle memory of the game under Xvfb, beside any other card game installed.

Each run starts the program with fresh settings, data, cache and runtime folders and polls the
X server every 10 ms until the process has a viewable top-level window of at least 640 x 480
(the smallest Main window; the Intro window is smaller). The median of the runs is printed, and
for every other Qt or GTK card game found on the PATH or in /usr/games the same measure and the
ratio. After the runs the game is started once more, the first-run welcome is answered with Skip,
and its resident memory at the idle table is read from /proc.

Exit status: 0 when measured, 77 when there is no Xvfb (the test counts that as skipped), 1 on a
failure (the window never showed)."""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Card games of the desktops, by executable name (Qt and GTK ones).
PEERS = ["sol", "kpat", "lskat", "pysolfc", "gnome-mahjongg"]
# Debian installs the games outside the usual PATH.
GAME_PATH = os.pathsep.join([os.environ.get("PATH", ""), "/usr/games"])
POLL = 0.010
MIN_WIDTH, MIN_HEIGHT = 640, 480
SKIPPED = 77


def xdotool(display, *args):
    result = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return result.stdout.split()


def main_window(display, pid):
    """The first viewable, named window of the process at least the smallest Main window's size
    (the search by process also answers the root window, which has no name). One X client per
    poll: the search hands its windows straight to the geometry query."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                             ".", "getwindowgeometry", "--shell", "%@"],
                            env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    fields = {}
    for line in result.stdout.split():
        key, _, value = line.partition("=")
        fields[key] = value
        if key == "SCREEN":  # the last line of one window's block
            if int(fields.get("WIDTH", 0)) >= MIN_WIDTH and int(fields.get("HEIGHT", 0)) >= MIN_HEIGHT:
                return fields.get("WINDOW")
            fields = {}
    return None


def fresh_env(display, root):
    folders = {}
    for name in ("config", "data", "cache", "runtime"):
        folders[name] = os.path.join(root, name)
        os.makedirs(folders[name], mode=0o700)
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
               QUORVANE_CONFIG_DIR=folders["config"], QUORVANE_DATA_DIR=folders["data"],
               XDG_CONFIG_HOME=folders["config"], XDG_DATA_HOME=folders["data"],
               XDG_CACHE_HOME=folders["cache"], XDG_RUNTIME_DIR=folders["runtime"])
    env.pop("QT_QPA_PLATFORM", None)
    return env


def start(command, display, root):
    return subprocess.Popen(command, env=fresh_env(display, root), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def time_to_window(command, display, timeout):
    """Seconds from the start of the process to its first viewable main window."""
    with tempfile.TemporaryDirectory() as root:
        began = time.monotonic()
        process = start(command, display, root)
        try:
            tick = began
            while time.monotonic() - began < timeout:
                if main_window(display, process.pid):
                    return time.monotonic() - began
                # Polls start every 10 ms, or at once when the last one took longer.
                tick += POLL
                time.sleep(max(0.0, tick - time.monotonic()))
                if process.poll() is not None:
                    print(f"{command[0]} ended with status {process.returncode} before its window",
                          file=sys.stderr)
                    return None
            print(f"{command[0]}: no window within {timeout} s", file=sys.stderr)
            return None
        finally:
            process.kill()
            process.wait()


def median_of(command, display, runs, timeout):
    times = []
    for _ in range(runs):
        # A loaded X server now and then refuses a connection: such a start is tried once more.
        seconds = time_to_window(command, display, timeout)
        if seconds is None:
            seconds = time_to_window(command, display, timeout)
        if seconds is None:
            return None, []
        times.append(seconds)
    return statistics.median(times), times


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def idle_table_rss(command, display, timeout):
    """The game's resident memory at the idle table, after the first-run welcome's Skip."""
    with tempfile.TemporaryDirectory() as root:
        process = start(command, display, root)
        try:
            began = time.monotonic()
            welcome = []
            while not welcome and time.monotonic() - began < timeout:
                welcome = xdotool(display, "search", "--onlyvisible", "--name",
                                  "^Welcome To Quorvane")
                time.sleep(0.05)
            if not welcome:
                return None
            xdotool(display, "windowfocus", "--sync", welcome[0])
            xdotool(display, "key", "shift+Tab", "space")  # Skip is left of the default
            time.sleep(2.0)  # the table settles; nothing else runs at the idle table
            return resident_kib(process.pid)
        finally:
            process.kill()
            process.wait()


def free_display():
    for number in range(140, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(
                f"/tmp/.X{number}-lock"):
            return f":{number}"
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(here, "../../build-ci/src/ui/quorvane"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--display", help="an X server already running (else a new Xvfb)")
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("--no-memory", action="store_true", help="leave out the idle memory")
    args = parser.parse_args()

    if not shutil.which("xdotool"):
        print("skipped: xdotool is not installed")
        return SKIPPED
    server = None
    display = args.display
    if not display:
        if not shutil.which("Xvfb"):
            print("skipped: Xvfb is not installed")
            return SKIPPED
        display = free_display()
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten",
                                   "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
                break
            time.sleep(0.01)
    try:
        program = [os.path.abspath(args.program), "--seed", "3"]
        ours, times = median_of(program, display, args.runs, args.timeout)
        if ours is None:
            print("FAILED: the Main window did not show")
            return 1
        print(f"quorvane: start-up to the Main window {ours:.3f} s (median of {args.runs}: "
              + ", ".join(f"{t:.3f}" for t in times) + ")")
        peers = [name for name in PEERS if shutil.which(name, path=GAME_PATH)]
        if not peers:
            print("peers: skipped, no other Qt or GTK card game is installed ("
                  + ", ".join(PEERS) + " looked for)")
        for name in peers:
            theirs, their_times = median_of([shutil.which(name, path=GAME_PATH)], display,
                                            args.runs,
                                            args.timeout)
            if theirs is None:
                print(f"{name}: skipped, no window of {MIN_WIDTH} x {MIN_HEIGHT} showed")
                continue
            print(f"{name}: start-up to its window {theirs:.3f} s (median of {args.runs}: "
                  + ", ".join(f"{t:.3f}" for t in their_times) + f"); quorvane / {name} = "
                  f"{ours / theirs:.2f}")
        if not args.no_memory:
            rss = idle_table_rss(program, display, args.timeout)
            if rss is None:
                print("FAILED: the first-run welcome did not show")
                return 1
            print(f"quorvane: resident memory at the idle table {rss / 1024:.1f} MB")
        return 0
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    sys.exit(main())
