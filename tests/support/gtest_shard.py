#!/usr/bin/env python3
"""Runs one shard of a GoogleTest binary in one process and keeps each test's result.

CTest starts a test binary once per shard (not once per test): this script lists the binary's
tests, takes its shard's contiguous part of the list and runs those tests in one process. Each
test's output and its end line go to <results>/<test name>.log and .status, which the test's own
CTest entry (gtest_result.sh) reports, so every test keeps its own pass, fail or skip line in
CTest's output and count. A test that crashes the process or hangs is reported as failed with
its output, and the process is started again on the tests after it.
"""
import argparse
import os
import queue
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

RUN = re.compile(r"^\[ RUN      \] (\S+)")
# A failing parameterised or typed test's end line goes on after its name: "P/S.T/0, where
# GetParam() = 4 (0 ms)".
END = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)")


def list_tests(exe):
    # The listing on standard output only, as CTest's discovery reads it: a warning on standard
    # error is no suite.
    out = subprocess.run([exe, "--gtest_list_tests"], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=True, text=True, errors="replace").stdout
    names, suite = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            head = line.split("#")[0].strip()
            suite = head[:-1] if head.endswith(".") else None
            continue
        if suite is None:
            continue
        test = line.split("#")[0].strip()
        if suite.startswith("DISABLED_") or test.startswith("DISABLED_"):
            continue
        names.append(suite + "." + test)
    return names


def write_result(results, name, status, lines):
    base = os.path.join(results, name)
    os.makedirs(os.path.dirname(base), exist_ok=True)
    with open(base + ".log", "w", encoding="utf-8", errors="replace") as f:
        f.writelines(line if line.endswith("\n") else line + "\n" for line in lines)
    # The status last: the reader takes a status newer than the binary as this run's.
    with open(base + ".status", "w", encoding="utf-8") as f:
        f.write(status + "\n")


def run_round(exe, names, results, timeout, done):
    """One process on `names`; records every test it finishes in `done`. Returns its status."""
    # A long filter goes through a flag file: one argument may not exceed 128 kB.
    with tempfile.NamedTemporaryFile("w", suffix=".flags", delete=False) as flags:
        # '-' would start the filter's negative part: '?' matches it.
        flags.write("--gtest_filter=" + ":".join(n.replace("-", "?") for n in names) + "\n")
    proc = subprocess.Popen([exe, "--gtest_flagfile=" + flags.name, "--gtest_color=no"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            start_new_session=True)
    lines = queue.Queue()

    def pump():
        for raw in proc.stdout:
            lines.put(raw.decode("utf-8", errors="replace"))
        lines.put(None)

    threading.Thread(target=pump, daemon=True).start()
    current, buf, outside, started, hung = None, [], [], 0.0, False
    last, any_failed = None, False
    while True:
        try:
            line = lines.get(timeout=1)
        except queue.Empty:
            if current and time.monotonic() - started > timeout:
                hung = True
                os.killpg(proc.pid, signal.SIGKILL)
            continue
        if line is None:
            break
        sys.stdout.write(line)
        m = RUN.match(line)
        if m:
            current, buf, started = m.group(1), [line], time.monotonic()
            continue
        m = END.match(line)
        if m and current is not None and m.group(2) == current:
            buf.append(line)
            status = {"OK": "passed", "FAILED": "failed", "SKIPPED": "skipped"}[m.group(1)]
            write_result(results, current, status, buf)
            done.add(current)
            last, any_failed = current, any_failed or status == "failed"
            current = None
            continue
        (buf if current is not None else outside).append(line)
    code = proc.wait()
    os.unlink(flags.name)
    if current is not None:
        why = (f"the test did not end within {timeout} s and was stopped" if hung else
               f"the test process ended ({describe(code)}) during this test")
        buf.append(f"[  FAILED  ] {current}: {why}\n")
        sys.stdout.write(buf[-1])
        write_result(results, current, "failed", buf)
        done.add(current)
    elif code != 0 and not (code == 1 and any_failed) and last is not None:
        # The process failed after its last test ended (tearing down the application or a
        # static, a failing environment): the test before it carries the failure, as it would
        # have alone in its own process.
        with open(os.path.join(results, last + ".log"), encoding="utf-8", errors="replace") as f:
            kept = f.readlines()
        why = f"[  FAILED  ] {last}: the test process ended ({describe(code)}) after this test\n"
        sys.stdout.write(why)
        write_result(results, last, "failed", kept + outside + [why])
    return code, outside


def describe(code):
    return f"signal {-code}" if code < 0 else f"exit status {code}"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--shard", type=int, required=True, help="1..shards")
    ap.add_argument("--shards", type=int, required=True)
    ap.add_argument("--results", required=True)
    ap.add_argument("--timeout", type=int, default=300, help="seconds one test may take")
    a = ap.parse_args()
    names = list_tests(a.exe)
    mine = names[(a.shard - 1) * len(names) // a.shards:a.shard * len(names) // a.shards]
    for n in mine:
        for ext in (".status", ".log"):
            try:
                os.unlink(os.path.join(a.results, n + ext))
            except FileNotFoundError:
                pass
    done = set()
    remaining = list(mine)
    while remaining:
        before = len(done)
        code, outside = run_round(a.exe, remaining, a.results, a.timeout, done)
        remaining = [n for n in remaining if n not in done]
        if remaining and len(done) == before:
            # The process ends before it runs any of them (a failing global set-up, say).
            for n in remaining:
                write_result(a.results, n, "failed", outside + [
                    f"[  FAILED  ] {n}: the test process ended ({describe(code)}) before it\n"])
            break
    counts = {"passed": 0, "failed": 0, "skipped": 0}
    failed = []
    for n in mine:
        with open(os.path.join(a.results, n + ".status"), encoding="utf-8") as f:
            s = f.read().strip()
        counts[s] += 1
        if s == "failed":
            failed.append(n)
    print(f"shard {a.shard}/{a.shards} of {os.path.basename(a.exe)}: {len(mine)} tests, "
          f"{counts['passed']} passed, {counts['failed']} failed, {counts['skipped']} skipped")
    for n in failed:
        print(f"[  FAILED  ] {n}")
    # The shard itself passes: each test reports its own result, and a failed set-up would keep
    # CTest from reporting the tests at all.
    return 0


if __name__ == "__main__":
    sys.exit(main())
