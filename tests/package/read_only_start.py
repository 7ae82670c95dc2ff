#!/usr/bin/env python3
"""The game's archive, unpacked and made read-only, starts from its desktop entry and reaches
the main menu.

The archive that cpack makes in BUILD_DIR is unpacked into a folder of its own, whose name
holds characters that a desktop entry must quote; its one top folder must hold the
executable, the data folder with the compiled dialogs and the two fonts, the fonts'
licences, and the desktop entry, the metainfo file and the icon at each of its sizes. Every
file and folder of it is then made read-only, and its install-desktop-entry puts the entry
into an empty data folder of the user's. The game is started as that entry says (SDL's
offscreen video) with an empty home folder, as a user who cannot write to the unpacked folder
even when the check runs as root. It must reach the main menu, end with status 0 on SIGTERM,
leave the unpacked folder as it was and keep its settings and profile in the per-user
folder.

Usage: read_only_start.py BUILD_DIR (a configured and built release folder)."""

import glob
import hashlib
import os
import re
import signal
import struct
import subprocess
import sys
import tarfile
import tempfile
import time

NEEDED = [
    "velmora",
    "_Game/Local.txt",
    "_Game/Data/Dialogs.Dat",
    "_Game/Local/EN/txt/Dialogs.txt",
    "_Game/gfx/font.ttf",
    "_Game/gfx/font2.ttf",
    "Font licences/League Spartan.txt",
    "Font licences/Yanone Kaffeesatz.txt",
    "install-desktop-entry",
    "share/applications/invalid.velmora.Velmora.desktop",
    "share/metainfo/invalid.velmora.Velmora.metainfo.xml",
]
ICON_SIZES = (48, 64, 128, 256)
ICON = "share/icons/hicolor/{0}x{0}/apps/invalid.velmora.Velmora.png"
# Quotes, a dollar, a backslash, a percent sign and blanks, which the entry's Exec must escape.
FOLDER_NAME = 'Games "of" $HOME\\me at 100%'
# A desktop entry's escapes in any value.
VALUE_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
# A user with no rights to the unpacked folder, for a check run as root.
NOBODY = 65534


class Failure(Exception):
    pass


def make_archive(build):
    for old in glob.glob(os.path.join(build, "package", "velmora-*.tar.gz")):
        os.remove(old)
    subprocess.run(["cpack"], cwd=build, check=True, stdout=subprocess.DEVNULL)
    found = glob.glob(os.path.join(build, "package", "velmora-*.tar.gz"))
    if len(found) != 1:
        raise Failure(f"cpack made {found}, not one archive")
    return found[0]


def unpack(archive, into):
    with tarfile.open(archive) as tar:
        tops = {name.split("/")[0] for name in tar.getnames()}
        if len(tops) != 1:
            raise Failure(f"the archive has {sorted(tops)} at its top, not one folder")
        tar.extractall(into, filter="tar")
    folder = os.path.join(into, tops.pop())
    missing = [n for n in NEEDED + [ICON.format(s) for s in ICON_SIZES]
               if not os.path.isfile(os.path.join(folder, n))]
    if missing:
        raise Failure(f"the archive lacks {missing}")
    for size in ICON_SIZES:
        with open(os.path.join(folder, ICON.format(size)), "rb") as f:
            header = f.read(24)
        if header[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", header[16:24]) != (size, size):
            raise Failure(f"{ICON.format(size)} is not a {size}x{size} PNG")
    return folder


def desktop_command(entry):
    """The program and working folder that a desktop would start from the entry: each value
    unescaped, then Exec split into its arguments at blanks outside double quotes, in which a
    backslash takes the next character as it stands, and %% read as %."""
    values = {}
    with open(entry, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith(("#", "[")):
                key, value = line.rstrip("\n").split("=", 1)
                values[key] = re.sub(r"\\(.)", lambda m: VALUE_ESCAPES.get(m.group(1), m.group(0)), value)
    if "Exec" not in values or "Path" not in values:
        raise Failure(f"the installed entry has no Exec or no Path: {values}")
    words = re.findall(r'"((?:[^"\\]|\\.)*)"|([^ "]+)', values["Exec"])
    command = [re.sub(r"\\(.)", r"\1", quoted) if quoted else plain for quoted, plain in words]
    return [word.replace("%%", "%") for word in command], values["Path"]


def install_entry(folder, data):
    """Runs the archive's install-desktop-entry into that data folder and answers the entry."""
    subprocess.run([os.path.join(folder, "install-desktop-entry")], check=True,
                   env=dict(os.environ, XDG_DATA_HOME=data), stdout=subprocess.DEVNULL)
    entry = os.path.join(data, "applications", "invalid.velmora.Velmora.desktop")
    said = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    if said.returncode != 0 or said.stdout.strip():
        raise Failure(f"the installed entry does not validate: {said.stdout}{said.stderr}")
    for size in ICON_SIZES:
        if not os.path.isfile(os.path.join(data, ICON.format(size).replace("share/", "", 1))):
            raise Failure(f"install-desktop-entry put no {size}x{size} icon")
    return entry


def snapshot(folder):
    """Every entry below the folder with its mode and, for files, a digest of its bytes."""
    seen = {}
    for here, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(here, name)
            info = os.lstat(path)
            digest = ""
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
            seen[os.path.relpath(path, folder)] = (info.st_mode, digest)
    return seen


def make_read_only(folder):
    for here, dirs, files in os.walk(folder):
        for name in files + dirs:
            path = os.path.join(here, name)
            os.chmod(path, os.stat(path).st_mode & ~0o222)
    os.chmod(folder, os.stat(folder).st_mode & ~0o222)


def start(command, folder, home, log):
    env = dict(os.environ, HOME=home, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    if os.geteuid() == 0:
        # Root writes through any mode: the game runs as a user to whom the folder is closed.
        os.chown(home, NOBODY, NOBODY)
        command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] + command
    return subprocess.Popen(command, cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT)


def wait_for_menu(game, log_path, timeout=60):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        with open(log_path, "rb") as f:
            screens = re.findall(rb"Changing to: (\S+)", f.read())
        if b"MainMenu" in screens:
            return
        if game.poll() is not None:
            raise Failure(f"the game ended ({game.returncode}) before the main menu")
        time.sleep(0.2)
    raise Failure(f"no main menu within {timeout} s")


def wait_for_file(game, path, timeout=30):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if os.path.isfile(path):
            return
        if game.poll() is not None:
            raise Failure(f"the game ended ({game.returncode}) before it wrote {path}")
        time.sleep(0.2)
    raise Failure(f"no {path} within {timeout} s")


def run(build, work):
    os.chmod(work, 0o755)
    archive = make_archive(build)
    folder = unpack(archive, os.path.join(work, FOLDER_NAME))
    make_read_only(folder)
    before = snapshot(folder)
    command, cwd = desktop_command(install_entry(folder, os.path.join(work, "data")))
    if os.path.realpath(cwd) != os.path.realpath(folder) or command != [os.path.join(cwd, "velmora")]:
        raise Failure(f"the installed entry starts {command} in {cwd}, not the unpacked game")
    home = os.path.join(work, "home")
    os.makedirs(home)
    user = os.path.join(home, "Library", "Preferences", ".Velmora")
    log_path = os.path.join(work, "game.log")
    with open(log_path, "wb") as log:
        game = start(command, cwd, home, log)
        try:
            wait_for_menu(game, log_path)
            # The first start makes a player's profile at the main menu.
            wait_for_file(game, os.path.join(user, "Profiles", "Profiles.txt"))
            game.send_signal(signal.SIGTERM)
            status = game.wait(20)
        except (Failure, subprocess.TimeoutExpired) as failure:
            game.kill()
            game.wait()
            with open(log_path, "rb") as f:
                sys.stderr.write(f.read().decode("utf-8", "replace")[-1500:])
            raise Failure(str(failure) or "the game did not end within 20 s of SIGTERM")
    if status != 0:
        raise Failure(f"SIGTERM ended the game with status {status}")
    if snapshot(folder) != before:
        raise Failure("the game changed its unpacked folder")
    for kept in ("Data/Settings.txt", "Profiles/Profiles.txt"):
        if not os.path.isfile(os.path.join(user, kept)):
            raise Failure(f"the per-user folder holds no {kept}")
    return os.path.basename(archive), os.path.getsize(archive)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="velmora-package-") as work:
        try:
            name, size = run(build, work)
        except Failure as failure:
            print(f"package: FAILED: {failure}")
            return 1
        finally:
            # The read-only copy is made writable again so that it can be removed.
            for here, dirs, _ in os.walk(work):
                for d in dirs:
                    os.chmod(os.path.join(here, d), 0o755)
    print(f"package: {name} ({size / 2**20:.1f} MiB) started read-only from its desktop entry "
          f"to the main menu in "
          f"{time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
