#!/usr/bin/python3
"""From starting a program to its first frame on the screen, seen from outside.

Usage: window_start.py RUNS COMMAND...

Starts COMMAND RUNS times on the X display of the environment and prints the median time
from the start to the first frame of a top-level window named "Kwendo" (its top-left pixel
in the window colour), and the runs one by one. The program is then closed as the title
bar's close button does. The same measure for the Linux program and for kwendo.exe under
Wine, whose start-up includes the start of its Windows.
"""
import ctypes
import statistics
import subprocess
import sys
import time

WINDOW_COLOUR = 0xC0DCC0
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
# A window may go between finding it and looking at it: that is no reason to stop.
IGNORE = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ctypes.cast(IGNORE, ctypes.c_void_p))
ALL_PLANES, Z_PIXMAP = ctypes.c_ulong(-1).value, 2
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")


def game_window():
    """The top-level window whose name holds "Kwendo" and which shows its first frame."""
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, x11.XDefaultRootWindow(display), root, parent, children, count):
        return None
    found = None
    for i in range(count.value):
        name = ctypes.c_char_p()
        if x11.XFetchName(display, children[i], ctypes.byref(name)) and name.value:
            named = b"Kwendo" in name.value
            x11.XFree(name)
            if named:
                image = x11.XGetImage(display, children[i], 0, 0, 1, 1, ALL_PLANES, Z_PIXMAP)
                if image:
                    shown = x11.XGetPixel(image, 0, 0) & 0xFFFFFF == WINDOW_COLOUR
                    x11.XDestroyImage(image)
                    if shown:
                        found = children[i]
                        break
    if children:
        x11.XFree(children)
    return found


def one_start(command):
    start = time.monotonic()
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while (window := game_window()) is None:
        if game.poll() is not None or time.monotonic() - start > 60:
            sys.exit(f"{command[0]}: no window")
        time.sleep(0.002)
    shown = time.monotonic() - start
    subprocess.run([sys.path[0] + "/../tests/window/close_window.py", str(window)], check=True)
    game.wait(timeout=30)
    return shown * 1000


runs = [one_start(sys.argv[2:]) for _ in range(int(sys.argv[1]))]
print(f"{statistics.median(runs):.0f} ms (runs: {', '.join(f'{r:.0f}' for r in runs)})")
