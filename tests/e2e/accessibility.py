# SPDX-FileCopyrightText: 2026 The Torival developers
# SPDX-License-Identifier: MIT

"""Reads the running program through the accessibility tree, as a screen reader does.

    accessibility.py <pid> <window-id> <artifacts-dir> <repository>

The program runs on an X server with the accessibility bus of a D-Bus session; the picks are
made with the keyboard (xdotool), a word is typed into the search field on a Russian keyboard,
a copy of a journal is added on the journal page, a question of a sitting is answered with a
key on the study page, and what the tree says after each is checked against the data files of
the repository. The whole tree is dumped into the artifacts folder, and the events heard while
the spread page deals its cards, while a place of the big tableau is picked, while the search
follows the typing and while the study page tells the outcome of an answer.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid, window, artifacts, repository = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]

passed = failed = 0


def check(what, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok   - {what}")
    else:
        failed += 1
        print(f"FAIL - {what}" + (f": {detail}" if detail else ""))


def pump(seconds):
    """Lets the accessibility events in, for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    pump(0.6)


def find_application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            try:
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:
                pass
        time.sleep(0.1)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def role(node):
    return node.getRoleName()


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def relation_targets(node, kind):
    return [r.getTarget(i).name for r in node.getRelationSet() if r.getRelationType() == kind
            for i in range(r.getNTargets())]


def labelled_by(node):
    return relation_targets(node, pyatspi.RELATION_LABELLED_BY)


def dump(node, out, depth=0):
    line = f"{'  ' * depth}[{role(node)}] {node.name!r}"
    text = text_of(node)
    if text:
        line += f" text={text[:100]!r}"
    tags = sorted(states(node) & {"selected", "focused", "showing"})
    if tags:
        line += f" {tags}"
    labels = labelled_by(node)
    if labels:
        line += f" labelled-by={labels}"
    out.write(line + "\n")
    for child in children(node):
        dump(child, out, depth + 1)


def page(application, caption):
    """The filler that holds a page's controls, found by its name."""
    for node in walk(application):
        if role(node) == "filler" and node.name == caption:
            return node
    return None


def controls(container, wanted_role):
    return [n for n in walk(container) if role(n) == wanted_role]


def combo_labelled(container, caption):
    return [n for n in controls(container, "combo box") if caption in labelled_by(n)]


def data_file(relative):
    with open(f"{repository}/cards/{relative}", "rb") as f:
        return f.read().decode("cp1251")


def pair_meaning(first, second):
    with open(f"{repository}/src/meanings/pairs/{first:02d}.tsv", encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#"):
                r, c, meaning = line.rstrip("\n").split("\t", 2)
                if int(r) == first and int(c) == second:
                    return meaning
    return None


def triad_meaning(position):
    with open(f"{repository}/src/meanings/triads.tsv", encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#") and line.split("\t")[0] == str(position):
                return line.rstrip("\n").split("\t")[3]
    return None


def card_names():
    return data_file("list.txt").split("\r\n")[:36]


# Changes of a name or a text that reach the bus: a listener hears them without looking.
heard = []


def listen(event):
    heard.append((event.type, event.source.name if event.source else None))


pyatspi.Registry.registerEventListener(
    listen, "object:property-change:accessible-name", "object:text-changed",
    "object:state-changed:focused", "object:property-change:accessible-value")

application = find_application()
if application is None:
    print("FAIL - the program never appeared on the accessibility bus")
    sys.exit(1)
names = card_names()

with open(f"{artifacts}/accessibility-tree.txt", "w") as out:
    dump(application, out)

captions = ["Знакомство с системой Ториваль", "Значения карт", "Парные сочетания карт",
            "Кармическое значение триад", "Расклад", "Большой расклад", "Поиск", "Дневник",
            "Учёба", "О программе"]
frames = [n for n in children(application) if role(n) == "frame"]
check("the window is a frame named by its title",
      [f.name for f in frames] == ["Справочник по картам Ториваль"], [f.name for f in frames])

tab_lists = [n for n in walk(application) if role(n) == "page tab list"]
tabs = children(tab_lists[0]) if len(tab_lists) == 1 else []


def selected_tabs():
    return [t.name for t in tabs if "selected" in states(t)]


check("one page tab list with the ten page tabs in order",
      [role(t) for t in tabs] == ["page tab"] * 10 and [t.name for t in tabs] == captions,
      [(role(t), t.name) for t in tabs])
check("the front page's tab is selected, and only it", selected_tabs() == [captions[0]],
      selected_tabs())

introduction = page(application, captions[0])
portrait = [n.name for n in controls(introduction, "image")]
check("the portrait is an image with its name", portrait == ["Портрет Аделаиды Марии Ториваль"],
      portrait)
memos = [n for n in controls(introduction, "text") if n.name == captions[0]]
first_line = data_file("info.txt").split("\r\n")[0]
check("the introduction is a text named by its page, read as text",
      len(memos) == 1 and (text_of(memos[0]) or "").startswith(first_line),
      (text_of(memos[0]) or "")[:60] if memos else "no such text")

subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
pump(0.5)

# The card page: typing a number in the list picks the card.
keys("ctrl+Tab")
check("Ctrl+Tab selects the second tab", selected_tabs() == [captions[1]], selected_tabs())
cards = page(application, captions[1])
check("the card list is labelled «Карта»", len(combo_labelled(cards, "Карта")) == 1)
subprocess.run(["xdotool", "type", "--delay", "80", "3"], check=True)
pump(1.0)
pictures = [n.name for n in controls(cards, "image")]
check("the card's picture is named after the card it shows",
      pictures == [f"Карта 3 — {names[2]}"], pictures)
description = [n for n in controls(cards, "text") if n.name == "Описание карты"]
check("the description is read as text",
      len(description) == 1 and (text_of(description[0]) or "").startswith("Символ"),
      [text_of(d)[:40] for d in description])

# The pair page: arrow keys pick in the two lists; the meaning is read as text.
keys("ctrl+Tab")
pairs = page(application, captions[2])
first, second = combo_labelled(pairs, "Первая карта"), combo_labelled(pairs, "Вторая карта")
check("the two card lists are labelled «Первая карта» and «Вторая карта»",
      len(first) == 1 and len(second) == 1)
keys("Down", "Down", "Down")
keys("Tab")
heard.clear()
keys("Down", "Down")
pump(1.0)
expected = pair_meaning(3, 2)
meanings = [n for n in controls(pairs, "label") if "Значение сочетания" in labelled_by(n)]
check("the pair's meaning, labelled by its caption, is read by name and as text",
      len(meanings) == 1 and meanings[0].name == expected and text_of(meanings[0]) == expected,
      [(m.name, text_of(m)) for m in meanings] + [expected])
pictures = sorted(n.name for n in controls(pairs, "image"))
check("the two pictures are named after their cards",
      pictures == sorted([f"Карта 3 — {names[2]}", f"Карта 2 — {names[1]}"]), pictures)
check("the new meaning was announced on the bus",
      any(source == expected for _, source in heard), heard[-6:])
heard.clear()
keys("Tab")
pump(0.5)
check("Tab from the second list reaches the meaning, and its focus is reported",
      len(meanings) == 1 and "focused" in states(meanings[0])
      and any(kind.startswith("object:state-changed:focused") and source == expected
              for kind, source in heard),
      [states(m) for m in meanings] + heard[-6:])

# The Triads page: an arrow key picks the first combination.
keys("ctrl+Tab")
triads = page(application, captions[3])
check("the combination list is labelled «Сочетание карт»",
      len(combo_labelled(triads, "Сочетание карт")) == 1)
heard.clear()
keys("Down")
pump(1.0)
expected = triad_meaning(0)
meanings = [n for n in controls(triads, "label") if "Значение сочетания:" in labelled_by(n)]
check("the triad's meaning, labelled by its caption, is read by name and as text",
      len(meanings) == 1 and meanings[0].name == expected and text_of(meanings[0]) == expected,
      [(m.name, text_of(m)) for m in meanings] + [expected])
pictures = [n.name for n in controls(triads, "image")]
check("the pictures are named after the combination's cards, the fourth box unnamed",
      pictures == [f"Карта 1 — {names[0]}", f"Карта 18 — {names[17]}",
                   f"Карта 27 — {names[26]}", ""], pictures)
check("the new meaning was announced on the bus",
      any(source == expected for _, source in heard), heard[-6:])

# The Spread page: its controls as a reader hears them, before and after a deal.
keys("ctrl+Tab")
check("Ctrl+Tab brings the spread page to the front", selected_tabs() == [captions[4]],
      selected_tabs())
spread = page(application, captions[4])
check("the spread's lists are labelled «Расклад» and «Карта для расклада»",
      len(combo_labelled(spread, "Расклад")) == 1
      and len(combo_labelled(spread, "Карта для расклада")) == 1,
      [(n.name, labelled_by(n)) for n in controls(spread, "combo box")])
buttons = {n.name: n for n in controls(spread, "push button")}
check("the spread's buttons are push buttons named by their captions",
      sorted(buttons) == sorted(["Разложить", "Очистить", "Копировать", "Сохранить в PDF…",
                                 "Добавить", "Убрать", "В дневник"]), sorted(buttons))


def places():
    """The names of the places the page shows, in their order."""
    return [n.name for n in controls(spread, "image") if "showing" in states(n)]


check("before a deal the three places read «Место N: пусто»",
      places() == [f"Место {n}: пусто" for n in (1, 2, 3)], places())
readings = [n for n in controls(spread, "text") if n.name == "Чтение расклада"]
check("the reading is a text named «Чтение расклада», empty before a deal",
      len(readings) == 1 and text_of(readings[0]) == "",
      [(n.name, text_of(n)) for n in controls(spread, "text")])
heard.clear()
deal = buttons.get("Разложить")
actions = deal.queryAction() if deal else None
presses = [i for i in range(actions.nActions) if actions.getName(i) == "Press"] if actions else []
if presses:
    actions.doAction(presses[0])
pump(1.5)
# What the bus carried while the cards were dealt, kept for whoever reads the artifacts.
with open(f"{artifacts}/accessibility-deal-events.txt", "w") as out:
    out.writelines(f"{kind}\t{source!r}\n" for kind, source in heard)
laid = places()
dealt = [name.split(": ", 1)[1] for name in laid]
check("«Разложить», pressed through its action, lays three cards: «Место N: <card>»",
      bool(presses) and len(laid) == 3 and len(set(dealt)) == 3
      and all(laid[i] == f"Место {i + 1}: {dealt[i]}" and dealt[i] in names for i in range(3)),
      laid)
reading = text_of(readings[0]) if readings else ""
check("the reading, read as text, names the cards dealt",
      reading.startswith("Линия из 3 карт\n") and all(f". {card} — " in reading for card in dealt),
      reading[:120])
check("the places' new names were announced on the bus",
      all(any(kind.startswith("object:property-change:accessible-name") and source == name
              for kind, source in heard) for name in laid), heard[-8:])
# Qt tells a new text as the old one deleted and the new one inserted.
check("the new reading was announced on the bus as text inserted",
      any(kind.startswith("object:text-changed:insert") and source == "Чтение расклада"
          for kind, source in heard), heard[-8:])

# The big tableau: its lists and places as a reader hears them, a deal, and a place picked through
# its press: the marks are said in words, and the words announced.
keys("ctrl+Tab")
check("Ctrl+Tab brings the big tableau to the front", selected_tabs() == [captions[5]],
      selected_tabs())
tableau = page(application, captions[5])
check("the tableau's lists are labelled «Раскладка», «Для кого» and «Карта для большого расклада»",
      all(len(combo_labelled(tableau, label)) == 1
          for label in ("Раскладка", "Для кого", "Карта для большого расклада")),
      [(n.name, labelled_by(n)) for n in controls(tableau, "combo box")])
houses = [f"Дом {n} ({names[n - 1]})" for n in range(1, 37)]


def tableau_places():
    return [n for n in controls(tableau, "image") if n.name.startswith("Дом ")]


check("before a deal the 36 places read «Дом N (<card>): пусто»",
      [n.name for n in tableau_places()] == [f"{house}: пусто" for house in houses],
      [n.name for n in tableau_places()][:3])


def press_node(node):
    actions = node.queryAction() if node else None
    found = [i for i in range(actions.nActions) if actions.getName(i) == "Press"] if actions else []
    if found:
        actions.doAction(found[0])
    return bool(found)


tableau_buttons = {n.name: n for n in controls(tableau, "push button")}
pressed = press_node(tableau_buttons.get("Разложить"))
pump(1.5)
laid = [n.name for n in tableau_places()]
dealt = [name.split(": ", 1)[1] for name in laid]
check("«Разложить», pressed through its action, lays the whole deck: «Дом N (<house>): <card>»",
      pressed and len(laid) == 36 and sorted(dealt) == sorted(names)
      and all(laid[i].startswith(houses[i] + ": ") for i in range(36)), laid[:3])
heard.clear()
fourteenth = tableau_places()[13] if len(tableau_places()) == 36 else None
press_node(fourteenth)
pump(1.0)
with open(f"{artifacts}/accessibility-tableau-pick-events.txt", "w") as out:
    out.writelines(f"{kind}\t{source!r}\n" for kind, source in heard)
marked = [n for n in controls(tableau, "text") if n.name == "Отмеченные места"]
told = text_of(marked[0]) if marked else ""
check("a place pressed is picked: its marks are said in words under the legend",
      told.startswith(f"{houses[13]}: соседи: "), told[:120])
check("the picked place is described by its marks",
      fourteenth is not None and fourteenth.description.startswith("выбрано; соседи: "),
      fourteenth.description[:80] if fourteenth else "no place")
check("the marks' words were announced on the bus as text inserted",
      any(kind.startswith("object:text-changed:insert") and source == "Отмеченные места"
          for kind, source in heard), heard[-8:])
tableau_reading = [n for n in controls(tableau, "text") if n.name == "Чтение большого расклада"]
check("the reading begins with the picked place",
      len(tableau_reading) == 1
      and text_of(tableau_reading[0]).startswith(f"4 ряда по 9\n\nМесто 14: {dealt[13]}\n"),
      text_of(tableau_reading[0])[:80] if tableau_reading else "no reading")

# The Search page: the field, a word typed into it, the results as a list, the count told on the
# bus, a result opened with the keyboard. The word stands in one pair meaning: that pair's result
# is opened.
WORD = "гнездо"
keys("ctrl+Tab")
check("Ctrl+Tab brings the search page to the front", selected_tabs() == [captions[6]],
      selected_tabs())
search = page(application, captions[6])
fields = [n for n in walk(search) if n.name == "Искать"]
check("the search field is an editable text named «Искать», with the keyboard in it",
      len(fields) == 1 and role(fields[0]) == "text"
      and {"editable", "focused"} <= states(fields[0]),
      [(role(n), n.name, sorted(states(n) & {"editable", "focused"})) for n in fields])
heard.clear()
# Cyrillic letters sit on the keys of a Russian layout; the window's keys go on with the US one.
subprocess.run(["setxkbmap", "-layout", "ru"], check=True)
subprocess.run(["xdotool", "type", "--delay", "80", WORD], check=True)
subprocess.run(["setxkbmap", "-layout", "us"], check=True)
deadline = time.monotonic() + 5
while fields and text_of(fields[0]) != WORD and time.monotonic() < deadline:
    pump(0.2)
pump(1.0)
with open(f"{artifacts}/accessibility-search-events.txt", "w") as out:
    out.writelines(f"{kind}\t{source!r}\n" for kind, source in heard)
check(f"the field reads «{WORD}» as text", bool(fields) and text_of(fields[0]) == WORD,
      text_of(fields[0]) if fields else "no field")

lists = [n for n in controls(search, "list") if n.name == "Найденное"]
rows = [n.name for n in children(lists[0])] if len(lists) == 1 else []
entries = [name for name in rows if ": " in name]
# Мужчина and Женщина have no row of their own.
nest = [(first, second) for first in range(1, 37) if first not in (28, 29)
        for second in range(1, 37) if WORD in (pair_meaning(first, second) or "")]
place = f"{names[nest[0][0] - 1]} + {names[nest[0][1] - 1]}" if len(nest) == 1 else None
target = next((name for name in entries if name.startswith(f"{place}: ")), None)
check("the results are a list «Найденное» of items, each read as its place and passage: "
      f"«{place}: …{WORD}…» among them",
      len(lists) == 1 and all(role(n) == "list item" for n in children(lists[0]))
      and target is not None and WORD in target.split(": ", 1)[1],
      rows[:6])
found = [n.name for n in controls(search, "label") if n.name.startswith("Найдено: ")]
check("the count beside the field reads «Найдено: N», N the results listed",
      found == [f"Найдено: {len(entries)}"], found + [len(entries)])
# Qt tells a label's new text as a change of its name; the event carries the label, not the
# name, which a reader then asks for.
check("the count's change was announced on the bus as a change of the label's name",
      any(kind.startswith("object:property-change:accessible-name") and source == found[0]
          for kind, source in heard) if found else False, heard[-8:])

# Down goes from the field into the list, on its first result; each Down more passes over the
# headings to the next result.
steps = entries.index(target) if target in entries else 0
keys("Down", *["Down"] * steps)
items = {n.name: n for n in children(lists[0])} if lists else {}
check("the arrow keys reach the result, selected in the list",
      target in items and "selected" in states(items[target]),
      [name for name, n in items.items() if "selected" in states(n)])
keys("Return")
pump(1.0)
pairs_meanings = [n for n in controls(pairs, "label") if "Значение сочетания" in labelled_by(n)]
expected = pair_meaning(*nest[0]) if len(nest) == 1 else None
check("Enter opens the result on the pair page, with its two cards and their meaning",
      selected_tabs() == [captions[2]] and first[0].name == names[nest[0][0] - 1]
      and second[0].name == names[nest[0][1] - 1]
      and [text_of(n) for n in pairs_meanings] == [expected],
      [selected_tabs(), first[0].name, second[0].name, [text_of(n) for n in pairs_meanings]])

# The journal page: its controls named in Russian, a reading added from a copy of a journal
# through its dialog, each entry read by its date, layout and question, and the chart a table of
# the cards and how often they came.
keys("alt+7", "ctrl+Tab")
check("Ctrl+Tab from the search brings the journal to the front",
      selected_tabs() == [captions[7]], selected_tabs())
journal = page(application, captions[7])
fields = [n for n in walk(journal) if n.name == "Найти в дневнике"]
check("the journal's filter is an editable text named «Найти в дневнике», with the keyboard in it",
      len(fields) == 1 and role(fields[0]) == "text"
      and {"editable", "focused"} <= states(fields[0]),
      [(role(n), n.name, sorted(states(n))) for n in fields])
empty = [n for n in controls(journal, "label") if n.name.startswith("В дневнике пока нет записей.")]
check("an empty journal says how to save the first reading", len(empty) == 1,
      [n.name[:60] for n in controls(journal, "label")])
buttons = {n.name for n in controls(journal, "push button")}
check("the journal's buttons are push buttons named by their captions",
      {"Открыть", "Удалить", "Вернуть", "Сохранить копию…", "Добавить из файла…",
       "В дневник"} <= buttons, sorted(buttons))
days = [n.name for n in controls(journal, "image")]
check("the card of the day is an image named after its card",
      len(days) == 1 and days[0].startswith("Карта ") and days[0].split(" — ", 1)[-1] in names,
      days)
notes = [n for n in walk(journal) if n.name == "Заметка к карте дня"]
check("the card of the day's note is an editable text named «Заметка к карте дня»",
      len(notes) == 1 and role(notes[0]) == "text" and "editable" in states(notes[0]),
      [(role(n), n.name) for n in notes])
charts = [n for n in controls(journal, "table") if n.name == "Сколько раз приходила каждая карта"]
check("the chart is a table «Сколько раз приходила каждая карта», described as empty",
      len(charts) == 1 and charts[0].description == "В дневнике пока нет ни одной карты.",
      [(n.name, n.description) for n in controls(journal, "table")])

copy = f"{artifacts}/accessibility-journal-copy.json"
with open(copy, "w", encoding="utf-8") as out:
    out.write("""{"format": "torival-journal", "version": 1, "entries": [
 {"uid": "2b0c1d9e-77a4-4c3e-8f55-5d0b6a7e9c01", "kind": "spread", "layout": "line-3",
  "dealt": false, "question": "Будут ли деньги на ремонт?", "notes": "Собака рядом с Домом.",
  "created": "2027-01-04T10:15:00.000+03:00", "modified": "2027-01-04T10:15:00.000+03:00",
  "cards": [{"place": 1, "number": 18}, {"place": 2, "number": 4}, {"place": 3, "number": 2}]},
 {"uid": "2b0c1d9e-77a4-4c3e-8f55-5d0b6a7e9c02", "kind": "day", "layout": "day",
  "dealt": true, "question": "", "notes": "",
  "created": "2027-01-02T08:00:00.000+03:00", "modified": "2027-01-02T08:00:00.000+03:00",
  "cards": [{"place": 1, "number": 18}]}]}""")
# Tab from the filter past the line saying the journal is empty and the list to «Добавить из
# файла…», the first of the buttons that can do anything then.
keys("Tab", "Tab", "Tab", "space")
pump(1.0)
subprocess.run(["xdotool", "type", "--delay", "20", copy], check=True)
pump(0.5)
# Escape closes the list of names the dialog offers for what is typed: accepted with it open, the
# dialog leaves the window without the keyboard while the accessibility bus runs.
keys("Escape")
keys("Return")
pump(1.5)
added = [n.name for n in controls(journal, "label") if n.name.startswith("Добавлено: ")]
check("the line under the buttons reads what was added", added == ["Добавлено: 2, обновлено: 0"],
      added)
lists = [n for n in controls(journal, "list") if n.name == "Записи дневника"]
rows = [n.name for n in children(lists[0])] if len(lists) == 1 else []
check("the entries are a list «Записи дневника», the newest first, each read as its date, layout "
      "and question",
      len(lists) == 1 and all(role(n) == "list item" for n in children(lists[0]))
      and rows == [f"4 января 2027, Линия из 3 карт: Будут ли деньги на ремонт? — {names[17]}, "
                   f"{names[3]}, {names[1]} — Собака рядом с Домом.",
                   f"2 января 2027, Карта дня: {names[17]}"], rows)
table = charts[0].queryTable() if charts else None
cells = ([(table.getAccessibleAt(r, 0).name, table.getAccessibleAt(r, 1).name)
          for r in range(table.nRows)] if table else [])
check("the chart's table has the columns «Карта» and «Раз» and a row for each card that came",
      table is not None and table.nColumns == 2
      and [table.getColumnDescription(c) for c in range(2)] == ["Карта", "Раз"]
      and cells == [(names[17], "2"), (names[1], "1"), (names[3], "1")], cells)
check("the chart is described by its counts as text",
      bool(charts) and charts[0].description == f"{names[17]}: 2, {names[1]}: 1, {names[3]}: 1",
      charts[0].description if charts else "no chart")

# The study page: the topics are check boxes; a sitting started through «Начать»'s press, its
# question read as text, its four answers buttons named by their text and key, the outcome of
# an answer given with a key read and announced, the sitting's place a progress bar.
keys("ctrl+Tab")
check("Ctrl+Tab from the journal brings the study page to the front",
      selected_tabs() == [captions[8]], selected_tabs())
study = page(application, captions[8])
topics = controls(study, "check box")
check("the topics are check boxes named by their titles, the two on cards ticked at first",
      [n.name for n in topics] == ["Карты: названия по картинке", "Карты: ключевые слова",
                                   "Карта по ключевым словам", "Пары", "Триады",
                                   "Дома большого расклада"]
      and ["checked" in states(n) for n in topics] == [True, True] + [False] * 4,
      [(n.name, "checked" in states(n)) for n in topics])
# Only the cards' names: Tab from the first topic to the second, Space unticks it.
keys("Tab", "space")
check("Space on the second topic unticks it",
      len(topics) == 6 and "checked" not in states(topics[1]), [states(n) for n in topics[:2]])


def labels_described(description):
    return [n for n in controls(study, "label") if n.description == description]


counts = labels_described("Сколько вопросов выучено")
check("the progress's counts are read as text: all 36 questions on the cards' names new",
      len(counts) == 1 and text_of(counts[0]) == "Новых — 36, изучаются — 0, выучено — 0.",
      [text_of(n) for n in counts])
study_buttons = {n.name: n for n in controls(study, "push button")}
pressed = press_node(study_buttons.get("Начать"))
pump(1.0)
bars = controls(study, "progress bar")
value = bars[0].queryValue() if len(bars) == 1 else None
check("the sitting's place is a progress bar «Вопрос занятия» at 1 of 10, described so",
      pressed and value is not None and bars[0].name == "Вопрос занятия"
      and (value.currentValue, value.maximumValue) == (1, 10) and bars[0].description == "1 из 10",
      [(n.name, n.description) for n in bars] + ([value.currentValue, value.maximumValue]
                                                  if value else []))
prompts = labels_described("Вопрос")
check("the question is read as text", [text_of(n) for n in prompts] == ["Какая это карта?"],
      [text_of(n) for n in prompts])
choices = [n for n in controls(study, "push button") if n.name.endswith(")")
           and "showing" in states(n)]
answers = [n.name.rsplit(" (клавиша ", 1) for n in choices]
check("the four answers are push buttons named «<card> (клавиша N)», four cards' names",
      len(answers) == 4 and [key for _, key in answers] == ["1)", "2)", "3)", "4)"]
      and len({text for text, _ in answers}) == 4 and all(text in names for text, _ in answers),
      [n.name for n in choices])
heard.clear()
keys("1")
pump(1.0)
with open(f"{artifacts}/accessibility-study-events.txt", "w") as out:
    out.writelines(f"{kind}\t{source!r}\n" for kind, source in heard)
outcome = labels_described("Ответ")
said = text_of(outcome[0]) if len(outcome) == 1 else None
marked = [(text, n.description) for n, (text, _) in zip(choices, answers) if n.description]
right = [text for text, description in marked if description == "верный ответ"]
check("after key 1 the outcome is read as text, «Верно.» or «Неверно.», as the marks say",
      (said == "Верно." and marked == [(answers[0][0], "верный ответ")])
      or (said == "Неверно." and len(right) == 1
          and sorted(marked) == sorted([(answers[0][0], "неверный ответ"),
                                        (right[0], "верный ответ")])),
      [said, marked])
shown = labels_described("Правильный ответ")
check("the right answer's card is read as text, its name first",
      len(right) == 1 and len(shown) == 1 and text_of(shown[0]).startswith(f"{right[0]}: "),
      [text_of(n)[:60] for n in shown])
check("the outcome was announced on the bus",
      any((kind.startswith("object:text-changed:insert")
           or kind.startswith("object:property-change:accessible-name")) and source == said
          for kind, source in heard), heard[-8:])
heard.clear()
keys("Return")
pump(1.0)
check("Enter goes on to the second question: the progress bar at 2, and its change announced",
      value is not None and value.currentValue == 2 and bars[0].description == "2 из 10"
      and any(kind.startswith("object:property-change:accessible-value")
              for kind, _ in heard), [value.currentValue if value else None] + heard[-6:])
press_node(study_buttons.get("Закончить"))
pump(1.0)
check("«Закончить» ends the sitting: the counts read one question being learned",
      len(counts) == 1 and text_of(counts[0]) == "Новых — 35, изучаются — 1, выучено — 0.",
      [text_of(n) for n in counts])

# The About page: the note is read as text.
keys("ctrl+Tab")
check("Ctrl+Tab brings the last tab to the front", selected_tabs() == [captions[9]],
      selected_tabs())
about = page(application, captions[9])
notes = [n for n in controls(about, "label") if "Благодарю за интерес" in (text_of(n) or "")]
check("the About note is read as text and by name",
      len(notes) == 1 and notes[0].name == text_of(notes[0]),
      [n.name[:40] for n in controls(about, "label")])
check("the keyboard goes to the About note", len(notes) == 1 and "focused" in states(notes[0]))
keys("shift+Tab")
check("Shift+Tab from the note puts the keyboard on the row of tabs",
      "focused" in states(tab_lists[0]))
keys("Left")
check("the left arrow on the tabs selects the tab before", selected_tabs() == [captions[8]],
      selected_tabs())
# Here Qt gets each key back from the accessibility bus as a copy without its X key code, so
# this says nothing of the key as X sends it; keys.sh checks that.
keys("ctrl+shift+Tab")
check("Ctrl+Shift+Tab goes back a tab", selected_tabs() == [captions[7]], selected_tabs())
keys("alt+4")

with open(f"{artifacts}/accessibility-tree-after.txt", "w") as out:
    dump(application, out)


# The zoomed window: the same controls and texts, each where it is drawn, at its new size.
def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


# The Triads page is in front again, its meaning shown. With two rows of tabs the window at 150 %
# no longer fits the 1280x800 screen: 125 % is the largest step that does.
meaning = [n for n in controls(page(application, captions[3]), "label")
           if "Значение сочетания:" in labelled_by(n)][0]
before_meaning, before_frame = extents(meaning), extents(frames[0])
keys("ctrl+equal", "ctrl+equal")  # 110, 125 %
pump(1.0)
after_meaning, after_frame = extents(meaning), extents(frames[0])
check("zoomed to 125 %, the window's frame is a quarter as large again",
      abs(after_frame[2] - round(before_frame[2] * 1.25)) <= 2
      and abs(after_frame[3] - round(before_frame[3] * 1.25)) <= 2, (before_frame, after_frame))
check("zoomed, the meaning's box is where it is drawn, a quarter as large again",
      abs(after_meaning[2] - round(before_meaning[2] * 1.25)) <= 2
      and abs(after_meaning[3] - round(before_meaning[3] * 1.25)) <= 2
      and abs((after_meaning[0] - after_frame[0]) - round((before_meaning[0] - before_frame[0]) * 1.25)) <= 3,
      (before_meaning, after_meaning))
check("zoomed, the meaning still reads as text", text_of(meaning) == triad_meaning(0),
      text_of(meaning))
tabs_now = [t.name for t in children(tab_lists[0])]
check("zoomed, the page tabs are the same ten", tabs_now == captions, tabs_now)
with open(f"{artifacts}/accessibility-tree-zoomed.txt", "w") as out:
    dump(application, out)
keys("ctrl+0")

print(f"{passed} passed, {failed} failed")
sys.exit(0 if failed == 0 else 1)
