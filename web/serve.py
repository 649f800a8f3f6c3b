#!/usr/bin/python3
"""Serves the built page on 127.0.0.1, as a static server that sends precompressed files does:
kwendo.wasm.br for kwendo.wasm to a browser that takes brotli, kwendo.wasm.gz to one that takes
gzip, each marked with its encoding; every file with its type, under the page's security policy
(the same the README gives nginx and Apache), never to be sniffed as another type. A file named
by its contents (web/make_site.py) may be kept for a year as it is; the page, its service worker
and its manifest are asked again whether they changed, every time.
  web/serve.py DIR PORT [--log]    (port 0: a free one; the address goes to stdout, and with
                                    --log each request's path and the bytes of its answer's body)"""
import functools
import http.server
import os
import re
import sys
import threading

# The encodings kept beside a file, best first, with the ending of their files.
PACKED = (('br', '.br'), ('gzip', '.gz'))

# The page takes everything from its own origin (its scripts, the program, the packs, pictures,
# the service worker) and nothing inline; WebAssembly needs its own word to be compiled.
POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'; frame-ancestors 'none'")
# The same pattern as the README's servers use.
CONTENT_NAMED = re.compile(r'\.[0-9a-f]{12}\.\w+$')
KEPT = 'public, max-age=31536000, immutable'
ASKED_AGAIN = 'no-cache'
TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
         '.wasm': 'application/wasm', '.pack': 'application/octet-stream', '.webp': 'image/webp',
         '.png': 'image/png', '.webmanifest': 'application/manifest+json'}


def accepted(header):
    """The encodings an Accept-Encoding header takes (those it gives q=0 it refuses)."""
    taken = set()
    for part in header.split(','):
        name, _, params = part.strip().partition(';')
        if params.replace(' ', '') not in ('q=0', 'q=0.0', 'q=0.00', 'q=0.000'):
            taken.add(name.strip().lower())
    return taken


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    logged = False
    # Requests are answered on threads of their own: each line of the log is written whole, never
    # into another's (print writes the path, the length and the line's end apart).
    log_lock = threading.Lock()

    def send_header(self, keyword, value):
        if keyword == 'Content-Length':
            self.length = value
        super().send_header(keyword, value)

    def end_headers(self):
        self.send_header('Content-Security-Policy', POLICY)
        self.send_header('X-Content-Type-Options', 'nosniff')
        self.send_header('Cache-Control', KEPT if CONTENT_NAMED.search(self.path.split('?')[0]) else ASKED_AGAIN)
        super().end_headers()
        if self.logged:
            with self.log_lock:
                sys.stdout.write(f'{self.path} {self.length}\n')
                sys.stdout.flush()

    def send_head(self):
        self.length = 0
        path = self.translate_path(self.path)
        taken = accepted(self.headers.get('Accept-Encoding', ''))
        for encoding, ending in PACKED:
            if encoding in taken and os.path.isfile(path + ending):
                return self.send_packed(path, encoding, ending)
        return super().send_head()

    def send_packed(self, path, encoding, ending):
        body = open(path + ending, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.send_header('Vary', 'Accept-Encoding')
        self.end_headers()
        return body

    def log_message(self, *args):
        pass


class PageServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that goes away in the middle of a file is no fault of the server's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    PageHandler.logged = '--log' in sys.argv[3:]
    handler = functools.partial(PageHandler, directory=folder)
    with PageServer(('127.0.0.1', port), handler) as server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
