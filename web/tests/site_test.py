#!/usr/bin/python3
"""The page's folder as web/make_site.py writes it: every file but the page, its service worker
and its manifest named by its contents, and named so wherever it is named; a file that changes
is named anew, and so is every file that names it, up to the page; the service worker keeps
what every visit needs and each language's own; what an earlier build left goes, and nothing
else; the programs' precompressed forms (the game's and the recorder's) are their own bytes; the
recorder's files are kept by no visit.  web/tests/site_test.py"""
import brotli
import gzip
import hashlib
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

MAKE_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'make_site.py')
FIXED = {'index.html', 'sw.js', 'manifest.webmanifest'}
# A small page of the same make as the real one.
MADE = {
    'index.html': '<link rel="icon" href="kwendo-128.png"><link rel="stylesheet" href="page.css">\n'
                  '<img src="curtains-de.webp"><script src="before-paint.js"></script><script src="page.js"></script>',
    'before-paint.js': 'const FILES = %FILES%;',
    'page.js': 'page',
    'page.css': 'body {}',
    'sw.js': "const CACHE = 'kwendo-@STAMP@'; const FILES = [@FILES@]; const LANGUAGE_FILES = @LANGUAGE_FILES@;",
    'manifest.webmanifest': '{"icons": [{"src": "kwendo-128.png"}]}',
    'kwendo-128.png': 'icon',
    'kwendo.js': 'glue ' * 100,
    'kwendo.wasm': 'program ' * 100,
    'kwendo.pack': 'shared',
    'recorder.js': 'the recorder\'s page',
    'kwendo-recorder.js': 'recorder glue ' * 100,
    'kwendo-recorder.wasm': 'recorder ' * 100,
    'kwendo-de.pack': 'German',
    'kwendo-it.pack': 'Italian',
    'curtains-de.webp': 'German curtains',
    'curtains-it.webp': 'Italian curtains',
}


def named(name, content):
    stem, ending = os.path.splitext(name)
    return f'{stem}.{hashlib.sha256(content.encode()).hexdigest()[:12]}{ending}'


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.made, self.out, self.kept = (os.path.join(self.folder.name, d) for d in ('made', 'site', 'kept'))
        os.makedirs(self.made)
        self.write(MADE)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, files):
        for name, content in files.items():
            with open(os.path.join(self.made, name), 'w') as f:
                f.write(content)

    def build(self):
        subprocess.run([sys.executable, MAKE_SITE, self.made, self.out, self.kept], check=True, capture_output=True)
        return {f: pathlib.Path(self.out, f).read_bytes() for f in sorted(os.listdir(self.out))}

    def test_every_file_is_named_by_its_contents_wherever_it_is_named(self):
        site = self.build()
        table = json.loads(re.search(rb'const FILES = (.*);', next(v for k, v in site.items() if k.startswith('before-paint.'))).group(1))
        for name, content in MADE.items():
            if name in FIXED or name == 'before-paint.js':
                continue
            with self.subTest(name=name):
                self.assertEqual(table[name], named(name, content))
                self.assertIn(table[name], site)
        page = site['index.html'].decode()
        for plain in ('kwendo-128.png', 'page.css', 'curtains-de.webp', 'page.js'):
            self.assertIn(f'"{table[plain]}"', page)
        carrier = next(k for k in site if k.startswith('before-paint.'))
        self.assertEqual(carrier, named('before-paint.js', site[carrier].decode()))
        self.assertIn(f'"{carrier}"', page)
        self.assertIn(table['kwendo-128.png'], site['manifest.webmanifest'].decode())
        self.assertEqual(set(site) - {n for n in site if re.search(r'\.[0-9a-f]{12}\.\w+(\.(br|gz))?$', n)}, FIXED)

    def test_a_changed_file_is_named_anew_and_so_is_the_table_that_names_it(self):
        before = self.build()
        self.write({'kwendo.wasm': 'program, better ' * 100})
        after = self.build()
        gone, new = set(before) - set(after), set(after) - set(before)
        self.assertEqual({re.sub(r'\.[0-9a-f]{12}', '', n) for n in gone},
                         {'kwendo.wasm', 'kwendo.wasm.br', 'kwendo.wasm.gz', 'before-paint.js'})
        self.assertEqual(len(new), len(gone))
        self.assertNotEqual(before['index.html'], after['index.html'])
        self.assertNotEqual(before['sw.js'], after['sw.js'])
        self.assertEqual(self.build(), after, 'the same files, the same names')

    def test_the_service_worker_keeps_every_visits_files_and_each_languages_own(self):
        site = self.build()
        worker = site['sw.js'].decode()
        everyone = json.loads('[' + re.search(r'const FILES = \[(.*)\];', worker).group(1) + ']')
        own = json.loads(re.search(r'const LANGUAGE_FILES = (.*);', worker).group(1))
        self.assertEqual(own, {'de': [named('curtains-de.webp', MADE['curtains-de.webp']), named('kwendo-de.pack', 'German')],
                               'it': [named('curtains-it.webp', MADE['curtains-it.webp']), named('kwendo-it.pack', 'Italian')]})
        self.assertEqual(sorted(re.sub(r'\.[0-9a-f]{12}', '', f) for f in everyone),
                         ['before-paint.js', 'kwendo-128.png', 'kwendo.js', 'kwendo.pack', 'kwendo.wasm', 'page.css', 'page.js'])
        self.assertRegex(worker, r"const CACHE = 'kwendo-[0-9a-f]{16}';")

    def test_an_earlier_builds_files_go_and_nothing_else(self):
        os.makedirs(self.out)
        left = ['kwendo.0123456789ab.wasm', 'kwendo.0123456789ab.wasm.br', 'kwendo.wasm', 'page.js', 'sw.js']
        for name in left + ['notes.txt']:
            with open(os.path.join(self.out, name), 'w') as f:
                f.write('old')
        site = self.build()
        for name in left[:-1]:
            self.assertNotIn(name, site)
        self.assertEqual(site['notes.txt'], b'old')

    def test_each_program_is_kept_compressed_beside_itself_made_once(self):
        site = self.build()
        for plain in ('kwendo.wasm', 'kwendo.js', 'kwendo-recorder.wasm', 'kwendo-recorder.js'):
            with self.subTest(program=plain):
                program = named(plain, MADE[plain])
                self.assertEqual(brotli.decompress(site[program + '.br']), site[program])
                self.assertEqual(gzip.decompress(site[program + '.gz']), site[program])
        self.assertEqual(sorted(re.sub(r'\.[0-9a-f]{12}', '', n) for n in site if re.search(r'\.(br|gz)$', n)),
                         sorted(f'{p}{e}' for p in ('kwendo.wasm', 'kwendo.js', 'kwendo-recorder.wasm', 'kwendo-recorder.js')
                                for e in ('.br', '.gz')))
        program = named('kwendo-recorder.wasm', MADE['kwendo-recorder.wasm'])
        made = os.path.getmtime(os.path.join(self.kept, program + '.br'))
        self.build()
        self.assertEqual(os.path.getmtime(os.path.join(self.kept, program + '.br')), made)


if __name__ == '__main__':
    unittest.main()
