# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

"""A long random session with the real program, while its data folder changes under it.

    random_session.py <pid> <window-id> <app-folder> <artifacts-dir> <seed> <events>

Events (seeded, so that a failure can be replayed): page switches by mouse and Ctrl+Tab,
clicks in and outside the lists, arrow keys, digits, Cyrillic letters, Backspace, Return,
Escape; on the Spread page, brought with Alt+5 or found in front, a layout chosen, a card
laid by typing with Enter, the last taken back, a deal, a clear, a copy of the reading, words
typed into the question and the notes, Ctrl+Z, the reading kept in the journal by its button or
Ctrl+S (the question whether to keep changed cards as a new entry answered as the error boxes
are, with Return); on the big tableau, brought with Alt+6 or its tab or found in front, a
layout and a querent chosen, cards laid by number or by a line of numbers, taken back, dealt and
cleared, a place picked with a click and the pick moved with the arrows, the reading copied,
a question and notes typed, Ctrl+Z, the reading kept in the journal; on the Journal page,
brought with Alt+8 or its tab or found in front, words
typed into its filter, entries chosen, opened, deleted and put back, the card of the day noted
and kept, the chart's period changed; on the Search page, brought by its tab or Ctrl+F or found in front,
words and parts of words typed into its field, now and then as a phrase in quotes, Backspace,
the field cleared, a result chosen with the keys or the mouse and opened with Enter or a double
click; and on the Study page, brought with Alt+9 or its tab or found in front, the keys of a
sitting (1 to 4, Enter, Space), Tab through its controls, «Начать» and «Закончить» clicked, so
that sittings start, are answered, go on and end, each answer kept in the journal's database.
The keyboard
is a Russian user's: Russian and English layouts with the Russian one active, so that Ctrl+F
and Ctrl+Shift+C reach the window from the keys of Russian А and С. Every
error box is dismissed as it comes up, and so is the save dialog of «Сохранить в PDF…» when
the keyboard has pressed that button (Escape: nothing is saved). Now and then the data folder
changes: a description goes, a picture is swapped for a truncated copy, a FIFO stands in for a
file, the card list is shortened, or a file is replaced by one of the dearest a user could put
there (a GIF of clear codes, a text of one unbroken line or of line ends alone, a card list of
a million empty lines or with a first line of a mebibyte); later everything is put back. The
settings file changes too, into what the window must neither wait on nor write over when it
closes: a FIFO, a link to a FIFO, a folder, a gibibyte of nothing, a typed value nested 40,000
deep, a stale lock of Qt's settings class as a folder or a FIFO beside it. The last of these,
chosen by the seed, stays for the close: the caller closes the window and checks that the
program ends and leaves the thing as it was (a regular file becomes a settings file).

Checks: the process never dies; the window answers the window manager's ping
(_NET_WM_PING) within half a second after every event, the most an action may keep it still;
its resident memory at the end is within 4 MiB of what it was after the first 1,000 events,
both measured with the same picks on the card, pair and triad pages, with the spread, the big
tableau and the search field cleared and a sitting started and ended at once on the Study
page, and at its peak under 100 MiB. The caches of fonts and texts fill over
the first thousand events and then hold level, so that later growth is a leak.
"""

import os
import random
import shutil
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

pid, window_id, app, artifacts = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
seed, count = int(sys.argv[5]), int(sys.argv[6])
rng = random.Random(seed)
print(f"seed {seed}, {count} events", flush=True)

TITLE = "Справочник по картам Ториваль"
MEMORY_SLACK_KB = 4 * 1024
BASELINE_EVENT = 1000
PEAK_MEMORY_KB = 100 * 1024
PING_LIMIT = 0.5  # seconds
# Where things are, in the window's client area (the page area starts at 9, 58, below two rows
# of tab buttons: the reference's four pages, then the reader's work, the study and the page
# about).
TAB_CENTRES = [94, 226, 336, 483, 34, 114, 190, 244, 299, 363]
TAB_ROWS = [18, 18, 18, 18, 44, 44, 44, 44, 44, 44]
TABLEAU_TAB = 5
SEARCH_TAB = 6
PAGE_TOP = 58
LISTS = {  # page: (left, top, width) of its list's field, in the client area
    1: (369, PAGE_TOP + 15, 415),
    2: (39, PAGE_TOP + 15, 170),
    3: (17, PAGE_TOP + 5, 769),
    4: (93, PAGE_TOP + 5, 166),
}
SECOND_LIST = (539, PAGE_TOP + 15, 170)
# The Spread page: its card field, its question and notes, and its buttons as (left, top, width,
# height); «Копировать», «Сохранить в PDF…» and «В дневник» stand at its bottom right.
SPREAD_CARDS = (93, PAGE_TOP + 33, 166)
SPREAD_QUESTION = (559, PAGE_TOP + 5, 226)
SPREAD_NOTES = (427, PAGE_TOP + 338, 300, 90)  # in the notes box of a line and of the square
SPREAD_BUTTONS = {
    "deal": (267, PAGE_TOP + 4, 100, 23),
    "clear": (373, PAGE_TOP + 4, 100, 23),
    "copy": (427, PAGE_TOP + 441, 112, 23),
    "add": (267, PAGE_TOP + 32, 100, 23),
    "remove": (373, PAGE_TOP + 32, 100, 23),
    "save": (685, PAGE_TOP + 441, 100, 23),
}
# The Search page: its field and the list of results.
SEARCH_FIELD = (93, PAGE_TOP + 5, 330)
SEARCH_RESULTS = (17, PAGE_TOP + 34, 768, 404)
# The Journal page: its filter, its list, its buttons (of the copy and the file added from only
# «Сохранить копию…» and «Добавить из файла…» open dialogs, cancelled as the PDF's is), the card
# of the day's note and button, and the chart's period list.
JOURNAL_TAB = 7
JOURNAL_FILTER = (70, PAGE_TOP + 5, 280)
JOURNAL_LIST = (17, PAGE_TOP + 33, 446, 340)
JOURNAL_BUTTONS = {
    "open": (17, PAGE_TOP + 382, 100, 24),
    "delete": (119, PAGE_TOP + 382, 100, 24),
    "undo": (221, PAGE_TOP + 382, 96, 24),
    "export": (17, PAGE_TOP + 414, 136, 24),
    "import": (159, PAGE_TOP + 414, 146, 24),
    "day": (695, PAGE_TOP + 133, 88, 22),
}
JOURNAL_DAY_NOTE = (495, PAGE_TOP + 133, 193, 22)
JOURNAL_PERIOD = (495, PAGE_TOP + 201, 165)
# The big tableau: its lists, its card field, question and notes, its buttons, and its table of
# places (nine or eight in a row, the cards of fate under them in «8 × 4 и 4»); its «Сохранить в
# PDF…» stands where the spread page's does.
TABLEAU_LAYOUT = (99, PAGE_TOP + 5, 112)
TABLEAU_QUERENT = (288, PAGE_TOP + 5, 98)
TABLEAU_CARDS = (99, PAGE_TOP + 33, 166)
TABLEAU_QUESTION = (665, PAGE_TOP + 5, 120)
TABLEAU_NOTES = (420, PAGE_TOP + 352, 350, 80)  # in the notes box of either layout
TABLEAU_BUTTONS = {
    "deal": (392, PAGE_TOP + 4, 100, 23),
    "clear": (498, PAGE_TOP + 4, 100, 23),
    "add": (273, PAGE_TOP + 32, 100, 23),
    "remove": (379, PAGE_TOP + 32, 100, 23),
    "copy": (427, PAGE_TOP + 441, 112, 23),
    "save": (685, PAGE_TOP + 441, 100, 23),
}
TABLEAU_TABLE = (17, PAGE_TOP + 64, 392, 276)
# The Study page: «Начать» under its lists, «Закончить» at the top right of a sitting.
STUDY_TAB = 8
STUDY_BUTTONS = {
    "start": (17, PAGE_TOP + 299, 96, 23),
    "stop": (689, PAGE_TOP + 6, 96, 23),
}
# Words of the texts in several of their forms, and a few no text has.
SEARCH_WORDS = ["деньги", "денег", "дом", "домой", "дорога", "дороге", "любовь", "любви",
                "гнездо", "работа", "ребёнок", "ребенок", "счастье", "письмо", "крест", "солнце",
                "встреча", "аист", "звёзды", "судьба", "щука", "ъъъ"]
# «Сохранить в PDF…» opens Qt's save dialog: its first opening loads about 10 MiB of Qt's
# dialog machinery, and its caches grow by some MiB more over the next hundred openings, which
# the memory check would take for a leak. The session opens and cancels it once before its
# events (warm_up_spread); after that no click lands on the button while the Spread page may be
# in front, and when the keyboard presses it the dialog is cancelled. Whether the page is in
# front shows at a point of its tab above the caption: #dbdbdb then, the window's #efefef
# otherwise, #fdfdfd under the mouse.
PDF_BUTTON = (545, PAGE_TOP + 441, 134, 23)
SAVE_DIALOG = "Сохранить расклад в PDF"
FILE_DIALOGS = [SAVE_DIALOG, "Сохранить копию дневника", "Добавить записи из копии дневника"]
SPREAD_TAB_POINT = (34, 37)
TAB_AWAY = [(0xEF, 0xEF, 0xEF), (0xFD, 0xFD, 0xFD)]
# The journal page's «Сохранить копию…» and «Добавить из файла…» open file dialogs of two more
# kinds, whose caches grow alike: they are opened and cancelled once before the events, and no
# click lands on them later while the journal page may be in front.
JOURNAL_TAB_POINT = (222, 37)
# The big tableau's «Сохранить в PDF…» stands where the spread's does: no click lands there while
# either page may be in front.
TABLEAU_TAB_POINT = (72, 37)

d = display.Display()
XK.load_keysym_group("cyrillic")
root = d.screen().root
root.change_attributes(event_mask=X.StructureNotifyMask)
window = d.create_resource_object("window", window_id)
WM_PROTOCOLS = d.intern_atom("WM_PROTOCOLS")
NET_WM_PING = d.intern_atom("_NET_WM_PING")
NET_CLIENT_LIST = d.intern_atom("_NET_CLIENT_LIST")
NET_WM_NAME = d.intern_atom("_NET_WM_NAME")
UTF8 = d.intern_atom("UTF8_STRING")

failures = []


def fail(what):
    failures.append(what)
    print(f"FAIL - {what}", flush=True)


def alive():
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    with open(f"/proc/{pid}/status") as f:
        return "State:\tZ" not in f.read()


def status_kb(field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def resident_kb():
    return status_kb("VmRSS")


ping_serial = 0


def ping():
    """Seconds until the window answers _NET_WM_PING, or None after the limit. The program
    answers from its event loop to the root window, to those who listen for its structure."""
    global ping_serial
    ping_serial += 1
    stamp = ping_serial
    message = xevent.ClientMessage(window=window, client_type=WM_PROTOCOLS,
                                   data=(32, [NET_WM_PING, stamp, window_id, 0, 0]))
    window.send_event(message, event_mask=0)
    d.flush()
    start = time.monotonic()
    while time.monotonic() - start < PING_LIMIT:
        while d.pending_events():
            e = d.next_event()
            if (e.type == X.ClientMessage and e.client_type == WM_PROTOCOLS
                    and e.data[1][0] == NET_WM_PING and e.data[1][1] == stamp):
                return time.monotonic() - start
        time.sleep(0.002)
    return None


def origin():
    """The client area's top-left corner on the screen."""
    at = window.translate_coords(root, 0, 0)
    return -at.x, -at.y


def key(name, *modifiers):
    codes = [d.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    if code == 0:
        return
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()


def inside(x, y, box):
    left, top, width, height = box
    return left <= x < left + width and top <= y < top + height


def may_be_in_front(tab_point):
    try:
        x, y = tab_point
        pixel = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    except Exception:
        return True
    return (pixel[2], pixel[1], pixel[0]) not in TAB_AWAY  # stored as B, G, R, -


def spread_may_be_in_front():
    return may_be_in_front(SPREAD_TAB_POINT)


def click_at(x, y):
    ox, oy = origin()
    xtest.fake_input(d, X.MotionNotify, x=ox + x, y=oy + y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def click(x, y):
    if inside(x, y, PDF_BUTTON) and (spread_may_be_in_front()
                                     or may_be_in_front(TABLEAU_TAB_POINT)):
        return
    if (any(inside(x, y, JOURNAL_BUTTONS[b]) for b in ("export", "import"))
            and may_be_in_front(JOURNAL_TAB_POINT)):
        return
    click_at(x, y)


def settle():
    """Waits until the window has handled a click. The window manager holds a click until it
    has looked at it, while a ping goes straight to the window: the pause lets the click
    arrive, and the ping's answer then comes once the window has handled it."""
    time.sleep(0.3)
    ping()


def click_then_type(x, y):
    """A click in a field before keys: the window manager looks at a click before it lets the
    window have it, and a key sent at once would reach the field that had the keyboard before."""
    click(x, y)
    time.sleep(0.05)


def title_of(w):
    try:
        name = w.get_full_property(NET_WM_NAME, UTF8)
        return name.value.decode() if name else ""
    except Exception:
        return ""


def windows_titled(title):
    clients = root.get_full_property(NET_CLIENT_LIST, X.AnyPropertyType)
    found = []
    for wid in (clients.value if clients else []):
        if wid != window_id:
            w = d.create_resource_object("window", wid)
            if title_of(w) == title:
                found.append(w)
    return found


def dismiss(title, key_name):
    """Closes the program's other windows of that title, one at a time, each with the key."""
    dismissed = 0
    for _ in range(20):
        boxes = windows_titled(title)
        if not boxes:
            break
        box = boxes[0]
        box.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        key(key_name)
        dismissed += 1
        time.sleep(0.08)
    return dismissed


def dismiss_error_boxes():
    """Each error box takes the keyboard as it comes up; Return presses its OK button."""
    return dismiss(TITLE, "Return")


def dismiss_save_dialogs():
    """Escape cancels the file dialogs, and no file is written or read."""
    return sum(dismiss(title, "Escape") for title in FILE_DIALOGS)


# --- The data folder, changed under the program and put back -------------------------------

# Beside the program's copy, in the scratch folder the test removes.
backup = os.path.join(os.path.dirname(app), "cards-backup")
shutil.rmtree(backup, ignore_errors=True)
shutil.copytree(os.path.join(app, "cards"), backup)
fifo_writers = []


def data(relative):
    return os.path.join(app, "cards", relative)


def clear_code_flood(size):
    """A 1 x 1 GIF whose image data are nothing but clear codes: LZW minimum code size 1, so
    that every 2 bits are a clear code (binary 10)."""
    head = (b"GIF89a" + bytes([1, 0, 1, 0, 0x80, 0, 0]) + bytes([0, 0, 0, 255, 255, 255])
            + b"," + bytes([0, 0, 0, 0, 1, 0, 1, 0, 0]) + bytes([1]))
    blocks = bytearray()
    chunk = bytes([255]) + b"\xAA" * 255
    while len(blocks) < size:
        blocks += chunk
    return head + bytes(blocks) + b"\x00;"


def dear_file(n):
    """One of the files that would cost the window most, at a random place."""
    return rng.choice([
        (f"img/{n}.gif", lambda: clear_code_flood(4 * 1000 * 1000)),
        (f"des/{n}.txt", lambda: b"x" * (1 << 20)),
        (f"des/{n}.txt", lambda: b"\r" * (1 << 20)),
        ("list.txt", lambda: b"\r\n" * (1 << 20)),
        ("list.txt", lambda: b"x" * (1 << 20) + b"\r\nb\r\n"),
    ])


def change_data_folder():
    what = rng.choice(["description", "picture", "fifo", "list", "dear", "settings"])
    n = rng.randint(1, 36)
    if what == "settings":
        path = rng.choice(HOSTILE_SETTINGS)
        lay_settings(path)
    elif what == "description":
        path = data(f"des/{n}.txt")
        if os.path.isfile(path):
            os.remove(path)
    elif what == "picture":
        path = data(f"img/{n}.gif")
        with open(os.path.join(backup, f"img/{n}.gif"), "rb") as f:
            whole = f.read()
        if os.path.lexists(path):
            os.remove(path)
        with open(path, "wb") as f:
            f.write(whole[: len(whole) // 2])
    elif what == "fifo":
        path = data(rng.choice([f"des/{n}.txt", f"img/{n}.gif", "list.txt"]))
        if os.path.lexists(path):
            os.remove(path)
        os.mkfifo(path)
        # A writer holds it open and never writes.
        fifo_writers.append(os.open(path, os.O_RDWR | os.O_NONBLOCK))
    elif what == "dear":
        relative, make = dear_file(n)
        path = data(relative)
        if os.path.lexists(path):
            os.remove(path)
        with open(path, "wb") as f:
            f.write(make())
    else:
        path = data("list.txt")
        if os.path.isfile(path):
            with open(path, "rb") as f:
                lines = f.read().split(b"\r\n")
            with open(path, "wb") as f:
                f.write(b"\r\n".join(lines[: rng.randint(0, 20)]))
    return f"{what} {path}"


# The settings file: the program reads it once at start and writes it when its window closes.
settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "torival", "torival.conf")
settings_fifo = os.path.join(os.environ["XDG_CONFIG_HOME"], "hostile-fifo")
HOSTILE_SETTINGS = ["fifo", "link to a fifo", "folder", "huge", "nested", "lock folder",
                    "lock fifo"]


def remove(path):
    if os.path.isdir(path) and not os.path.islink(path):
        shutil.rmtree(path)
    elif os.path.lexists(path):
        os.remove(path)


def lay_settings(what):
    """Puts one of HOSTILE_SETTINGS at the settings path, in place of what was there."""
    os.makedirs(os.path.dirname(settings), exist_ok=True)
    for path in (settings, settings + ".lock", settings_fifo):
        remove(path)
    if what == "fifo":
        os.mkfifo(settings)
    elif what == "link to a fifo":
        os.mkfifo(settings_fifo)
        os.symlink(settings_fifo, settings)
    elif what == "folder":
        os.mkdir(settings)
    elif what == "huge":
        with open(settings, "wb") as f:
            f.truncate(1 << 30)
    elif what == "nested":
        with open(settings, "wb") as f:
            f.write(b"[window]\nzoom=@Variant(" + b"\\0\\0\\0\\x9\\0\\0\\0\\x1" * 40000 + b")\n")
    else:
        with open(settings, "wb") as f:
            f.write(b"[window]\nzoom=100\n")
        if what == "lock folder":
            os.mkdir(settings + ".lock")
        else:
            os.mkfifo(settings + ".lock")


def restore_data_folder():
    while fifo_writers:
        os.close(fifo_writers.pop())
    shutil.rmtree(os.path.join(app, "cards"))
    shutil.copytree(backup, os.path.join(app, "cards"))


# --- The session ----------------------------------------------------------------------------

CYRILLIC = [f"Cyrillic_{c}" for c in
            "a be ve ghe de ie zhe ze i shorti ka el em en o pe er es te u ef ha tse che sha "
            "shcha hardsign yeru softsign e yu ya".split()]
KEY_OF_LETTER = dict(zip("абвгдежзийклмнопрстуфхцчшщъыьэюя", CYRILLIC)) | {
    "ё": "Cyrillic_io", " ": "space"} | {digit: digit for digit in "0123456789"}


def type_text(text):
    for letter in text:
        key(KEY_OF_LETTER[letter])


def press(box):
    left, top, width, height = box
    click(left + rng.randint(3, width - 4), top + rng.randint(3, height - 4))


def press_at_middle(box):
    left, top, width, height = box
    click_at(left + width // 2, top + height // 2)


def spread_event():
    """One action on the Spread page; the page is brought to the front first now and then, and
    otherwise the action lands on whatever page is in front."""
    if rng.random() < 0.5:
        key("5", "Alt_L")
        time.sleep(0.02)
    action = rng.choices(["layout", "lay", "take back", "deal", "clear", "copy", "add",
                          "question", "notes", "undo", "save"],
                         weights=[3, 6, 3, 3, 1, 2, 1, 2, 2, 2, 1])[0]
    if action == "layout":
        left, top, width = LISTS[4]
        if rng.random() < 0.5:
            click(left + width - 8, top + 10)  # the list opens: an entry of the nine
            time.sleep(0.05)
            click(left + rng.randint(5, width - 20), top + 22 + rng.randint(0, 8) * 13)
        else:
            click_then_type(left + rng.randint(5, width - 20), top + 10)
            key(rng.choice(["Up", "Down"]))
    elif action == "lay":
        left, top, width = SPREAD_CARDS
        click_then_type(left + rng.randint(5, width - 20), top + 10)
        if rng.random() < 0.75:
            typed = str(rng.randint(1, 40))  # now and then a number no card has
        else:
            typed = rng.choice(CYRILLIC)
        for c in typed:
            key(c)
        key("Return")
    elif action == "take back":
        if rng.random() < 0.5:
            press(SPREAD_BUTTONS["remove"])
        else:
            left, top, width = SPREAD_CARDS
            click_then_type(left + rng.randint(5, width - 20), top + 10)
            key("BackSpace")  # edits typed text; in the empty field, takes the card back
    elif action == "copy" and rng.random() < 0.5:
        key("Cyrillic_es", "Control_L", "Shift_L")  # Ctrl+Shift+C on the Russian keyboard
    elif action in ("question", "notes"):
        if action == "question":
            left, top, width = SPREAD_QUESTION
            click_then_type(left + rng.randint(5, width - 5), top + 10)
        else:
            left, top, width, height = SPREAD_NOTES
            click_then_type(left + rng.randint(5, width - 5), top + rng.randint(5, height - 5))
        type_text(rng.choice(SEARCH_WORDS) + " ")
        if action == "notes" and rng.random() < 0.3:
            key("Return")
    elif action == "undo":
        key("Cyrillic_ya", "Control_L")  # Ctrl+Z on the Russian keyboard
    elif action == "save" and rng.random() < 0.5:
        key("Cyrillic_yeru", "Control_L")  # Ctrl+S on the Russian keyboard
    else:
        press(SPREAD_BUTTONS[action])
    return f"spread {action}"


def tableau_event():
    """One action on the big tableau; the page is brought to the front first now and then, by
    Alt+6 or its tab, and otherwise the action lands on whatever page is in front."""
    way = rng.random()
    if way < 0.35:
        key("6", "Alt_L")
        time.sleep(0.02)
    elif way < 0.5:
        click_then_type(TAB_CENTRES[TABLEAU_TAB] + rng.randint(-30, 30), TAB_ROWS[TABLEAU_TAB])
    action = rng.choices(["layout", "querent", "lay", "line", "take back", "deal", "clear",
                          "pick", "arrows", "copy", "question", "notes", "undo", "save"],
                         weights=[2, 2, 4, 2, 3, 3, 1, 5, 4, 1, 1, 1, 2, 1])[0]
    if action in ("layout", "querent"):
        left, top, width = TABLEAU_LAYOUT if action == "layout" else TABLEAU_QUERENT
        if rng.random() < 0.5:
            click(left + width - 8, top + 10)  # the list opens: one of its two entries
            time.sleep(0.05)
            click(left + rng.randint(5, width - 20), top + 22 + rng.randint(0, 1) * 13)
        else:
            click_then_type(left + rng.randint(5, width - 20), top + 10)
            key(rng.choice(["Up", "Down"]))
    elif action in ("lay", "line"):
        left, top, width = TABLEAU_CARDS
        click_then_type(left + rng.randint(5, width - 20), top + 10)
        if action == "line":
            # Now and then a number no card has, or one laid already; the comma's key types
            # «б» on the Russian keyboard, which makes the line no line.
            typed = rng.choice([" ", " ", ", "]).join(str(rng.randint(1, 40))
                                                       for _ in range(rng.randint(2, 8)))
            for c in typed:
                key(KEY_OF_LETTER.get(c, "comma"))
        elif rng.random() < 0.75:
            for c in str(rng.randint(1, 40)):
                key(c)
        else:
            key(rng.choice(CYRILLIC))
        key("Return")
    elif action == "take back":
        if rng.random() < 0.5:
            press(TABLEAU_BUTTONS["remove"])
        else:
            left, top, width = TABLEAU_CARDS
            click_then_type(left + rng.randint(5, width - 20), top + 10)
            key("BackSpace")
    elif action == "pick":
        press(TABLEAU_TABLE)
        if rng.random() < 0.3:
            key(rng.choice(["Return", "space"]))
    elif action == "arrows":
        for _ in range(rng.randint(1, 5)):
            key(rng.choice(["Up", "Down", "Left", "Right"]))
    elif action == "copy" and rng.random() < 0.5:
        key("Cyrillic_es", "Control_L", "Shift_L")  # Ctrl+Shift+C on the Russian keyboard
    elif action in ("question", "notes"):
        if action == "question":
            left, top, width = TABLEAU_QUESTION
            click_then_type(left + rng.randint(5, width - 5), top + 10)
        else:
            left, top, width, height = TABLEAU_NOTES
            click_then_type(left + rng.randint(5, width - 5), top + rng.randint(5, height - 5))
        type_text(rng.choice(SEARCH_WORDS) + " ")
    elif action == "undo":
        key("Cyrillic_ya", "Control_L")  # Ctrl+Z on the Russian keyboard
    elif action == "save" and rng.random() < 0.5:
        key("Cyrillic_yeru", "Control_L")  # Ctrl+S on the Russian keyboard
    else:
        press(TABLEAU_BUTTONS[action])
    return f"tableau {action}"


def search_event():
    """One action on the Search page; the page is brought to the front first by its tab or by
    Ctrl+F (which selects the field's text, so that what is typed next replaces it) now and
    then, and otherwise the action lands on whatever page is in front."""
    way = rng.random()
    if way < 0.3:
        click_then_type(TAB_CENTRES[SEARCH_TAB] + rng.randint(-15, 15), TAB_ROWS[SEARCH_TAB])
    elif way < 0.6:
        key("Cyrillic_a", "Control_L")  # Ctrl+F on the Russian keyboard
    action = rng.choices(["word", "part", "phrase", "backspace", "clear", "choose", "open"],
                         weights=[5, 4, 1, 4, 2, 2, 2])[0]
    if action in ("word", "part", "phrase"):
        if rng.random() < 0.3:
            left, top, width = SEARCH_FIELD
            click_then_type(left + rng.randint(5, width - 30), top + 10)
        word = rng.choice(SEARCH_WORDS)
        if action == "part":
            type_text(word[: rng.randint(1, len(word))])
        elif action == "phrase":
            key("2", "Shift_L")  # " on the Russian keyboard
            type_text(f"{word} {rng.choice(SEARCH_WORDS)}")
            key("2", "Shift_L")
        else:
            type_text(word if rng.random() < 0.7 else " " + word)
    elif action == "backspace":
        for _ in range(rng.randint(1, 4)):
            key("BackSpace")
    elif action == "clear":
        key("End")
        key("Home", "Shift_L")
        key("BackSpace")
    elif action == "choose":
        left, top, width, height = SEARCH_RESULTS
        x, y = left + rng.randint(5, width - 30), top + rng.randint(5, height - 5)
        click(x, y)
        if rng.random() < 0.3:
            click(x, y)  # a double click: the result opens
    else:
        for _ in range(rng.randint(0, 4)):
            key("Down")  # from the field into the list, then on from result to result
        key("Return")
    return f"search {action}"


def journal_event():
    """One action on the Journal page, brought by Alt+8 or its tab now and then, and otherwise
    landing on whatever page is in front: words typed into the filter, Backspace, the filter
    cleared, an entry chosen with the keys or the mouse and opened (Enter, a double click or
    «Открыть»: a reading goes to the Spread page or the big tableau, a card of the day stays),
    deleted (the Delete
    key or «Удалить») and put back (Ctrl+Z or «Вернуть»), the card of the day noted and kept,
    the chart's period changed."""
    way = rng.random()
    if way < 0.3:
        key("8", "Alt_L")
        time.sleep(0.02)
    elif way < 0.5:
        click_then_type(TAB_CENTRES[JOURNAL_TAB] + rng.randint(-15, 15), TAB_ROWS[JOURNAL_TAB])
    action = rng.choices(["word", "backspace", "clear", "choose", "open", "delete", "undo",
                          "day", "period"],
                         weights=[5, 3, 2, 4, 2, 2, 2, 2, 2])[0]
    if action == "word":
        if rng.random() < 0.4:
            left, top, width = JOURNAL_FILTER
            click_then_type(left + rng.randint(5, width - 5), top + 10)
        type_text(rng.choice(SEARCH_WORDS)[: rng.randint(2, 8)])
    elif action == "backspace":
        for _ in range(rng.randint(1, 4)):
            key("BackSpace")
    elif action == "clear":
        key("End")
        key("Home", "Shift_L")
        key("BackSpace")
    elif action == "choose":
        left, top, width, height = JOURNAL_LIST
        if rng.random() < 0.5:
            click(left + rng.randint(5, width - 30), top + rng.randint(5, height - 5))
        else:
            key(rng.choice(["Down", "Up", "End", "Home"]))
    elif action == "open":
        way = rng.random()
        if way < 0.4:
            key("Return")
        elif way < 0.7:
            press(JOURNAL_BUTTONS["open"])
        else:
            left, top, width, height = JOURNAL_LIST
            x, y = left + rng.randint(5, width - 30), top + rng.randint(5, 60)
            click(x, y)
            click(x, y)
    elif action == "delete":
        if rng.random() < 0.5:
            key("Delete")
        else:
            press(JOURNAL_BUTTONS["delete"])
    elif action == "undo":
        if rng.random() < 0.5:
            key("Cyrillic_ya", "Control_L")  # Ctrl+Z on the Russian keyboard
        else:
            press(JOURNAL_BUTTONS["undo"])
    elif action == "day":
        left, top, width, height = JOURNAL_DAY_NOTE
        click_then_type(left + rng.randint(5, width - 5), top + 10)
        type_text(rng.choice(SEARCH_WORDS) + " ")
        if rng.random() < 0.5:
            press(JOURNAL_BUTTONS["day"])
    else:
        left, top, width = JOURNAL_PERIOD
        click(left + width - 8, top + 10)  # the list opens: the whole journal, a month, a year
        time.sleep(0.05)
        click(left + rng.randint(5, width - 20), top + 22 + rng.randint(0, 2) * 13)
    return f"journal {action}"


def study_event():
    """One action on the Study page, brought by Alt+9 or its tab now and then, and otherwise
    landing on whatever page is in front: an answer's key, Enter or Space (which start a sitting
    from «Начать», show the answer, rate it and go on), Tab or Shift+Tab through the page's
    controls (Space then ticks a topic or unticks it), «Начать» or «Закончить» clicked."""
    way = rng.random()
    if way < 0.45:
        key("9", "Alt_L")
        time.sleep(0.02)
    elif way < 0.6:
        click_then_type(TAB_CENTRES[STUDY_TAB] + rng.randint(-12, 12), TAB_ROWS[STUDY_TAB])
    action = rng.choices(["answer", "return", "space", "tab", "start", "stop"],
                         weights=[8, 4, 4, 2, 3, 1])[0]
    if action == "answer":
        # A learner's answer and, more often than not, Enter for the next question.
        key(str(rng.randint(1, 4)))
        if rng.random() < 0.6:
            time.sleep(0.05)
            key("Return")
    elif action == "return":
        key("Return")
    elif action == "space":
        key("space")
    elif action == "tab":
        for _ in range(rng.randint(1, 3)):
            if rng.random() < 0.7:
                key("Tab")
            else:
                key("ISO_Left_Tab", "Shift_L")
    else:
        press(STUDY_BUTTONS[action])
        if action == "start" and rng.random() < 0.7:
            settle()
            key(str(rng.randint(1, 4)))
    return f"study {action}"


def clear_study():
    """A sitting keeps the pictures of the questions it asked: both measures of memory are taken
    with a sitting started afresh and ended at once, which holds those of its first question
    alone."""
    key("Escape")
    time.sleep(0.1)
    key("9", "Alt_L")
    time.sleep(0.1)
    for button in ("stop", "start", "stop"):
        press_at_middle(STUDY_BUTTONS[button])
        settle()
    dismiss_error_boxes()


def warm_up_study():
    """What the Study page loads once, before the events: a sitting started, a question
    answered and kept in the journal's database, the next asked, the sitting ended."""
    key("9", "Alt_L")
    settle()
    press_at_middle(STUDY_BUTTONS["start"])
    settle()
    key("1")
    settle()
    key("Return")
    settle()
    dismiss_error_boxes()
    clear_study()


def same_picks():
    """The card, pair and triad pages each hold the pictures they show, up to 3 MiB on the triad
    page: both measures of memory are taken with the same picks on them, card 1, the pair
    Дом + Дерево and the first combination of Аист, each typed into its list."""
    key("Escape")
    time.sleep(0.1)
    for page, words in (("2", ["1"]), ("3", ["дом", "дерево"]), ("4", ["аист"])):
        key(page, "Alt_L")
        time.sleep(0.1)
        for n, word in enumerate(words):
            if n:
                key("Tab")
            key("End")
            key("Home", "Shift_L")
            type_text(word)
            time.sleep(0.2)
        settle()
        dismiss_error_boxes()


def clear_search():
    """The search field emptied, so that both measures of memory hold no list of results."""
    key("Escape")
    time.sleep(0.1)
    key("Cyrillic_a", "Control_L")
    time.sleep(0.1)
    key("BackSpace")
    settle()
    dismiss_error_boxes()


def warm_up_search():
    """What the Search page loads once, before the events: the page opened, a word found and
    a result opened on its page."""
    key("Cyrillic_a", "Control_L")
    time.sleep(0.2)
    type_text("деньги")
    settle()
    key("Return")
    settle()
    dismiss_error_boxes()
    clear_search()


def clear_spread():
    """A spread of nine holds about 10 MiB of pictures: both measures of memory are taken with
    the spread cleared, so that they compare like with like. Escape first closes a list's
    drop-down, which would take Alt+5 and the click."""
    key("Escape")
    time.sleep(0.1)
    key("5", "Alt_L")
    time.sleep(0.1)
    press(SPREAD_BUTTONS["clear"])
    settle()
    dismiss_error_boxes()


def clear_tableau():
    """The big tableau holds the whole deck's pictures: both measures of memory are taken with
    it cleared, as the spread is."""
    key("Escape")
    time.sleep(0.1)
    key("6", "Alt_L")
    time.sleep(0.1)
    press(TABLEAU_BUTTONS["clear"])
    settle()
    dismiss_error_boxes()


def warm_up_tableau():
    """What the big tableau loads once, before the events: the whole deck dealt in either
    layout, a place picked, the reading copied and kept in the journal."""
    key("6", "Alt_L")
    time.sleep(0.1)
    press(TABLEAU_BUTTONS["deal"])
    settle()
    left, top, width, height = TABLEAU_TABLE
    click_at(left + 20, top + 20)
    settle()
    key("Right")
    key("Down")
    settle()
    press(TABLEAU_BUTTONS["copy"])
    settle()
    press(TABLEAU_BUTTONS["save"])
    settle()
    dismiss_error_boxes()
    clear_tableau()


def warm_up_spread():
    """What the Spread page loads once, before the events: a square of nine dealt, copied and
    kept in the journal, and the save dialog opened and cancelled. Their first use fills Qt's
    caches and thread pool (the dialog alone some 10 MiB) and opens the journal's database,
    which the memory measured after 1,000 events must already hold."""
    key("5", "Alt_L")
    time.sleep(0.1)
    left, top, width = LISTS[4]
    click_then_type(left + 20, top + 10)
    for _ in range(7):  # from «Линия из 3 карт» down to «Квадрат 3×3»
        key("Down")
    time.sleep(0.2)
    press(SPREAD_BUTTONS["deal"])
    settle()
    press(SPREAD_BUTTONS["copy"])
    settle()
    press(SPREAD_BUTTONS["save"])
    settle()
    left, top, width, height = PDF_BUTTON
    click_at(left + width // 2, top + height // 2)
    deadline = time.monotonic() + 10
    while not windows_titled(SAVE_DIALOG) and time.monotonic() < deadline:
        time.sleep(0.1)
    if not dismiss_save_dialogs():
        fail("«Сохранить в PDF…» on a dealt square opened no save dialog")
    clear_spread()
    # The journal's page, its list and its chart, read once, and the dialogs of its copy and of
    # the file to add from opened and cancelled: each kind of file dialog fills caches of its own
    # the first time.
    key("8", "Alt_L")
    settle()
    dismiss_error_boxes()
    for button in ("export", "import"):
        press_at_middle(JOURNAL_BUTTONS[button])
        deadline = time.monotonic() + 10
        while not any(windows_titled(t) for t in FILE_DIALOGS[1:]) and time.monotonic() < deadline:
            time.sleep(0.1)
        if not dismiss_save_dialogs():
            fail(f"«{button}» on the journal page opened no file dialog")
        settle()


def random_event():
    kind = rng.choices(
        ["tab click", "ctrl tab", "list click", "outside click", "arrow", "digit", "letter",
         "backspace", "return", "escape", "tab", "spread", "tableau", "search", "journal",
         "study"],
        weights=[6, 6, 12, 5, 16, 14, 10, 6, 5, 6, 4, 20, 10, 16, 12, 12])[0]
    if kind == "spread":
        return spread_event()
    if kind == "tableau":
        return tableau_event()
    if kind == "journal":
        return journal_event()
    if kind == "study":
        return study_event()
    if kind == "search":
        return search_event()
    if kind == "tab click":
        tab = rng.randrange(len(TAB_CENTRES))
        click(TAB_CENTRES[tab], TAB_ROWS[tab])
    elif kind == "ctrl tab":
        if rng.random() < 0.5:
            key("Tab", "Control_L")
        else:
            key("ISO_Left_Tab", "Control_L", "Shift_L")
    elif kind == "list click":
        left, top, width = rng.choice(list(LISTS.values()) + [SECOND_LIST])
        if rng.random() < 0.5:
            click(left + width - 8, top + 10)  # the arrow: the list opens
        else:
            click(left + rng.randint(5, width - 20), top + 10)
        if rng.random() < 0.6:
            time.sleep(0.05)
            click(left + rng.randint(5, width - 20), top + 22 + rng.randint(0, 30) * 13)
    elif kind == "outside click":
        click(rng.randint(5, 790), rng.randint(40, 500))
    elif kind == "arrow":
        key(rng.choice(["Up", "Down", "Down", "Left", "Right"]))
    elif kind == "digit":
        key(str(rng.randint(0, 9)))
    elif kind == "letter":
        key(rng.choice(CYRILLIC))
    elif kind == "backspace":
        key("BackSpace")
    elif kind == "return":
        key("Return")
    elif kind == "escape":
        key("Escape")
    else:
        key("Tab")
    return kind


if NET_WM_PING not in (window.get_full_property(WM_PROTOCOLS, X.AnyPropertyType).value or []):
    fail("the window does not take part in _NET_WM_PING")

warm_up_spread()
warm_up_tableau()
warm_up_search()
warm_up_study()
baseline_kb = None
slowest = 0.0
errors_dismissed = 0
dialogs_dismissed = 0
changes = 0
log = open(os.path.join(artifacts, "random-session.log"), "w")
for i in range(1, count + 1):
    if rng.random() < 0.02:
        changes += 1
        log.write(f"{i}: change {change_data_folder()}\n")
    if i % 250 == 0 or i == count:
        restore_data_folder()
        log.write(f"{i}: data folder restored\n")
    kind = random_event()
    log.write(f"{i}: {kind}\n")
    time.sleep(rng.uniform(0.01, 0.05))
    errors_dismissed += dismiss_error_boxes()
    cancelled = dismiss_save_dialogs()
    if cancelled:
        dialogs_dismissed += cancelled
        log.write(f"{i}: save dialog cancelled\n")
    if not alive():
        fail(f"the program died at event {i} ({kind}); replay with seed {seed}")
        break
    answered = ping()
    if answered is None:
        fail(f"no answer to the window manager's ping within {PING_LIMIT} s at event {i} "
             f"({kind}); "
             f"replay with seed {seed}")
        break
    slowest = max(slowest, answered)
    if i == BASELINE_EVENT:
        same_picks()
        clear_search()
        clear_spread()
        clear_tableau()
        clear_study()
        baseline_kb = resident_kb()
    if i % 100 == 0:
        log.write(f"{i}: resident {resident_kb()} KiB (anonymous {status_kb('RssAnon')}, "
                  f"files {status_kb('RssFile')}, shared {status_kb('RssShmem')})\n")
log.close()

# Back to a known state before the last measure: every box closed, the folder whole.
restore_data_folder()
dismiss_error_boxes()
dismiss_save_dialogs()
same_picks()
clear_search()
clear_spread()
clear_tableau()
clear_study()
time.sleep(0.5)
if alive() and baseline_kb is not None:
    end_kb = resident_kb()
    grown = end_kb - baseline_kb
    verdict = "ok  " if grown <= MEMORY_SLACK_KB else "FAIL"
    print(f"{verdict} - resident memory after event {BASELINE_EVENT} {baseline_kb} KiB, "
          f"at the end {end_kb} KiB ({grown:+d} KiB, at most {MEMORY_SLACK_KB:+d})", flush=True)
    if grown > MEMORY_SLACK_KB:
        failures.append("memory")
if alive():
    peak_kb = status_kb("VmHWM")
    verdict = "ok  " if peak_kb <= PEAK_MEMORY_KB else "FAIL"
    print(f"{verdict} - peak resident memory {peak_kb} KiB (at most {PEAK_MEMORY_KB})",
          flush=True)
    if peak_kb > PEAK_MEMORY_KB:
        failures.append("peak memory")
# What the window is closed over.
at_close = rng.choice(HOSTILE_SETTINGS)
lay_settings(at_close)
print(f"settings at close: {at_close}", flush=True)
print(f"{'ok  ' if not failures else 'FAIL'} - {i} events, {changes} changes of the data folder, "
      f"{errors_dismissed} error boxes and {dialogs_dismissed} save dialogs dismissed, "
      f"slowest answer to a ping "
      f"{slowest * 1000:.0f} ms",
      flush=True)
sys.exit(1 if failures else 0)
