#!/usr/bin/env python3
"""A loopback web server for the calendar fetchers' tests, around one test command.

    calendar-server.py -- COMMAND ARGS...

Makes a test CA, a certificate it signs and a self-signed one in a folder of its own, listens on
127.0.0.1 at ports the system picks (plain, https under the CA, https self-signed, and one
port bound but never listening, so that connecting to it is refused), prints them, runs
COMMAND with them (and the CA, as PEM text and as a file) in ZORVEL_TEST_* variables and ends
with its status. Whatever happens it
stops after LIFETIME seconds: a hung client never leaves a server behind.
"""
import http.server
import os
import ssl
import socket
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

LIFETIME = 240
ETAG = '"v1-4f2a"'
LAST_MODIFIED = "Fri, 01 Jan 2027 09:00:00 GMT"
CALENDAR = (b"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Fetch//RU\r\n"
            b"BEGIN:VEVENT\r\nUID:1@test\r\nDTSTART;VALUE=DATE:20270101\r\n"
            b"DTEND;VALUE=DATE:20270109\r\nSUMMARY:New Year\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
MIB = 1024 * 1024


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(folder):
    def path(name):
        return os.path.join(folder, name)
    subj = ["-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:127.0.0.1"]
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-keyout", path("ca.key"),
            "-out", path("ca.pem"), "-subj", "/CN=Zorvel test CA",
            "-addext", "basicConstraints=critical,CA:TRUE")  # wine 8 misreads a key usage here
    openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", path("server.key"), "-out", path("server.csr"),
            "-subj", "/CN=127.0.0.1")
    with open(path("server.ext"), "w") as ext:
        # Wine 8 matches a host only against DNS names; the address as a name serves it too.
        ext.write("subjectAltName=IP:127.0.0.1,DNS:127.0.0.1\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
    openssl("x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
            "-CAcreateserial", "-days", "2", "-extfile", path("server.ext"), "-out", path("server.pem"))
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-keyout", path("self.key"),
            "-out", path("self.pem"), *subj)
    return path("ca.pem")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        sys.stderr.write("calendar-server: " + (format % args) + "\n")

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def calendar(self):
        # The conditional rules of RFC 9110: If-None-Match wins over If-Modified-Since.
        none_match = self.headers.get("If-None-Match")
        modified_since = self.headers.get("If-Modified-Since")
        unchanged = none_match == ETAG if none_match is not None else modified_since == LAST_MODIFIED
        validators = [("ETag", ETAG), ("Last-Modified", LAST_MODIFIED)]
        if unchanged:
            self.reply(304, headers=validators)
        else:
            self.reply(200, CALENDAR, validators + [("Content-Type", "text/calendar")])

    def stream(self, piece, pause, limit):
        # No length: the body ends when the connection does, which here is never.
        self.send_response(200)
        self.send_header("Content-Type", "text/calendar")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        sent, start = 0, time.monotonic()
        try:
            while sent < limit and time.monotonic() - start < 60:
                self.wfile.write(piece)
                self.wfile.flush()
                sent += len(piece)
                time.sleep(pause)
        except OSError:
            pass

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        parts = url.path.strip("/").split("/")
        if url.path == "/calendar.ics":
            self.calendar()
        elif parts[0] == "status":
            self.reply(int(parts[1]), b"no")
        elif parts[0] == "redirect":
            self.reply(302, headers=[("Location", query["to"][0])])
        elif parts[0] == "hops":
            left = int(parts[1])
            self.reply(302, headers=[("Location", "/hops/%d" % (left - 1))]) if left > 0 else self.calendar()
        elif parts[0] == "slow-headers":
            time.sleep(20)
            self.calendar()
        elif parts[0] == "sized":
            self.reply(200, b"x" * int(parts[1]))
        elif parts[0] == "endless":
            self.stream(b"x" * 65536, 0, 1 << 40)
        elif parts[0] == "trickle":
            self.stream(b"x", 0.5, 1 << 40)
        else:
            self.reply(404, b"no such page")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that hangs up on a body it refused is what several tests do.
        if not isinstance(sys.exc_info()[1], (ConnectionError, ssl.SSLError)):
            super().handle_error(request, client_address)


def serve(context=None):
    server = Server(("127.0.0.1", 0), Handler)
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def tls(folder, name):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key"))
    return context


def main():
    command = sys.argv[sys.argv.index("--") + 1:]
    watchdog = threading.Timer(LIFETIME + 5, lambda: os._exit(3))
    watchdog.daemon = True
    watchdog.start()
    folder = tempfile.mkdtemp(prefix="zorvel-fetch-")
    ca = make_certificates(folder)
    refused = socket.socket()
    refused.bind(("127.0.0.1", 0))
    ports = {"HTTP": serve(), "HTTPS": serve(tls(folder, "server")), "UNTRUSTED": serve(tls(folder, "self")),
             "REFUSED": refused.getsockname()[1]}
    print(" ".join("%s=%d" % item for item in ports.items()), "ca=" + ca, flush=True)
    env = dict(os.environ, ZORVEL_TEST_CA=ca, **{"ZORVEL_TEST_%s_PORT" % k: str(v) for k, v in ports.items()})
    with open(ca) as pem:
        env["ZORVEL_TEST_CA_PEM"] = pem.read()
    try:
        status = subprocess.run(command, env=env, timeout=LIFETIME).returncode
    except subprocess.TimeoutExpired:
        status = 124
    shutil.rmtree(folder, ignore_errors=True)
    sys.stdout.flush()
    os._exit(status)


if __name__ == "__main__":
    main()
