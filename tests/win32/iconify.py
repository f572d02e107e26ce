#!/usr/bin/env python3
"""iconify.py TITLE: asks the window manager to minimize the top-level window titled TITLE, as
its minimize command would, then prints whether the window is viewable again within two
seconds."""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
Window = ctypes.c_ulong
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XFetchName.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XIconifyWindow.argtypes = [ctypes.c_void_p, Window, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]


class Attributes(ctypes.Structure):
    # XWindowAttributes up to map_state; the rest is room.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("rest", ctypes.c_char * 128)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Attributes)]
IS_VIEWABLE = 2


def find(display, window, title):
    name = ctypes.c_char_p()
    if x11.XFetchName(display, window, ctypes.byref(name)) and name.value == title:
        return window
    root, parent = Window(), Window()
    children = ctypes.POINTER(Window)()
    count = ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return None
    for i in range(count.value):
        found = find(display, children[i], title)
        if found:
            return found
    return None


def main():
    title = sys.argv[1].encode()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("iconify.py: no display")
    window = None
    for _ in range(100):
        window = find(display, x11.XDefaultRootWindow(display), title)
        if window:
            break
        time.sleep(0.1)
    if not window:
        sys.exit("iconify.py: no window titled " + sys.argv[1])
    attributes = Attributes()
    # Minimized only once the window manager shows it and the dialog has been activated.
    for _ in range(100):
        x11.XGetWindowAttributes(display, window, ctypes.byref(attributes))
        if attributes.map_state == IS_VIEWABLE:
            break
        time.sleep(0.1)
    time.sleep(0.5)
    x11.XIconifyWindow(display, window, x11.XDefaultScreen(display))
    x11.XFlush(display)
    # Long enough for the minimize to happen first, then up to two seconds to come back.
    time.sleep(0.3)
    for _ in range(20):
        x11.XGetWindowAttributes(display, window, ctypes.byref(attributes))
        if attributes.map_state == IS_VIEWABLE:
            break
        time.sleep(0.1)
    print("viewable" if attributes.map_state == IS_VIEWABLE else "not viewable")
    sys.exit(0 if attributes.map_state == IS_VIEWABLE else 1)


main()
