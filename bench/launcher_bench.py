# SPDX-FileCopyrightText: 2026 The Quorvanta developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed launcher on a real X server (Xvfb + openbox): start-up, memory, the idle cost of
the edge watch beside a minimal Qt window that polls the pointer, slide durations, the time
from a hotspot click to the started program, and the memory that opening and closing the
preferences dialog from the popup menu leaves behind.

Usage: launcher_bench.py PROGRAM_FOLDER POLL_WINDOW   (make bench builds both and runs this)
QUORVANTA_IDLE_SECONDS sets each idle measurement (default 60), QUORVANTA_PREFERENCES_ROUNDS the
openings of the preferences dialog (default 300), QUORVANTA_STARTUP_RUNS the alternating starts
(default 151); QUORVANTA_STARTUP_ONLY=1 measures only those; QUORVANTA_ALPHA_RUNS the starts of the
alpha skin at scale 2 and the keyed sample in turn (default 31), QUORVANTA_ALPHA_ONLY=1 stops after them."""
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from program_case import Hotspot, instance_section, settings_text, write_skin  # noqa: E402
from x11_session import (XSession, kill_programs_in, voluntary_switches, wait_for, write_bitmap,  # noqa: E402
                         write_script)
from Xlib import X  # noqa: E402

RUNS = int(os.environ.get("QUORVANTA_STARTUP_RUNS", "151"))
def program_folder(installed, instances, dock=0, skin="sample.qs", left=None):
    base = tempfile.mkdtemp(prefix="quorvanta-bench-")
    folder = os.path.join(base, "program")
    shutil.copytree(installed, folder)
    write_settings(folder, instances, dock, skin, left)
    return base, folder


def write_settings(folder, instances, dock=0, skin="sample.qs", left=None):
    sections = [instance_section(n, skin=skin, dock=dock, x=100 * n if left is None else left)
                for n in range(1, instances + 1)]
    with open(os.path.join(folder, "quorvanta.ini"), "w", newline="") as f:
        f.write(settings_text(*sections))


def wait_maps(x, count, timeout=20):
    """Waits until count top-level windows have been mapped; returns the time of the last."""
    seen = 0
    deadline = time.monotonic() + timeout
    while seen < count:
        while x.pending_events():
            event = x.next_event()
            if event.type == X.MapNotify:
                seen += 1
                if seen == count:
                    return time.monotonic()
        left = deadline - time.monotonic()
        if left <= 0:
            raise RuntimeError("windows did not appear")
        select.select([x.fileno()], [], [], left)
    return time.monotonic()


def drain(x):
    x.sync()
    while x.pending_events():
        x.next_event()


def start_and_time(session, installed, instances, dock=0, skin="sample.qs", prepare=None, left=None):
    base, folder = program_folder(installed, instances, dock, skin, left)
    if prepare:
        prepare(folder)
    x = session.x
    drain(x)
    began = time.monotonic()
    process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=session.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_maps(x, instances)
    return (mapped - began) * 1000, process, base, folder


def minimal_window_start(session, poll_window):
    """Milliseconds from starting the minimal Qt window to its mapping."""
    drain(session.x)
    began = time.monotonic()
    process = subprocess.Popen([poll_window], env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_maps(session.x, 1)
    process.kill()
    process.wait(5)
    return (mapped - began) * 1000


def memory(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                values["rss"] = int(line.split()[1]) / 1024
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                values["pss"] = int(line.split()[1]) / 1024
    return values


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cost(pid):
    """CPU seconds, and voluntary context switches of the main thread and of all threads."""
    threads = sum(voluntary_switches(pid, task) for task in os.listdir(f"/proc/{pid}/task"))
    return cpu_seconds(pid), voluntary_switches(pid), threads


def pointer_mover(session, seconds):
    """One xdotool moving the pointer round a square in the middle of the screen, 100 times a
    second, as a mouse does: relative moves go through the X server's input devices, while an
    absolute mousemove warps the pointer, which no device reports."""
    session.window_under(400, 400)
    moves = []
    for step in range(int(seconds * 100)):
        dx, dy = ((8, 0), (0, 8), (-8, 0), (0, -8))[(step // 25) % 4]
        moves += ["mousemove_relative", "--", str(dx), str(dy), "sleep", "0.01"]
    return subprocess.Popen(["xdotool", *moves], env=session.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def idle_comparison(session, installed, poll_window, seconds):
    """A docked launcher hidden at the right edge and the polling window, measured side by side."""
    session.window_under(10, 10)
    ms, process, base, folder = start_and_time(session, installed, 1, dock=1)
    poller = subprocess.Popen([poll_window], env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)  # start-up and the first slide are over
        mem = memory(process.pid)
        print(f"steady memory after start-up: RSS {mem['rss']:.1f} MB, PSS {mem['pss']:.1f} MB")
        for label in ("pointer still", "pointer moving elsewhere"):
            mover = pointer_mover(session, seconds + 5) if label != "pointer still" else None
            if mover:
                time.sleep(0.5)
            before = {p.pid: idle_cost(p.pid) for p in (process, poller)}
            time.sleep(seconds)
            after = {p.pid: idle_cost(p.pid) for p in (process, poller)}
            if mover:
                mover.kill()
                mover.wait()
            for name, p in (("docked launcher", process), ("100 ms poll window", poller)):
                cpu = (after[p.pid][0] - before[p.pid][0]) * 1000
                main_thread = after[p.pid][1] - before[p.pid][1]
                threads = after[p.pid][2] - before[p.pid][2]
                print(f"{seconds:.0f} s, {label}: {name}: CPU {cpu:.0f} ms, voluntary context switches "
                      f"{main_thread} in the main thread ({main_thread * 60 / seconds:.0f} a minute), "
                      f"{threads} in all threads")
            session.window_under(10, 10)
            time.sleep(1.0)  # the launcher's watch comes to rest again
    finally:
        poller.kill()
        poller.wait()
    return process, base, folder


def finish(base, folder, process):
    kill_programs_in(folder)
    process.wait(5)
    shutil.rmtree(base, ignore_errors=True)


def session_width(session):
    return session.x.screen().width_in_pixels


def slide_duration(session, trigger, moves=None):
    """Milliseconds from the first to the last move of the window after trigger; the number of
    moves is appended to moves when given."""
    x = session.x
    drain(x)
    trigger()
    times = []
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline:
        if not x.pending_events():
            # a slide is over when no move has come for 150 ms (longer than a watch tick)
            if times and time.monotonic() - times[-1] > 0.15:
                break
            select.select([x.fileno()], [], [], 0.01)
            continue
        event = x.next_event()
        if event.type == X.ConfigureNotify:
            times.append(time.monotonic())
    if moves is not None:
        moves.append(len(times))
    return (times[-1] - times[0]) * 1000 if len(times) > 1 else 0.0


def wide_skin(folder):
    """A 200 x 100 skin, wide enough for a slide of several steps."""
    write_bitmap(os.path.join(folder, "skins", "wide.bmp"), 200, 100, (40, 160, 90))
    write_skin(os.path.join(folder, "skins", "wide.qs"), "wide.bmp", 200, 100)


def click_to_launch(session, installed):
    """Milliseconds from a left click on a docked launcher's hotspot to its script running."""
    stamp = {}

    def prepare(folder):
        script = os.path.join(folder, "stamp.sh")
        stamp["file"] = os.path.join(folder, "stamp")
        write_script(script, f"date +%s%N > '{stamp['file']}.tmp' && mv '{stamp['file']}.tmp' '{stamp['file']}'\n")
        write_skin(os.path.join(folder, "skins", "bench.qs"), "sample.bmp", 64, 232,
                   [Hotspot(0, 0, 64, 232, script)])

    # Shown at the right edge with the pointer on it, as after the user brought it out.
    left = session_width(session) - 64
    session.window_under(left + 30, 300)
    ms, process, base, folder = start_and_time(session, installed, 1, dock=1, skin="bench.qs", prepare=prepare,
                                               left=left)
    time.sleep(0.3)
    clicked = time.time_ns()
    session.run("xdotool", "click", "1")
    deadline = time.monotonic() + 5
    while not os.path.exists(stamp["file"]) and time.monotonic() < deadline:
        time.sleep(0.001)
    with open(stamp["file"]) as f:
        ran = int(f.read())
    finish(base, folder, process)
    return (ran - clicked) / 1e6


def preferences_growth(session, installed, rounds):
    """The launcher's RSS growth, in KB, over rounds of opening the preferences dialog from the
    popup menu (Setup.. > Preferences.., by keyboard) and closing it with its Close button."""
    session.window_under(634 + 32, 300)
    ms, process, base, folder = start_and_time(session, installed, 1, dock=0, left=634)

    def open_and_close():
        session.window_under(634 + 32, 300)
        session.run("xdotool", "click", "3")
        wait_for(lambda: session.popup_menus(process.pid), "the popup menu")
        session.key("Down", "Down", "Right", "Return")
        dialog = wait_for(lambda: session.visible_windows("^Quorvanta Preferences$"), "the dialog")[0]
        session.click(*session.design_point(dialog, 272 + 40, 40 + 12))  # Close
        wait_for(lambda: not session.visible_windows("^Quorvanta Preferences$"), "the dialog to hide")

    for _ in range(10):  # the dialog is built and every picture drawn once
        open_and_close()
    before = memory(process.pid)["rss"]
    for _ in range(rounds):
        open_and_close()
    grown = (memory(process.pid)["rss"] - before) * 1024
    finish(base, folder, process)
    return grown


def alpha_comparison(session, installed, rounds):
    """The glass skin (alpha, its @2x drawing) at scale 2 against the keyed sample at scale 1, both
    under a compositing manager, in turns: milliseconds from the start until the window is mapped
    and until its picture is on the screen, memory, and one slide out and in at the right edge."""
    compositor = subprocess.Popen(["xcompmgr"], env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    selection = session.x.intern_atom("_NET_WM_CM_S0")
    wait_for(lambda: session.x.get_selection_owner(selection) != 0, "the compositing manager")
    # skin, scale, a point of its picture (its own pixels) that is drawn opaque
    kinds = [("sample.qs", 1, (32, 20)), ("glass.qs", 2, (38, 66))]
    results = {skin: {"mapped": [], "drawn": [], "out": [], "in": []} for skin, _, _ in kinds}
    env = {1: session.env, 2: dict(session.env, QT_SCALE_FACTOR="2")}
    root = session.x.screen().root
    try:
        base, folder = program_folder(installed, 1)
        for round in range(rounds):
            for skin, scale, point in kinds if round % 2 else reversed(kinds):
                write_settings(folder, 1, skin=skin, left=100)
                at = ((100 + point[0]) * scale, (200 + point[1]) * scale)
                before = root.get_image(*at, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
                drain(session.x)
                began = time.monotonic()
                process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=env[scale],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                results[skin]["mapped"].append((wait_maps(session.x, 1) - began) * 1000)
                deadline = time.monotonic() + 5
                while root.get_image(*at, 1, 1, X.ZPixmap, 0xFFFFFFFF).data == before and time.monotonic() < deadline:
                    pass
                results[skin]["drawn"].append((time.monotonic() - began) * 1000)
                if round == 0:
                    results[skin]["pss"] = memory(process.pid)["pss"]
                kill_programs_in(folder)
                process.wait(5)
        shutil.rmtree(base, ignore_errors=True)

        for skin, scale, _ in kinds:
            session.window_under(10, 10)
            base, folder = program_folder(installed, 1, dock=1, skin=skin, left=session_width(session) // scale - 40)
            process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=env[scale],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_maps(session.x, 1)
            time.sleep(1.0)  # hidden, its watch at rest
            for _ in range(5):
                results[skin]["out"].append(
                    slide_duration(session, lambda: session.window_under(session_width(session) - 2, 250 * scale)))
                results[skin]["in"].append(slide_duration(session, lambda: session.window_under(10, 10)))
            finish(base, folder, process)
    finally:
        compositor.kill()
        compositor.wait()
    for skin, scale, _ in kinds:
        r = results[skin]
        print(f"{skin} at scale {scale} under xcompmgr: mapped median {statistics.median(r['mapped']):.1f} ms, "
              f"picture on screen median {statistics.median(r['drawn']):.1f} ms ({rounds} runs), "
              f"PSS {r['pss']:.1f} MB; slide out (a jump) median {statistics.median(r['out']):.1f} ms, "
              f"in median {statistics.median(r['in']):.1f} ms")
    sample, glass = results["sample.qs"], results["glass.qs"]
    print(f"alpha at scale 2 against the keyed sample at 1: mapped "
          f"{statistics.median(glass['mapped']) / statistics.median(sample['mapped']):.2f} times as long, "
          f"picture on screen {statistics.median(glass['drawn']) / statistics.median(sample['drawn']):.2f} times")


def main():
    installed = os.path.abspath(sys.argv[1])
    poll_window = os.path.abspath(sys.argv[2])
    idle_seconds = float(os.environ.get("QUORVANTA_IDLE_SECONDS", "60"))
    session = XSession()
    root = session.x.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    try:
        # Taken in turns with the minimal Qt window, so that both see the same machine, each first in
        # every other round: the clean-up after the launcher would otherwise fall on the other's start.
        # One program folder serves every round, as an installed program does: a fresh copy of it
        # would leave the disk writing it back during the next start.
        times, minimal = [], []
        base, folder = program_folder(installed, 1)
        os.sync()
        for round in range(RUNS):
            if round % 2:
                minimal.append(minimal_window_start(session, poll_window))
            write_settings(folder, 1)
            drain(session.x)
            began = time.monotonic()
            process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=session.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times.append((wait_maps(session.x, 1) - began) * 1000)
            kill_programs_in(folder)
            process.wait(5)
            if not round % 2:
                minimal.append(minimal_window_start(session, poll_window))
        shutil.rmtree(base, ignore_errors=True)
        # Each round's pair saw the same moment of the machine; their ratio is the steadier figure.
        ratios = [mine / theirs for mine, theirs in zip(times, minimal)]
        print(f"start-up until the shaped window is mapped: median {statistics.median(times):.1f} ms "
              f"(min {min(times):.1f}, max {max(times):.1f}, {RUNS} runs); a minimal Qt window in turn: "
              f"median {statistics.median(minimal):.1f} ms; "
              f"{statistics.median(times) / statistics.median(minimal):.2f} times as long "
              f"(median of each round's ratio {statistics.median(ratios):.2f})")
        if os.environ.get("QUORVANTA_STARTUP_ONLY") == "1":
            return
        alpha_comparison(session, installed, int(os.environ.get("QUORVANTA_ALPHA_RUNS", "31")))
        if os.environ.get("QUORVANTA_ALPHA_ONLY") == "1":
            return

        # Docked at the right edge with the pointer far away: the window hides, then the watch rests.
        process, base, folder = idle_comparison(session, installed, poll_window, idle_seconds)

        outs, ins = [], []
        for _ in range(5):
            outs.append(slide_duration(session, lambda: session.window_under(session_width(session) - 2, 250)))
            ins.append(slide_duration(session, lambda: session.window_under(10, 10)))
        print(f"one slide at default settings: out (a jump) median {statistics.median(outs):.1f} ms, "
              f"in (35-pixel steps) median {statistics.median(ins):.1f} ms")
        finish(base, folder, process)

        # Each step is held for a frame (16 ms): what a step costs beyond that is the slide's own.
        session.window_under(10, 10)
        ms, process, base, folder = start_and_time(session, installed, 1, dock=1, skin="wide.qs", prepare=wide_skin)
        time.sleep(1.0)
        ins, moves = [], []
        for _ in range(5):
            slide_duration(session, lambda: session.window_under(session_width(session) - 2, 250))
            ins.append(slide_duration(session, lambda: session.window_under(10, 10), moves))
        steps = statistics.median(moves) - 1
        print(f"one slide in of a 200-pixel skin: median {statistics.median(ins):.1f} ms over {steps:.0f} steps, "
              f"{statistics.median(ins) / steps:.1f} ms a step")
        finish(base, folder, process)

        launches = []
        for _ in range(5):
            launches.append(click_to_launch(session, installed))
        print(f"hotspot release to the started program running (docked: the slide comes first): "
              f"median {statistics.median(launches):.1f} ms")

        chain = []
        for _ in range(5):
            ms, process, base, folder = start_and_time(session, installed, 3)
            chain.append(ms)
            finish(base, folder, process)
        print(f"three-instance chain until the third window is mapped: median {statistics.median(chain):.1f} ms "
              f"(min {min(chain):.1f}, max {max(chain):.1f}, 5 runs)")

        rounds = int(os.environ.get("QUORVANTA_PREFERENCES_ROUNDS", "300"))
        grown = preferences_growth(session, installed, rounds)
        print(f"preferences opened from the popup menu and closed {rounds} times: RSS grew {grown:.0f} KB "
              f"({grown * 1024 / rounds:.0f} bytes a time)")
    finally:
        session.close()


if __name__ == "__main__":
    main()
