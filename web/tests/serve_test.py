#!/usr/bin/python3
"""The page's static server sends each browser the best encoding it takes of a file that is kept
compressed beside it, and the file itself to one that takes none; the bytes always decode to the
file's own.  web/tests/serve_test.py"""
import gzip
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.request

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'serve.py')
PROGRAM = bytes(range(256)) * 64


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.folder.name, 'kwendo.wasm'), 'wb') as f:
            f.write(PROGRAM)
        with open(os.path.join(cls.folder.name, 'kwendo.wasm.gz'), 'wb') as f:
            f.write(gzip.compress(PROGRAM))
        subprocess.run(['brotli', '-k', os.path.join(cls.folder.name, 'kwendo.wasm')], check=True)
        with open(os.path.join(cls.folder.name, 'page.css'), 'w') as f:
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


if __name__ == '__main__':
    unittest.main()
