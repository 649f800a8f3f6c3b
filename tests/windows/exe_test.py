#!/usr/bin/python3
"""kwendo.exe as users get it: one file for 64-bit Windows with a window and no console.

Usage: exe_test.py KWENDO.EXE VERSION ZIP

Checks that it imports nothing but Windows' own libraries (no C++ runtime, threads or SDL
to put beside it), and that its resources hold the icon, the version information of this
version and the manifest: per-monitor DPI aware, UTF-8 as its code page, Windows 10 and 11.
The portable zip holds this very program with the licences and the read-me, in a folder.
"""
import re
import struct
import subprocess
import sys
import zipfile

EXE, VERSION, ZIP = sys.argv[1:4]
WINDOWS_OWN = {"advapi32", "comctl32", "gdi32", "imm32", "kernel32", "msvcrt", "ole32", "oleaut32", "setupapi",
               "shell32", "user32", "version", "winmm", "dinput8", "dwmapi", "hid", "cfgmgr32", "uxtheme", "shlwapi"}
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
failures = []

dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", EXE], capture_output=True, text=True, check=True).stdout
imported = {line.split("DLL Name:")[1].strip().lower().removesuffix(".dll") for line in dump.splitlines() if "DLL Name:" in line}
if not imported or imported - WINDOWS_OWN:
    failures.append(f"imports beyond Windows' own libraries: {sorted(imported - WINDOWS_OWN)}")
if "file format pei-x86-64" not in dump:
    failures.append("not a 64-bit Windows program")
if "(Windows GUI)" not in dump:
    failures.append("not a program with a window of its own (it would open a console)")

image = open(EXE, "rb").read()
pe = struct.unpack_from("<I", image, 0x3C)[0]
sections = struct.unpack_from("<H", image, pe + 6)[0]
optional = struct.unpack_from("<H", image, pe + 20)[0]
resource_rva = struct.unpack_from("<I", image, pe + 24 + 112 + 2 * 8)[0]  # the data directory's third entry
table = pe + 24 + optional


def offset(rva):
    for s in range(sections):
        size, address, _, raw = struct.unpack_from("<IIII", image, table + 40 * s + 8)
        if address <= rva < address + size:
            return rva - address + raw
    raise ValueError(f"no section holds {rva:#x}")


base = offset(resource_rva) if resource_rva else None


def entries(directory):
    """(id, offset of the subdirectory or data entry, is a directory) of a resource directory."""
    named, numbered = struct.unpack_from("<HH", image, base + directory + 12)
    for e in range(named + numbered):
        name, target = struct.unpack_from("<II", image, base + directory + 16 + 8 * e)
        yield name, target & 0x7FFFFFFF, bool(target & 0x80000000)


def resources(kind):
    """The bytes of every resource of a type, whatever its name and language."""
    found = []
    if base is None:
        return found
    for name, types, _ in entries(0):
        if name != kind:
            continue
        for _, names, _ in entries(types):
            for _, data, _ in entries(names):
                rva, size = struct.unpack_from("<II", image, base + data)
                found.append(image[offset(rva):offset(rva) + size])
    return found


icons = resources(RT_GROUP_ICON)
if not icons or struct.unpack_from("<H", icons[0], 4)[0] < 4 or len(resources(RT_ICON)) < 4:
    failures.append("no icon in four sizes")


def wide(text):
    return re.escape(text.encode("utf-16-le"))


def version_says(key, value):
    """The version information has that string: the key, its end, padding to four bytes, the value."""
    return any(re.search(wide(key) + b"\0\0(\0\0)?" + wide(value) + b"\0\0", v) for v in resources(RT_VERSION))


if not (version_says("FileVersion", VERSION) and version_says("ProductName", "Kwendo")):
    failures.append(f"no version information for {VERSION}")
manifests = resources(RT_MANIFEST)
manifest = manifests[0].decode() if manifests else ""
for wanted, what in (("PerMonitorV2", "per-monitor DPI awareness"), ("true/pm", "DPI awareness for Windows before 10"),
                     (">UTF-8</activeCodePage>", "UTF-8 as the code page"),
                     ("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Windows 10 and 11 as its systems"),
                     ('level="asInvoker"', "no administrator rights")):
    if wanted not in manifest:
        failures.append(f"the manifest lacks {what}")

with zipfile.ZipFile(ZIP) as portable:
    files = {name for name in portable.namelist() if not name.endswith("/")}
    wanted = {f"Kwendo/{name}" for name in ("kwendo.exe", "LICENSE.txt", "COPYRIGHT.txt", "README.txt")}
    if files != wanted:
        failures.append(f"the zip holds {sorted(files)}, not {sorted(wanted)}")
    elif portable.read("Kwendo/kwendo.exe") != image:
        failures.append("the zip's kwendo.exe is another program")
    elif f"Kwendo {VERSION}" not in portable.read("Kwendo/README.txt").decode():
        failures.append(f"the zip's read-me is not for {VERSION}")

for f in failures:
    print("kwendo.exe:", f)
if failures:
    sys.exit(1)
print(f"kwendo.exe: {len(image)} bytes; imports {', '.join(sorted(imported))}; icon, version {VERSION}, manifest")
