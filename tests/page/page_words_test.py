#!/usr/bin/python3
"""The web page's own words in every language (assets/texts/page.json): each language has
each of them; the build puts them all in the page, which shows the chosen language's; the German
ones are also the page's own before its script has chosen."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGUAGES = ["de", "en", "fr", "es", "it"]


def read(*path):
    with open(os.path.join(ROOT, *path), encoding="utf-8") as f:
        return f.read()


def main():
    words = json.loads(read("assets", "texts", "page.json"))
    faults = []
    if sorted(words) != sorted(LANGUAGES):
        faults.append("languages: %s" % sorted(words))
    keys = set(words["de"])
    for language in LANGUAGES:
        own = words.get(language, {})
        if set(own) != keys:
            faults.append("%s: keys %s, German has %s" % (language, sorted(own), sorted(keys)))
        faults += ["%s: %s is empty" % (language, k) for k, v in own.items() if not v.strip()]
        if language != "de":
            # the program's name stays; every other word is the language's own
            faults += ["%s: %s is still German" % (language, k) for k, v in own.items()
                       if v == words["de"][k] and "name" not in k.lower() and k != "title"]
    page = read("web", "page", "index.html") + read("web", "page", "before-paint.js") + read("web", "page", "page.js")
    manifest = json.loads(read("web", "page", "manifest.webmanifest"))
    de = words["de"]
    if "const WORDS = @PAGE_WORDS@;" not in page:
        faults.append("the page does not take its words from the build")
    shown = {
        "title": "<title>%s</title>" % de["title"] in page and "page.words.title" in page,
        "description": 'content="%s"' % de["description"] in page and "page.words.description" in page,
        "tapToPlay": '<span id="tap-words">%s</span>' % de["tapToPlay"] in page and "page.words.tapToPlay" in page,
        "cannotStart": "page.words.cannotStart" in page,
        "farewell": "page.words.farewell" in page,
        "manifestName": manifest["name"] == de["manifestName"],
        "manifestDescription": manifest["description"] == de["manifestDescription"],
    }
    faults += ["German %s is not what the page shows" % k for k, ok in shown.items() if not ok]
    faults += ["German %s is not checked against the page" % k for k in keys - set(shown)]
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
