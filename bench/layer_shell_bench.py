# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The launcher as a native layer surface under a headless sway (tests/e2e/layer_shell_session.py),
where the build has the layer-shell binding: start-up until its skin is on the screen beside a
minimal Qt window's, one slide out and in, and the wake-ups of a hidden launcher at rest.
Screenshots are what tells a surface is shown, so times are good to a screenshot (some 20 ms).
Usage: layer_shell_bench.py PROGRAM_FOLDER POLL_WINDOW; QUORVANTA_IDLE_SECONDS (default 30)."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from layer_shell_session import LayerShellSession  # noqa: E402
from program_case import instance_section, settings_text, write_skin  # noqa: E402
from x11_session import kill_programs_in, voluntary_switches, write_bitmap  # noqa: E402

RUNS = int(os.environ.get("QUORVANTA_STARTUP_RUNS", "11"))
IDLE_SECONDS = float(os.environ.get("QUORVANTA_IDLE_SECONDS", "30"))
COLOUR = (40, 170, 90)
W, H = 200, 100


def has_layer_shell(program):
    linked = subprocess.run(["ldd", program], capture_output=True, text=True).stdout
    return "LayerShellQt" in linked and shutil.which("sway") and shutil.which("wayvnc")


def folder_with(installed, **settings):
    base = tempfile.mkdtemp(prefix="quorvanta-bench-")
    folder = os.path.join(base, "program")
    shutil.copytree(installed, folder)
    write_bitmap(os.path.join(folder, "skins", "b.bmp"), W, H, COLOUR)
    write_skin(os.path.join(folder, "skins", "b.qs"), "b.bmp", W, H)
    with open(os.path.join(folder, "quorvanta.ini"), "w", newline="") as f:
        f.write(settings_text(instance_section(1, skin="b.qs", **settings)))
    return base, folder


def until(condition, timeout=10):
    """Seconds until condition holds, checked as fast as screenshots allow."""
    start = time.monotonic()
    while not condition():
        if time.monotonic() - start > timeout:
            raise RuntimeError("timed out")
    return time.monotonic() - start


def end(process, base, folder):
    kill_programs_in(folder)
    process.wait(5)
    shutil.rmtree(base, ignore_errors=True)


def main():
    installed, poll_window = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if not has_layer_shell(os.path.join(installed, "quorvanta")):
        print("layer surface: not measured (this build has no layer-shell binding, or sway and wayvnc are missing)")
        return
    session = LayerShellSession(1024, 768)
    try:
        session.pointer.move(512, 384)
        launcher, minimal = [], []
        for _ in range(RUNS):
            base, folder = folder_with(installed, dock=0, x=300, y=200)
            process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=session.env)
            launcher.append(until(lambda: session.find_colour(COLOUR) is not None) * 1000)
            end(process, base, folder)
            # The minimal window draws the platform's default background.
            before = session.screenshot()[2]
            process = subprocess.Popen([poll_window], env=session.env)
            minimal.append(until(lambda: session.screenshot()[2] != before) * 1000)
            process.kill()
            process.wait()
            until(lambda: session.screenshot()[2] == before)
        print(f"layer surface: start-up until the skin is on the screen: median {statistics.median(launcher):.0f} ms; "
              f"a minimal Qt window's under the same compositor: median {statistics.median(minimal):.0f} ms "
              f"({RUNS} runs each, to a screenshot)")

        base, folder = folder_with(installed, dock=1, x=1024 - W, y=300, edge=3)
        process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=session.env)
        hidden = (1024 - 6 + 1, 301, 1023, 300 + H - 2)
        shown = (1024 - W + 1, 301, 1022, 300 + H - 2)
        until(lambda: session.find_colour(COLOUR) == hidden)
        session.pointer.move(1022, 350)
        out = until(lambda: session.find_colour(COLOUR) == shown)
        session.pointer.move(512, 384)
        back = until(lambda: session.find_colour(COLOUR) == hidden)
        print(f"layer surface: slide out {out * 1000:.0f} ms from the pointer on the lip, back in {back * 1000:.0f} ms "
              "from the pointer leaving (the half-second delay included)")
        time.sleep(1)  # the slide's last frames
        before = voluntary_switches(process.pid)
        time.sleep(IDLE_SECONDS)
        wakes = voluntary_switches(process.pid) - before
        print(f"layer surface: {IDLE_SECONDS:.0f} s hidden with the pointer still: {wakes} wake-ups of the main thread")
        end(process, base, folder)
    finally:
        session.close()


if __name__ == "__main__":
    main()
