#!/usr/bin/env python3
"""Cross-promotion server for development and tests (not part of the game).

Serves, on a loopback port only:
  POST /api/getAds      the creatives document ROOT/creatives.json; a "file" that is a bare
                        name is answered with this server's address for ROOT/<name>
  GET  /images/<name>   a picture from ROOT
  POST /control         changes how it answers (JSON, every member optional):
                        {"api": "ok|fail|status500|malformed|delay",
                         "api_failures": N,      # then only the next N requests misbehave
                         "delay": SECONDS,       # for "delay" (api) and slow pictures
                         "images": "ok|fail|notimage|truncated|delay",
                         "fail_images": ["name.png", ...]}   # these always fail
  GET  /stats           what it was asked: {"api_requests", "image_requests", "last_form",
                        "last_authorization_ok"}

"fail" drops the connection without an answer (the game sees a connection error).
Prints "port N" on its first line once it listens, so a test can start it on port 0.

  tools/xpromo/devserver.py --root tools/xpromo/sample --port 8765 [--token TOKEN] [--api fail]
"""
import argparse
import json
import os
import socket
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MAX_BODY = 64 * 1024


class State:
    def __init__(self, args):
        self.lock = threading.Lock()
        self.api = args.api
        self.api_failures = None
        self.delay = args.delay
        self.images = args.images
        self.fail_images = set()
        self.api_requests = 0
        self.image_requests = {}
        self.last_form = {}
        self.last_auth_ok = None

    def take_api_mode(self):
        with self.lock:
            self.api_requests += 1
            mode = self.api
            if self.api_failures is not None:
                if self.api_failures <= 0:
                    return "ok"
                self.api_failures -= 1
            return mode


class Handler(BaseHTTPRequestHandler):
    server_version = "xpromo-dev/1"
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # quiet: tests read the game's trace, not this
        if self.server.verbose:
            sys.stderr.write("devserver: " + fmt % args + "\n")

    # --- helpers -----------------------------------------------------------------
    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length < 0 or length > MAX_BODY:
            return None
        return self.rfile.read(length)

    def answer(self, status, data, ctype="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def drop(self):
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def base(self):
        host, port = self.server.server_address[:2]
        return "http://%s:%d" % (host, port)

    # --- routes ------------------------------------------------------------------
    def do_POST(self):
        path = urllib.parse.urlparse(self.path).path
        raw = self.body()
        if raw is None:
            return self.answer(413, b'{"error":"too large"}')
        if path == "/api/getAds":
            return self.get_ads(raw)
        if path == "/control":
            return self.control(raw)
        self.answer(404, b'{"error":"not found"}')

    def do_GET(self):
        path = urllib.parse.urlparse(self.path).path
        if path == "/stats":
            st = self.server.state
            with st.lock:
                data = {"api_requests": st.api_requests, "image_requests": st.image_requests,
                        "last_form": st.last_form, "last_authorization_ok": st.last_auth_ok}
            return self.answer(200, json.dumps(data).encode())
        if path.startswith("/images/"):
            return self.image(urllib.parse.unquote(path[len("/images/"):]))
        self.answer(404, b'{"error":"not found"}')

    def get_ads(self, raw):
        st = self.server.state
        form = {k: v[0] for k, v in urllib.parse.parse_qs(raw.decode("utf-8", "replace")).items()}
        token = self.server.token
        with st.lock:
            st.last_form = form
            st.last_auth_ok = token is None or self.headers.get("Authorization") == token
        mode = st.take_api_mode()
        if token is not None and not st.last_auth_ok:
            return self.answer(401, b'{"error":"unauthorised"}')
        if mode == "fail":
            return self.drop()
        if mode == "status500":
            return self.answer(500, b'{"error":"server error"}')
        if mode == "malformed":
            return self.answer(200, b'{"UTM_Data": [{"priority": 1, "title": ')
        if mode == "delay":
            time.sleep(st.delay)
        try:
            with open(os.path.join(self.server.root, "creatives.json"), "rb") as f:
                doc = json.load(f)
        except (OSError, ValueError):
            return self.answer(500, b'{"error":"no creatives"}')
        for rec in doc.get("UTM_Data", []) if isinstance(doc, dict) else []:
            name = rec.get("file") if isinstance(rec, dict) else None
            if isinstance(name, str) and "://" not in name and name:
                rec["file"] = self.base() + "/images/" + urllib.parse.quote(name)
        self.answer(200, json.dumps(doc).encode())

    def image(self, name):
        st = self.server.state
        with st.lock:
            st.image_requests[name] = st.image_requests.get(name, 0) + 1
            mode = st.images
            failing = name in st.fail_images
        if failing or mode == "fail":
            return self.drop()
        path = os.path.realpath(os.path.join(self.server.root, name))
        if os.path.dirname(path) != os.path.realpath(self.server.root) or not os.path.isfile(path):
            return self.answer(404, b'{"error":"no such picture"}')
        with open(path, "rb") as f:
            data = f.read()
        if mode == "notimage":
            data = b"<html>this is no picture</html>"
        elif mode == "truncated":
            data = data[: max(1, len(data) // 2)]
        elif mode == "delay":
            time.sleep(st.delay)
        self.answer(200, data, "image/png")

    def control(self, raw):
        try:
            req = json.loads(raw or b"{}")
            if not isinstance(req, dict):
                raise ValueError
        except ValueError:
            return self.answer(400, b'{"error":"expected a JSON object"}')
        st = self.server.state
        with st.lock:
            if "api" in req:
                st.api = str(req["api"])
            if "api_failures" in req:
                st.api_failures = int(req["api_failures"])
            if "delay" in req:
                st.delay = float(req["delay"])
            if "images" in req:
                st.images = str(req["images"])
            if "fail_images" in req:
                st.fail_images = set(map(str, req["fail_images"]))
        self.answer(200, b'{"ok":true}')


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--root", required=True, help="folder with creatives.json and the pictures")
    p.add_argument("--host", default="127.0.0.1", help="loopback address to listen on")
    p.add_argument("--port", type=int, default=0, help="port (0: a free one)")
    p.add_argument("--token", help="the Authorization value to insist on")
    p.add_argument("--api", default="ok", help="how /api/getAds answers at first")
    p.add_argument("--images", default="ok", help="how pictures are answered at first")
    p.add_argument("--delay", type=float, default=2.0)
    p.add_argument("--verbose", action="store_true")
    args = p.parse_args()
    if args.host not in ("127.0.0.1", "::1", "localhost"):
        p.error("the development server listens on loopback only")
    server = ThreadingHTTPServer((args.host, args.port), Handler)
    server.daemon_threads = True
    server.root = os.path.realpath(args.root)
    server.token = args.token
    server.verbose = args.verbose
    server.state = State(args)
    print("port %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
