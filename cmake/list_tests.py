"""Writes the CTest entries of a GoogleTest program: list_tests.py PROGRAM OUTPUT.

A test's labels are the folders between tests/ and its file. One in a folder named "window" gets a display of its own.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path, PurePath

TIME_LIMIT_SECONDS = 300
UNDER_DISPLAY = ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1080x24"]


def list_tests(program):
    with tempfile.NamedTemporaryFile() as listing:
        subprocess.run([program, "--gtest_list_tests", f"--gtest_output=json:{listing.name}"],
                       check=True, stdout=subprocess.DEVNULL)
        for suite in json.loads(Path(listing.name).read_text())["testsuites"]:
            for test in suite["testsuite"]:
                yield f"{suite['name']}.{test['name']}", test["file"]


def entry(program, name, source):
    labels = PurePath(source.rpartition("tests/")[2]).parts[:-1]
    needs_display = "window" in labels
    command = (UNDER_DISPLAY if needs_display else []) + [program, f"--gtest_filter={name}"]
    # Two servers that start together can pick the same display number. Under the sanitizers, the leak checker
    # now and then crashes while it stops the threads of the display's drawing driver, after the test has passed;
    # tests with a display are checked for everything but leaks, which the others cover.
    display = " RESOURCE_LOCK display ENVIRONMENT ASAN_OPTIONS=detect_leaks=0" if needs_display else ""
    return (f"add_test([[{name}]] {' '.join(f'[[{word}]]' for word in command)})\n"
            f"set_tests_properties([[{name}]] PROPERTIES LABELS [[{';'.join(labels)}]]"
            f" TIMEOUT {TIME_LIMIT_SECONDS}{display})\n")


if __name__ == "__main__":
    program, output = sys.argv[1:]
    Path(output).write_text("".join(entry(program, *test) for test in list_tests(program)))
