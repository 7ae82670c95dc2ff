#!/usr/bin/env python3
"""The shipped game in a real window: the executable and its data folder are copied to a
folder of their own and run under a virtual X server with an empty home folder. The first
start goes from the main menu through the pace choice and the intro into the first level,
makes a swap that scores (worked out from the level file's dealt chips) and is ended by
SIGTERM; its window carries the data folder's icon. The second start, with the icon file taken
away, has a window without an icon, and its Play continues at the level where the first one
stopped.

Usage: real_window.py BUILD_DIR (the folder holding the executable and _Game/)."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_W, SCREEN_H = 1366, 768
# The main menu's Play, the pace window's Relaxed and the Skip of the intro and the dialogs.
PLAY = (1258, 700)
RELAXED = (648, 327)
SKIP = (1302, 733)
# The first level's board: six by six tiles of 52 pixels, centred across the screen, with
# the centre of its first tile here.
TILE = 52
FIRST_TILE = (553, 281)
# The score box of the level's top bar.
SCORE_BOX = (985, 24, 80, 26)
LEVEL_FILE = "Data/levels/stage-1/Level-1.txt"
ICON_FILE = "gfx/icon/Icon128.png"


class Failure(Exception):
    pass


def dealt_chips(path):
    """The chip kinds of the level file's rows, row by row."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*row(\d+)\s*=\s*(.*)", line)
            if m:
                cells = re.findall(r'"([^"]*)"', m.group(2))
                rows[int(m.group(1))] = [int(c.split()[1]) if len(c.split()) > 1 else 0 for c in cells]
    return [rows[r] for r in sorted(rows)]


def makes_line(board, r, c):
    kind = board[r][c]
    if kind <= 0:
        return False
    for dr, dc in ((0, 1), (1, 0)):
        run = 1
        for sign in (1, -1):
            rr, cc = r + sign * dr, c + sign * dc
            while 0 <= rr < len(board) and 0 <= cc < len(board[rr]) and board[rr][cc] == kind:
                run += 1
                rr, cc = rr + sign * dr, cc + sign * dc
        if run >= 3:
            return True
    return False


def scoring_swap(board):
    """The first pair of neighbours whose swap lines up three or more."""
    for r in range(len(board)):
        for c in range(len(board[r])):
            for r2, c2 in ((r, c + 1), (r + 1, c)):
                if r2 >= len(board) or c2 >= len(board[r2]):
                    continue
                trial = [row[:] for row in board]
                trial[r][c], trial[r2][c2] = trial[r2][c2], trial[r][c]
                if makes_line(trial, r, c) or makes_line(trial, r2, c2):
                    return (r, c), (r2, c2)
    raise Failure("the first level's file deals no scoring swap")


class Window:
    def __init__(self, display, folder, home):
        self.env = dict(os.environ, DISPLAY=display, HOME=home, SDL_AUDIODRIVER="dummy")
        self.env.pop("SDL_VIDEODRIVER", None)
        self.folder = folder
        self.game = None
        self.log_path = None

    def start(self, name):
        self.log_path = os.path.join(self.folder, name + ".log")
        self.log = open(self.log_path, "wb")
        self.game = subprocess.Popen([os.path.join(self.folder, "velmora")], cwd=self.folder,
                                     env=self.env, stdout=self.log, stderr=subprocess.STDOUT)

    def text(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def screens(self):
        return re.findall(r"Changing to: (\S+)", self.text())

    def wait_for_screen(self, name, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.game.poll() is not None:
                raise Failure(f"the game ended ({self.game.returncode}) waiting for {name}")
            if self.screens() and self.screens()[-1] == name:
                return
            time.sleep(0.1)
        raise Failure(f"no {name} screen within {timeout} s; screens: {self.screens()}")

    def icon(self):
        """The window's icon as X holds it: (width, height, ARGB pixels), or None."""
        found = subprocess.run(["xdotool", "search", "--pid", str(self.game.pid)], env=self.env,
                               capture_output=True, text=True).stdout.split()
        if not found:
            raise Failure("the game's window is not on the display")
        said = subprocess.run(["xprop", "-id", found[-1], "-f", "_NET_WM_ICON", "32c", "=$0+",
                               "_NET_WM_ICON"], env=self.env, check=True, capture_output=True,
                              text=True).stdout
        if "=" not in said:
            return None
        values = [int(v) for v in said.split("=", 1)[1].split(",")]
        return values[0], values[1], values[2:2 + values[0] * values[1]]

    def click(self, at):
        subprocess.run(["xdotool", "mousemove", str(at[0]), str(at[1]), "click", "1"],
                       env=self.env, check=True)

    def pixels(self, box):
        x, y, w, h = box
        return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                               "rgb:-"], env=self.env, check=True, capture_output=True).stdout

    def click_until(self, at, screen, tries=8):
        """Clicks there until that screen comes: a screen takes input once it has faded in."""
        for attempt in range(tries):
            time.sleep(1.5)
            self.click(at)
            try:
                self.wait_for_screen(screen, timeout=3)
                return
            except Failure:
                if attempt == tries - 1:
                    raise

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False)

    def stop(self, timeout=10):
        self.game.send_signal(signal.SIGTERM)
        try:
            status = self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            self.game.kill()
            self.game.wait()
            raise Failure("the game did not end within 10 s of SIGTERM")
        self.log.close()
        return status


def icon_pixels(path):
    """A picture file's width, height and ARGB pixels, read through ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                          text=True).stdout.split()
    raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    pixels = [raw[i + 3] << 24 | raw[i] << 16 | raw[i + 1] << 8 | raw[i + 2]
              for i in range(0, len(raw), 4)]
    return int(size[0]), int(size[1]), pixels


def tile_centre(cell):
    return (FIRST_TILE[0] + TILE * cell[1], FIRST_TILE[1] + TILE * cell[0])


def run(build, work):
    folder = os.path.join(work, "moved")
    home = os.path.join(work, "home")
    os.makedirs(folder)
    os.makedirs(home)
    shutil.copy2(os.path.join(build, "velmora"), folder)
    shutil.copytree(os.path.join(build, "_Game"), os.path.join(folder, "_Game"))
    first, second = scoring_swap(dealt_chips(os.path.join(folder, "_Game", LEVEL_FILE)))

    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                             f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    window = None
    try:
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display")
        window = Window(":" + number, folder, home)

        # First start: Play, Relaxed, skip the intro, then swap on the first level.
        window.start("first")
        window.wait_for_screen("MainMenu")
        icon_file = os.path.join(folder, "_Game", ICON_FILE)
        shown = window.icon()
        if shown is None:
            raise Failure("the window has no icon")
        if shown != icon_pixels(icon_file):
            raise Failure(f"the window's {shown[0]}x{shown[1]} icon is not {ICON_FILE}")
        # The menu takes input once it has faded in: the clicks are repeated until they take.
        for attempt in range(5):
            time.sleep(2.0)
            window.click(PLAY)
            time.sleep(1.5)
            window.click(RELAXED)
            try:
                window.wait_for_screen("Intro", timeout=4)
                break
            except Failure:
                if attempt == 4:
                    raise
        time.sleep(1.0)
        window.click_until(SKIP, "MainGame")
        # The score box is read once it stands still, so that a fade is not taken for points.
        before = window.pixels(SCORE_BOX)
        for _ in range(20):
            time.sleep(0.5)
            now = window.pixels(SCORE_BOX)
            if now == before:
                break
            before = now
        scored = False
        for attempt in range(8):
            # A dialog or tip may still stand over the board: its Skip is pressed between tries.
            window.click(tile_centre(first))
            time.sleep(0.3)
            window.click(tile_centre(second))
            end = time.monotonic() + 2.5
            while time.monotonic() < end and not scored:
                time.sleep(0.25)
                scored = window.pixels(SCORE_BOX) != before
            if scored:
                break
            window.click(SKIP)
            time.sleep(1.0)
        if not scored:
            window.screenshot(os.path.join(work, "no-score.png"))
            raise Failure(f"swapping {first} and {second} never changed the score")
        time.sleep(2.0)
        status = window.stop()
        if status != 0:
            raise Failure(f"SIGTERM ended the game with status {status}")
        profiles = os.path.join(home, "Library", "Preferences", ".Velmora", "Profiles")
        saved = [n for n in os.listdir(profiles) if n != "Profiles.txt"] if os.path.isdir(profiles) else []
        if len(saved) != 1:
            raise Failure(f"one profile file expected in {profiles}, found {saved}")
        with open(os.path.join(profiles, saved[0]), encoding="utf-8") as f:
            if 'CurrScreen = "MainGame"' not in f.read():
                raise Failure("the profile saved on quit is not at the level")

        # Second start, without the icon file: Play continues at the level, without the pace
        # choice or the intro.
        os.remove(icon_file)
        window.start("second")
        window.wait_for_screen("MainMenu")
        if window.icon() is not None:
            raise Failure("the window has an icon with no icon file")
        for attempt in range(5):
            time.sleep(2.0)
            window.click(PLAY)
            try:
                window.wait_for_screen("MainGame", timeout=4)
                break
            except Failure:
                if attempt == 4:
                    raise
        screens = window.screens()
        if screens != ["MainMenu", "MainGame"]:
            raise Failure(f"the second start went through {screens}")
        time.sleep(1.0)
        if window.game.poll() is not None:
            raise Failure("the game ended after continuing")
        status = window.stop()
        if status != 0:
            raise Failure(f"SIGTERM ended the continued game with status {status}")
    except Failure:
        if window and window.log_path:
            sys.stderr.write(window.text()[-1500:])
        raise
    finally:
        if window and window.game and window.game.poll() is None:
            window.game.kill()
            window.game.wait()
        xvfb.terminate()
        xvfb.wait()


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="velmora-window-") as work:
        try:
            run(build, work)
        except Failure as failure:
            print(f"real window: FAILED: {failure}")
            return 1
    print(f"real window: first start, a scoring swap, quit and continue in "
          f"{time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
