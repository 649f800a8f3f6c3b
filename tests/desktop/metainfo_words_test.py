#!/usr/bin/python3
"""The software centre's words about the game (desktop/org.example.Kwendo.metainfo.xml) in
every language the game speaks: its summary, each paragraph of its description and each
screenshot's caption, every one in the language's own words."""
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def by_language(elements):
    """The elements' texts by language; English, the untranslated one, under "en"."""
    texts = {}
    for e in elements:
        texts.setdefault(e.get(LANG, "en"), []).append(" ".join("".join(e.itertext()).split()))
    return texts


def main():
    root = ET.parse(os.path.join(ROOT, "desktop", "org.example.Kwendo.metainfo.xml")).getroot()
    languages = [lang.text for lang in root.find("languages")]
    places = {"summary": root.findall("summary"),
              "description": root.find("description").findall("p")}
    for i, shot in enumerate(root.find("screenshots")):
        places[f"screenshot {i + 1} caption"] = shot.findall("caption")
    faults = []
    for place, elements in places.items():
        texts = by_language(elements)
        english = texts["en"]
        for language in languages:
            own = texts.get(language, [])
            if len(own) != len(english):
                faults.append(f"{language}: {len(own)} {place} texts, English has {len(english)}")
            elif language != "en" and any(a == b for a, b in zip(own, english)):
                faults.append(f"{language}: {place} is still English")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
