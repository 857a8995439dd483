# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the real reader's window over AT-SPI from outside the program, as a screen reader does.

Run inside a private X server and session bus (see ScreenReaderTest.sh):
    ReadByScreenReader.py MIRTOVAN REGISTRY_DIR BOOK_FILE
Announces a screen reader on the session bus, starts the reader on the demo install showing a book of Shahi
Bukhari, and checks what the accessibility bus gives: the page's text in reading order under the page, a
book's full title as its tree item's name, one heading per hadith to jump between and no picture named with a
hadith's reference, a notice announced as an alert, and a name for everything the Tab key moves the focus to.
"""
import os
import re
import selectors
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

BOOK = 2
# The demo page of Shahi Bukhari's book 2, in reading order: its title band, then the texts of its first,
# third and last hadith (the last far below the part of the page on the screen).
PAGE_TEXTS = [
    "Book :",
    "2. Belief.",
    'Abu Adil said, "This long garment came."',
    "He fasted to one man.",
    'Yusuf bin Ilyas asked, "Who brought every great people?"',
]
# A book title that the tree cuts to its width on the screen; its item is named with the whole title.
FULL_TITLE = "93. Oneness, Uniqueness Of Allah (Tawheed)"


class Failure(Exception):
    pass


def announce_screen_reader():
    """What a screen reader (or the desktop starting one) does: sets the bus's screen-reader switch."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    try:
        switch = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True)))
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set", switch,
                      None, Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as error:
        raise Failure(f"no accessibility bus could be started on the session bus: {error.message}")


def start_reader(program, registry):
    environment = dict(os.environ, MIRTOVAN_REGISTRY_DIR=registry, MIRTOVAN_SPLASH_MS="0",
                       MIRTOVAN_TEST_BOOKS_FROM_STDIN="1")
    reader = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=environment,
                              text=True)
    reader.stdin.write(f"{BOOK}\n")
    reader.stdin.flush()
    waiting = selectors.DefaultSelector()
    waiting.register(reader.stdout, selectors.EVENT_READ)
    if not waiting.select(timeout=60) or reader.stdout.readline().strip() != f"shown {BOOK}":
        status = reader.poll()
        reader.kill()
        raise Failure(f"the reader did not show book {BOOK} (exit status {status})")
    return reader


def wait_for(find, seconds=30):
    """What find gives once it gives something, else None after the seconds."""
    deadline = time.monotonic() + seconds
    while not (found := find()):
        if time.monotonic() > deadline:
            return None
        time.sleep(0.5)
    return found


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child and child.get_name() == name:
            return child
    return None


def descendants(item, into_documents=True):
    """The item and everything under it, depth first: the order a screen reader reads in."""
    yield item
    if not into_documents and item.get_role() == Atspi.Role.DOCUMENT_WEB:
        return
    for i in range(item.get_child_count()):
        child = item.get_child_at_index(i)
        if child:
            yield from descendants(child, into_documents)


def find(root, name, role=None):
    """The first item of the name (and role) under root, outside web documents."""
    for item in descendants(root, into_documents=False):
        if item.get_name() == name and (role is None or item.get_role() == role):
            return item
    return None


def page_text(page):
    return "\n".join(item.get_name() for item in descendants(page) if item.get_child_count() == 0)


def check_page(app):
    page = find(app, "Page", Atspi.Role.FILLER)
    if not page:
        raise Failure("the window has no item named Page")

    def whole_text():
        text = page_text(page)
        return text if PAGE_TEXTS[-1] in text else None

    # The engine builds the page's tree a moment after the page is shown.
    text = wait_for(whole_text) or page_text(page)
    position = 0
    for expected in PAGE_TEXTS:
        found = text.find(expected, position)
        if found < 0:
            raise Failure(f"the page's text, read under Page, lacks {expected!r} after position {position}:\n"
                          f"{text[:3000]}")
        position = found + len(expected)


def check_full_title(app):
    tree = find(app, "Books", Atspi.Role.TREE)
    if not tree:
        raise Failure("the window has no tree named Books")
    if not find(tree, FULL_TITLE):
        names = [item.get_name() for item in descendants(tree)][-3:]
        raise Failure(f"the tree has no item named {FULL_TITLE!r}; its last items are {names}")


def check_hadith_structure(app, hadiths):
    """One heading per hadith of the page, and no picture that repeats a hadith's reference as its name."""
    page = find(app, "Page", Atspi.Role.FILLER)

    def headings():
        found = [item for item in descendants(page) if item.get_role() == Atspi.Role.HEADING]
        return found if len(found) >= hadiths else None

    found = wait_for(headings, 15) or [item for item in descendants(page) if item.get_role() == Atspi.Role.HEADING]
    if len(found) != hadiths:
        raise Failure(f"the page has {len(found)} headings for its {hadiths} hadiths")
    named = [item.get_name() for item in descendants(page)
             if item.get_role() == Atspi.Role.IMAGE and re.search(r"Hadith Number", item.get_name() or "")]
    if named:
        raise Failure(f"{len(named)} pictures are named with a reference, the first {named[0]!r}")


def check_notice_is_alert(app):
    """Export with no program to open the file: its notice shows, as an alert."""
    export = find(app, "Export to Text Editor...", Atspi.Role.MENU_ITEM)
    if not export:
        raise Failure("the menu has no item named Export to Text Editor...")
    export.do_action(0)

    def alert():
        for item in descendants(app, into_documents=False):
            if item.get_role() == Atspi.Role.ALERT and item.get_name().startswith("Book exported to "):
                return item
        return None

    if not wait_for(alert, 15):
        raise Failure("the export's notice did not appear as an alert")


def focus_moves_by_tab(presses):
    """The items that the focus moves to as Tab is pressed in the window, as (name, role name)."""
    focused = []

    def on_focus(event):
        if event.detail1:
            focused.append((event.source.get_name(), event.source.get_role_name()))

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Mirtovan - "],
                            capture_output=True, text=True).stdout.split()
    if not window:
        raise Failure("the reader's window was not found on the X server")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=True)
    for _ in range(presses):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.05)
    listener.deregister("object:state-changed:focused")
    return focused


def check_focus_names():
    moves = focus_moves_by_tab(4)
    # The web document inside the page takes the focus after the page; its name is the page's own title.
    widgets = [name for name, role in moves if role != "document web"]
    if "Page" not in widgets or "Books" not in widgets:
        raise Failure(f"Tab should move between the tree (Books) and the page (Page); it moved to {moves}")
    if not all(name.strip() for name in widgets):
        raise Failure(f"Tab moved the focus to a widget without a name: {moves}")


def close(reader, app):
    """Ends the reader through its menu command File > Exit, pressed over the accessibility bus."""
    reader.stdin.close()
    exit_item = find(app, "Exit", Atspi.Role.MENU_ITEM)
    if not exit_item:
        reader.kill()
        raise Failure("the menu has no item named Exit")
    exit_item.do_action(0)
    try:
        status = reader.wait(timeout=30)
    except subprocess.TimeoutExpired:
        reader.kill()
        raise Failure("the reader did not end on File > Exit")
    if status != 0:
        raise Failure(f"the reader ended with status {status} on File > Exit")


def main(program, registry, book_file):
    announce_screen_reader()
    reader = start_reader(program, registry)
    app = wait_for(lambda: application("Mirtovan"))
    if not app:
        reader.kill()
        raise Failure("the reader did not appear on the accessibility bus as Mirtovan")
    failures = []
    with open(book_file, "rb") as records:
        hadiths = sum(1 for line in records.read().split(b"\r\n") if line.strip())
    for check in (lambda: check_page(app), lambda: check_full_title(app),
                  lambda: check_hadith_structure(app, hadiths), lambda: check_notice_is_alert(app),
                  check_focus_names):
        try:
            check()
        except Failure as failure:
            failures.append(str(failure))
    try:
        close(reader, app)
    except Failure as failure:
        failures.append(str(failure))
    if failures:
        raise Failure("\n".join(failures))
    print("the screen reader reached the page's text and headings, the full titles, the notice and every "
          "focused item's name")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:4])
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
