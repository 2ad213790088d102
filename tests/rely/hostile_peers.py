"""Servers that misbehave at each step from the title to the lobby, played from outside the game.

    hostile_peers.py CORVANE_DRIVE [CASE...]

Each case runs the real client (corvane-drive) against a manager, session and game server of this script's own,
which speak the wire as a stranger would, with their own framing and address cipher. At one step the server closes
at once, stays silent, drips or sends garbage, or names a game server whose connect never completes. The client must
end at a box whose button leads on, within the step's time limit, and no frame may take longer than 100 ms.
"""

import hashlib
import http.server
import json
import os
import random
import socket
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

SESSION_PORT = 27930
GAME_PORT = 27931
MANAGER_PORT = 27980
PASS_PHRASE = b"20481632"
MANAGER_FILE = b"Android,16,,True,Open,Now\n"

# How long the client may take to give up: a step's answer, a connect, and each of the manager file's five tries.
ANSWER_LIMIT = 15
CONNECT_LIMIT = 5
MANAGER_LIMIT = 5 * 15
SLACK = 4
LONGEST_FRAME_MS = 100
AT_ONCE = 4

# Commands, by the numbers on the wire.
CONNECT_ACK, LOGIN_REQ, LOGIN_ACK, SERVERLIST_REQ, SERVERLIST_ACK, SERVERIP_REQ, SERVERIP_ACK = 49, 50, 51, 52, 53, 54, 55
CONNECTIONACCEPT_ACK, CONNECTION_REQ, CONNECTION_ACK, SENDUSERDATA_REQ, SENDUSERDATA_ACK = 99, 100, 101, 102, 103
PLATFORM_LOGIN_REQ, PLATFORM_LOGIN_ACK = 30000, 30001

USN = 1001


def frame(command, body=b""):
    return struct.pack("<IH", len(body), command) + body


def rc4(key, data):
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]
    i = j = 0
    out = bytearray()
    for byte in data:
        i = (i + 1) % 256
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(out)


def hide_address(address):
    """The first character as it is, the rest but the terminating zero under RC4 keyed with the phrase's MD5."""
    plain = address.encode() + b"\0"
    return plain[:1] + rc4(hashlib.md5(PASS_PHRASE).digest(), plain[1:-1]) + b"\0"


def string(text):
    return text.encode() + b"\0"


# The road: what the client sends at each step (None for the server's greeting) and the well-behaved answer.
def server_list():
    entry = struct.pack("<BHHH", 0, 0, 0, 1000) + string("Hostile 1")
    return struct.pack("<IH", USN, 1) + entry


SESSION_STEPS = [
    ("greeting", None, lambda case: frame(CONNECT_ACK)),
    ("platform login", PLATFORM_LOGIN_REQ, lambda case: frame(PLATFORM_LOGIN_ACK, struct.pack("<ii", 1, USN))),
    ("login", LOGIN_REQ, lambda case: frame(LOGIN_ACK, struct.pack("<BH", 0, 1))),
    ("server list", SERVERLIST_REQ, lambda case: frame(SERVERLIST_ACK, server_list())),
    ("server address", SERVERIP_REQ, lambda case: frame(SERVERIP_ACK, hide_address(case.game_address))),
]
GAME_STEPS = [
    ("game greeting", None, lambda case: frame(CONNECTIONACCEPT_ACK)),
    ("connection", CONNECTION_REQ, lambda case: frame(CONNECTION_ACK, struct.pack("<BH", 0, 0))),
    ("user data", SENDUSERDATA_REQ, lambda case: frame(SENDUSERDATA_ACK, b"\x01")),
]
BEHAVIOURS = ["close", "silent", "drip", "garbage"]


class Addresses:
    """The loopback addresses of this process alone: as the project's own tests choose theirs, each process id
    owns four, so no other test that runs beside this one can listen on them. Cases borrow them in turn."""

    PER_PROCESS = 4

    def __init__(self):
        first = (127 << 24) + os.getpid() * self.PER_PROCESS
        self.free = [socket.inet_ntoa(struct.pack(">I", first + i)) for i in range(self.PER_PROCESS)]
        self.changed = threading.Condition()

    def take(self, count):
        with self.changed:
            self.changed.wait_for(lambda: len(self.free) >= count)
            taken, self.free = self.free[:count], self.free[count:]
            return taken

    def give_back(self, taken):
        with self.changed:
            self.free += taken
            self.changed.notify_all()


class ReusableServer(socketserver.ThreadingTCPServer):
    # An address goes from case to case, and the last case's connections may still wait out their close.
    allow_reuse_address = True
    daemon_threads = True


class Case:
    def __init__(self, number, server, step, behaviour):
        self.name = f"{server} {step}: {behaviour}"
        self.server, self.step, self.behaviour = server, step, behaviour
        # Set by run_case from the process's own addresses.
        self.address = self.game_address = None
        self.random = random.Random(number)
        self.misbehaved_at = None
        self.answered = set()
        self.sockets = []
        self.stop = threading.Event()

    def misbehave(self, connection):
        """Does the case's harm on the connection; True when the connection is finished with."""
        self.misbehaved_at = time.monotonic()
        if self.behaviour == "close":
            connection.close()
            return True
        if self.behaviour == "garbage":
            connection.sendall(bytes(self.random.randrange(256) for _ in range(512)))
            return False
        if self.behaviour == "drip":
            threading.Thread(target=self.drip, args=(connection,), daemon=True).start()
        return False

    def drip(self, connection):
        # A frame that announces a body and then brings it a byte a second.
        try:
            connection.sendall(struct.pack("<IH", 4000, LOGIN_ACK))
            while not self.stop.wait(1):
                connection.sendall(b"\x00")
        except OSError:
            pass


def read_frames(connection, buffer):
    """The client's frames that have arrived; None once it has closed."""
    try:
        data = connection.recv(65536)
    except socket.timeout:
        return []
    except OSError:
        return None
    if not data:
        return None
    buffer += data
    frames = []
    while len(buffer) >= 6:
        length, command = struct.unpack_from("<IH", buffer)
        if len(buffer) < 6 + length:
            break
        frames.append(command)
        del buffer[: 6 + length]
    return frames


def serve_road(case, listener, steps, is_theirs):
    """Plays one server of the road: well-behaved up to the case's step, hostile there."""
    listener.settimeout(0.2)
    while not case.stop.is_set():
        try:
            connection, _ = listener.accept()
        except socket.timeout:
            continue
        except OSError:
            return
        case.sockets.append(connection)
        connection.settimeout(0.2)
        buffer = bytearray()
        finished = False
        for step, request, answer in steps:
            hostile = is_theirs and step == case.step and case.misbehaved_at is None
            if request is not None:
                while not case.stop.is_set() and not finished:
                    frames = read_frames(connection, buffer)
                    if frames is None:
                        finished = True
                    elif request in frames:
                        break
            if finished or case.stop.is_set():
                break
            if hostile:
                finished = case.misbehave(connection)
                break
            connection.sendall(answer(case))
            case.answered.add(step)
        # Hold the connection, reading whatever comes, until the client or the case ends it.
        while not finished and not case.stop.is_set():
            if read_frames(connection, buffer) is None:
                break


def black_hole(address, port):
    """A listener whose queue is full, so that a further connect neither succeeds nor is refused."""
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((address, port))
    listener.listen(0)
    fillers = []
    for _ in range(3):
        filler = socket.socket()
        filler.setblocking(False)
        try:
            filler.connect((address, port))
        except BlockingIOError:
            pass
        fillers.append(filler)
    return [listener] + fillers


def manager_handler(case):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if case.server != "manager":
                self.send_response(200)
                self.send_header("Content-Length", str(len(MANAGER_FILE)))
                self.end_headers()
                self.wfile.write(MANAGER_FILE)
                return
            if case.misbehaved_at is None:
                case.misbehaved_at = time.monotonic()
            if case.behaviour == "close":
                self.close_connection = True
            elif case.behaviour == "garbage":
                self.wfile.write(bytes(case.random.randrange(256) for _ in range(512)))
                self.close_connection = True
            elif case.behaviour == "drip":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")
                while not case.stop.wait(1):
                    try:
                        self.wfile.write(b"A")
                        self.wfile.flush()
                    except OSError:
                        return
            else:
                case.stop.wait(MANAGER_LIMIT + 30)

        def log_message(self, *args):
            pass

    return Handler


class Client:
    """corvane-drive, one command a line and one JSON answer a line."""

    def __init__(self, program, case, folder):
        self.process = subprocess.Popen(
            [program, "--set", f"session_server={case.address}",
             "--set", f"manager_url=http://{case.address}:{MANAGER_PORT}/manager.txt",
             "--set", f"data_dir={folder}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def do(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        return json.loads(answer) if answer else {"ok": False, "error": "the client has ended"}

    def end(self):
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def shows_way_on(client):
    screens = client.do("dump")
    if not screens.get("ok") or screens["screens"][-1:] != ["TextUI"]:
        return False
    return any(widget["path"].endswith("okButton") and widget["enabled"] for widget in screens["widgets"])


def run_case(program, case, addresses):
    """Nothing when the case ends as it must; what went wrong otherwise."""
    taken = addresses.take(2 if case.behaviour == "never connects" else 1)
    case.address, case.game_address = taken[0], taken[-1]
    servers, roads = [], []
    try:
        http_server = ReusableServer((case.address, MANAGER_PORT), manager_handler(case))
        servers.append(http_server)
        threading.Thread(target=http_server.serve_forever, args=(0.2,), daemon=True).start()
        listeners = []
        for port, steps, server in ((SESSION_PORT, SESSION_STEPS, "session"), (GAME_PORT, GAME_STEPS, "game")):
            listener = socket.create_server((case.address, port))
            listeners.append(listener)
            road = threading.Thread(target=serve_road, args=(case, listener, steps, case.server == server),
                                    daemon=True)
            road.start()
            roads.append(road)
        holes = black_hole(case.game_address, GAME_PORT) if case.game_address != case.address else []
        with tempfile.TemporaryDirectory() as folder:
            client = Client(program, case, folder)
            try:
                return play(client, case)
            finally:
                client.end()
    except OSError as error:
        return f"could not set the servers up: {error}"
    finally:
        case.stop.set()
        # A listener closed while its thread waits in accept stays open until the wait ends, and would keep the
        # next case off the address.
        for road in roads:
            road.join()
        for server in servers:
            server.shutdown()
            server.server_close()
        for each in case.sockets + locals().get("listeners", []) + locals().get("holes", []):
            each.close()
        addresses.give_back(taken)


def play(client, case):
    for line in ("pref ServiceCheck TRUE", "pref AutoLogin 2"):
        client.do(line)
    # The frames of the start, which loads the title, are not the waiting's.
    if case.server == "manager":
        limit = MANAGER_LIMIT
        client.do("run 0.5")
        client.do("slowest")
    else:
        if not client.do("wait LoginUI 20")["ok"]:
            return "the login screen did not open"
        client.do("slowest")
        limit = ANSWER_LIMIT + (CONNECT_LIMIT if case.server == "game" else 0)
        if case.step != "greeting":
            deadline = time.monotonic() + 20
            while not client.do("tap startButton")["ok"]:
                if time.monotonic() > deadline:
                    return "the start button did not come"
                client.do("run 0.2")
    started = time.monotonic()
    waited = client.do(f"wait TextUI {limit + SLACK + 20}")
    took = time.monotonic() - (case.misbehaved_at or started)
    if not waited["ok"]:
        return f"no box after {took:.1f} s"
    # Else a fault before the step, such as a wrong cipher, would pass for the step's.
    if case.misbehaved_at is None and not (case.behaviour == "never connects" and "server address" in case.answered):
        return "the client ended before the step"
    if took > limit + SLACK:
        return f"the box came only after {took:.1f} s"
    if not shows_way_on(client):
        return "the box has no button to go on with"
    slowest = client.do("slowest").get("ms", 0)
    if slowest > LONGEST_FRAME_MS:
        return f"a frame took {slowest} ms"
    client.do("tap okButton")
    # The network box leads back to the title, and the box of a title that cannot start ends the game.
    if case.server != "manager" and not client.do("wait LoginUI 20")["ok"]:
        return "the box's button led nowhere"
    return None


def all_cases():
    cases = [("manager", "file", behaviour) for behaviour in BEHAVIOURS]
    for server, steps in (("session", SESSION_STEPS), ("game", GAME_STEPS)):
        cases += [(server, step, behaviour) for step, _, _ in steps for behaviour in BEHAVIOURS]
    cases.append(("game", "connect", "never connects"))
    return [Case(number, *case) for number, case in enumerate(cases)]


def main():
    program = sys.argv[1]
    chosen = sys.argv[2:]
    cases = [case for case in all_cases() if not chosen or any(word in case.name for word in chosen)]
    addresses = Addresses()
    failed = 0
    with ThreadPoolExecutor(AT_ONCE) as pool:
        for case, fault in zip(cases, pool.map(lambda case: run_case(program, case, addresses), cases)):
            print(f"{'FAILED' if fault else 'ok'}: {case.name}{': ' + fault if fault else ''}", flush=True)
            failed += fault is not None
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
