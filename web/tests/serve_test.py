#!/usr/bin/python3
"""The page's static server sends each browser the best encoding it takes of a file that is kept
compressed beside it, and the file itself to one that takes none; the bytes always decode to the
file's own. Every file goes with its type, the page's security policy and no sniffing, and the
README's nginx and Apache lines send that same policy. A file named by its contents may be kept
for a year, the page, its worker and its manifest are asked again, and the README's servers
tell them apart the same way.  web/tests/serve_test.py"""
import gzip
import importlib.util
import os
import re
import subprocess
import sys
import tempfile
import unittest
import urllib.request

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'serve.py')
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'README.md')
PROGRAM = bytes(range(256)) * 64
# Each kind of file the page has, with the type it must go as.
PAGE_FILES = [('index.html', 'text/html; charset=utf-8'), ('page.js', 'text/javascript'), ('page.css', 'text/css'),
              ('page.0123456789ab.js', 'text/javascript'), ('kwendo.fedcba987654.pack', 'application/octet-stream'),
              ('kwendo.wasm', 'application/wasm'), ('kwendo-it.pack', 'application/octet-stream'),
              ('curtains-it.webp', 'image/webp'), ('kwendo-128.png', 'image/png'),
              ('manifest.webmanifest', 'application/manifest+json')]


def load_serve():
    spec = importlib.util.spec_from_file_location('serve', SERVE)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.folder.name, 'kwendo.wasm'), 'wb') as f:
            f.write(PROGRAM)
        with open(os.path.join(cls.folder.name, 'kwendo.wasm.gz'), 'wb') as f:
            f.write(gzip.compress(PROGRAM))
        subprocess.run(['brotli', '-k', os.path.join(cls.folder.name, 'kwendo.wasm')], check=True)
        for name, _ in PAGE_FILES:
            if name != 'kwendo.wasm':
                with open(os.path.join(cls.folder.name, name), 'w') as f:
                    f.write('body {}')
        cls.server = subprocess.Popen([sys.executable, SERVE, cls.folder.name, '0'], stdout=subprocess.PIPE, text=True)
        cls.url = cls.server.stdout.readline().strip()

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.folder.cleanup()

    def fetch(self, name, accept):
        request = urllib.request.Request(self.url + name, headers={'Accept-Encoding': accept} if accept else {})
        with urllib.request.urlopen(request) as response:
            return response.headers, response.read()

    def test_each_browser_gets_the_best_encoding_it_takes(self):
        cases = [('gzip, deflate, br', 'br'), ('br', 'br'), ('gzip, deflate', 'gzip'), ('br;q=0, gzip', 'gzip'),
                 ('BR', 'br'), ('', None), ('identity', None), ('deflate', None)]
        for accept, sent in cases:
            with self.subTest(accept=accept):
                headers, body = self.fetch('kwendo.wasm', accept)
                self.assertEqual(headers.get('Content-Encoding'), sent)
                self.assertEqual(headers.get('Content-Type'), 'application/wasm')
                self.assertEqual(int(headers.get('Content-Length')), len(body))
                if sent == 'br':
                    body = subprocess.run(['brotli', '-d', '-c'], input=body, capture_output=True, check=True).stdout
                elif sent == 'gzip':
                    body = gzip.decompress(body)
                self.assertEqual(body, PROGRAM)

    def test_a_file_kept_only_as_it_is_goes_as_it_is(self):
        headers, body = self.fetch('page.css', 'gzip, br')
        self.assertIsNone(headers.get('Content-Encoding'))
        self.assertEqual(body, b'body {}')

    def test_every_file_with_its_type_under_the_policy_and_never_sniffed(self):
        policy = load_serve().POLICY
        for name, kind in PAGE_FILES + [('', 'text/html; charset=utf-8')]:
            for accept in ('br', ''):
                with self.subTest(name=name, accept=accept):
                    headers, _ = self.fetch(name, accept)
                    self.assertEqual(headers.get('Content-Type'), kind)
                    self.assertEqual(headers.get('Content-Security-Policy'), policy)
                    self.assertEqual(headers.get('X-Content-Type-Options'), 'nosniff')
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", policy)
        self.assertNotIn('unsafe-inline', policy)

    def test_the_readmes_servers_send_the_same_policy(self):
        with open(README, encoding='utf-8') as f:
            readme = f.read()
        policy = load_serve().POLICY
        nginx = re.findall(r'add_header Content-Security-Policy "([^"]*)" always;', readme)
        apache = re.findall(r'Header always set Content-Security-Policy "([^"]*)"', readme)
        self.assertEqual((nginx, apache), ([policy], [policy]))
        self.assertIn('add_header X-Content-Type-Options nosniff always;', readme)
        self.assertIn('Header always set X-Content-Type-Options nosniff', readme)

    def test_files_named_by_their_contents_are_kept_for_a_year_the_others_asked_again(self):
        kept, asked = 'public, max-age=31536000, immutable', 'no-cache'
        cases = [('page.0123456789ab.js', kept), ('kwendo.fedcba987654.pack', kept), ('index.html', asked),
                 ('', asked), ('?lang=fr', asked), ('page.js', asked), ('manifest.webmanifest', asked),
                 ('page.0123456789ab.js?lang=de', kept)]
        for name, sent in cases:
            for accept in ('br', ''):
                with self.subTest(name=name, accept=accept):
                    headers, _ = self.fetch(name, accept)
                    self.assertEqual(headers.get('Cache-Control'), sent)

    def test_the_readmes_servers_keep_the_same_files_for_a_year(self):
        with open(README, encoding='utf-8') as f:
            readme = f.read()
        nginx = re.findall(r'"~([^"]+)" "public, max-age=31536000, immutable";', readme)
        apache = re.findall(r'<FilesMatch "([^"]+)">\n\s*Header always set Cache-Control "public, max-age=31536000, immutable"',
                            readme)
        self.assertEqual((len(nginx), len(apache)), (1, 1))
        self.assertIn('add_header Cache-Control $kwendo_kept always;', readme)
        served = load_serve().CONTENT_NAMED
        names = ['kwendo.0123456789ab.wasm', 'curtains-de.e3fb44949fbc.webp', 'index.html', 'sw.js',
                 'manifest.webmanifest', 'kwendo.wasm', 'page.0123456789a.js', 'page.0123456789abc.js']
        for name in names:
            with self.subTest(name=name):
                kept = served.search(name) is not None
                self.assertEqual(re.search(nginx[0], name) is not None, kept)
                for ending in ('', '.br', '.gz'):
                    self.assertEqual(re.search(apache[0], name + ending) is not None, kept)


if __name__ == '__main__':
    unittest.main()
