"""Runs every benchmark of a build and prints one table with each figure against its target."""
import csv
import io
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")

# Target per benchmark (seconds), by a word its name contains without regard to case; the first match
# counts, so longer words go first. Figures without one are shown.
TARGETS = [
    ("ShareCode", 100e-6), ("SetupPdf", 200e-3),
    ("recordVersionOnSave", 2e-3), ("historyWindow10000Versions", 0.1), ("libraryCounts10000Setups", 0.2),
    # tunewright-cli: validate 80,000 files a second; report and convert -o 10,000 a second into memory
    # and 5,000 to disk, at every batch size.
    ("cliValidate10000Files", 0.125), ("cliReport10000FilesIntoMemory", 1.0), ("cliReport10000Files", 2.0),
    ("cliConvertIntoMemory100000", 10.0), ("cliConvertIntoMemory10000", 1.0), ("cliConvertIntoMemory1000", 0.1),
    ("cliConvert10000Files", 2.0), ("refreshCompareAndMarks", 2e-3),
    ("TenThousand", 1.0), ("Sheet", 1e-3),
    ("decodeAndEncode", 10e-6), ("DataFiles", 2e-3), ("loadModData", 2e-3), ("engineCurve", 50e-6),
    ("redraw", 3e-3), ("ModChange", 5e-3), ("stepClickWithUndoStep", 1e-3), ("gear", 5e-3),
    ("step", 5e-3), ("open", 20e-3), ("save", 20e-3),
]

def target_for(name):
    for word, seconds in TARGETS:
        if word.lower() in name.lower():
            return seconds
    return None

def fmt(seconds):
    if seconds < 1e-3:
        return f"{seconds * 1e6:.2f} us"
    return f"{seconds * 1e3:.3f} ms"

rows = []
bench_dir = os.path.join(build, "bench")
for exe in sorted(os.listdir(bench_dir)):
    path = os.path.join(bench_dir, exe)
    if not exe.endswith("_bench") or not os.access(path, os.X_OK):
        continue
    out = subprocess.run([path, "-csv"], env=env, capture_output=True, text=True).stdout
    for rec in csv.reader(io.StringIO(out)):
        if len(rec) < 5 or rec[0] == "function":
            continue
        function, tag, metric, value, iterations = rec[:5]
        if metric == "BytesAllocated":
            mib = float(value) / 2**20
            name = f"{exe}: {function}"
            # Memory targets, by a word the function's name contains.
            target = 20.0 if "historyOf10000Steps" in function else None
            rows.append((name, f"{mib:.1f} MiB", "" if target is None else f"< {target:.0f} MiB",
                         "" if target is None else ("ok" if mib < target else "OVER")))
            continue
        if metric != "WalltimeMilliseconds":
            continue
        seconds = float(value) / 1000.0
        name = f"{exe}: {function}" + (f" [{tag}]" if tag else "")
        target = target_for(function + tag)
        verdict = "" if target is None else ("ok" if seconds <= target else "OVER")
        rows.append((name, fmt(seconds), "" if target is None else f"< {fmt(target)}", verdict))

# Start-up and memory: many runs of the probe, each from process start to its window on screen.
probe = os.path.join(build, "bench", "startup_probe")
program = tempfile.mkdtemp()
for f in os.listdir(os.path.join(build, "bin")):
    if f.endswith((".ini", ".kvdef")) and f != "Tunewright Program Settings.ini":
        shutil.copy(os.path.join(build, "bin", f), program)
demo = os.path.abspath("demo/Kvo")
with open(os.path.join(program, "Tunewright Program Settings.ini"), "w", newline="") as s:
    s.write(f'"{demo}"\r\n0\r\n0\r\n1\r\n5\r\n0\r\n0\r\n0\r\n"{demo}"\r\n')

def run(args, count=30):
    # From process start to the probe's "shown" line: the window on screen, teardown not counted.
    times = []
    for _ in range(count):
        start = time.perf_counter()
        child = subprocess.Popen([probe] + args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        line = child.stdout.readline()
        times.append(time.perf_counter() - start)
        child.wait()
        if line.strip() != b"shown":
            sys.exit(f"start-up probe {args} did not show its window")
    return statistics.median(times)

def peak_kib(args):
    # ru_maxrss of children is the largest of any child so far, so measure each in its own process.
    code = ("import resource,subprocess,sys;subprocess.run(sys.argv[1:],check=True,stdout=subprocess.DEVNULL);"
            "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    return int(subprocess.run([sys.executable, "-c", code, probe] + args, env=env,
                              capture_output=True, text=True, check=True).stdout)

empty = run(["empty"])
label = run(["label"])
full = run(["full", program])
rows.append(("start-up: empty QMainWindow", fmt(empty), "", ""))
rows.append(("start-up: QMainWindow with one label", fmt(label), "", ""))
rows.append(("start-up: Tunewright with all values", fmt(full), "", ""))
ratio = full / label
rows.append(("start-up ratio to the one-label window", f"{ratio:.2f} x", "<= 1.30 x", "ok" if ratio <= 1.3 else "OVER"))
empty_mem, full_mem = peak_kib(["empty"]), peak_kib(["full", program])
rows.append(("peak memory: empty QMainWindow", f"{empty_mem / 1024:.1f} MiB", "", ""))
rows.append(("peak memory: Tunewright", f"{full_mem / 1024:.1f} MiB", "", ""))
rows.append(("peak memory ratio", f"{full_mem / empty_mem:.2f} x", "", ""))
shutil.rmtree(program)

width = max(len(r[0]) for r in rows)
print(f"{'benchmark'.ljust(width)}  {'figure':>12}  {'target':>12}  verdict")
for name, figure, target, verdict in rows:
    print(f"{name.ljust(width)}  {figure:>12}  {target:>12}  {verdict}")
