#!/usr/bin/python3
"""Starts a real executable, clicks from its menu into a running match, and closes its window.

Fails unless the game then exits with status 0. It needs a display of 1280 by 720 to itself:

    xvfb-run --server-args="-screen 0 1280x720x24" tools/click_through.py build/release/bin/torvane
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time

from PIL import ImageChops, ImageGrab

PATIENCE = 60  # seconds, for any one thing

# In the window's pixels. Each button lies under its point in both editions.
TO_BATTLE = (1205, 360)
BEGINNER = (640, 340)
PRACTICE = (640, 340)
FIGHT = (1110, 58)
HP_BAR = (300, 56)
PAUSE = (1210, 70)
CONTINUE = (520, 300)


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=PATIENCE).stdout


def screen():
    return ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")


def click(point):
    xdotool("mousemove", *point, "mousedown", 1, "sleep", 0.1, "mouseup", 1)


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"Waited in vain for {what}.")
        time.sleep(0.25)


def let_screen_settle():
    """A new screen takes no click until it has faded in."""
    time.sleep(0.5)


def click_to_next_screen(point, name):
    before = screen()
    click(point)
    wait_until(lambda: ImageChops.difference(before, screen()).getbbox(), name)
    let_screen_settle()


def hp_bar_red():
    """How red the player's HP bar is, up to 255."""
    red, green, blue = screen().getpixel(HP_BAR)
    return red - max(green, blue)


def is_paused_by_click():
    """Only a running match answers to the pause picture, and the pop-up then dims the screen."""
    click(PAUSE)
    time.sleep(0.25)
    return 50 < hp_bar_red() < 150


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of any event."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 24),
    ]


def close_window(window):
    """Sends what a window manager sends for the close button. xdotool can only destroy a window outright."""
    client_message = 33
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(None))
    protocols, delete = (xlib.XInternAtom(display, name, False) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    event = ClientMessage(type=client_message, window=window, message_type=protocols, format=32, data=(delete,))
    xlib.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(event))
    xlib.XCloseDisplay(display)


def play():
    window = int(xdotool("search", "--sync", "--onlyvisible", "--name", "^Torvane$"))
    wait_until(lambda: any(screen().getpixel(TO_BATTLE)), "the menu")
    let_screen_settle()
    click_to_next_screen(TO_BATTLE, "the battle modes")
    click_to_next_screen(BEGINNER, "the beginner's modes")
    click_to_next_screen(PRACTICE, "the set-up screen")
    click_to_next_screen(FIGHT, "the loading screen")
    wait_until(lambda: hp_bar_red() > 200, "the game screen")
    wait_until(is_paused_by_click, "the match to run")
    click(CONTINUE)
    wait_until(lambda: hp_bar_red() > 200, "the pop-up to close")
    time.sleep(1)
    close_window(window)


def main(executable):
    with tempfile.TemporaryDirectory() as settings:
        environment = {**os.environ, "XDG_DATA_HOME": settings, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        game = subprocess.Popen([executable], env=environment)
        try:
            play()
            status = game.wait(PATIENCE)
        finally:
            game.kill()
    print(f"{executable} exited with status {status}.")
    return status != 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
