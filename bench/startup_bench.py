"""Start-up, memory and idle cost of the installed launcher on a real X server (Xvfb + openbox).

Usage: startup_bench.py PROGRAM_FOLDER   (make bench installs one and runs this)
QUORVANTA_IDLE_SECONDS sets the idle measurement (default 60)."""
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from x11_session import XSession, kill_programs_in  # noqa: E402
from Xlib import X  # noqa: E402

RUNS = 9
SETTINGS = ("[Quorvanta Options]\r\nlauncher_total_skins={total}\r\nlauncher_current_instance=1\r\n")
SECTION = ("[Skin {n}]\r\nskin_path=sample.qs\r\nskin_dock=0\r\nskin_x={x}\r\nskin_y=200\r\nskin_lip=6\r\n"
           "skin_tolerence_in=0\r\nskin_tolerence_out=20\r\nskin_anim_in=1\r\nskin_anim_out=0\r\n"
           "skin_anim_speed=35\r\nskin_anim_direction=1\r\nskin_delay=0.5\r\nskin_edge=3\r\n"
           "skin_always_visible=1\r\n")


def program_folder(installed, instances):
    base = tempfile.mkdtemp(prefix="quorvanta-bench-")
    folder = os.path.join(base, "program")
    shutil.copytree(installed, folder)
    with open(os.path.join(folder, "quorvanta.ini"), "w", newline="") as f:
        f.write(SETTINGS.format(total=instances))
        for n in range(1, instances + 1):
            f.write(SECTION.format(n=n, x=100 * n))
    return base, folder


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


def start_and_time(session, installed, instances):
    base, folder = program_folder(installed, instances)
    x = session.x
    drain(x)
    began = time.monotonic()
    process = subprocess.Popen([os.path.join(folder, "quorvanta")], env=session.env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_maps(x, instances)
    return (mapped - began) * 1000, process, base, folder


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


def finish(base, folder, process):
    kill_programs_in(folder)
    process.wait(5)
    shutil.rmtree(base, ignore_errors=True)


def main():
    installed = os.path.abspath(sys.argv[1])
    idle_seconds = float(os.environ.get("QUORVANTA_IDLE_SECONDS", "60"))
    session = XSession()
    root = session.x.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    try:
        times = []
        for _ in range(RUNS):
            ms, process, base, folder = start_and_time(session, installed, 1)
            times.append(ms)
            finish(base, folder, process)
        print(f"start-up until the shaped window is mapped: median {statistics.median(times):.1f} ms "
              f"(min {min(times):.1f}, max {max(times):.1f}, {RUNS} runs)")

        ms, process, base, folder = start_and_time(session, installed, 1)
        time.sleep(1.0)  # let start-up settle before measuring the steady state
        mem = memory(process.pid)
        print(f"steady memory after start-up: RSS {mem['rss']:.1f} MB, PSS {mem['pss']:.1f} MB")
        before = cpu_seconds(process.pid)
        time.sleep(idle_seconds)
        used = (cpu_seconds(process.pid) - before) * 1000
        print(f"CPU used while idle for {idle_seconds:.0f} s: {used:.0f} ms")
        finish(base, folder, process)

        chain = []
        for _ in range(5):
            ms, process, base, folder = start_and_time(session, installed, 3)
            chain.append(ms)
            finish(base, folder, process)
        print(f"three-instance chain until the third window is mapped: median {statistics.median(chain):.1f} ms "
              f"(min {min(chain):.1f}, max {max(chain):.1f}, 5 runs)")
    finally:
        session.close()


if __name__ == "__main__":
    main()
